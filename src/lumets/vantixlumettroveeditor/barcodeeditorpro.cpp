/*
 * Ties the pro barcode reader's form to a tool through one settings record, m_settings. The
 * handlers of the type boxes, code count and time-out change their field of the record and send it
 * whole; updateUiElements goes the other way, from the tool through the record to the widgets,
 * while m_updatingFromTool suppresses sending. Group boxes and their members keep each other in
 * step, with m_updatingGroup breaking the loop between them. The type handling relies on clicked
 * coming only from the user, whereas toggled also follows changes made by code. The table of type
 * boxes has to be filled before the first refresh.
 */
#include "barcodeeditorpro.h"
#include "ui_barcodeeditorpro.h"

#include "codereaderwidgets.h"
#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <vantixlumettrove/barcodepro.h>

#include <QHideEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <set>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::BarcodeBase;
using Plugin::VantixLumetTrove::BarcodePro;
using Plugin::VantixLumetTrove::BarcodeType;
using Settings = Plugin::VantixLumetTrove::BarcodeSettings;
constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.BarcodeEditorPro";
} // namespace

BarcodeEditorPro::BarcodeEditorPro()
    : ui(new Ui::BarcodeEditorPro)
    , m_title(tr("Barcode Reader Pro", "title of this tool as used in message boxes"))
    , m_settings(BarcodePro::csm_barcodePolicy)
    , m_updatingFromTool(false)
    , m_updatingGroup(false)
{
    ui->setupUi(this);
    EditorWidgetBase::setWindowTitle(m_title);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &BarcodeEditorPro::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &BarcodeEditorPro::onCancelClicked);

    // Fills m_typeCheckBoxes, which updateUiElements at the end of this constructor walks to show
    // the types; it has to run before that.
    setupTypeCheckBoxes();
    connect(ui->pbResetTypes, &QPushButton::clicked, this, &BarcodeEditorPro::resetTypes);
    setupNumCodesWidgets();
    CodeReaderWidgets::setupTimeoutWidgets(
        this, ui->sliderTimeout, ui->spinboxTimeout, ui->cbNoTimeout, m_settings, m_updatingFromTool,
        [this] { updateToTool_TimeoutSecs(); }, [this] { setSettingsInTool(); });

    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
    updateUiElements();
}

BarcodeEditorPro::~BarcodeEditorPro()
{
    // Comes before ui is deleted, because the slots of this class use ui. The widgets outlive the
    // struct: they are children of the editor and are destroyed by the QWidget base.
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> BarcodeEditorPro::getSupportedTypes() const
{
    // The lookup goes by string, so a name that does not fit compiles all the same and shows only
    // at run time.
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::BarcodePro", true)};
}

void BarcodeEditorPro::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void BarcodeEditorPro::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

bool BarcodeEditorPro::internalSetupKdqScreenshotConfiguration(int configurationIndex)
{
    if (configurationIndex != 0)
        return false;
    // setChecked emits toggled but not clicked: a group box above this type follows, yet
    // updateToTool_Types does not run and the type set is not sent.
    ui->cbEan13->setChecked(true);
    return true;
}

bool BarcodeEditorPro::event(QEvent* event)
{
    // The base class handles the event first, so the width is measured after its own polish
    // handling.
    const bool handled = EditorWidgetBase::event(event);
    if (event->type() == QEvent::Polish)
        fitTypeListWidth();
    return handled;
}

// Wide enough for every type text, so that the list only ever scrolls vertically. The width needs
// the styled texts, so it is taken when the editor is polished: the dialog that adopts the editor
// polishes it once, in its final style.
void BarcodeEditorPro::fitTypeListWidth()
{
    // Qt sends a widget its Polish event before it polishes the children. Without this call the
    // type boxes would still report the size of their unstyled texts, and the layout could hand
    // out a hint it cached earlier.
    ui->scrollArea->ensurePolished();
    ui->gridLayout->invalidate();
    // The vertical scroll bar takes its room from the viewport, so its width is added: a grid of
    // 300 and a bar of 17 need 317.
    ui->scrollArea->setMinimumWidth(ui->gridLayout->sizeHint().width()
                                    + ui->scrollArea->verticalScrollBar()->sizeHint().width());
}

void BarcodeEditorPro::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    EditorLifeCycle::refreshOnShow(*this, event, {m_title, kLogCategory}, [this] { updateUiElements(); });
}

