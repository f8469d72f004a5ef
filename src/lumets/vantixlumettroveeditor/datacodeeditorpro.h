#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>
#include <vantixlumettrove/datacodesettings.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QList>
#include <QPair>
#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class DataCodeEditorPro;
}

// Common base of the pro Data Matrix and QR code editors: a bounded or unlimited number of codes,
// enhanced recognition, the code polarity and a time-out. The subclass names the code type that
// the texts show, the title and the help chapter.
class DataCodeEditorPro : public Vantix::DataProcessingGui::Core::EditorWidgetBase, public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(DataCodeEditorPro)

public:
    ~DataCodeEditorPro() override;

    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

protected:
    explicit DataCodeEditorPro(Plugin::VantixLumetTrove::DatacodePolicy policy);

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
    void selectPolarity(int polarity);

private slots:
    void updateToTool_TimeoutSecs();
    void onOkClicked();
    void onCancelClicked();

private:
    void setupNumCodesWidgets();
    void setupEnhancedRecognition();
    void setupPolarityComboBox();
    void setupTimeoutWidgets();
    void writeSettingsToTool();

    Plugin::VantixLumetTrove::DataCodeSettings m_settings;
    Ui::DataCodeEditorPro* ui;
    bool m_updatingFromTool;
    QList<QPair<int, QString>> m_polarities;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
