#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Common base of the editors of the pro data code readers.
class DataCodeEditorPro : public Vantix::DataProcessingGui::Core::EditorWidgetBase, public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(DataCodeEditorPro)

public:
    ~DataCodeEditorPro() override;

protected:
    DataCodeEditorPro();
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
