/*
 * Lets the user teach a color model from marked pixels of an image and set the sensitivity and
 * inversion the tool applies with it. A change in the image view goes to the tool as teach input
 * first and is then compared with the tool's model; the resulting teach state decides the message,
 * the icon and which actions are enabled. Training runs in a background job and comes back through
 * its finished signal. While the widgets are filled from the tool, m_updatingFromTool keeps their
 * handlers from writing back. OK applies the settings; leaving in another way reverts them.
 */
#include "colorclassifiereditor.h"
#include "ui_colorclassifiereditor.h"

#include "imageeditor/editortoolbarrow.h"
#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/imagefileloader.h>
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/teachstatedisplay.h>
#include <vantixlumettroveeditor_base/trainingjob.h>
#include <vantixlumettroveeditor_base/userdialogs.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>
#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixlumettrove/colorclassifier.h>

#include <vantixdataprocessingcore/logging.h>

#include <QCloseEvent>
#include <QDebug>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include <stdexcept>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::ColorClassifier;
using Plugin::VantixLumetTrove::RejectionThresholdSensitivity;
using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;
using RegionPtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IRegion>;

constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.ColorClassifierEditor";

// The teach states this editor shows.
enum TeachStateId
{
    // The ids are bit positions in kTrainableStates and are also stored in the tool, from where
    // updateUiElements() reads them back. A renumbered state needs a new mask, and a new id above
    // 8 also a wider range check in updateTrainActionEnabled().
    StateNone = 0,
    StateNoModel = 1,
    StateTaught = 2,
    StateNeverTaught = 3,
    StateImageWithoutMarks = 4,
    StateCanceled = 5,
    StateFailedWithReason = 6,
    StateFailed = 7,
    StateDiffersFromModel = 8,
};

// The states in which the Teach action is offered (3, 5, 6, 7, 8).
constexpr unsigned kTrainableStates = 0x1e8;

// Gives the severity for states set by this editor; a state read from the tool brings its own.
// StateNone and unknown ids have none.
int severityOf(int id)
{
    switch (id)
    {
    case StateTaught:
        return TeachStateDisplay::SeveritySuccess;
    case StateNoModel:
    case StateImageWithoutMarks:
    case StateCanceled:
        return TeachStateDisplay::SeverityInformation;
    case StateNeverTaught:
    case StateDiffersFromModel:
        return TeachStateDisplay::SeverityWarning;
    case StateFailedWithReason:
    case StateFailed:
        return TeachStateDisplay::SeverityError;
    default:
        return TeachStateDisplay::SeverityNone;
    }
}

int categoryId()
{
    // The category is looked up at the first call and kept for the life of the process.
    static const int id = Vantix::DataProcessing::Utils::getCatId(kLogCategory);
    return id;
}

// The image as the view shows it, over the tool's own pixels where their type allows.
QImage toQImage(const ImagePtr& image)
{
    try
    {
        return VantixQt::VantixImageToSharedQImage(image);
    }
    catch (...)
    {
        // Failure becomes a null image, which the callers test with isNull() to keep the image
        // from the tool.
        return QImage();
    }
}

bool isUsable(const ImagePtr& image)
{
    return image && !image->isEmpty(true);
}
} // namespace

// Builds the form and connects it before any tool is read. The order matters in two places: the
// training job must exist before the event filters, and the handlers must be connected before the
// first state is shown.
ColorClassifierEditor::ColorClassifierEditor()
    : ui(new Ui::ColorClassifierEditor)
    , m_title(tr("Color Classifier Basic", "title of this tool as used in message boxes"))
    , m_training(nullptr)
    , m_updatingFromTool(false)
    , m_imageFiles(new ImageFileLoader(this))
{
    ui->setupUi(this);
    EditorWidgetBase::setWindowTitle(m_title);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &ColorClassifierEditor::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &ColorClassifierEditor::onCancelClicked);

    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    // eventFilter() uses m_training without a null check, so the job is created before
    // setupRejectionThreshold() installs the first filters.
    m_training = new TrainingJob(this, "ColorClassifierEditor", kLogCategory);
    connect(m_training, &TrainingJob::finished, this,
            [this](const TrainingOutcome& outcome) { handleTrainingResultGui(outcome); });

    connectOverlayEditor();
    setupToolbarLayout();
    setupRejectionThreshold();
    connect(ui->checkboxInvert, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_updatingFromTool)
            return;
        ToolCall::guardedCall<ColorClassifier>(*this, {m_title, kLogCategory}, "changing the inversion",
                                               [checked](ColorClassifier& tool) { tool.setInverseRegion(checked); });
    });

    // Gives the editor a defined start: where no tool can be read, updateUiElements() returns
    // early and this state stays on display.
    updateTeachState(StateNoModel);
    updateUiElements();
    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
    // The editor filters its own events as well, so that Escape cancels a training when the key
    // press goes to the editor itself.
    installEventFilter(this);
}

