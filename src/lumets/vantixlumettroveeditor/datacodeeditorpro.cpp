#include "datacodeeditorpro.h"
#include "ui_datacodeeditorpro.h"

#include "codereaderwidgets.h"
#include "datacodetoolcall.h"
#include "editortoolcall.h"
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <QHideEvent>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Settings = Plugin::VantixLumetTrove::DataCodeSettings;
} // namespace

DataCodeEditorPro::DataCodeEditorPro(Plugin::VantixLumetTrove::DatacodePolicy policy)
    : m_settings(policy)
    , ui(new Ui::DataCodeEditorPro)
    , m_updatingFromTool(false)
    , m_polarities({{2, tr("Any")}, {0, tr("Dark on Light")}, {1, tr("Light on Dark")}})
{
    ui->setupUi(this);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &DataCodeEditorPro::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &DataCodeEditorPro::onCancelClicked);
}

DataCodeEditorPro::~DataCodeEditorPro()
{
    ToolCall::silenceForDestruction(this);
    delete ui;
}

void DataCodeEditorPro::finishSetup(const QString& codeName, const QString& helpChapter)
{
    CodeReaderWidgets::replaceCodeTypePlaceholder<QLabel>(this, QStringLiteral("%1"), codeName);
    CodeReaderWidgets::replaceCodeTypePlaceholder<QRadioButton>(this, QStringLiteral("%1"), codeName);
    setupNumCodesWidgets();
    setupEnhancedRecognition();
    setupPolarityComboBox();
    setupTimeoutWidgets();
    setHelpChapter(helpChapter);
    updateUiElements();
    applyInTool();
}

void DataCodeEditorPro::setupNumCodesWidgets()
{
    ui->spinboxNumCodes->setToolTip(ui->rbNumCodesSet->toolTip());
    CodeReaderWidgets::setupUnlimitedChoice(this, ui->rbNumCodesSet, ui->rbNumCodesUnlimited, ui->spinboxNumCodes,
                                            [this](bool unlimited) {
                                                m_settings.numCodesUnlimited = unlimited;
                                                // Sent also while a refresh fills the widgets.
                                                writeSettingsToTool();
                                            });
    ui->spinboxNumCodes->setRange(1, m_settings.policy.maxNumCodes);
    ui->spinboxNumCodes->setValue(m_settings.policy.defaultNumCodes);
    connect(ui->spinboxNumCodes, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        m_settings.numCodes = value;
        setSettingsInTool();
    });
}

void DataCodeEditorPro::setupEnhancedRecognition()
{
    // Sent also while a refresh fills the widgets.
    connect(ui->cbEnhanced, &QCheckBox::toggled, this, [this](bool checked) {
        m_settings.recognitionMode = checked ? 1 : 0;
        writeSettingsToTool();
    });
    ui->cbEnhanced->setChecked(Settings::sm_defaultRecognitionMode == 1);
}

void DataCodeEditorPro::setupPolarityComboBox()
{
    // Sent also while a refresh fills the widgets.
    CodeReaderWidgets::setupComboBox(ui->cbPolarity, m_polarities, 0, [this](int polarity) {
        m_settings.polarity = polarity;
        writeSettingsToTool();
    });
    selectPolarity(Settings::sm_defaultPolarity);
}

void DataCodeEditorPro::selectPolarity(int polarity)
{
    for (const auto& entry : qAsConst(m_polarities))
    {
        if (entry.first == polarity)
        {
            ui->cbPolarity->setCurrentText(entry.second);
            return;
        }
    }
}

void DataCodeEditorPro::setupTimeoutWidgets()
{
    CodeReaderWidgets::setupTimeoutWidgets(
        this, ui->sliderTimeout, ui->spinboxTimeout, ui->cbNoTimeout, Settings::sm_minTimeoutSecs,
        Settings::sm_maxTimeoutSecs, Settings::sm_defaultTimeoutSecs, [this] { updateToTool_TimeoutSecs(); },
        [this](bool noTimeout) {
            m_settings.timeoutEnabled = !noTimeout;
            setSettingsInTool();
        });
}

void DataCodeEditorPro::setHelpChapter(const QString& chapter)
{
    ui->labelGetHelp->setKdqChapter(chapter);
}

void DataCodeEditorPro::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    ToolCall::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void DataCodeEditorPro::resetObject()
{
    ToolCall::detachObject(*this, ui->mainLayout);
}

void DataCodeEditorPro::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    DataCodeToolCall::refreshOnShow(*this, event, [this] { updateUiElements(); });
}

void DataCodeEditorPro::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    DataCodeToolCall::revertOnHide(*this, event);
}

void DataCodeEditorPro::setSettingsInTool()
{
    if (!m_updatingFromTool)
        writeSettingsToTool();
}

void DataCodeEditorPro::getSettingsFromTool()
{
    DataCodeToolCall::readSettings(*this, m_settings);
}

bool DataCodeEditorPro::applyInTool()
{
    return DataCodeToolCall::apply(*this);
}

void DataCodeEditorPro::writeSettingsToTool()
{
    DataCodeToolCall::writeSettings(*this, m_settings);
}

void DataCodeEditorPro::updateToTool_TimeoutSecs()
{
    m_settings.timeoutSecs = ui->spinboxTimeout->value();
    setSettingsInTool();
}

void DataCodeEditorPro::onOkClicked()
{
    if (applyInTool())
        emit closeDialog(1);
}

void DataCodeEditorPro::onCancelClicked()
{
    emit closeDialog(0);
}

void DataCodeEditorPro::updateUiElements()
{
    DataCodeToolCall::commit(*this);
    ToolCall::ScopedFlag updating(m_updatingFromTool);
    getSettingsFromTool();
    ui->spinboxNumCodes->setValue(m_settings.numCodes);
    m_settings.numCodes = ui->spinboxNumCodes->value();
    ui->spinboxNumCodes->setEnabled(!m_settings.numCodesUnlimited);
    if (m_settings.numCodesUnlimited)
        ui->rbNumCodesUnlimited->setChecked(true);
    else
        ui->rbNumCodesSet->setChecked(true);
    ui->cbEnhanced->setChecked(m_settings.recognitionMode == 1);
    selectPolarity(m_settings.polarity);
    ui->cbNoTimeout->setChecked(!m_settings.timeoutEnabled);
    ui->spinboxTimeout->setValue(m_settings.timeoutSecs);
    // The copy holds what is shown, rounded and bounded, also when the box had it already.
    m_settings.timeoutSecs = ui->spinboxTimeout->value();
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
