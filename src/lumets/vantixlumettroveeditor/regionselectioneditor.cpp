/*
 * Connects the widgets of the region selection editor with the tool's area, roundness and
 * rectangularity limits. User edits arrive as widget signals and are written to the tool through
 * ToolCall::guardedCall, while updateUiElements reads the tool and fills the widgets. Both
 * directions share m_updatingFromTool: while it is set, the signal handlers still adjust the
 * widgets but write nothing to the tool. Area needs extra care because its numbers depend on a
 * unit, so m_areaInTool remembers what the widgets last showed and updateToTool_Area sends only
 * the difference. The setup functions must run before the first updateUiElements, which relies on
 * the configured ranges and connections.
 */
#include "regionselectioneditor.h"
#include "ui_regionselectioneditor.h"

#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/spinboxediting.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <vantixlumettrove/regionselection.h>

#include <QHideEvent>
#include <QShowEvent>

#include <utility>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::RegionSelection;
using Params = Plugin::VantixLumetTrove::RegionSelectionParams;
constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.RegionSelectionEditor";
constexpr int kUnitPixels = 1;
// Both numbers are cast to and from the tool's AreaUnit, so they have to equal its enumerators;
// the starting value of m_areaInTool in the header repeats the 1 for pixels.
constexpr int kUnitWorld = 2;
// The tool keeps world areas in square metres, the editor shows square millimetres.
constexpr double kSquareMillimetre = 1e-6;

// The tool's area in a unit is the boxes' number times this factor; 1 for a unit without an entry.
double unitFactor(int unit)
{
    // Multiply a box number by this to get the tool's value and divide to go back: 250 in the box
    // is 250 * 1e-6 = 0.00025 in the tool for the world unit, and stays 250 for pixels.
    return unit == kUnitWorld ? kSquareMillimetre : 1.0;
}

// The setup loops give the minimum box and the maximum box the same range, taken from the
// constants of the minimum. This check holds only while the constants of both bounds agree; once
// they differ, the loops need separate ranges.
void checkSameRange(double minOfMin, double minOfMax, double maxOfMin, double maxOfMax, const char* text)
{
    // qFuzzyCompare scales its tolerance with the smaller operand, so a limit of 0.0 would match
    // nothing but an exact 0.0. Adding 1.0 to both sides gives limits near zero a usable
    // tolerance.
    QtUtils::checkInvariant(qFuzzyCompare(1.0 + minOfMin, 1.0 + minOfMax), "RegionSelectionEditor", text);
    QtUtils::checkInvariant(qFuzzyCompare(1.0 + maxOfMin, 1.0 + maxOfMax), "RegionSelectionEditor", text);
}
} // namespace

// The flag starts as false, so defaults set by the setup functions already run through the
// connected handlers and their tool calls. The final updateUiElements then replaces what the
// widgets show with the values it reads.
RegionSelectionEditor::RegionSelectionEditor()
    : ui(new Ui::RegionSelectionEditor)
    , m_title(tr("Region Selection", "title of this tool as used in message boxes"))
    , m_pixelsText(tr("Pixels"))
    , m_squareMillimetersText(tr("Square Millimeters"))
    , m_updatingFromTool(false)
{
    ui->setupUi(this);
    EditorWidgetBase::setWindowTitle(m_title);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &RegionSelectionEditor::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &RegionSelectionEditor::onCancelClicked);

    setupAreaUnit();
    setupAreaMinMaxConnections();
    setupRoundnessMinMaxConnections();
    setupRectangularityMinMaxConnections();
    updateUiElements();
    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
}

RegionSelectionEditor::~RegionSelectionEditor()
{
    // The connected slots reach the widgets through ui, so none of them may run once ui is
    // deleted. This call therefore has to stay ahead of the delete.
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> RegionSelectionEditor::getSupportedTypes() const
{
    // The type is found by its name as a string, so renaming the tool class or its namespace needs
    // a change here that the compiler will not ask for.
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::RegionSelection", true)};
}

void RegionSelectionEditor::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void RegionSelectionEditor::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

void RegionSelectionEditor::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    EditorLifeCycle::refreshOnShow(*this, event, {m_title, kLogCategory}, [this] { updateUiElements(); });
}