ColorClassifierEditor::~ColorClassifierEditor()
{
    // Comes before the form is deleted, because the handlers connected in the constructor use ui.
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> ColorClassifierEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::ColorClassifier", true)};
}

void ColorClassifierEditor::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    // The refresh is passed along as a callback; this method does not call it itself.
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void ColorClassifierEditor::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

QImage ColorClassifierEditor::templateRegion() const
{
    return ui->imageOverlayEditor->selection().convertToFormat(QImage::Format_ARGB32);
}

void ColorClassifierEditor::connectOverlayEditor()
{
    // Qt runs the slots of a signal in the order they were connected. Each setter must stay ahead
    // of evaluateTeachStateAfterChange(), which asks the tool whether its teach inputs are dirty
    // and would otherwise get the answer for the previous image or region.
    ImageOverlayEditor* view = ui->imageOverlayEditor;
    connect(view, &ImageOverlayEditor::grabLiveTriggered, this, &ColorClassifierEditor::grabLiveImage);
    connect(view, &ImageOverlayEditor::grabFromFileTriggered, this, &ColorClassifierEditor::selectTemplateImageFile);
    // The tool holds the new image or region before the state is evaluated.
    connect(view, &ImageOverlayEditor::imageChanged, this, &ColorClassifierEditor::setTeachImageInTool);
    connect(view, &ImageOverlayEditor::imageChanged, this, &ColorClassifierEditor::evaluateTeachStateAfterChange);
    connect(view, &ImageOverlayEditor::selectionChanged, this, &ColorClassifierEditor::setTeachRegionInTool);
    connect(view, &ImageOverlayEditor::selectionChanged, this, &ColorClassifierEditor::evaluateTeachStateAfterChange);
    // One action starts a training or cancels the running one.
    connect(view, &ImageOverlayEditor::trainTriggered, this, [this] {
        // The job's own running state decides what the click means, so no separate flag can get
        // out of step with it.
        if (m_training->isRunning())
            cancelTraining();
        else
            doTrain();
    });
    view->setPlaceholder(QString());
}

void ColorClassifierEditor::setupToolbarLayout()
{
    ImageOverlayEditor* view = ui->imageOverlayEditor;
    EditorToolbarRow::place(ui->toolbarLayout, view,
                            {view->m_grabToolbar, view->m_zoomToolbar, view->m_penToolbar, view->m_trainToolbar});
}

void ColorClassifierEditor::setupRejectionThreshold()
{
    // The pair is coupled before the handler is connected: the handler is triggered by the slider
    // but reads the spin box, so both must agree by the time it runs. Connecting it to one of the
    // two widgets avoids a second push for the same change.
    QtUtils::entangleSpinboxSlider(ui->sliderRejectionThreshold, ui->spinboxRejectionThreshold,
                                   ColorClassifier::sm_minSensitivity, 1, ColorClassifier::sm_maxSensitivity, 1);
    connect(ui->sliderRejectionThreshold, &QSlider::valueChanged, this,
            &ColorClassifierEditor::updateToPluginRejectionThreshold);
    // These widgets get key presses of their own; with the filter on them Escape also cancels a
    // training while one of them has the focus.
    ui->labelRejectionThreshold->installEventFilter(this);
    ui->sliderRejectionThreshold->installEventFilter(this);
    ui->spinboxRejectionThreshold->installEventFilter(this);
    ui->spinboxRejectionThreshold->setValue(RejectionThresholdSensitivity::defaultValue().sensitivity());

    const QString toolTip =
        tr("Specify how closely the pixels have to match the model. The probability that a pixel is recognized as a "
           "matching color increases with higher sensitivity values. This setting is not part of the model and can be "
           "changed anytime.");
    ui->sliderRejectionThreshold->setToolTip(toolTip);
    ui->spinboxRejectionThreshold->setToolTip(toolTip);
    ui->labelRejectionThreshold->setToolTip(toolTip);
}

