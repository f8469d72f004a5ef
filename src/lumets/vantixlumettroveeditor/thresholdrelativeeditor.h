/*
 * Declares an editor widget that keeps a local copy of a tool's settings between its controls and
 * the tool. The setup methods run once from the constructor; after that pushSettings carries
 * changes to the tool and updateUiElements brings the tool's values back.
 */
#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettrove/thresholdrelative.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <QList>
#include <QPair>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

class QLabel;
class QSlider;
class QSpinBox;

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
// Declared only, so that the generated ui header is needed just in the .cpp; the destructor, which
// deletes ui, must therefore be defined there.
class ThresholdRelativeEditor;
} // namespace Ui

// Configures the relative threshold tool: mean filter size, threshold and polarity.
class ThresholdRelativeEditor
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(ThresholdRelativeEditor)

public:
    ThresholdRelativeEditor();
    ~ThresholdRelativeEditor() override;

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
    void setupFilterSizeWidgets();
    void setupThresholdWidgets();
    void setupPolarityComboBox();
    void selectPolarity(int polarity);
    void updateUiElements();
    void setupSpinBoxSlider(QLabel* label, QSpinBox* spinBox, QSlider* slider, int min, int max, int softMax,
                            int Plugin::VantixLumetTrove::ThresholdRelativeSettings::*field, int initial);
    void pushSettings();

    // Owned by the editor: created in the constructor and deleted in the destructor.
    Ui::ThresholdRelativeEditor* ui;
    QString m_title;
    // The handlers change one field at a time, but the record is sent as a whole.
    Plugin::VantixLumetTrove::ThresholdRelativeSettings m_settings;
    // Pairs of the polarity number stored in the settings and its translated label, for example 2
    // and "Similar".
    QList<QPair<int, QString>> m_polarities;
    // Set while the refresh writes the widgets: nothing is sent to the tool.
    bool m_updatingFromTool;
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