void BarcodeEditorPro::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    EditorLifeCycle::revertOnHide<BarcodeBase>(*this, event, {m_title, kLogCategory});
}

void BarcodeEditorPro::setupTypeCheckBoxes()
{
    // The one link between a box and its type, used for both reading and filling. A type box left
    // out here would neither be sent nor follow a refresh.
    m_typeCheckBoxes = {
        {ui->cbEan13, BarcodeType::Ean13},
        {ui->cbEan13Addon2, BarcodeType::Ean13AddOn2},
        {ui->cbEan13Addon5, BarcodeType::Ean13AddOn5},
        {ui->cbEan8, BarcodeType::Ean8},
        {ui->cbEan8Addon2, BarcodeType::Ean8AddOn2},
        {ui->cbEan8Addon5, BarcodeType::Ean8AddOn5},
        {ui->cbUpca, BarcodeType::UpcA},
        {ui->cbUpcaAddon2, BarcodeType::UpcAAddOn2},
        {ui->cbUpcaAddon5, BarcodeType::UpcAAddOn5},
        {ui->cbUpce, BarcodeType::UpcE},
        {ui->cbUpceAddon2, BarcodeType::UpcEAddOn2},
        {ui->cbUpceAddon5, BarcodeType::UpcEAddOn5},
        {ui->cbCode128, BarcodeType::Code128},
        {ui->cbGs1128, BarcodeType::Gs1_128},
        {ui->cbGs1DatabarOmnidir, BarcodeType::Gs1DataBarOmnidirectional},
        {ui->cbGs1DatabarTruncated, BarcodeType::Gs1DataBarTruncated},
        {ui->cbGs1DatabarLimited, BarcodeType::Gs1DataBarLimited},
        {ui->cbGs1DatabarStacked, BarcodeType::Gs1DataBarStacked},
        {ui->cbGs1DatabarStackedOmnidir, BarcodeType::Gs1DataBarStackedOmnidirectional},
        {ui->cbGs1DatabarExpanded, BarcodeType::Gs1DataBarExpanded},
        {ui->cbGs1DatabarExpandedStacked, BarcodeType::Gs1DataBarExpandedStacked},
        {ui->cb2of5Industrial, BarcodeType::TwoOfFiveIndustrial},
        {ui->cb2of5Interleaved, BarcodeType::TwoOfFiveInterleaved},
        {ui->cbCode39, BarcodeType::Code39},
        {ui->cbCode93, BarcodeType::Code93},
        {ui->cbCodabar, BarcodeType::Codabar},
        {ui->cbMsi, BarcodeType::Msi},
        {ui->cbPharmaCode, BarcodeType::PharmaCode},
    };

    const QList<QPair<QCheckBox*, ButtonExpand*>> groups = {{ui->cbGroupEan, ui->buttonExpandEan},
                                                            {ui->cbGroupUpc, ui->buttonExpandUpc},
                                                            {ui->cbGroupGs1, ui->buttonExpandGs1},
                                                            {ui->cbGroup2of5, ui->buttonExpand2of5},
                                                            {ui->cbGroupCode39, ui->buttonExpandCode39}};
    // Groups start folded. Folding does not matter to the type set, since isChecked does not
    // depend on whether a box is visible.
    for (const auto& group : groups)
    {
        setupTypeGroup(group.first, findGroupCheckBoxes(group.second));
        group.second->setIsExpanded(false);
    }

    // Uses clicked, not toggled: a group click or a refresh changes many members by setChecked,
    // and toggled would send the record once for each of them.
    for (const auto& entry : qAsConst(m_typeCheckBoxes))
        connect(entry.first, &QCheckBox::clicked, this, &BarcodeEditorPro::updateToTool_Types);

    // Hidden widgets normally give up their place in a layout. These two keep it, so the grid is
    // spaced as if they were shown. The policy is a copy and has to be set again after the change.
    for (QCheckBox* placeholder : {ui->dummy_cbGs1DatabarOmnidir, ui->dummy_cbGs1DatabarStackedOmnidir})
    {
        QSizePolicy policy = placeholder->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        placeholder->setSizePolicy(policy);
        placeholder->hide();
    }
}

