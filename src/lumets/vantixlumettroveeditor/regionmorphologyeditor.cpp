/*
 * Lets the user edit the parameters of a region morphology tool and keeps widgets and tool in
 * step. A user change runs from the widget's signal to an updateToTool slot, which passes the new
 * value to the tool through ToolCall::guardedCall. In the other direction updateUiElements reads
 * the tool's parameters and writes them into the widgets. Those writes fire the same signals, so
 * m_updatingFromTool is set meanwhile and makes the slots return early. EditorLifeCycle handles
 * attaching, showing, hiding and OK, and gets updateUiElements as the refresh callback.
 */
#include "regionmorphologyeditor.h"
#include "ui_regionmorphologyeditor.h"

#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <vantixlumettrove/regionmorphology.h>

#include <QHideEvent>
#include <QShowEvent>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::RegionMorphology;
using Params = Plugin::VantixLumetTrove::MorphOpParams;
constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.RegionMorphologyEditor";
// Operation values double as positions in m_morphOpTexts, where Fill is entry 4 and Off is entry
// 5; reordering the texts means changing these too.
constexpr int kMorphOpFill = 4;
constexpr int kMorphOpOff = 5;

// Tells whether an operation uses the mask: values 0 to 3, Opening to Dilation, do, while 4 and 5
// make the shape and size settings irrelevant.
bool hasMask(int morphOp)
{
    return morphOp != kMorphOpFill && morphOp != kMorphOpOff;
}
} // namespace

RegionMorphologyEditor::RegionMorphologyEditor()
    : m_updatingFromTool(false)
    , ui(new Ui::RegionMorphologyEditor)
    , m_title(tr("Region Morphology", "title of this tool as used in message boxes"))
    , m_morphOpTexts({tr("Opening"), tr("Closing"), tr("Erosion"), tr("Dilation"), tr("Fill"), tr("Off")})
{
    ui->setupUi(this);
    EditorWidgetBase::setWindowTitle(m_title);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &RegionMorphologyEditor::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &RegionMorphologyEditor::onCancelClicked);

    // The setup methods need the widgets from setupUi and the texts in m_morphOpTexts, and
    // updateUiElements comes last because it writes into the combo box and ranges they prepare.
    setupMorphOp();
    setupMaskShape();
    setupConnectedComponents();
    updateUiElements();
    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
}

RegionMorphologyEditor::~RegionMorphologyEditor()
{
    EditorLifeCycle::silenceForDestruction(this);
    // This frees just the struct of widget pointers; the widgets are children of the editor and
    // are destroyed later by the QWidget base class.
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> RegionMorphologyEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::RegionMorphology", true)};
}

void RegionMorphologyEditor::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void RegionMorphologyEditor::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

void RegionMorphologyEditor::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    EditorLifeCycle::refreshOnShow(*this, event, {m_title, kLogCategory}, [this] { updateUiElements(); });
}

void RegionMorphologyEditor::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    EditorLifeCycle::revertOnHide<RegionMorphology>(*this, event, {m_title, kLogCategory});
}

void RegionMorphologyEditor::onOkClicked()
{
    // The dialog closes with 1 only when applying succeeds; otherwise the editor stays open with
    // the user's input.
    if (EditorLifeCycle::applyOnOk<RegionMorphology>(*this, {m_title, kLogCategory}))
        emit closeDialog(1);
}

void RegionMorphologyEditor::onCancelClicked()
{
    // Undoes nothing itself; the revert is requested in hideEvent.
    emit closeDialog(0);
}

void RegionMorphologyEditor::setupMorphOp()
{
    QList<QPair<int, QString>> operations;
    for (int op = 0; op < m_morphOpTexts.size(); ++op)
        operations.append({op, m_morphOpTexts.at(op)});
    // The combo box is filled before its signal is connected, so filling it does not call the
    // slots below.
    QtUtils::setupComboBox(ui->cbMorphOp, operations);
    connect(ui->cbMorphOp, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RegionMorphologyEditor::updateToTool_MorphOp);
    connect(ui->cbMorphOp, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RegionMorphologyEditor::evalMaskShapeEnabled);
    // Selecting by operation value also sets the enabled state of the mask widgets.
    selectMorphOp(Params::sm_defaultMorphOp);
}