void RegionSelectionEditor::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    EditorLifeCycle::revertOnHide<RegionSelection>(*this, event, {m_title, kLogCategory});
}

void RegionSelectionEditor::onOkClicked()
{
    // The dialog is closed with 1 only if applyOnOk reports success; otherwise no close signal is
    // sent and the user can go on editing.
    if (EditorLifeCycle::applyOnOk<RegionSelection>(*this, {m_title, kLogCategory}))
        emit closeDialog(1);
}

void RegionSelectionEditor::onCancelClicked()
{
    // No tool value is touched here. Once the editor is hidden, hideEvent passes it to
    // revertOnHide.
    emit closeDialog(0);
}

void RegionSelectionEditor::setupAreaUnit()
{
    QtUtils::setupComboBoxPopup(ui->cbAreaUnit);
    // The slot takes no parameter, so Qt drops the index; updateToTool_Area reads the unit and
    // both bounds from the widgets itself.
    connect(ui->cbAreaUnit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RegionSelectionEditor::updateToTool_Area);
}

// Clearing and refilling moves the current index and so emits currentIndexChanged. Call this only
// with m_updatingFromTool set, or the refill would be taken for a unit chosen by the user. The
// world unit is offered only on request, which updateUiElements makes when a transformation is
// connected.
void RegionSelectionEditor::fillAreaUnitComboBox(bool withWorldUnit)
{
    ui->cbAreaUnit->clear();
    ui->cbAreaUnit->addItem(QIcon(), m_pixelsText, kUnitPixels);
    if (withWorldUnit)
        ui->cbAreaUnit->addItem(QIcon(), m_squareMillimetersText, kUnitWorld);
}

void RegionSelectionEditor::setupAreaMinMaxConnections()
{
    ui->sliderAreaMin->setToolTip(ui->labelAreaMin->toolTip());
    ui->spinBoxAreaMin->setToolTip(ui->labelAreaMin->toolTip());
    ui->sliderAreaMax->setToolTip(ui->labelAreaMax->toolTip());
    ui->spinBoxAreaMax->setToolTip(ui->labelAreaMax->toolTip());

    const char* const sameRange = "rewrite this code to set area min and max to individual values";
    for (auto pair :
         {std::make_pair(ui->spinBoxAreaMin, ui->sliderAreaMin), std::make_pair(ui->spinBoxAreaMax, ui->sliderAreaMax)})
    {
        QtUtils::entangleSpinboxSlider(pair.second, pair.first, Params::sm_minAreaMin, 1.0, Params::sm_maxAreaMin, 10);
        QtUtils::enableSoftLimit(pair.second, pair.first, Params::sm_minAreaMin, 999999.0);
        checkSameRange(Params::sm_minAreaMin, Params::sm_minAreaMax, Params::sm_maxAreaMin, Params::sm_maxAreaMax,
                       sameRange);
    }

    // Qt calls slots in the order of their connection. These pushes therefore run before anything
    // coupleMinMax connects to the same signals, and a box moved by the coupling triggers a push
    // of its own.
    connect(ui->spinBoxAreaMin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &RegionSelectionEditor::updateToTool_Area);
    connect(ui->spinBoxAreaMax, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &RegionSelectionEditor::updateToTool_Area);
    SpinBoxEditing::coupleMinMax(this, ui->spinBoxAreaMin, ui->spinBoxAreaMax, m_updatingFromTool,
                                 SpinBoxEditing::DuringRefresh::Couple, SpinBoxEditing::MinimumOnEnter::Couple);

    // The handlers are connected by now, so a default that differs from the box's current value
    // passes through updateToTool_Area and also updates m_areaInTool.
    ui->spinBoxAreaMin->setValue(Params::sm_defaultAreaMin);
    ui->spinBoxAreaMax->setValue(Params::sm_defaultAreaMax);

    connect(ui->cbAreaEnable, &QCheckBox::toggled, this, &RegionSelectionEditor::enableGroupArea);
    ui->cbAreaEnable->setChecked(Params::sm_defaultAreaIsEnabled);
    // setChecked emits toggled only on a change of state. Without this direct call, a default
    // equal to the check box's present state would leave the group's widgets as the form created
    // them.
    enableGroupArea(Params::sm_defaultAreaIsEnabled);

    connect(ui->cbAreaMaxUnlimited, &QCheckBox::toggled, this, [this](bool on) {
        // These three lines stand before the flag test because the widgets must follow the check
        // box during a refresh too. They ignore whether the area criterion is on, which
        // enableGroupArea takes into account.
        ui->labelAreaMax->setEnabled(!on);
        ui->spinBoxAreaMax->setEnabled(!on);
        ui->sliderAreaMax->setEnabled(!on);
        if (m_updatingFromTool)
            return;
        ToolCall::guardedCall<RegionSelection>(*this, {m_title, kLogCategory}, "changing the area limit",
                                               [this, on](RegionSelection& tool) {
                                                   // Lifting "unlimited" makes the maximum count again,
                                                   // so the tool first gets the one from the box and
                                                   // then loses the unlimited state; the other way
                                                   // round it would briefly be limited by a maximum the
                                                   // user may not see. With the criterion off nothing
                                                   // is needed yet, since enableGroupArea does the same
                                                   // when it is switched on.
                                                   if (!on && tool.areaMaxIsUnlimited() && tool.areaIsEnabled())
                                                       putAreaInForce(tool, false, true);
                                                   tool.setAreaMaxIsUnlimited(on);
                                               });
    });
    // Set after the connection so that a change of state also enables or disables the maximum's
    // widgets.
    ui->cbAreaMaxUnlimited->setChecked(Params::sm_defaultAreaMaxIsUnlimited);
}

