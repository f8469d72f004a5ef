/*
 * Declares a widget for the data processing GUI in which the user picks features by check box. The
 * base class drives it from outside: it asks for the supported types, hands over or takes back the
 * edited object, and passes on show and hide events. Private slots handle OK and Cancel.
 */
#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <QMap>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

class QCheckBox;

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
// Only declared here, as the class holds nothing but a pointer to it; users of this header need no
// form header.
class FeatureExtractionEditor;
} // namespace Ui

// Chooses the region features that the feature extraction tool computes.
class FeatureExtractionEditor
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(FeatureExtractionEditor)

public:
    FeatureExtractionEditor();
    ~FeatureExtractionEditor() override;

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
    // QMap iterates in ascending key order, so a loop over the result visits the check boxes by
    // key.
    QMap<int, QCheckBox*> getFeatureCheckBoxes() const;
    void connectFeatureCheckBoxes();
    void backupCheckBoxToolTips();
    void restoreCheckBoxToolTips();
    void updateUiElements();

    bool m_updatingFromTool;
    Ui::FeatureExtractionEditor* ui;
    QString m_title;
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