void RegionMorphologyEditor::setupMaskShape()
{
    const QString radiusToolTip = tr("Specify the radius of the circular region in pixels.");
    const QString widthToolTip = tr("Specify the width of the rectangular region in pixels.");
    const QString heightToolTip = tr("Specify the height of the rectangular region in pixels. ");
    for (QWidget* w : {static_cast<QWidget*>(ui->labelRadius), static_cast<QWidget*>(ui->spinBoxRadius),
                       static_cast<QWidget*>(ui->sliderRadius)})
        w->setToolTip(radiusToolTip);
    for (QWidget* w : {static_cast<QWidget*>(ui->labelWidth), static_cast<QWidget*>(ui->spinBoxWidth),
                       static_cast<QWidget*>(ui->sliderWidth)})
        w->setToolTip(widthToolTip);
    for (QWidget* w : {static_cast<QWidget*>(ui->labelHeight), static_cast<QWidget*>(ui->spinBoxHeight),
                       static_cast<QWidget*>(ui->sliderHeight)})
        w->setToolTip(heightToolTip);

    // Watching one radio button is enough: choosing the rectangle unchecks the circle, so its
    // toggled signal reports both directions.
    connect(ui->rbCircular, &QRadioButton::toggled, this, &RegionMorphologyEditor::evalMaskShapeEnabled);
    connect(ui->rbCircular, &QRadioButton::toggled, this, &RegionMorphologyEditor::updateToTool_MaskShape);

    // One slider step is half a pixel of radius.
    QtUtils::entangleSpinboxSlider(ui->sliderRadius, ui->spinBoxRadius, Params::sm_minMaskRadius, 0.5,
                                   Params::sm_maxMaskRadius, 2);
    // With half a pixel per slider step, a page step of 2 moves the radius by one pixel.
    ui->sliderRadius->setPageStep(2);
    connect(ui->spinBoxRadius, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &RegionMorphologyEditor::updateToTool_MaskSizeRadius);
    // The default follows the range setup, because a spin box clamps a new value to the range it
    // has at that moment.
    ui->spinBoxRadius->setValue(Params::sm_defaultMaskRadius);

    const char* const sameRange = "rewrite this code to set mask width and height to individual values";
    for (auto pair :
         {std::make_pair(ui->spinBoxWidth, ui->sliderWidth), std::make_pair(ui->spinBoxHeight, ui->sliderHeight)})
    {
        // The height widgets get the width's limits too, which is correct only while both limits
        // agree; the two checks below guard that assumption.
        QtUtils::entangleSpinboxSlider(pair.second, pair.first, Params::sm_minMaskWidth, 1, Params::sm_maxMaskWidth, 1);
        QtUtils::checkInvariant(Params::sm_minMaskWidth == Params::sm_minMaskHeight, "RegionMorphologyEditor",
                                sameRange);
        QtUtils::checkInvariant(Params::sm_maxMaskWidth == Params::sm_maxMaskHeight, "RegionMorphologyEditor",
                                sameRange);
        pair.second->setPageStep(10);
    }
    ui->spinBoxWidth->setValue(Params::sm_defaultMaskWidth);
    ui->spinBoxHeight->setValue(Params::sm_defaultMaskHeight);

    // Width and height reach the tool through their sliders, which follow every spin box change.
    connect(ui->sliderWidth, &QSlider::valueChanged, this, &RegionMorphologyEditor::updateToTool_MaskSizeWidth);
    connect(ui->sliderHeight, &QSlider::valueChanged, this, &RegionMorphologyEditor::updateToTool_MaskSizeHeight);
}

void RegionMorphologyEditor::setupConnectedComponents()
{
    connect(ui->cbConnectedComponents, &QCheckBox::toggled, this,
            &RegionMorphologyEditor::updateToTool_ConnectedComponents);
    // A default of false leaves the check box as the form created it.
    if (Params::sm_defaultFindConnected)
        ui->cbConnectedComponents->setChecked(true);
}

