#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

namespace Plugin {
namespace VantixLumetTrove {
class RegionSelection;
} // namespace VantixLumetTrove
namespace VantixLumetTroveCompanion {
namespace Ui {
class RegionSelectionEditor;
} // namespace Ui

// Configures the region selection tool: area, roundness and rectangularity ranges.
class RegionSelectionEditor
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(RegionSelectionEditor)

public:
    RegionSelectionEditor();
    ~RegionSelectionEditor() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onOkClicked();
    void onCancelClicked();
    void enableGroupArea(bool enabled);
    void updateToTool_Area();
    void enableGroupRoundness(bool enabled);
    void enableGroupRectangularity(bool enabled);

private:
    void setupAreaUnit();
    void fillAreaUnitComboBox(bool withWorldUnit);
    void setupAreaMinMaxConnections();
    void setupRoundnessMinMaxConnections();
    void setupRectangularityMinMaxConnections();
    // The user puts the area minimum, the maximum or both in force: each gets what its box shows,
    // unless the box shows the tool's value only rounded.
    void putAreaInForce(Plugin::VantixLumetTrove::RegionSelection& tool, bool min, bool max);
    void updateUiElements();

    // The area as the widgets show it: the unit of the combo's entry (pixels without one) and the
    // boxes' numbers.
    struct AreaShown
    {
        int unit;
        double min;
        double max;
    };
    AreaShown areaShown() const;

    Ui::RegionSelectionEditor* ui;
    QString m_title;
    QString m_pixelsText;
    QString m_squareMillimetersText;
    bool m_updatingFromTool;
    // The area as the widgets showed it when the tool last held what they show: an area push sends
    // what the user changed since, so that a bound the user did not touch keeps what the tool holds,
    // also where its box shows it rounded, bounded or pulled in order.
    AreaShown m_areaInTool{1, 0.0, 0.0};
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
