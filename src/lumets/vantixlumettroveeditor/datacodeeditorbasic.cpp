#include "datacodeeditorbasic.h"
#include "ui_datacodeeditorbasic.h"

#include "codereaderwidgets.h"
#include "datacodetoolcall.h"
#include "editortoolcall.h"
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Settings = Plugin::VantixLumetTrove::DataCodeSettings;
} // namespace

DataCodeEditorBasic::DataCodeEditorBasic(Plugin::VantixLumetTrove::DatacodePolicy policy)
    : m_settings(policy)
    , ui(new Ui::DataCodeEditorBasic)
    , m_updatingFromTool(false)
{
    ui->setupUi(this);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &DataCodeEditorBasic::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &DataCodeEditorBasic::onCancelClicked);
}

DataCodeEditorBasic::~DataCodeEditorBasic()
{
    ToolCall::silenceForDestruction(this);
    delete ui;
}

void DataCodeEditorBasic::finishSetup(const QString& codeName, const QString& helpChapter)
{
    CodeReaderWidgets::replaceCodeTypePlaceholder<QLabel>(this, QStringLiteral("%1"), codeName);
    setupNumCodesComboBox();
    setupTimeoutWidgets();
    setHelpChapter(helpChapter);
    updateUiElements();
    applyInTool();
}

void DataCodeEditorBasic::setupNumCodesComboBox()
{
    CodeReaderWidgets::setupComboBox(ui->cbNumCodes, {{1, tr("1")}, {2, tr("2")}, {3, tr("3")}}, 1,
                                     [this](int numCodes) {
                                         m_settings.numCodes = numCodes;
                                         setSettingsInTool();
                                     });
}

void DataCodeEditorBasic::setupTimeoutWidgets()
{
    CodeReaderWidgets::setupTimeoutWidgets(
        this, ui->sliderTimeout, ui->spinboxTimeout, ui->cbNoTimeout, Settings::sm_minTimeoutSecs,
        Settings::sm_maxTimeoutSecs, Settings::sm_defaultTimeoutSecs, [this] { updateToTool_TimeoutSecs(); },
        [this](bool noTimeout) {
            m_settings.timeoutEnabled = !noTimeout;
            setSettingsInTool();
        });
}

void DataCodeEditorBasic::setHelpChapter(const QString& chapter)
{
    ui->labelGetHelp->setKdqChapter(chapter);
}

void DataCodeEditorBasic::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    ToolCall::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void DataCodeEditorBasic::resetObject()
{
    ToolCall::detachObject(*this, ui->mainLayout);
}

void DataCodeEditorBasic::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    DataCodeToolCall::refreshOnShow(*this, event, [this] { updateUiElements(); });
}

void DataCodeEditorBasic::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    DataCodeToolCall::revertOnHide(*this, event);
}

void DataCodeEditorBasic::setSettingsInTool()
{
    if (!m_updatingFromTool)
        writeSettingsToTool();
}

void DataCodeEditorBasic::getSettingsFromTool()
{
    DataCodeToolCall::readSettings(*this, m_settings);
}

bool DataCodeEditorBasic::applyInTool()
{
    return DataCodeToolCall::apply(*this);
}

void DataCodeEditorBasic::writeSettingsToTool()
{
    DataCodeToolCall::writeSettings(*this, m_settings);
}

void DataCodeEditorBasic::updateToTool_TimeoutSecs()
{
    m_settings.timeoutSecs = ui->spinboxTimeout->value();
    setSettingsInTool();
}

void DataCodeEditorBasic::onOkClicked()
{
    if (applyInTool())
        emit closeDialog(1);
}

void DataCodeEditorBasic::onCancelClicked()
{
    emit closeDialog(0);
}

void DataCodeEditorBasic::updateUiElements()
{
    DataCodeToolCall::commit(*this);
    ToolCall::ScopedFlag updating(m_updatingFromTool);
    getSettingsFromTool();
    CodeReaderWidgets::selectByData(ui->cbNumCodes, m_settings.numCodes);
    ui->cbNoTimeout->setChecked(!m_settings.timeoutEnabled);
    ui->spinboxTimeout->setValue(m_settings.timeoutSecs);
    // The copy holds what is shown, rounded and bounded, also when the box had it already.
    m_settings.timeoutSecs = ui->spinboxTimeout->value();
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