void RegionSelectionEditor::setupRoundnessMinMaxConnections()
{
    ui->sliderRoundnessMin->setToolTip(ui->labelRoundnessMin->toolTip());
    ui->spinBoxRoundnessMin->setToolTip(ui->labelRoundnessMin->toolTip());
    ui->sliderRoundnessMax->setToolTip(ui->labelRoundnessMax->toolTip());
    ui->spinBoxRoundnessMax->setToolTip(ui->labelRoundnessMax->toolTip());

    const char* const sameRange = "rewrite this code to set roundness min and max to individual values";
    for (auto pair : {std::make_pair(ui->spinBoxRoundnessMin, ui->sliderRoundnessMin),
                      std::make_pair(ui->spinBoxRoundnessMax, ui->sliderRoundnessMax)})
    {
        QtUtils::entangleSpinboxSlider(pair.second, pair.first, Params::sm_minRoundnessMin, 0.1,
                                       Params::sm_maxRoundnessMin, 100);
        checkSameRange(Params::sm_minRoundnessMin, Params::sm_minRoundnessMax, Params::sm_maxRoundnessMin,
                       Params::sm_maxRoundnessMax, sameRange);
    }

    // Roundness has no unit, so each box writes just its own bound. The flag test keeps a refresh
    // from writing back what the box made of the value: a box with two decimals would turn a
    // stored 0.123 into 0.12.
    connect(ui->spinBoxRoundnessMin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double v) {
        if (m_updatingFromTool)
            return;
        ToolCall::guardedCall<RegionSelection>(*this, {m_title, kLogCategory}, "changing the roundness",
                                               [v](RegionSelection& tool) { tool.setRoundnessMin(v); });
    });
    connect(ui->spinBoxRoundnessMax, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double v) {
        if (m_updatingFromTool)
            return;
        ToolCall::guardedCall<RegionSelection>(*this, {m_title, kLogCategory}, "changing the roundness",
                                               [v](RegionSelection& tool) { tool.setRoundnessMax(v); });
    });
    SpinBoxEditing::coupleMinMax(this, ui->spinBoxRoundnessMin, ui->spinBoxRoundnessMax, m_updatingFromTool,
                                 SpinBoxEditing::DuringRefresh::Couple,
                                 SpinBoxEditing::MinimumOnEnter::WaitForFocusOut);

    ui->spinBoxRoundnessMin->setValue(Params::sm_defaultRoundnessMin);
    ui->spinBoxRoundnessMax->setValue(Params::sm_defaultRoundnessMax);

    connect(ui->cbRoundnessEnable, &QCheckBox::toggled, this, &RegionSelectionEditor::enableGroupRoundness);
    ui->cbRoundnessEnable->setChecked(Params::sm_defaultRoundnessIsEnabled);
    enableGroupRoundness(Params::sm_defaultRoundnessIsEnabled);
}

