/*
 * Ties the basic barcode reader's form to a tool through one settings record, m_settings. A change
 * by the user goes into one field of the record, and setSettingsInTool then sends the whole
 * record. In the other direction, updateUiElements commits the tool's state, reads its settings
 * into the record and fills the widgets, with m_updatingFromTool keeping that filling from being
 * sent back. OK applies and closes; Cancel only closes, and the revert is left to the hide event
 * that follows.
 */
#include "barcodeeditorbasic.h"
#include "ui_barcodeeditorbasic.h"

#include "codereaderwidgets.h"
#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <vantixlumettrove/barcodebasic.h>

#include <QHideEvent>
#include <QShowEvent>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::BarcodeBase;
using Plugin::VantixLumetTrove::BarcodeBasic;
using Settings = Plugin::VantixLumetTrove::BarcodeSettings;
constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.BarcodeEditorBasic";
} // namespace

BarcodeEditorBasic::BarcodeEditorBasic()
    : ui(new Ui::BarcodeEditorBasic)
    , m_title(tr("Barcode Reader Basic", "title of this tool as used in message boxes"))
    , m_settings(BarcodeBasic::csm_barcodePolicy)
    , m_updatingFromTool(false)
{
    // The pointers in ui are set only here, so this comes before every connect and helper call
    // below.
    ui->setupUi(this);
    EditorWidgetBase::setWindowTitle(m_title);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &BarcodeEditorBasic::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &BarcodeEditorBasic::onCancelClicked);

    // The number of an entry, not its text, is what settings.group holds and what updateUiElements
    // selects by. The prompt is an entry too: choosing it stores group 0.
    QtUtils::setupComboBox(ui->cbGroups,
                           {{0, tr("Select barcode type")},
                            {1, tr("EAN")},
                            {2, tr("UPC")},
                            {3, tr("GS1")},
                            {4, tr("2/5")},
                            {5, tr("Code 39")},
                            {6, tr("Codabar")},
                            {7, tr("MSI")},
                            {8, tr("PharmaCode")}},
                           [this](int group) {
                               m_settings.group = group;
                               setSettingsInTool();
                           });
    QtUtils::setupComboBox(ui->cbNumCodes, {{1, tr("1")}, {2, tr("2")}}, [this](int numCodes) {
        m_settings.numCodes = numCodes;
        setSettingsInTool();
    });
    CodeReaderWidgets::setupTimeoutWidgets(
        this, ui->sliderTimeout, ui->spinboxTimeout, ui->cbNoTimeout, m_settings, m_updatingFromTool,
        [this] { updateToTool_TimeoutSecs(); }, [this] { setSettingsInTool(); });

    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
    updateUiElements();
}

BarcodeEditorBasic::~BarcodeEditorBasic()
{
    // Has to come first, while ui and the members still exist. Deleting ui frees only the struct
    // of pointers; the widgets are children of the editor and go later, in the QWidget destructor.
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> BarcodeEditorBasic::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::Barcode", true)};
}

void BarcodeEditorBasic::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void BarcodeEditorBasic::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

bool BarcodeEditorBasic::internalSetupKdqScreenshotConfiguration(int configurationIndex)
{
    // Index 0 is the one known state; it shows item 1, EAN.
    if (configurationIndex != 0)
        return false;
    QtUtils::selectComboBoxItem(ui->cbGroups, 1, QtUtils::MissingItem::NoneCurrent);
    return true;
}

void BarcodeEditorBasic::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    EditorLifeCycle::refreshOnShow(*this, event, {m_title, kLogCategory}, [this] { updateUiElements(); });
}

void BarcodeEditorBasic::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    EditorLifeCycle::revertOnHide<BarcodeBase>(*this, event, {m_title, kLogCategory});
}

void BarcodeEditorBasic::updateToTool_TimeoutSecs()
{
    m_settings.timeoutSecs = ui->spinboxTimeout->value();
    setSettingsInTool();
}

void BarcodeEditorBasic::onOkClicked()
{
    // The hosting dialog connects closeDialog to done(), where 1 means QDialog::Accepted. If
    // applying returns false, nothing is emitted and the dialog stays open.
    if (EditorLifeCycle::applyOnOk<BarcodeBase>(*this, {m_title, kLogCategory}))
        emit closeDialog(1);
}

void BarcodeEditorBasic::onCancelClicked()
{
    // Arrives in done() as QDialog::Rejected. Nothing is undone here: done() hides the dialog, and
    // hideEvent then calls revertOnHide.
    emit closeDialog(0);
}

void BarcodeEditorBasic::setSettingsInTool()
{
    CodeReaderWidgets::setSettingsInTool<BarcodeBase>(*this, {m_title, kLogCategory}, m_updatingFromTool, m_settings);
}

void BarcodeEditorBasic::updateUiElements()
{
    // Commits before reading, so the settings shown next are also the ones that Cancel goes back
    // to.
    EditorLifeCycle::commit<BarcodeBase>(*this);
    ToolCall::withTool<BarcodeBasic>(*this, [this](BarcodeBasic& tool) { m_settings = tool.settings(); });
    RefreshGuard::fillWidgets(m_updatingFromTool, m_settings, [this](const Settings& read) {
        // A value without an entry, such as numCodes 3 in the second box, leaves the box without a
        // current item instead of showing a wrong one.
        QtUtils::selectComboBoxItem(ui->cbGroups, read.group, QtUtils::MissingItem::NoneCurrent);
        QtUtils::selectComboBoxItem(ui->cbNumCodes, read.numCodes, QtUtils::MissingItem::NoneCurrent);
        // The box states the opposite of the field: timeoutEnabled false shows as checked.
        ui->cbNoTimeout->setChecked(!read.timeoutEnabled);
        ui->spinboxTimeout->setValue(read.timeoutSecs);
    });
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
