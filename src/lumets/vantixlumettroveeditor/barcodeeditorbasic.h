#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettrove/barcodesettings.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class BarcodeEditorBasic;
} // namespace Ui

// Configures the basic barcode reader: one barcode type group, one or two codes and a time-out.
// Every change sends the whole settings record to the tool.
class BarcodeEditorBasic
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(BarcodeEditorBasic)

public:
    BarcodeEditorBasic();
    ~BarcodeEditorBasic() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

    // Puts the editor into a fixed state for documentation screenshots; false for an unknown index.
    Q_INVOKABLE bool internalSetupKdqScreenshotConfiguration(int configurationIndex);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void updateToTool_TimeoutSecs();
    void onOkClicked();
    void onCancelClicked();

private:
    void updateUiElements();
    // Sends the record to the tool unless a refresh is filling the widgets.
    void setSettingsInTool();

    Ui::BarcodeEditorBasic* ui;
    QString m_title;
    Plugin::VantixLumetTrove::BarcodeSettings m_settings;
    bool m_updatingFromTool;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