// Follows the same pattern as the roundness setup, with its own widgets, constants and setters. A
// change to the pattern in one of them usually belongs in the other.
void RegionSelectionEditor::setupRectangularityMinMaxConnections()
{
    ui->sliderRectangularityMin->setToolTip(ui->labelRectangularityMin->toolTip());
    ui->spinBoxRectangularityMin->setToolTip(ui->labelRectangularityMin->toolTip());
    ui->sliderRectangularityMax->setToolTip(ui->labelRectangularityMax->toolTip());
    ui->spinBoxRectangularityMax->setToolTip(ui->labelRectangularityMax->toolTip());

    const char* const sameRange = "rewrite this code to set rectangularity min and max to individual values";
    for (auto pair : {std::make_pair(ui->spinBoxRectangularityMin, ui->sliderRectangularityMin),
                      std::make_pair(ui->spinBoxRectangularityMax, ui->sliderRectangularityMax)})
    {
        QtUtils::entangleSpinboxSlider(pair.second, pair.first, Params::sm_minRectangularityMin, 0.1,
                                       Params::sm_maxRectangularityMin, 100);
        checkSameRange(Params::sm_minRectangularityMin, Params::sm_minRectangularityMax,
                       Params::sm_maxRectangularityMin, Params::sm_maxRectangularityMax, sameRange);
    }

    connect(ui->spinBoxRectangularityMin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double v) {
        if (m_updatingFromTool)
            return;
        ToolCall::guardedCall<RegionSelection>(*this, {m_title, kLogCategory}, "changing the rectangularity",
                                               [v](RegionSelection& tool) { tool.setRectangularityMin(v); });
    });
    connect(ui->spinBoxRectangularityMax, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double v) {
        if (m_updatingFromTool)
            return;
        ToolCall::guardedCall<RegionSelection>(*this, {m_title, kLogCategory}, "changing the rectangularity",
                                               [v](RegionSelection& tool) { tool.setRectangularityMax(v); });
    });
    SpinBoxEditing::coupleMinMax(this, ui->spinBoxRectangularityMin, ui->spinBoxRectangularityMax, m_updatingFromTool,
                                 SpinBoxEditing::DuringRefresh::Couple,
                                 SpinBoxEditing::MinimumOnEnter::WaitForFocusOut);

    ui->spinBoxRectangularityMin->setValue(Params::sm_defaultRectangularityMin);
    ui->spinBoxRectangularityMax->setValue(Params::sm_defaultRectangularityMax);

    connect(ui->cbRectangularityEnable, &QCheckBox::toggled, this, &RegionSelectionEditor::enableGroupRectangularity);
    ui->cbRectangularityEnable->setChecked(Params::sm_defaultRectangularityIsEnabled);
    enableGroupRectangularity(Params::sm_defaultRectangularityIsEnabled);
}

