/*
 * Declares a template matching editor on top of MatchingEditorBase, which it specialises by
 * overriding the supported tool types and the tool title, while its constructor sets up the widget
 * itself.
 */
#pragma once

#include "matchingeditor_base/matchingeditorbase.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Editor of the template matching tool.
class TemplateMatchingEditorBasic : public MatchingEditorBase
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(TemplateMatchingEditorBasic)

public:
    TemplateMatchingEditorBasic();
    ~TemplateMatchingEditorBasic() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    QString getToolTitle() const override;

private:
    QString m_title;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
