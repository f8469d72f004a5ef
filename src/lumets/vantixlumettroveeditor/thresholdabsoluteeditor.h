#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettrove/thresholdabsolute.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class ThresholdAbsoluteEditor;
} // namespace Ui

// Configures the absolute threshold tool: the gray range of the output region.
class ThresholdAbsoluteEditor
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(ThresholdAbsoluteEditor)

public:
    ThresholdAbsoluteEditor();
    ~ThresholdAbsoluteEditor() override;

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
    void setupGrayRangeWidgets();
    void updateUiElements();

    Ui::ThresholdAbsoluteEditor* ui;
    QString m_title;
    Plugin::VantixLumetTrove::ThresholdAbsoluteSettings m_settings;
    // Set while the refresh writes the widgets: nothing is sent, and the gray range is shown as read.
    bool m_updatingFromTool;
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