// Serves the unit combo and both area boxes, and finds out what changed by comparing the widgets
// with m_areaInTool. A changed unit sends everything, a changed bound only itself.
void RegionSelectionEditor::updateToTool_Area()
{
    // Returning before the snapshot is touched matters: in the middle of a refresh the widgets
    // hold a mix of old and new values, and updateUiElements takes the snapshot itself when it is
    // done.
    if (m_updatingFromTool)
        return;
    const AreaShown shown = areaShown();
    // The exchange stores the new state and hands back the old one in a single step, so the next
    // signal is compared with what the widgets show now.
    const AreaShown held = std::exchange(m_areaInTool, shown);
    ToolCall::guardedCall<RegionSelection>(*this, {m_title, kLogCategory}, "changing the area",
                                           [&shown, &held](RegionSelection& tool) {
                                               // The user chose a unit: the area as the boxes show it, in that unit.
                                               if (shown.unit != held.unit)
                                               {
                                                   // The numbers stay and only their meaning changes,
                                                   // so both bounds are sent even if neither was
                                                   // edited. Switching from pixels to square
                                                   // millimetres with 10 and 500 in the boxes stores 10
                                                   // * 1e-6 = 0.00001 and 500 * 1e-6 = 0.0005.
                                                   const double factor = unitFactor(shown.unit);
                                                   tool.setAreaUnit(static_cast<Params::AreaUnit>(shown.unit));
                                                   tool.setAreaMin(shown.min * factor);
                                                   tool.setAreaMax(shown.max * factor);
                                                   return;
                                               }
                                               // A bound the user changed, in the unit the tool holds.
                                               const double factor = unitFactor(static_cast<int>(tool.areaUnit()));
                                               // The factor above comes from the tool and not from
                                               // the combo, which may offer only pixels while the
                                               // tool holds the world unit; a bound changed to 5 is
                                               // then still stored as 0.000005. Comparing doubles
                                               // exactly is fine because both sides were read from
                                               // the same box. If the tool holds 12.345 and the box
                                               // shows 12.35, editing the maximum leaves the 12.345
                                               // alone.
                                               if (shown.min != held.min)
                                                   tool.setAreaMin(shown.min * factor);
                                               if (shown.max != held.max)
                                                   tool.setAreaMax(shown.max * factor);
                                           });
}

RegionSelectionEditor::AreaShown RegionSelectionEditor::areaShown() const
{
    const QString unitText = ui->cbAreaUnit->currentText();
    // An empty combo counts as pixels. The first test decides the case where a translation gives
    // both units the same text: pixels wins.
    const bool world = unitText != m_pixelsText && unitText == m_squareMillimetersText;
    return {world ? kUnitWorld : kUnitPixels, ui->spinBoxAreaMin->value(), ui->spinBoxAreaMax->value()};
}

// Runs as the slot of the check box and is also called directly by the setup and by
// updateUiElements. It sets the widgets in every case, but switches the tool's criterion only
// outside a refresh.
void RegionSelectionEditor::enableGroupArea(bool enabled)
{
    // Stays false if the call below does not run the lambda, and the maximum's widgets then depend
    // on enabled alone.
    bool unlimited = false;
    ToolCall::guardedCall<RegionSelection>(
        *this, {m_title, kLogCategory}, "reading the area limit",
        [&unlimited](RegionSelection& tool) { unlimited = tool.areaMaxIsUnlimited(); });

    // Needed for the direct calls. If the state changes here, toggled enters this function once
    // more with the same value, and that inner call finds the box already set, so the recursion
    // ends there.
    ui->cbAreaEnable->setChecked(enabled);
    ui->cbAreaUnit->setEnabled(enabled);
    ui->labelAreaMin->setEnabled(enabled);
    ui->spinBoxAreaMin->setEnabled(enabled);
    ui->sliderAreaMin->setEnabled(enabled);
    ui->labelAreaMax->setEnabled(enabled && !unlimited);
    ui->spinBoxAreaMax->setEnabled(enabled && !unlimited);
    ui->sliderAreaMax->setEnabled(enabled && !unlimited);
    ui->cbAreaMaxUnlimited->setEnabled(enabled);

    if (m_updatingFromTool)
        return;
    ToolCall::guardedCall<RegionSelection>(*this, {m_title, kLogCategory}, "switching the area criterion",
                                           [this, enabled](RegionSelection& tool) {
                                               // Only a real step from off to on puts the bounds in
                                               // force, and it does so before the criterion is
                                               // enabled, so that it does not start with limits
                                               // other than those displayed. An unlimited maximum
                                               // is left out because it does not count.
                                               if (enabled && !tool.areaIsEnabled())
                                                   putAreaInForce(tool, true, !tool.areaMaxIsUnlimited());
                                               tool.setAreaIsEnabled(enabled);
                                           });
}

