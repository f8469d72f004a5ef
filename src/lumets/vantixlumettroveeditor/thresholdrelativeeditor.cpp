#include "thresholdrelativeeditor.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

ThresholdRelativeEditor::ThresholdRelativeEditor()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__ThresholdRelativeEditor"), QStringLiteral("vantixLumetThresholdRelative"));
    setWindowTitle(tr("Relative Thresholding Basic", "title of this tool as used in message boxes"));
}

ThresholdRelativeEditor::~ThresholdRelativeEditor() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> ThresholdRelativeEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::ThresholdRelative", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
