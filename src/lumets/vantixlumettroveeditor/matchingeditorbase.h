#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Common base of the editors of the pattern and template matching tools.
class MatchingEditorBase : public Vantix::DataProcessingGui::Core::EditorWidgetBase, public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(MatchingEditorBase)

public:
    ~MatchingEditorBase() override;

protected:
    MatchingEditorBase();
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