// Turns the sensitivity shown into the rejection value the tool works with. A refresh must not get
// past the guard: the tool may hold a value between two sensitivities, and writing back the one
// shown would change it without any action of the user.
void ColorClassifierEditor::updateToPluginRejectionThreshold()
{
    if (m_updatingFromTool)
        return;
    // Read and converted before the tool call, so that the lambda touches no widget.
    const double value = RejectionThresholdSensitivity::fromSensitivity(ui->spinboxRejectionThreshold->value()).value();
    ToolCall::guardedCall<ColorClassifier>(*this, {m_title, kLogCategory}, "changing the sensitivity",
                                           [value](ColorClassifier& tool) { tool.setRejectionValue(value); });
}

// Brings the editor in line with the tool in three steps: pending settings are applied, everything
// shown is read in one call, and the widgets are filled under the refresh flag. Without a tool to
// read, the widgets keep what they show. If reading or converting throws, the image is cleared,
// while message, icon and buttons stay as they were.
void ColorClassifierEditor::updateUiElements()
{
    ToolCall::guarded(this, {m_title, kLogCategory}, "applying the settings",
                      [this] { EditorLifeCycle::commit<ColorClassifier>(*this); });

    int nodeState = -1;
    double rejectionValue = 0;
    bool inverse = false;
    ImagePtr teachImage;
    RegionPtr teachRegion;
    ColorClassifier::TeachState state;
    QImage image;
    QRegion region;
    try
    {
        // One call reads all values, so that image, region and state belong together; the
        // conversions for display follow after it.
        const bool read = ToolCall::withAttachedTool<ColorClassifier>(*this, [&](ColorClassifier& tool) {
            nodeState = tool.getState();
            rejectionValue = tool.rejectionValue();
            inverse = tool.isInverseRegion();
            teachImage = tool.teachImage();
            teachRegion = tool.teachRegion();
            state = tool.teachState();
        });
        if (!read)
            return;
        image = VantixQt::VantixImageToSharedQImage(teachImage);
        region = VantixQt::VantixRegionToQRegion(teachRegion);
    }
    catch (...)
    {
        // Nothing to show; as every refresh, this one evaluates nothing.
        RefreshGuard::ScopedFlag updating(m_updatingFromTool);
        ui->imageOverlayEditor->clearImage();
        return;
    }

    {
        // Nothing goes back to the tool and nothing is evaluated: the tool keeps its teach inputs as
        // they are (also no region at all) and a rejection value between two sensitivities, while
        // the view and the slider show what they can.
        RefreshGuard::ScopedFlag updating(m_updatingFromTool);
        setTemplateImage(image, teachImage);
        ui->imageOverlayEditor->setSelection(region);
        ui->sliderRejectionThreshold->setValue(RejectionThresholdSensitivity::fromValue(rejectionValue).sensitivity());
        ui->checkboxInvert->setChecked(inverse);
    }
    // Node states other than 0 and 1 leave the live image action as it was.
    if (nodeState == 0)
        ui->imageOverlayEditor->setEnableGrabLiveAction(false);
    else if (nodeState == 1)
        ui->imageOverlayEditor->setEnableGrabLiveAction(true);

    // The stored state as stored; the tool gets no new one.
    const int id = state.id();
    showTeachState(id, int(state.severity()), QString::fromUtf8(state.messageRich().c_str()));
    // Both actions follow the stored id: with StateTaught OK is enabled and Teach is not, while
    // StateDiffersFromModel turns this round, given an image and marked pixels.
    updateTrainActionEnabled(id);
    ui->pushButtonOk->setEnabled(id == StateTaught);
}