// Picks the entry by its text, so the operation texts must differ from each other in every
// translation. A value outside the list, such as 6, leaves the selection as it is.
void RegionMorphologyEditor::selectMorphOp(int morphOp)
{
    if (morphOp >= 0 && morphOp < m_morphOpTexts.size())
        ui->cbMorphOp->setCurrentText(m_morphOpTexts.at(morphOp));
    // Called explicitly because the combo box emits no change signal when the entry was already
    // selected.
    evalMaskShapeEnabled();
}

// Works in two passes: the first switches the whole mask grid on or off by operation, the second
// disables the sizes of the shape not chosen. For Erosion with a rectangle, everything is enabled
// first and then the radius widgets are disabled again, so the passes cannot be swapped.
void RegionMorphologyEditor::evalMaskShapeEnabled()
{
    const int op = ui->cbMorphOp->currentData().toInt();
    const bool shapeApplies = hasMask(op);

    for (int i = 0; i < ui->gridLayoutMaskShape->count(); ++i)
    {
        // Grid items that are spacers or nested layouts have no widget and are skipped.
        if (QWidget* w = ui->gridLayoutMaskShape->itemAt(i)->widget())
            w->setEnabled(shapeApplies);
    }
    ui->labelShapeHeader->setEnabled(shapeApplies);
    ui->labelShape->setEnabled(shapeApplies);
    if (!shapeApplies)
        return;

    const bool circular = ui->rbCircular->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui->labelRadius), static_cast<QWidget*>(ui->spinBoxRadius),
                       static_cast<QWidget*>(ui->sliderRadius)})
        w->setEnabled(circular);
    for (QWidget* w : {static_cast<QWidget*>(ui->labelWidth), static_cast<QWidget*>(ui->spinBoxWidth),
                       static_cast<QWidget*>(ui->sliderWidth), static_cast<QWidget*>(ui->labelHeight),
                       static_cast<QWidget*>(ui->spinBoxHeight), static_cast<QWidget*>(ui->sliderHeight)})
        w->setEnabled(!circular);
}

void RegionMorphologyEditor::updateToTool_MorphOp()
{
    // Without this check a refresh would send the displayed values straight back to the tool.
    if (m_updatingFromTool)
        return;
    const auto op = static_cast<Params::MorphOp>(ui->cbMorphOp->currentData().toInt());
    ToolCall::guardedCall<RegionMorphology>(*this, {m_title, kLogCategory}, "changing the operation",
                                            [this, op](RegionMorphology& tool) {
                                                const Params held = tool.params();
                                                // Going from Fill to Erosion makes the mask count
                                                // again, so the sizes of the held shape are brought
                                                // in line with their boxes before the operation
                                                // changes. Going from Opening to Closing skips this,
                                                // as the mask was in use already.
                                                if (!hasMask(held.morphOp) && hasMask(op))
                                                    putMaskInForce(tool, held.maskShape);
                                                tool.setMorphOp(op);
                                            });
}

void RegionMorphologyEditor::updateToTool_MaskShape()
{
    if (m_updatingFromTool)
        return;
    const bool circular = ui->rbCircular->isChecked();
    QtUtils::checkInvariant(circular || ui->rbRectangular->isChecked(),
                            "RegionMorphologyEditor::updateToTool_MaskShape", "one mask shape must be checked");
    // 0 is the circle and 1 the rectangle, the same mapping updateUiElements uses to check the
    // buttons.
    const auto shape = static_cast<Params::MaskShape>(circular ? 0 : 1);
    ToolCall::guardedCall<RegionMorphology>(*this, {m_title, kLogCategory}, "changing the mask shape",
                                            [this, shape](RegionMorphology& tool) {
                                                const Params held = tool.params();
                                                // While Fill or Off is held, just the shape is
                                                // stored; the sizes follow when updateToTool_MorphOp
                                                // switches to an operation with a mask.
                                                if (hasMask(held.morphOp) && held.maskShape != shape)
                                                    putMaskInForce(tool, shape);
                                                tool.setMaskShape(shape);
                                            });
}

void RegionMorphologyEditor::updateToTool_MaskSizeRadius()
{
    // A refresh may round the tool's radius to the box's decimals; with two decimals 3.456 shows
    // as 3.46, and this return keeps the rounded value from replacing the exact one.
    if (m_updatingFromTool)
        return;
    const double radius = ui->spinBoxRadius->value();
    ToolCall::guardedCall<RegionMorphology>(*this, {m_title, kLogCategory}, "changing the mask radius",
                                            [radius](RegionMorphology& tool) { tool.setMaskRadius(radius); });
}

