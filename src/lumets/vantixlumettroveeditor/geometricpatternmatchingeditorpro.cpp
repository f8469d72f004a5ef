/*
 * Shows a placeholder frame for this tool type. The constructor passes the widget itself to
 * setupPlaceholderFrame and then sets the window title; unlike the basic editor, it gives the base
 * class no matching policy.
 */
#include "geometricpatternmatchingeditorpro.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

GeometricPatternMatchingEditorPro::GeometricPatternMatchingEditorPro()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__GeometricPatternMatchingEditorPro"), QStringLiteral("vantixLumetPatternMatchingPro"));
    setWindowTitle(tr("Geometric Pattern Matching Pro", "title of this tool as used in message boxes"));
}

GeometricPatternMatchingEditorPro::~GeometricPatternMatchingEditorPro() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> GeometricPatternMatchingEditorPro::getSupportedTypes() const
{
    // Looked up by name string, so this must follow the tool class if that is renamed.
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::PatternMatching", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