void RegionSelectionEditor::enableGroupRoundness(bool enabled)
{
    ui->cbRoundnessEnable->setChecked(enabled);
    // The casts give the braced list a single element type; with the differing widget pointer
    // types the loop could not deduce one.
    for (QWidget* w : {static_cast<QWidget*>(ui->labelRoundnessMin), static_cast<QWidget*>(ui->spinBoxRoundnessMin),
                       static_cast<QWidget*>(ui->sliderRoundnessMin), static_cast<QWidget*>(ui->labelRoundnessMax),
                       static_cast<QWidget*>(ui->spinBoxRoundnessMax), static_cast<QWidget*>(ui->sliderRoundnessMax)})
        w->setEnabled(enabled);
    if (m_updatingFromTool)
        return;
    ToolCall::guardedCall<RegionSelection>(
        *this, {m_title, kLogCategory}, "switching the roundness criterion", [this, enabled](RegionSelection& tool) {
            // As with the area, the bounds are settled before the criterion goes on, here without
            // a factor. Repeating the call for a criterion that is already on leaves both bounds
            // as they are.
            if (enabled && !tool.roundnessIsEnabled())
            {
                RefreshGuard::putInForce(ui->spinBoxRoundnessMin, tool.roundnessMin(),
                                         [&tool](double v) { tool.setRoundnessMin(v); });
                RefreshGuard::putInForce(ui->spinBoxRoundnessMax, tool.roundnessMax(),
                                         [&tool](double v) { tool.setRoundnessMax(v); });
            }
            tool.setRoundnessIsEnabled(enabled);
        });
}

void RegionSelectionEditor::enableGroupRectangularity(bool enabled)
{
    ui->cbRectangularityEnable->setChecked(enabled);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->labelRectangularityMin), static_cast<QWidget*>(ui->spinBoxRectangularityMin),
          static_cast<QWidget*>(ui->sliderRectangularityMin), static_cast<QWidget*>(ui->labelRectangularityMax),
          static_cast<QWidget*>(ui->spinBoxRectangularityMax), static_cast<QWidget*>(ui->sliderRectangularityMax)})
        w->setEnabled(enabled);
    if (m_updatingFromTool)
        return;
    ToolCall::guardedCall<RegionSelection>(
        *this, {m_title, kLogCategory}, "switching the rectangularity criterion",
        [this, enabled](RegionSelection& tool) {
            // Same order as for roundness: first the bounds, then the switch.
            if (enabled && !tool.rectangularityIsEnabled())
            {
                RefreshGuard::putInForce(ui->spinBoxRectangularityMin, tool.rectangularityMin(),
                                         [&tool](double v) { tool.setRectangularityMin(v); });
                RefreshGuard::putInForce(ui->spinBoxRectangularityMax, tool.rectangularityMax(),
                                         [&tool](double v) { tool.setRectangularityMax(v); });
            }
            tool.setRectangularityIsEnabled(enabled);
        });
}

void RegionSelectionEditor::putAreaInForce(RegionSelection& tool, bool min, bool max)
{
    // The boxes show the tool's areas in its own unit.
    const double factor = unitFactor(static_cast<int>(tool.areaUnit()));
    // The tool's value is divided by the factor going in and the result multiplied by it coming
    // out, so putInForce works with numbers as the box shows them. A stored 0.0000025 in the world
    // unit goes in as 2.5, and writing 2.5 back gives 0.0000025 again.
    if (min)
        RefreshGuard::putInForce(ui->spinBoxAreaMin, tool.areaMin() / factor,
                                 [&tool, factor](double v) { tool.setAreaMin(v * factor); });
    if (max)
        RefreshGuard::putInForce(ui->spinBoxAreaMax, tool.areaMax() / factor,
                                 [&tool, factor](double v) { tool.setAreaMax(v * factor); });
}

