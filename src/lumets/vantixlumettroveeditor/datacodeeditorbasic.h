#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>
#include <vantixlumettrove/datacodesettings.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class DataCodeEditorBasic;
}

// Common base of the basic Data Matrix and QR code editors: up to three codes and a time-out. The
// subclass names the code type that the texts show, the title and the help chapter.
class DataCodeEditorBasic : public Vantix::DataProcessingGui::Core::EditorWidgetBase, public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(DataCodeEditorBasic)

public:
    ~DataCodeEditorBasic() override;

    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

protected:
    explicit DataCodeEditorBasic(Plugin::VantixLumetTrove::DatacodePolicy policy);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Sends the record to the tool unless a refresh is filling the widgets.
    virtual void setSettingsInTool();
    virtual void getSettingsFromTool();
    // Commits the tool's pending settings; false when the tool failed.
    virtual bool applyInTool();

    // The rest of construction, run by the subclass once its title is set: the code type's name in
    // place of "%1", the widgets, the help chapter and the first refresh.
    void finishSetup(const QString& codeName, const QString& helpChapter);
    void setHelpChapter(const QString& chapter);
    void updateUiElements();

private slots:
    void updateToTool_TimeoutSecs();
    void onOkClicked();
    void onCancelClicked();

private:
    void setupNumCodesComboBox();
    void setupTimeoutWidgets();
    void writeSettingsToTool();

    Plugin::VantixLumetTrove::DataCodeSettings m_settings;
    Ui::DataCodeEditorBasic* ui;
    bool m_updatingFromTool;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
