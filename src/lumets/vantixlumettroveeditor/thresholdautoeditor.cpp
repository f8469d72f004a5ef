/*
 * Lets the user choose the polarity of an automatic threshold tool. A choice in the combo box goes
 * into m_settings, and pushSettings sends that record to the tool; updateUiElements goes the other
 * way, from the tool into m_settings and then into the combo box. Attaching, detaching, showing,
 * hiding and OK are handed to EditorLifeCycle, which gets updateUiElements as a callback when a
 * tool is attached or the editor is shown.
 */
#include "thresholdautoeditor.h"
#include "ui_thresholdautoeditor.h"

#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <QHideEvent>
#include <QShowEvent>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::ThresholdAuto;
using Settings = Plugin::VantixLumetTrove::ThresholdAutoSettings;
// The part after the last dot repeats the class name, because ToolCall::reportFailure cuts that
// part out of the category it is given to name the editor in the log.
constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.ThresholdAutoEditor";
} // namespace

ThresholdAutoEditor::ThresholdAutoEditor()
    : ui(new Ui::ThresholdAutoEditor)
    , m_title(tr("Auto Thresholding Basic", "title of this tool as used in message boxes"))
    , m_settings()
    , m_polarities({{0, tr("Light")}, {1, tr("Dark")}})
    , m_updatingFromTool(false)
{
    ui->setupUi(this);
    EditorWidgetBase::setWindowTitle(m_title);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &ThresholdAutoEditor::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &ThresholdAutoEditor::onCancelClicked);

    // The items and their handler come first, because the refresh at the end selects one of these
    // items.
    setupPolarityComboBox();
    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
    updateUiElements();
}

ThresholdAutoEditor::~ThresholdAutoEditor()
{
    // Comes before the delete, while ui is still valid for the handlers that use it. The delete
    // frees only the struct of pointers; the widgets are children of this editor and go with the
    // QWidget base.
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> ThresholdAutoEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::ThresholdAuto", true)};
}

void ThresholdAutoEditor::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void ThresholdAutoEditor::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

void ThresholdAutoEditor::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    EditorLifeCycle::refreshOnShow(*this, event, {m_title, kLogCategory}, [this] { updateUiElements(); });
}

void ThresholdAutoEditor::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    EditorLifeCycle::revertOnHide<ThresholdAuto>(*this, event, {m_title, kLogCategory});
}

void ThresholdAutoEditor::onOkClicked()
{
    if (EditorLifeCycle::applyOnOk<ThresholdAuto>(*this, {m_title, kLogCategory}))
        emit closeDialog(1);
}

void ThresholdAutoEditor::onCancelClicked()
{
    // Reverts nothing itself: revertOnHide is called from hideEvent.
    emit closeDialog(0);
}

void ThresholdAutoEditor::setupPolarityComboBox()
{
    ui->cbPolarity->setToolTip(ui->labelPolarity->toolTip());
    QtUtils::setupComboBox(ui->cbPolarity, m_polarities, [this](int polarity) {
        m_settings.polarity = polarity;
        pushSettings();
    });
    selectPolarity(Settings::sm_defaultPolarity);
}

void ThresholdAutoEditor::selectPolarity(int polarity)
{
    QtUtils::selectComboBoxItem(ui->cbPolarity, polarity);
}

void ThresholdAutoEditor::pushSettings()
{
    // Nothing during a refresh: the tool keeps its record as read, also a value a widget cannot show.
    if (m_updatingFromTool)
        return;
    // Sends the full record and not just the changed field, so m_settings must already hold the
    // tool's other values.
    ToolCall::guardedCall<ThresholdAuto>(*this, {m_title, kLogCategory}, "changing the settings",
                                         [this](ThresholdAuto& tool) { tool.setSettings(m_settings); });
}

void ThresholdAutoEditor::updateUiElements()
{
    // The read follows the commit, so m_settings gets the values the tool holds after it.
    EditorLifeCycle::commit<ThresholdAuto>(*this);
    ToolCall::withTool<ThresholdAuto>(*this, [this](ThresholdAuto& tool) { m_settings = tool.settings(); });
    RefreshGuard::fillWidgets(m_updatingFromTool, m_settings,
                              [this](const Settings& read) { selectPolarity(read.polarity); });
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
