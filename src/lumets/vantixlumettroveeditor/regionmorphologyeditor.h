#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>
#include <QStringList>

namespace Plugin {
namespace VantixLumetTrove {
class RegionMorphology;
} // namespace VantixLumetTrove
namespace VantixLumetTroveCompanion {
namespace Ui {
class RegionMorphologyEditor;
} // namespace Ui

// Configures the region morphology tool: operation, mask shape and size, region splitting.
class RegionMorphologyEditor
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(RegionMorphologyEditor)

public:
    RegionMorphologyEditor();
    ~RegionMorphologyEditor() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void updateToTool_MorphOp();
    void updateToTool_MaskShape();
    void updateToTool_MaskSizeRadius();
    void updateToTool_MaskSizeWidth();
    void updateToTool_MaskSizeHeight();
    void updateToTool_ConnectedComponents();
    void evalMaskShapeEnabled();
    void onOkClicked();
    void onCancelClicked();

private:
    void setupMorphOp();
    void setupMaskShape();
    void setupConnectedComponents();
    void selectMorphOp(int morphOp);
    // The user puts the mask of shape in force: its sizes get what their boxes show, unless a box
    // shows the tool's value only rounded.
    void putMaskInForce(Plugin::VantixLumetTrove::RegionMorphology& tool, int shape);
    void updateUiElements();

    bool m_updatingFromTool;
    Ui::RegionMorphologyEditor* ui;
    QString m_title;
    // Texts of the operations, indexed by the operation's value.
    QStringList m_morphOpTexts;
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
