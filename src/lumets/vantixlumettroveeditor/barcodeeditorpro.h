#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettrove/barcodesettings.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QList>
#include <QPair>
#include <QString>

#include <vector>

class QCheckBox;
class ButtonExpand;

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class BarcodeEditorPro;
} // namespace Ui

// Configures the pro barcode reader: any set of the 28 barcode types in five foldable groups, a
// bounded or unlimited number of codes and a time-out. Every change sends the whole settings
// record to the tool; OK needs at least one type.
class BarcodeEditorPro
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(BarcodeEditorPro)

public:
    BarcodeEditorPro();
    ~BarcodeEditorPro() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

    // Puts the editor into a fixed state for documentation screenshots; false for an unknown index.
    Q_INVOKABLE bool internalSetupKdqScreenshotConfiguration(int configurationIndex);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void updateToTool_Types();
    void updateToTool_TimeoutSecs();
    // Sends the record to the tool unless a refresh is filling the widgets; its callers do not check.
    void setSettingsInTool();
    void updateOkEnabled();
    void onOkClicked();
    void onCancelClicked();

private:
    void setupTypeCheckBoxes();
    void fitTypeListWidth();
    QList<QCheckBox*> findGroupCheckBoxes(const ButtonExpand* button) const;
    void setupTypeGroup(QCheckBox* groupBox, const QList<QCheckBox*>& members);
    void setupNumCodesWidgets();
    void resetTypes();
    void updateUiElements(bool commitFirst = true);

    Ui::BarcodeEditorPro* ui;
    QString m_title;
    QList<QPair<QCheckBox*, Plugin::VantixLumetTrove::BarcodeType>> m_typeCheckBoxes;
    Plugin::VantixLumetTrove::BarcodeSettings m_settings;
    bool m_updatingFromTool;
    bool m_updatingGroup;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
