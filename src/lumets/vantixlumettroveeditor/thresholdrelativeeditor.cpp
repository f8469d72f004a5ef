/*
 * Edits the filter size, threshold and polarity of a relative threshold tool. Each control has a
 * handler that writes its own field of m_settings and then calls pushSettings, which sends the
 * whole record. updateUiElements works in the opposite direction and fills the controls from the
 * tool's record; as this can fire the same handlers, m_updatingFromTool stops them from sending
 * values back.
 */
#include "thresholdrelativeeditor.h"
#include "ui_thresholdrelativeeditor.h"

#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <QHideEvent>
#include <QShowEvent>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::ThresholdRelative;
using Settings = Plugin::VantixLumetTrove::ThresholdRelativeSettings;
constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.ThresholdRelativeEditor";
} // namespace

ThresholdRelativeEditor::ThresholdRelativeEditor()
    : ui(new Ui::ThresholdRelativeEditor)
    , m_title(tr("Relative Thresholding Basic", "title of this tool as used in message boxes"))
    , m_settings()
    , m_polarities({{0, tr("Lighter")}, {1, tr("Darker")}, {2, tr("Similar")}, {3, tr("Darker or lighter")}})
    , m_updatingFromTool(false)
{
    ui->setupUi(this);
    EditorWidgetBase::setWindowTitle(m_title);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &ThresholdRelativeEditor::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &ThresholdRelativeEditor::onCancelClicked);

    // Each setup call connects its handler and then applies the default from Settings, so the
    // controls are complete before updateUiElements fills them from m_settings.
    setupFilterSizeWidgets();
    setupThresholdWidgets();
    setupPolarityComboBox();
    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
    updateUiElements();
}

ThresholdRelativeEditor::~ThresholdRelativeEditor()
{
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> ThresholdRelativeEditor::getSupportedTypes() const
{
    // The tool class is named by a qualified string that the compiler cannot check, so a rename of
    // the class must be repeated here.
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::ThresholdRelative", true)};
}

void ThresholdRelativeEditor::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void ThresholdRelativeEditor::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

void ThresholdRelativeEditor::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    EditorLifeCycle::refreshOnShow(*this, event, {m_title, kLogCategory}, [this] { updateUiElements(); });
}

void ThresholdRelativeEditor::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    EditorLifeCycle::revertOnHide<ThresholdRelative>(*this, event, {m_title, kLogCategory});
}

void ThresholdRelativeEditor::onOkClicked()
{
    // The dialog closes with 1 only if applyOnOk returns true; otherwise nothing is emitted and
    // the editor stays open.
    if (EditorLifeCycle::applyOnOk<ThresholdRelative>(*this, {m_title, kLogCategory}))
        emit closeDialog(1);
}

void ThresholdRelativeEditor::onCancelClicked()
{
    emit closeDialog(0);
}

// Serves both integer settings: field is a pointer to member that picks the one this spin box
// writes, such as &Settings::filterSize. max is the limit for the linked pair, softMax the upper
// value of the soft limit, 101 for the filter size and 255 for the threshold.
void ThresholdRelativeEditor::setupSpinBoxSlider(QLabel* label, QSpinBox* spinBox, QSlider* slider, int min, int max,
                                                 int softMax, int Settings::*field, int initial)
{
    spinBox->setToolTip(label->toolTip());
    QtUtils::entangleSpinboxSlider(slider, spinBox, min, 1, max, 1);
    QtUtils::enableSoftLimit(slider, spinBox, 0, softMax);
    // field is captured by value because the handler outlives this call. QOverload picks the int
    // signal, as Qt 5 also has a valueChanged that takes a QString.
    connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, field](int v) {
        m_settings.*field = v;
        pushSettings();
    });
    // Comes after the connect, so that a change reaches m_settings through the handler. QSpinBox
    // emits valueChanged only when the value differs, so an initial equal to the current value
    // leaves m_settings as it was.
    spinBox->setValue(initial);
}

void ThresholdRelativeEditor::setupFilterSizeWidgets()
{
    setupSpinBoxSlider(ui->labelFilterSize, ui->spinboxFilterSize, ui->sliderFilterSize, Settings::sm_minFilterSize,
                       Settings::sm_maxFilterSize, 101, &Settings::filterSize, Settings::sm_defaultFilterSize);
}

void ThresholdRelativeEditor::setupThresholdWidgets()
{
    setupSpinBoxSlider(ui->labelThreshold, ui->spinboxThreshold, ui->sliderThreshold, Settings::sm_minThreshold,
                       Settings::sm_maxThreshold, 255, &Settings::threshold, Settings::sm_defaultThreshold);
}

void ThresholdRelativeEditor::setupPolarityComboBox()
{
    ui->cbPolarity->setToolTip(ui->labelPolarity->toolTip());
    QtUtils::setupComboBox(ui->cbPolarity, m_polarities, [this](int polarity) {
        m_settings.polarity = polarity;
        pushSettings();
    });
    selectPolarity(Settings::sm_defaultPolarity);
}

void ThresholdRelativeEditor::selectPolarity(int polarity)
{
    QtUtils::selectComboBoxItem(ui->cbPolarity, polarity);
}

void ThresholdRelativeEditor::pushSettings()
{
    // Nothing during a refresh: the tool keeps its record as read, also a value a widget cannot show.
    if (m_updatingFromTool)
        return;
    ToolCall::guardedCall<ThresholdRelative>(*this, {m_title, kLogCategory}, "changing the settings",
                                             [this](ThresholdRelative& tool) { tool.setSettings(m_settings); });
}

void ThresholdRelativeEditor::updateUiElements()
{
    EditorLifeCycle::commit<ThresholdRelative>(*this);
    // If the lambda does not run, m_settings keeps its earlier values and the controls are filled
    // from those.
    ToolCall::withTool<ThresholdRelative>(*this, [this](ThresholdRelative& tool) { m_settings = tool.settings(); });

    RefreshGuard::fillWidgets(m_updatingFromTool, m_settings, [this](const Settings& read) {
        // A setValue that changes the box runs its handler even now: with the box at 5 and 31 in
        // the record, the handler writes 31 to m_settings.filterSize, then pushSettings returns
        // early because m_updatingFromTool is set.
        ui->spinboxFilterSize->setValue(read.filterSize);
        ui->spinboxThreshold->setValue(read.threshold);
        selectPolarity(read.polarity);
    });
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
