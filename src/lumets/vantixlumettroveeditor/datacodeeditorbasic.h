#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Common base of the editors of the basic data code readers.
class DataCodeEditorBasic : public Vantix::DataProcessingGui::Core::EditorWidgetBase, public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(DataCodeEditorBasic)

public:
    ~DataCodeEditorBasic() override;

protected:
    DataCodeEditorBasic();
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