QList<QCheckBox*> BarcodeEditorPro::findGroupCheckBoxes(const ButtonExpand* button) const
{
    QList<QCheckBox*> members;
    // Membership is defined by dynamic properties: a box belongs to the group when its groupName
    // equals the button's targetGroupName. Only boxes somewhere below the button's parent are
    // found, so moving a button in the form can change its group.
    const QString target = button->property("targetGroupName").toString();
    const QWidget* parent = button->parentWidget();
    if (!parent)
        return members;
    const QList<QCheckBox*> boxes = parent->findChildren<QCheckBox*>();
    for (QCheckBox* box : boxes)
    {
        // A box without the property yields an invalid variant that reads as empty text;
        // unchecked, it would match a button that names no target.
        const QVariant group = box->property("groupName");
        if (group.isValid() && group.toString() == target)
            members << box;
    }
    return members;
}

void BarcodeEditorPro::setupTypeGroup(QCheckBox* groupBox, const QList<QCheckBox*>& members)
{
    groupBox->setTristate(true);

    // Set by code (a member change, a refresh): the members follow a full state, nothing is sent.
    connect(groupBox, &QCheckBox::stateChanged, this, [this, groupBox, members](int state) {
        // m_updatingGroup means that a member caused this change, so it must not be written back
        // to the members. Partial says nothing about which members are checked and leaves them
        // alone.
        if (m_updatingGroup || state == Qt::PartiallyChecked)
            return;
        // Each setChecked below runs the member's toggled handler, which sets this group box
        // again. Checking three empty members takes it through partial, partial, checked; the
        // blocker keeps these steps silent, and the loop goes on using the state it was given.
        const QSignalBlocker blocker(groupBox);
        for (QCheckBox* member : members)
            member->setChecked(state == Qt::Checked);
    });
    // A click cycles unchecked, partial, checked; partial is skipped, so a click checks the whole
    // group unless it was checked, and sends the new type set once.
    connect(groupBox, &QCheckBox::clicked, this, [this, groupBox] {
        // From unchecked, the click first gives partial, which the handler above ignores. Setting
        // checked here runs that handler again, so the members are already checked when the types
        // are collected below.
        if (groupBox->checkState() == Qt::PartiallyChecked)
            groupBox->setCheckState(Qt::Checked);
        updateToTool_Types();
    });

    for (QCheckBox* member : members)
    {
        member->setTristate(false);
        connect(member, &QCheckBox::toggled, this, [this, groupBox, members] {
            const auto checked =
                std::count_if(members.begin(), members.end(), [](const QCheckBox* box) { return box->isChecked(); });
            // With six members, 6 checked gives checked, 0 unchecked and 1 to 5 partial. The list
            // is not empty here, as a member runs this code, so 0 of 0 cannot count as checked.
            const Qt::CheckState state = checked == members.size() ? Qt::Checked
                : checked == 0                                     ? Qt::Unchecked
                                                                   : Qt::PartiallyChecked;
            RefreshGuard::ScopedFlag updating(m_updatingGroup);
            groupBox->setCheckState(state);
        });
    }
}

void BarcodeEditorPro::setupNumCodesWidgets()
{
    ui->spinboxNumCodes->setToolTip(ui->rbNumCodesSet->toolTip());
    CodeReaderWidgets::setupUnlimitedChoice(this, ui->rbNumCodesSet, ui->rbNumCodesUnlimited, ui->spinboxNumCodes,
                                            m_settings.numCodes, m_settings.numCodesUnlimited, m_updatingFromTool,
                                            [this] { setSettingsInTool(); });
    // The range and start value are set before the handler below is connected, so that handler
    // does not take these changes for input. The spin box clamps later values to the range: 0
    // would become 1.
    ui->spinboxNumCodes->setRange(1, BarcodePro::csm_barcodePolicy.maxNumCodes);
    ui->spinboxNumCodes->setValue(BarcodePro::csm_barcodePolicy.defaultNumCodes);
    // Also runs when a refresh changes the value; the record is then updated, but
    // setSettingsInTool does not send it.
    connect(ui->spinboxNumCodes, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        m_settings.numCodes = value;
        setSettingsInTool();
    });
}

