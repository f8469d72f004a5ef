/*
 * Lets the user edit the lower and upper gray threshold of the absolute threshold tool. m_settings
 * is the editor's copy of the tool's whole settings record: updateUiElements reads it from the
 * tool, a box writes its field into it, and the complete record is then sent back. While
 * m_updatingFromTool is set, that last step is left out.
 */
#include "thresholdabsoluteeditor.h"
#include "ui_thresholdabsoluteeditor.h"

#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/spinboxediting.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <QHideEvent>
#include <QShowEvent>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::ThresholdAbsolute;
using Settings = Plugin::VantixLumetTrove::ThresholdAbsoluteSettings;
constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.ThresholdAbsoluteEditor";
constexpr int kGrayMin = 0;
constexpr int kGrayMax = 65535;
// Passed only as the soft limit; the range given to the boxes and sliders still extends to
// kGrayMax.
constexpr int kGraySoftMax = 255;
} // namespace

ThresholdAbsoluteEditor::ThresholdAbsoluteEditor()
    : ui(new Ui::ThresholdAbsoluteEditor)
    , m_title(tr("Absolute Thresholding Basic", "title of this tool as used in message boxes"))
    , m_settings()
    , m_updatingFromTool(false)
{
    ui->setupUi(this);
    EditorWidgetBase::setWindowTitle(m_title);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &ThresholdAbsoluteEditor::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &ThresholdAbsoluteEditor::onCancelClicked);

    setupGrayRangeWidgets();
    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
    updateUiElements();
}

ThresholdAbsoluteEditor::~ThresholdAbsoluteEditor()
{
    // Has to precede the delete, since the connected handlers belong to widgets owned through ui.
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> ThresholdAbsoluteEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::ThresholdAbsolute", true)};
}

void ThresholdAbsoluteEditor::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void ThresholdAbsoluteEditor::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

void ThresholdAbsoluteEditor::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    EditorLifeCycle::refreshOnShow(*this, event, {m_title, kLogCategory}, [this] { updateUiElements(); });
}

void ThresholdAbsoluteEditor::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    EditorLifeCycle::revertOnHide<ThresholdAbsolute>(*this, event, {m_title, kLogCategory});
}

void ThresholdAbsoluteEditor::onOkClicked()
{
    // Without success from applyOnOk no close signal is sent, so the dialog stays open.
    if (EditorLifeCycle::applyOnOk<ThresholdAbsolute>(*this, {m_title, kLogCategory}))
        emit closeDialog(1);
}

void ThresholdAbsoluteEditor::onCancelClicked()
{
    emit closeDialog(0);
}

void ThresholdAbsoluteEditor::setupGrayRangeWidgets()
{
    const auto pushSettings = [this] {
        // Nothing during a refresh: the tool keeps its record as read, also a value a widget cannot show.
        if (m_updatingFromTool)
            return;
        // The whole record is sent, not just the edited field, so m_settings must hold the tool's
        // current values beforehand or the push would overwrite the others with old ones.
        ToolCall::guardedCall<ThresholdAbsolute>(*this, {m_title, kLogCategory}, "changing the gray range",
                                                 [this](ThresholdAbsolute& tool) { tool.setSettings(m_settings); });
    };

    const struct
    {
        QLabel* label;
        QSpinBox* spinBox;
        QSlider* slider;
        // A pointer to member lets one loop serve both rows: the same handler writes minGray for
        // the first and maxGray for the second.
        int Settings::*field;
        int initial;
    } pairs[] = {
        {ui->labelMinGray, ui->spinboxMinGray, ui->sliderMinGray, &Settings::minGray, Settings::sm_defaultMinGray},
        {ui->labelMaxGray, ui->spinboxMaxGray, ui->sliderMaxGray, &Settings::maxGray, Settings::sm_defaultMaxGray},
    };
    for (const auto& pair : pairs)
    {
        pair.spinBox->setToolTip(pair.label->toolTip());
        pair.slider->setToolTip(pair.label->toolTip());
        QtUtils::entangleSpinboxSlider(pair.slider, pair.spinBox, kGrayMin, 1, kGrayMax, 1);
        QtUtils::enableSoftLimit(pair.slider, pair.spinBox, kGrayMin, kGraySoftMax);
        // The handler outlives this function, so it captures copies of the member pointer and of
        // pushSettings; a reference into the local array would dangle.
        const auto field = pair.field;
        connect(pair.spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, field, pushSettings](int v) {
            // This write happens during a refresh too; only the push is held back.
            m_settings.*field = v;
            pushSettings();
        });
        // Set after the connection, so a value that differs from the box's current one also
        // reaches m_settings. The two boxes are not coupled yet, so setting the first row cannot
        // move the second.
        pair.spinBox->setValue(pair.initial);
    }

    // Keeps the lower threshold at or below the upper one; a refresh shows the range as read.
    SpinBoxEditing::coupleMinMax(this, ui->spinboxMinGray, ui->spinboxMaxGray, m_updatingFromTool,
                                 SpinBoxEditing::DuringRefresh::Pause, SpinBoxEditing::MinimumOnEnter::Couple);
}

void ThresholdAbsoluteEditor::updateUiElements()
{
    EditorLifeCycle::commit<ThresholdAbsolute>(*this);
    // If the lambda does not run, m_settings keeps its previous content and the boxes are filled
    // from that.
    ToolCall::withTool<ThresholdAbsolute>(*this, [this](ThresholdAbsolute& tool) { m_settings = tool.settings(); });

    // The box handlers write to m_settings while this lambda runs, so it takes its numbers from
    // read. A stored maximum of 70000 is shown as 65535, the top of the box's range, and is not
    // pushed to the tool in that form.
    RefreshGuard::fillWidgets(m_updatingFromTool, m_settings, [this](const Settings& read) {
        ui->spinboxMinGray->setValue(read.minGray);
        ui->spinboxMaxGray->setValue(read.maxGray);
    });
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