void ColorClassifierEditor::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    // A window restored by the user keeps what is being edited.
    if (EditorLifeCycle::beginEditing(*this, event))
        updateUiElements();
}

// Cancel and a confirmed close have already reverted the tool when the dialog hides, so the revert
// here can be the second one and must do no harm when repeated.
void ColorClassifierEditor::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    // However the dialog is left (OK has applied already): the training stops, its result is not
    // taken, a file still being read is dropped and the tool is reverted. A minimised window keeps all.
    if (!m_training->handleEditorHide(event))
        return;
    m_imageFiles->drop();
    ToolCall::guardedCall<ColorClassifier>(*this, {m_title, kLogCategory}, "reverting the settings",
                                           [](ColorClassifier& tool) { tool.revertTransientSetting(); });
    EditorLifeCycle::endEditing(*this, event);
}

// Makes Escape cancel a running training instead of reaching the watched widget: returning true
// ends the event's delivery. Without a training the key goes the normal way.
bool ColorClassifierEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested first, since the cast to QKeyEvent is valid only for key events.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && m_training->isRunning())
    {
        cancelTraining();
        return true;
    }
    return EditorWidgetBase::eventFilter(watched, event);
}

// Asks only while a training runs. Any answer but Yes ignores the event, so the dialog stays open
// and the training goes on; otherwise the training is canceled and the tool reverted.
void ColorClassifierEditor::dialogCloseEvent(QCloseEvent* event)
{
    if (m_training->isRunning())
    {
        const int answer = QtUtils::warningMessageBoxCustom(
            this, m_title,
            tr("The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model will be "
               "created and all changes will be lost. Do you really want to close the Color Classifier Lumet?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
        {
            event->ignore();
            return;
        }
    }
    // Called without another look at isRunning(): there may be no training at all, or it may have
    // ended while the question was open.
    cancelTraining();
    ToolCall::guardedCall<ColorClassifier>(*this, {m_title, kLogCategory}, "reverting the settings",
                                           [](ColorClassifier& tool) { tool.revertTransientSetting(); });
}

void ColorClassifierEditor::onOkClicked()
{
    // If the settings could not be applied, no signal is sent and the dialog stays open with the
    // user's changes.
    if (EditorLifeCycle::applyOnOk<ColorClassifier>(*this, {m_title, kLogCategory}))
        emit closeDialog(1);
}

// The dialog closes even if reverting fails. A running training is not canceled here; hideEvent()
// deals with it.
void ColorClassifierEditor::onCancelClicked()
{
    ToolCall::guardedCall<ColorClassifier>(*this, {m_title, kLogCategory}, "reverting the settings",
                                           [](ColorClassifier& tool) { tool.revertTransientSetting(); });
    emit closeDialog(0);
}

// Without an image there is nothing to lose, so the answer is yes without a question. Everything
// but an explicit Yes keeps the current image, and No is preselected.
bool ColorClassifierEditor::confirmImageReplacement()
{
    if (!ui->imageOverlayEditor->hasImage())
        return true;
    const int answer = QtUtils::warningMessageBoxCustom(
        this, m_title,
        tr("Be aware that the current image will be discarded if you add a new image. Do you really want to add a new "
           "image?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

// Takes the tool's input image as the new teach image. The question comes first, so the image is
// the one present after the user has agreed, not an older one from before the dialog.
void ColorClassifierEditor::grabLiveImage()
{
    if (!confirmImageReplacement())
        return;
    ImagePtr image;
    try
    {
        ToolCall::withAttachedTool<ColorClassifier>(*this,
                                                    [&image](ColorClassifier& tool) { image = tool.inputImage(); });
    }
    catch (...)
    {
        // A failed read is treated like a missing image: a null image goes on to the view.
        image = ImagePtr();
    }
    const QImage converted = toQImage(image);
    // An image the view cannot show does not reach the tool either.
    setTemplateImage(converted, converted.isNull() ? ImagePtr() : image);
}

void ColorClassifierEditor::selectTemplateImageFile()
{
    // Testing isLoading() first lets one file load at a time and spares the user a question that
    // would lead nowhere.
    if (m_imageFiles->isLoading() || !confirmImageReplacement())
        return;
    const QString fileName =
        QtUtils::getOpenFileName(this, tr("Open Image", "file dialog title"), QString(),
                                 tr("Image Files (*.png *.jpg *.bmp)", "file dialog: supported extensions"));
    // A null name means that the file dialog was canceled; the current image stays.
    if (fileName.isNull())
        return;
    // The name is copied into the callback because the image arrives after this method has
    // returned, and the error message still needs it.
    m_imageFiles->start(fileName, [this, fileName](const ImagePtr& image) { onImageLoaded(fileName, image); });
}

// Takes the result of the file loader. An unusable image is reported, but the method does not stop
// there: it goes on along the same path as a good one and the null check below decides what the
// tool gets.
void ColorClassifierEditor::onImageLoaded(const QString& fileName, const ImagePtr& image)
{
    if (!isUsable(image))
    {
        QtUtils::warningMessageBoxCustom(this, m_title,
                                         tr("Could not open the image file %1").arg(QtUtils::escapedPath(fileName)),
                                         QMessageBox::Ok, QMessageBox::Ok);
    }
    const QImage converted = toQImage(image);
    // The loader's error image, like any image the view cannot show, does not reach the tool.
    setTemplateImage(converted, converted.isNull() ? ImagePtr() : image);
}

void ColorClassifierEditor::setTemplateImage(QImage templateImage, ImagePtr ptrVantixImage)
{
    // The view gets both forms: the QImage to draw and the tool's own image type, which
    // setTeachImageInTool() and doTrain() later fetch back with vantixImage(). Both must show the
    // same picture, or the marks would lie on other pixels than those taught.
    ui->imageOverlayEditor->setImage(templateImage, ptrVantixImage);
}

void ColorClassifierEditor::setTemplateRegion(QImage templateRegion)
{
    ui->imageOverlayEditor->setSelection(templateRegion);
}

void ColorClassifierEditor::setTemplateRegion(QRegion templateRegion)
{
    ui->imageOverlayEditor->setSelection(templateRegion);
}

// Writes to the log without telling the user. The editor's address in the entry tells several open
// editors apart.
void ColorClassifierEditor::logError(const char* message) const
{
    namespace Log = Vantix::DataProcessing::Utils;
    Log::createLogEntry(Log::Severity_Error, categoryId(), "ColorClassifierEditor %p: %s",
                        static_cast<const void*>(this), message);
}

void ColorClassifierEditor::setTeachImageInTool()
{
    // Not during a refresh: the view shows the tool's own teach image, which the tool keeps as it is.
    if (m_updatingFromTool)
        return;
    try
    {
        // The original image is passed on, not the QImage made for display, so that teaching does
        // not work on converted pixels.
        const ImagePtr image = ui->imageOverlayEditor->vantixImage();
        ToolCall::withAttachedTool<ColorClassifier>(*this,
                                                    [&image](ColorClassifier& tool) { tool.setTeachImage(image); });
    }
    catch (...)
    {
        logError("Could not set teach image in tool");
    }
}

void ColorClassifierEditor::setTeachRegionInTool()
{
    // Not during a refresh: the tool keeps its own teach region as it is, also none at all.
    if (m_updatingFromTool)
        return;
    try
    {
        // The conversion stands inside the try block as well, so that its failure is logged like
        // one of the tool and does not leave the slot as an exception.
        const RegionPtr region = VantixQt::QRegionToVantixRegionPtr(ui->imageOverlayEditor->selectionRegion());
        ToolCall::withAttachedTool<ColorClassifier>(*this,
                                                    [&region](ColorClassifier& tool) { tool.setTeachRegion(region); });
    }
    catch (...)
    {
        logError("Could not set teach region in tool");
    }
}

// Derives the teach state from the view and the tool after a change by the user. Missing marks
// decide first, then the tool's dirty and taught flags. For example, a new mark on a taught model
// makes the inputs dirty, which gives StateDiffersFromModel: Teach is offered and OK is disabled.
// Once the inputs match the model again, the state returns to StateTaught and OK is enabled.
void ColorClassifierEditor::evaluateTeachStateAfterChange()
{
    if (m_updatingFromTool)
        return;
    const bool hasImage = ui->imageOverlayEditor->hasImage();
    const bool empty = !ui->imageOverlayEditor->hasSelectedPixels();
    if (empty)
    {
        updateTeachState(hasImage ? StateImageWithoutMarks : StateNoModel);
        return;
    }
    // Marks without an image leave the state as it is.
    if (!hasImage)
        return;

    bool dirty = false;
    bool taught = false;
    // Stays false both without a tool and after an exception, so that the defaults of dirty and
    // taught are not mistaken for an answer; the state then becomes StateNone.
    bool read = false;
    ToolCall::guarded(this, {m_title, kLogCategory}, "reading the teach state", [&] {
        read = ToolCall::withTool<ColorClassifier>(*this, [&](ColorClassifier& tool) {
            dirty = tool.anyTeachInputDirty();
            taught = tool.isTeached();
        });
    });
    if (!read)
        updateTeachState(StateNone);
    else if (!dirty)
        // Back at the inputs of the model: it can be accepted as it is.
        updateTeachState(taught ? StateTaught : StateNone);
    else
        updateTeachState(taught ? StateDiffersFromModel : StateNeverTaught);
}

// Checks that there is an image with marked pixels, hands both to the tool and starts the
// training. The inputs are set again although each change has already set them, because those
// handlers only log a failure; here a failure prevents the start, so that no model is trained from
// outdated inputs.
void ColorClassifierEditor::doTrain()
{
    if (!ui->imageOverlayEditor->hasImage())
    {
        QtUtils::warningMessageBoxCustom(this, m_title,
                                         tr("Please grab a live image or read an image from disk first."),
                                         QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    const QRegion selection = ui->imageOverlayEditor->selectionRegion();
    if (selection.isEmpty())
    {
        QtUtils::warningMessageBoxCustom(this, m_title, tr("Please select a region first."), QMessageBox::Ok,
                                         QMessageBox::Ok);
        return;
    }
    try
    {
        const ImagePtr image = ui->imageOverlayEditor->vantixImage();
        const RegionPtr region = VantixQt::QRegionToVantixRegionPtr(selection);
        // Image and region are set in the same call, so that the tool does not get one without the
        // other.
        if (!ToolCall::withAttachedTool<ColorClassifier>(*this, [&](ColorClassifier& tool) {
                tool.setTeachImage(image);
                tool.setTeachRegion(region);
            }))
            return;
    }
    catch (...)
    {
        logError("Could not set teach inputs");
        return;
    }
    // Only starts the job; the result arrives later in handleTrainingResultGui().
    m_training->start<ColorClassifier>();
}

void ColorClassifierEditor::cancelTraining()
{
    m_training->cancel();
}

// Turns the outcome of a training into a teach state and then hands the result to the tool. The
// order of the tests matters: a discarded outcome is recognized before the result is looked at,
// and isTaken() is asked only once cancellation and failure are ruled out. Discarded or untaken
// results leave the displayed state alone, yet they still reach the handover at the end.
void ColorClassifierEditor::handleTrainingResultGui(const TrainingOutcome& outcome)
{
    const std::shared_ptr<BackgroundExecutorResult>& result = outcome.result;
    if (outcome.discarded)
    {
        qDebug() << "result of training discarded, dialog was closed in the meantime";
    }
    else if (result->error() == BackgroundExecutorResult::Cancelled)
    {
        qDebug() << "training was cancelled/interrupted";
        updateTeachState(StateCanceled);
    }
    else if (result->error() == BackgroundExecutorResult::FailedWithMessage)
    {
        const QString reason = QString::fromUtf8(result->userMessage().c_str());
        qDebug() << "training failed:" << reason;
        // The reason is inserted after translation: "no contrast" gives "Teaching failed. Reason:
        // no contrast".
        updateTeachState(StateFailedWithReason, [reason](const QString& message) { return message.arg(reason); });
    }
    else if (result->error() == BackgroundExecutorResult::FailedWithoutMessage)
    {
        updateTeachState(StateFailed);
    }
    else if (!outcome.isTaken())
    {
        qDebug() << "result of training discarded, dialog was canceled in the meantime";
    }
    else
    {
        updateTeachState(StateTaught);
    }
    // After the new state, every result; a success that is not taken arrives as cancelled.
    const std::shared_ptr<BackgroundExecutorResult> toolResult = outcome.toolResult();
    ToolCall::handOverTrainingResult<ColorClassifier>(*this, {m_title, kLogCategory}, toolResult);
}

// Sets a new teach state in the editor and in the tool: text and severity follow from the id, are
// shown, are stored in the tool, and finally decide the Teach action and OK. StateNeverTaught, for
// instance, shows a warning, offers Teach if there are marked pixels, and disables OK. Use
// showTeachState() to display a state the tool already has, as this method would overwrite it.
void ColorClassifierEditor::updateTeachState(int id, const std::function<QString(const QString&)>& formatter)
{
    QString message;
    switch (id)
    {
    case StateNoModel:
        message = tr("No model has been taught yet.");
        break;
    case StateTaught:
        message = tr("Teaching was completed successfully.");
        break;
    case StateNeverTaught:
        message = tr("Changes have been made that require teaching. To teach the new model, click the <b>Teach</b> "
                     "button.");
        break;
    case StateImageWithoutMarks:
        message = tr("You have loaded an image but haven't marked any pixels.");
        break;
    case StateCanceled:
        message = tr("Teaching canceled.");
        break;
    case StateFailedWithReason:
        message = tr("Teaching failed. Reason: %1");
        break;
    case StateFailed:
        message = tr("Teaching failed.");
        break;
    case StateDiffersFromModel:
        message = tr("The image and/or the markings are different from the model currently trained. To create a "
                     "model with the current settings, click the <b>Teach</b> button.");
        break;
    default:
        break;
    }
    // The formatter gets the translated text, so translations must keep the %1 that it fills.
    if (formatter)
        message = formatter(message);
    const int severity = severityOf(id);
    showTeachState(id, severity, message);

    try
    {
        // The finished text is stored, not just the id, so a later refresh shows it in the
        // language that was active here, with the reason of a failure included.
        const ColorClassifier::TeachState state(id, message.toUtf8().constData(),
                                                static_cast<Plugin::VantixLumetTrove::Severity>(severity));
        ToolCall::withAttachedTool<ColorClassifier>(*this,
                                                    [&state](ColorClassifier& tool) { tool.setTeachState(state); });
    }
    catch (...)
    {
        logError("Could not set teach state in tool");
        // After a failed write the Teach action and OK keep their previous state, although the new
        // message is already on display.
        return;
    }
    updateTrainActionEnabled(id);
    ui->pushButtonOk->setEnabled(id == StateTaught);
}

// Displays a state without touching the tool, for fresh states as well as stored ones. Sensitivity
// and inversion can be changed only in StateTaught; changed marks therefore lock them until the
// model is taught again or the inputs match it once more.
void ColorClassifierEditor::showTeachState(int id, int severity, const QString& message)
{
    setTeachStateIcon(severity);
    ui->labelTeachStateMessage->setText(message);
    const bool taught = id == StateTaught;
    ui->labelRejectionThreshold->setEnabled(taught);
    ui->spinboxRejectionThreshold->setEnabled(taught);
    ui->sliderRejectionThreshold->setEnabled(taught);
    ui->checkboxInvert->setEnabled(taught);
}

void ColorClassifierEditor::setTeachStateIcon(int severity)
{
    // Only the icon label is passed here; showTeachState() sets the text itself.
    TeachStateDisplay::show(ui->labelTeachStateIcon, nullptr, severity, QString());
}

void ColorClassifierEditor::updateTrainActionEnabled(int id)
{
    // The range is checked before the shift, because a stored id can have any value and shifting
    // by a negative or too large number is undefined. Id 8 gives 0x100, which is in the mask
    // 0x1e8; id 4 gives 0x10, which is not.
    const bool offered = id >= 0 && id <= 8 && (kTrainableStates & (1u << id)) != 0;
    ImageOverlayEditor* view = ui->imageOverlayEditor;
    // The state alone is not enough: after a failed training, for example, the action is offered
    // only while the view has both an image and marked pixels.
    view->setEnableTrainActions(offered && view->hasImage() && view->hasSelectedPixels());
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
