/*
 * Sets up the template matching editor with a placeholder frame and a translated window title, and
 * names the one tool type it supports.
 */
#include "templatematchingeditorbasic.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

TemplateMatchingEditorBasic::TemplateMatchingEditorBasic()
{
    // Both names are plain literals, so renaming the class does not change them.
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__TemplateMatchingEditorBasic"), QStringLiteral("vantixLumetTemplateMatchingBasic"));
    setWindowTitle(tr("Template Matching Basic", "title of this tool as used in message boxes"));
}

TemplateMatchingEditorBasic::~TemplateMatchingEditorBasic() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> TemplateMatchingEditorBasic::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::TemplateMatchingBasic", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