void RegionSelectionEditor::updateUiElements()
{
    // Comes before the flag is raised and before the tool is read: a box value that changes during
    // this call would still be pushed by the handlers and then be part of what is read below.
    EditorLifeCycle::commit<RegionSelection>(*this);

    // Has to stay in scope until the end of the function, as nearly all the widget calls below can
    // emit signals that would otherwise write to the tool.
    RefreshGuard::ScopedFlag updating(m_updatingFromTool);

    // These starting values are what the widgets receive if withTool does not run the lambda.
    double areaMin = 0.0;
    double areaMax = 0.0;
    bool areaMaxIsUnlimited = false;
    int areaUnit = kUnitPixels;
    bool areaIsEnabled = false;
    double roundnessMin = 0.0;
    double roundnessMax = 0.0;
    bool roundnessIsEnabled = false;
    double rectangularityMin = 0.0;
    double rectangularityMax = 0.0;
    bool rectangularityIsEnabled = false;
    bool transformationConnected = false;
    // Everything is read in one go before a widget is touched, so signals from filling the widgets
    // cannot influence the values still to be shown.
    ToolCall::withTool<RegionSelection>(*this, [&](RegionSelection& tool) {
        areaMin = tool.areaMin();
        areaMax = tool.areaMax();
        areaMaxIsUnlimited = tool.areaMaxIsUnlimited();
        areaUnit = static_cast<int>(tool.areaUnit());
        areaIsEnabled = tool.areaIsEnabled();
        roundnessMin = tool.roundnessMin();
        roundnessMax = tool.roundnessMax();
        roundnessIsEnabled = tool.roundnessIsEnabled();
        rectangularityMin = tool.rectangularityMin();
        rectangularityMax = tool.rectangularityMax();
        rectangularityIsEnabled = tool.rectangularityIsEnabled();
        transformationConnected = tool.isTransformationConnected();
    });

    fillAreaUnitComboBox(transformationConnected);
    // The combo was just refilled and stands on pixels, so the tool's unit has to be selected
    // again.
    if (areaUnit == kUnitPixels)
        ui->cbAreaUnit->setCurrentText(m_pixelsText);
    else if (areaUnit == kUnitWorld)
        ui->cbAreaUnit->setCurrentText(m_squareMillimetersText);

    // A world-unit area is shown in square millimetres, also when the transformation that offers the
    // unit is gone; the next area change then sends the shown values as pixels.
    if (areaUnit == kUnitWorld)
    {
        // Turns the tool's square metres into the displayed number, for example 0.00025 / 1e-6 =
        // 250.
        areaMin /= kSquareMillimetre;
        areaMax /= kSquareMillimetre;
    }

    // The coupling is set to work during a refresh as well, so setting one box may move the other.
    // That changes only the display, because the flag holds back the push.
    ui->spinBoxAreaMin->setValue(areaMin);
    ui->spinBoxAreaMax->setValue(areaMax);
    ui->cbAreaMaxUnlimited->setChecked(areaMaxIsUnlimited);
    // Must follow the unlimited check box, whose handler may enable the maximum's widgets even
    // with the criterion off; this call then disables them again.
    enableGroupArea(areaIsEnabled);

    ui->spinBoxRoundnessMin->setValue(roundnessMin);
    ui->spinBoxRoundnessMax->setValue(roundnessMax);
    enableGroupRoundness(roundnessIsEnabled);

    ui->spinBoxRectangularityMin->setValue(rectangularityMin);
    ui->spinBoxRectangularityMax->setValue(rectangularityMax);
    enableGroupRectangularity(rectangularityIsEnabled);

    // Taken from the widgets and not from areaMin and areaMax, after all of them are set. A
    // snapshot of the unrounded values would make a rounded box look like a user's edit at the
    // next push.
    m_areaInTool = areaShown();
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
