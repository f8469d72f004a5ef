#include "geometricpatternmatchingeditorbasic.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

GeometricPatternMatchingEditorBasic::GeometricPatternMatchingEditorBasic()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__GeometricPatternMatchingEditorBasic"), QStringLiteral("vantixLumetPatternMatchingBasic"));
    setWindowTitle(tr("Geometric Pattern Matching Basic", "title of this tool as used in message boxes"));
}

GeometricPatternMatchingEditorBasic::~GeometricPatternMatchingEditorBasic() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> GeometricPatternMatchingEditorBasic::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::PatternMatchingBasic", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
