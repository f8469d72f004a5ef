#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettrove/thresholdauto.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <QList>
#include <QPair>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class ThresholdAutoEditor;
} // namespace Ui

// Configures the automatic threshold tool: which part of the image is output.
class ThresholdAutoEditor
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(ThresholdAutoEditor)

public:
    ThresholdAutoEditor();
    ~ThresholdAutoEditor() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onOkClicked();
    void onCancelClicked();

private:
    void setupPolarityComboBox();
    void selectPolarity(int polarity);
    void updateUiElements();
    void pushSettings();

    Ui::ThresholdAutoEditor* ui;
    QString m_title;
    Plugin::VantixLumetTrove::ThresholdAutoSettings m_settings;
    QList<QPair<int, QString>> m_polarities;
    // Set while the refresh writes the widgets: nothing is sent to the tool.
    bool m_updatingFromTool;
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