void BarcodeEditorPro::resetTypes()
{
    ToolCall::guarded(this, {m_title, kLogCategory}, "resetting the barcode types", [this] {
        // The preset is made by the tool, not here. The refresh below reads it back, which updates
        // the record, the boxes and the OK button together.
        ToolCall::withTool<BarcodeBase>(*this, [](BarcodeBase& tool) { tool.resetBarcodeTypes(); });
        // Shows the preset without committing it, so that Cancel still drops it.
        updateUiElements(false);
    });
}

void BarcodeEditorPro::updateToTool_Types()
{
    // Rebuilt from all boxes on every click, so one call covers a single type as well as a whole
    // group.
    std::set<BarcodeType> types;
    for (const auto& entry : qAsConst(m_typeCheckBoxes))
    {
        if (entry.first->isChecked())
            types.insert(entry.second);
    }
    // The record has to be set before both calls below: one sends it, the other reads its types.
    // An empty set is sent as well; it only blocks OK.
    m_settings.types = types;
    setSettingsInTool();
    updateOkEnabled();
}

void BarcodeEditorPro::updateToTool_TimeoutSecs()
{
    m_settings.timeoutSecs = ui->spinboxTimeout->value();
    setSettingsInTool();
}

void BarcodeEditorPro::setSettingsInTool()
{
    CodeReaderWidgets::setSettingsInTool<BarcodeBase>(*this, {m_title, kLogCategory}, m_updatingFromTool, m_settings);
}

void BarcodeEditorPro::updateOkEnabled()
{
    // Looks at the record, not at the boxes. Clicking off the last checked type disables OK and
    // explains why in the tooltip; checking one again enables it and clears the text.
    const bool anyType = !m_settings.types.empty();
    ui->pushButtonOk->setEnabled(anyType);
    ui->pushButtonOk->setToolTip(
        anyType ? QString() : tr("At least one barcode type has to be selected.", "tooltip if OK button is disabled"));
}

void BarcodeEditorPro::onOkClicked()
{
    // A false result leaves the dialog open with its settings still shown; 1 reaches the dialog's
    // done() as QDialog::Accepted.
    if (EditorLifeCycle::applyOnOk<BarcodeBase>(*this, {m_title, kLogCategory}))
        emit closeDialog(1);
}

void BarcodeEditorPro::onCancelClicked()
{
    // Closes with QDialog::Rejected. The revert follows from the dialog hiding the editor, by way
    // of hideEvent.
    emit closeDialog(0);
}

void BarcodeEditorPro::updateUiElements(bool commitFirst)
{
    // Committing makes the tool's present settings the ones Cancel returns to. It comes before the
    // read, and resetTypes passes false to skip it.
    if (commitFirst)
        EditorLifeCycle::commit<BarcodeBase>(*this);
    ToolCall::withTool<BarcodePro>(*this, [this](BarcodePro& tool) { m_settings = tool.settings(); });
    RefreshGuard::fillWidgets(m_updatingFromTool, m_settings, [this](const Settings& read) {
        // Boxes whose type is missing from the set are unchecked too, so nothing of the former
        // selection remains. The toggled handlers bring the group boxes along.
        for (const auto& entry : qAsConst(m_typeCheckBoxes))
            entry.first->setChecked(read.types.count(entry.second) > 0);
        ui->spinboxNumCodes->setValue(read.numCodes);
        // An unlimited count only disables the spin box; the number stays visible and is there
        // again when the user goes back to a set count.
        ui->spinboxNumCodes->setEnabled(!read.numCodesUnlimited);
        (read.numCodesUnlimited ? ui->rbNumCodesUnlimited : ui->rbNumCodesSet)->setChecked(true);
        ui->cbNoTimeout->setChecked(!read.timeoutEnabled);
        ui->spinboxTimeout->setValue(read.timeoutSecs);
    });
    // Needed here because setChecked emits no clicked, so updateToTool_Types, which otherwise
    // updates the button, has not run during the filling.
    updateOkEnabled();
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
