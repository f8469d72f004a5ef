/*
 * Moves one settings record between the form's widgets and the attached tool, in both directions.
 * A widget change is written to m_settings and sent with setSettingsInTool; updateUiElements goes
 * the other way, reading the tool's record and filling the widgets while m_updatingFromTool keeps
 * the resulting signals from sending it back. The subclass constructor has to call finishSetup,
 * because the base constructor cannot reach the overrides of setupCodeWidgets and fillCodeWidgets.
 * OK closes the dialog only after a successful commit.
 */
#include "datacodeeditorcommon.h"
#include "ui_datacodeeditorbasic.h"
#include "ui_datacodeeditorpro.h"

#include "codereaderwidgets.h"
#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <vantixlumettrove/datacodebase.h>

#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::DataCodeBase;
using Settings = Plugin::VantixLumetTrove::DataCodeSettings;
} // namespace

template <class Form>
DataCodeEditorCommon<Form>::DataCodeEditorCommon(Plugin::VantixLumetTrove::DatacodePolicy policy)
    : m_settings(policy)
    , ui(new Form)
    , m_updatingFromTool(false)
{
    ui->setupUi(this);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &DataCodeEditorCommon::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &DataCodeEditorCommon::onCancelClicked);
}

template <class Form>
DataCodeEditorCommon<Form>::~DataCodeEditorCommon()
{
    // The child widgets outlive this body, since the QWidget destructor deletes them later, so a
    // handler they triggered then would go through the freed ui pointer.
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

template <class Form>
void DataCodeEditorCommon<Form>::finishSetup(const QString& codeName, const QString& helpChapter)
{
    CodeReaderWidgets::replaceCodeTypePlaceholder<QLabel>(this, QStringLiteral("%1"), codeName);
    // The widgets need their entries and handlers before updateUiElements fills them: a value can
    // only be selected in a combo box that already lists it.
    setupCodeWidgets(codeName);
    setupTimeoutWidgets();
    setHelpChapter(helpChapter);
    updateUiElements();
    applyInTool();
}

template <class Form>
void DataCodeEditorCommon<Form>::setupTimeoutWidgets()
{
    CodeReaderWidgets::setupTimeoutWidgets(
        this, ui->sliderTimeout, ui->spinboxTimeout, ui->cbNoTimeout, m_settings, m_updatingFromTool,
        [this] { updateToTool_TimeoutSecs(); }, [this] { setSettingsInTool(); });
}

template <class Form>
void DataCodeEditorCommon<Form>::setHelpChapter(const QString& chapter)
{
    ui->labelGetHelp->setKdqChapter(chapter);
}

template <class Form>
void DataCodeEditorCommon<Form>::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

template <class Form>
void DataCodeEditorCommon<Form>::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

template <class Form>
void DataCodeEditorCommon<Form>::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    // The bytes from logCategory live only until the end of this statement, so the callee must not
    // keep the pointer.
    EditorLifeCycle::refreshOnShow(*this, event, {getWindowTitle(), logCategory().constData()},
                                   [this] { updateUiElements(); });
}

template <class Form>
void DataCodeEditorCommon<Form>::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    EditorLifeCycle::revertOnHide<DataCodeBase>(*this, event, {getWindowTitle(), logCategory().constData()});
}

template <class Form>
void DataCodeEditorCommon<Form>::setSettingsInTool()
{
    CodeReaderWidgets::setSettingsInTool<DataCodeBase>(*this, {getWindowTitle(), logCategory().constData()},
                                                       m_updatingFromTool, m_settings);
}

template <class Form>
void DataCodeEditorCommon<Form>::getSettingsFromTool()
{
    ToolCall::withTool<DataCodeBase>(*this, [this](DataCodeBase& tool) { m_settings = tool.settings(); });
}

template <class Form>
bool DataCodeEditorCommon<Form>::applyInTool()
{
    return EditorLifeCycle::applyOnOk<DataCodeBase>(*this, {getWindowTitle(), logCategory().constData()});
}

template <class Form>
void DataCodeEditorCommon<Form>::updateToTool_TimeoutSecs()
{
    // The record takes the value even during a refresh; just the sending is held back by the
    // guard.
    m_settings.timeoutSecs = ui->spinboxTimeout->value();
    setSettingsInTool();
}

template <class Form>
void DataCodeEditorCommon<Form>::onOkClicked()
{
    if (applyInTool())
        emit closeDialog(1);
}

template <class Form>
void DataCodeEditorCommon<Form>::onCancelClicked()
{
    emit closeDialog(0);
}

template <class Form>
void DataCodeEditorCommon<Form>::updateUiElements()
{
    // The commit comes before the read, so the widgets show the record the tool holds afterwards,
    // not an earlier copy.
    EditorLifeCycle::commit<DataCodeBase>(*this);
    getSettingsFromTool();
    RefreshGuard::fillWidgets(m_updatingFromTool, m_settings, [this](const Settings& read) {
        fillCodeWidgets(read);
        // The check box states the opposite of the stored flag: timeoutEnabled false shows as
        // checked.
        ui->cbNoTimeout->setChecked(!read.timeoutEnabled);
        ui->spinboxTimeout->setValue(read.timeoutSecs);
    });
}

template <class Form>
QByteArray DataCodeEditorCommon<Form>::logCategory() const
{
    return CodeReaderWidgets::logCategoryOf(this);
}

// The member definitions are in this source file, so a further form type needs its own
// instantiation line here, or its editor fails to link.
template class DataCodeEditorCommon<Ui::DataCodeEditorBasic>;
template class DataCodeEditorCommon<Ui::DataCodeEditorPro>;

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