void RegionMorphologyEditor::updateToTool_MaskSizeWidth()
{
    if (m_updatingFromTool)
        return;
    // The slider's signal leads here, but the value is taken from the spin box, which shows the
    // width in pixels.
    const int width = ui->spinBoxWidth->value();
    ToolCall::guardedCall<RegionMorphology>(*this, {m_title, kLogCategory}, "changing the mask width",
                                            [width](RegionMorphology& tool) { tool.setMaskWidth(width); });
}

void RegionMorphologyEditor::updateToTool_MaskSizeHeight()
{
    if (m_updatingFromTool)
        return;
    const int height = ui->spinBoxHeight->value();
    ToolCall::guardedCall<RegionMorphology>(*this, {m_title, kLogCategory}, "changing the mask height",
                                            [height](RegionMorphology& tool) { tool.setMaskHeight(height); });
}

void RegionMorphologyEditor::updateToTool_ConnectedComponents()
{
    if (m_updatingFromTool)
        return;
    // A partially checked box would count as not split.
    const bool split = ui->cbConnectedComponents->checkState() == Qt::Checked;
    ToolCall::guardedCall<RegionMorphology>(
        *this, {m_title, kLogCategory}, "changing the region splitting",
        [split](RegionMorphology& tool) { tool.setFindConnectedComponents(split); });
}

// Touches just the sizes belonging to shape: the radius for a circle, width and height for a
// rectangle. The other shape's sizes stay as the tool holds them, and an unknown shape changes
// nothing.
void RegionMorphologyEditor::putMaskInForce(RegionMorphology& tool, int shape)
{
    const Params held = tool.params();
    if (shape == Params::MaskShape_Circular)
    {
        RefreshGuard::putInForce(ui->spinBoxRadius, held.maskRadius, [&tool](double v) { tool.setMaskRadius(v); });
    }
    else if (shape == Params::MaskShape_Rectangular)
    {
        RefreshGuard::putInForce(ui->spinBoxWidth, held.maskWidth, [&tool](int v) { tool.setMaskWidth(v); });
        RefreshGuard::putInForce(ui->spinBoxHeight, held.maskHeight, [&tool](int v) { tool.setMaskHeight(v); });
    }
}

// Writes the widgets twice, first with fixed starting values and then with the tool's parameters.
// The flag silences the updateToTool slots in both rounds, while evalMaskShapeEnabled does not
// test it and so keeps the enabled states current.
void RegionMorphologyEditor::updateUiElements()
{
    EditorLifeCycle::commit<RegionMorphology>(*this);

    {
        // Start from the editor's own values; the tool's record is written over them below.
        RefreshGuard::ScopedFlag updating(m_updatingFromTool);
        ui->cbMorphOp->setCurrentText(m_morphOpTexts.at(0));
        ui->rbCircular->setChecked(true);
        ui->spinBoxRadius->setValue(3.5);
        ui->spinBoxWidth->setValue(3);
        ui->spinBoxHeight->setValue(3);
        if (Params::sm_defaultFindConnected)
            ui->cbConnectedComponents->setChecked(true);
    }

    // If the call does not reach a tool, params keeps its default-constructed values and the
    // widgets show those.
    Params params;
    ToolCall::withTool<RegionMorphology>(*this, [&params](RegionMorphology& tool) { params = tool.params(); });

    RefreshGuard::ScopedFlag updating(m_updatingFromTool);
    selectMorphOp(static_cast<int>(params.morphOp));
    ui->rbCircular->setChecked(static_cast<int>(params.maskShape) == 0);
    // Qt does not let the checked button of an exclusive pair be unchecked directly, so for shape
    // 1 this line makes the switch, and checking the rectangle clears the circle.
    ui->rbRectangular->setChecked(static_cast<int>(params.maskShape) == 1);
    ui->spinBoxRadius->setValue(params.maskRadius);
    ui->spinBoxWidth->setValue(params.maskWidth);
    ui->spinBoxHeight->setValue(params.maskHeight);
    ui->cbConnectedComponents->setChecked(params.findConnectedComponents);
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
