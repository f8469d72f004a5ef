/*
 * Drives the dialog for teaching a matching model: the image view supplies the teach image and
 * region, the settings panel the parameters, and a background training the model. A user's change
 * goes straight to the tool, after which the edge preview and the teach state are worked out again
 * from what the tool then holds. A refresh runs the other way and sets m_updatingFromTool, which
 * keeps the widgets' signals from writing back what was just read. OK commits the changes, while
 * leaving by another way reverts them when the editor is hidden.
 */
#include "matchingeditorbase.h"
#include "ui_matchingeditorbase.h"

#include "imageeditor/editortoolbarrow.h"
#include "imageeditor/imageeditoroverlayimagemarker.h"
#include "imageeditor/imageoverlaywidget.h"
#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/imagefileloader.h>
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/spinboxediting.h>
#include <vantixlumettroveeditor_base/teachstatedisplay.h>
#include <vantixlumettroveeditor_base/trainingjob.h>
#include <vantixlumettroveeditor_base/userdialogs.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>
#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixlumettrove/matchingbase.h>

#include <QApplication>
#include <QHideEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <utility>

// Q_INIT_RESOURCE declares a function of global scope, so it cannot be used inside a namespace;
// this helper therefore stands before the namespaces open.
static void initMatchingResources()
{
    Q_INIT_RESOURCE(vantix);
    Q_INIT_RESOURCE(matching);
}

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::MatchingBase;
using Plugin::VantixLumetTrove::MatchingSettings;
using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.MatchingEditor";
// The angle boxes show degrees while the tool holds radians: 30 degrees in the box is 30 / 180 *
// kPi, about 0.5236, in the tool.
constexpr double kPi = 3.141592653589793;
// Teach states that offer the Teach action: 3, 5, 6, 7 and 8.
constexpr unsigned kTrainableStates = 0x1e8;
constexpr const char* kMarkerIcon = ":/calibrationeditor/resource/icons/crosshair_orange_48.svg";
// The dynamic property that ties a colour button to its enum value: setupEdgeColorButtons() writes
// it, and the refresh finds the button to check by it.
constexpr const char* kEdgeColorProperty = "edgeColorEnumValue";

// A failed call of the tool's settings is skipped, and only logged.
ToolCall::FailureReport failures()
{
    return {QString(), kLogCategory, ToolCall::Notice::LogOnly};
}

// The calls whose failure the log tells in a sentence of its own ("Could not set teach image in tool").
ToolCall::FailureReport sentenceFailures()
{
    return {QString(), kLogCategory, ToolCall::Notice::LogOnly, ToolCall::LogLine::Sentence};
}

// f(tool) under the node lock, for a call that must reach the tool: false, logged as the sentence
// `failure`, when the call throws or no matching tool is attached; false in silence once the dialog
// has ended.
template <class F>
bool reachToolOrLog(Vantix::DataProcessingGui::Core::EditorWidgetBase& editor, const char* failure, F&& f) noexcept
{
    // Set from inside the guarded call, so that a call that did not throw but found no tool can be
    // told from one that reached it.
    bool attached = false;
    if (!ToolCall::guarded(&editor, sentenceFailures(), failure,
                           [&] { attached = ToolCall::withTool<MatchingBase>(editor, std::forward<F>(f)); }))
        return false;
    // No exception was thrown here, so guarded() had nothing to report; the missing tool is logged
    // by hand, unless the gate has closed because the dialog ended.
    if (!attached && ToolGate::isOpen(editor))
        ToolCall::reportFailure(&editor, sentenceFailures(), failure, nullptr);
    return attached;
}

void setEnabledAll(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* w : widgets)
        w->setEnabled(enabled);
}

// The part `rect` of `image` (clipped to it) as an image over the same pixels, placed at the part's
// corner (QImage::offset); it keeps the whole image alive. The whole image where the part is empty.
// The part is made over writable pixels, since QImage::setOffset copies a read-only image: it is
// handed to the view, which only reads it, and a copy of it detaches before any write.
QImage sharedPart(const QImage& image, const QRect& rect)
{
    const QRect part = rect & image.rect();
    // Below 8 bits a pixel does not start on a byte of its own, so the address of the part's
    // corner could not be computed; such an image is returned whole.
    if (part.isEmpty() || part == image.rect() || image.depth() < 8)
        return image;
    // A QImage copy shares the pixels and raises their reference count. It lives on the heap until
    // the cleanup function below deletes it together with the last user of the part.
    auto* whole = new QImage(image);
    // constBits() is used because bits() would detach and copy the pixels. The corner is found by
    // bytes: for a part at (10, 4) in a 32-bit image of 400 bytes a line it lies 4 * 400 + 10 * 4
    // = 1640 bytes in. The part keeps the line length of the whole image for the same reason.
    uchar* pixels = const_cast<uchar*>(whole->constBits()) + qptrdiff(part.top()) * whole->bytesPerLine()
        + qptrdiff(part.left()) * (whole->depth() / 8);
    QImage shared(
        pixels, part.width(), part.height(), whole->bytesPerLine(), whole->format(),
        [](void* held) { delete static_cast<QImage*>(held); }, whole);
    // An image that could not be made has not taken over the heap copy, so the copy is released
    // here and the caller gets the whole image instead.
    if (shared.isNull())
    {
        delete whole;
        return image;
    }
    // The source's own offset is added, so that a part of an image that is itself placed somewhere
    // still lands at the right pixel.
    shared.setOffset(image.offset() + part.topLeft());
    return shared;
}
} // namespace

// Builds the form and wires it in a fixed order: the image view's handlers first, then the marker,
// then the settings groups. A group the policy switches off is hidden instead of wired, so its
// widgets get no handler and send nothing to the tool.
MatchingEditorBase::MatchingEditorBase(const Plugin::VantixLumetTrove::MatchingPolicy& policy)
    : ui(new Ui::MatchingEditorBase)
    , m_policy(policy)
    , m_training(new TrainingJob(this, "MatchingEditor", kLogCategory))
    , m_imageFiles(new ImageFileLoader(this))
{
    m_polarityEntries = {{MatchingSettings::Polarity_UsePolarity, tr("Use Polarity")},
                         {MatchingSettings::Polarity_IgnoreGlobalPolarity, tr("Ignore Global Polarity")},
                         {MatchingSettings::Polarity_IgnoreLocalPolarity, tr("Ignore Local Polarity")}};
    initMatchingResources();
    ui->setupUi(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &MatchingEditorBase::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &MatchingEditorBase::onCancelClicked);

    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    // Several setup methods run their own handlers once to bring the form into a consistent state.
    // With the flag set, sendToTool() and evaluateTeachStateAfterChange() return at once, so the
    // form's start values are not taken for a user's changes. It is cleared at the end of the
    // constructor.
    m_updatingFromTool = true;
    updateTeachState(MatchingSettings::TeachState::Id_NoModel);

    connectOverlayEditor();
    setupReferencePointMarker();
    setupToolbarLayout();

    if (m_policy.showContrastSettings)
    {
        setupContrastWidgets();
        setupEdgeColorButtons();
    }
    else
    {
        hideContrastSettings();
    }
    if (m_policy.showScalingSettings)
    {
        fillScalingMethodComboBox();
        setupScalingWidgets();
    }
    else
    {
        hideScalingSettings();
    }
    if (m_policy.showPolaritySettings)
    {
        fillPolarityComboBox();
        setupPolarityComboBox();
    }
    else
    {
        hidePolaritySettings();
    }
    if (m_policy.showSearchAngleSettings)
        setupSearchAngleWidgets();
    else
        hideSettingsGroup("isSearchAngleSetting");

    ui->buttonExpandModelSettings->setVisible(m_policy.showModelSettingsExpander);

    setupMaxNumMatchesWidgets();
    setupScoreWidgets();
    setupTimeoutWidgets();

    // The editor filters its own events, so a key press that arrives here, also one that a focused
    // child ignored and passed up, goes through eventFilter() first.
    installEventFilter(this);
    m_updatingFromTool = false;
}

// The signals are silenced before anything is taken down, as the handlers use ui. Deleting ui
// frees just the struct of pointers; the widgets themselves are children of this editor and go
// later, in the QWidget destructor.
MatchingEditorBase::~MatchingEditorBase()
{
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

// The one way the settings handlers write to the tool, so the refresh guard is checked in a single
// place. `action` names the step for the log. It is noexcept because it is called from slots,
// through which no exception may pass.
template <class F>
void MatchingEditorBase::sendToTool(const char* action, F&& f) noexcept
{
    // Nothing during a refresh: the tool keeps what it holds, also a value a widget shows bounded or rounded.
    if (m_updatingFromTool)
        return;
    ToolCall::guardedCall<MatchingBase>(*this, failures(), action, std::forward<F>(f));
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void MatchingEditorBase::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    // The refresh is handed over as a callback, so the life cycle helper decides when, in the
    // course of attaching, the widgets are filled from the new object.
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void MatchingEditorBase::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

void MatchingEditorBase::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    EditorLifeCycle::refreshOnShow(*this, event, failures(), [this] { updateUiElements(); });
}

// The order matters: the training is settled first, then a pending file is dropped, and the tool
// is reverted last, so that neither of the two can write into the reverted tool. When the training
// job reports a hide that does not end the editing, the method stops there and the other two steps
// are left out.
void MatchingEditorBase::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    // A hide by the program interrupts the trainings and marks them discarded before the revert, so
    // that a late result reaches neither the teach state nor the tool; a minimised window keeps both.
    if (!m_training->handleEditorHide(event))
        return;
    // A file still being read belongs to the editing that was left.
    m_imageFiles->drop();
    EditorLifeCycle::revertOnHide<MatchingBase>(*this, event, failures());
}

void MatchingEditorBase::onOkClicked()
{
    // The one call the user waits on: a commit that failed is also told in a box, and keeps the dialog
    // open rather than report success.
    if (EditorLifeCycle::applyOnOk<MatchingBase>(*this, {getToolTitle(), kLogCategory}))
        emit closeDialog(1);
}

// Asks for the dialog to close with 0, where OK sends 1, and does not touch the tool itself:
// undoing the changes is left to hideEvent(), which also covers a dialog closed in another way.
void MatchingEditorBase::onCancelClicked()
{
    emit closeDialog(0);
}

void MatchingEditorBase::setHowto(const QString& header, const QString& text)
{
    ui->labelHeadHowto->setText(header);
    ui->labelHowto->setText(text);
}

void MatchingEditorBase::setHelpChapter(const QString& chapter)
{
    ui->labelGetHelp->setKdqChapter(chapter);
}

bool MatchingEditorBase::internalSetupKdqScreenshotConfiguration(int configurationIndex)
{
    return QtUtils::setupScrollingScreenshotConfiguration(ui->scrollArea2, ui->labelGetHelp, configurationIndex);
}

// ---------------------------------------------------------------------------------------------
// Image view, teach inputs and edge preview

void MatchingEditorBase::connectOverlayEditor()
{
    ImageOverlayEditor* view = ui->imageOverlayEditor;
    connect(view, &ImageOverlayEditor::grabLiveTriggered, this, &MatchingEditorBase::grabLiveImage);
    connect(view, &ImageOverlayEditor::grabFromFileTriggered, this, &MatchingEditorBase::selectTemplateImageFile);
    // Qt calls the slots of a signal in the order they were connected, and the handlers below
    // build on that: the tool must hold the new image before the edges are computed from it and
    // before the teach state asks whether the inputs are dirty.
    connect(view, &ImageOverlayEditor::imageChanged, this, &MatchingEditorBase::setTeachImageInTool);
    connect(view, &ImageOverlayEditor::imageChanged, this,
            [this](const QImage&, const ImagePtr& image) { updateContrastRange(image); });
    // A new image of the same size keeps the region but not its edges.
    connect(view, &ImageOverlayEditor::imageChanged, this, &MatchingEditorBase::previewEdges);
    connect(view, &ImageOverlayEditor::imageChanged, this, &MatchingEditorBase::evaluateTeachStateAfterChange);
    // The same order as for the image: first the region goes to the tool, then the edges, the
    // marker and the teach state are read back from it. Connecting one of the readers earlier
    // would show the result of the previous region.
    connect(view, &ImageOverlayEditor::selectionChanged, this, &MatchingEditorBase::setTeachRegionInTool);
    connect(view, &ImageOverlayEditor::selectionChanged, this, &MatchingEditorBase::previewEdges);
    connect(view, &ImageOverlayEditor::selectionChanged, this, &MatchingEditorBase::updateReferencePointMarker);
    connect(view, &ImageOverlayEditor::selectionChanged, this, &MatchingEditorBase::evaluateTeachStateAfterChange);
    connect(view, &ImageOverlayEditor::trainTriggered, this, [this] { onTrainTriggered(); });
    connect(m_training, &TrainingJob::finished, this,
            [this](const TrainingOutcome& outcome) { handleTrainingResultGui(outcome); });
    view->setPlaceholder(tr(""));
    view->setToolbarVisible(true);
}

void MatchingEditorBase::setupToolbarLayout()
{
    ImageOverlayEditor* view = ui->imageOverlayEditor;
    EditorToolbarRow::place(ui->toolbarLayout, view,
                            {view->m_grabToolbar, view->m_zoomToolbar, view->m_penToolbar,
                             view->m_referencePointToolbar, view->m_trainToolbar});
}

void MatchingEditorBase::grabLiveImage()
{
    ImagePtr image;
    QImage converted;
    bool attached = false;
    const bool grabbed = ToolCall::guarded(this, failures(), "grabbing the image", [&] {
        // Fetches the tool's current input image. `attached` stays false when there is no tool,
        // which is not an exception and so would not show in the result of guarded().
        attached = ToolCall::withTool<MatchingBase>(*this, [&](MatchingBase& tool) { image = tool.inputImage(); });
        // Converted outside the callback, so the tool is not held meanwhile, but still inside
        // guarded(), so that a pixel format that cannot be converted counts as a failed grab.
        converted = VantixQt::VantixImageToSharedQImage(image);
    });
    // Without a tool, or when it fails, the view is emptied and the user is told nothing.
    if (!grabbed || !attached)
    {
        ui->imageOverlayEditor->clearImage();
        return;
    }
    // Called without the refresh flag, so the view's change of image is treated like a user's
    // change and the grabbed image becomes the tool's teach image.
    setTemplateImage(converted, image);
}

void MatchingEditorBase::selectTemplateImageFile()
{
    const QString fileName =
        QtUtils::getOpenFileName(this, tr("Open Image", "file dialog title"), QString(),
                                 tr("Image Files (*.png *.jpg *.bmp)", "file dialog: supported extensions"));
    // A null name means that the user cancelled the file dialog; the image and the tool then stay
    // as they are.
    if (fileName.isNull())
        return;
    // The file is read by the loader, and the rest happens in onImageLoaded(). The name is copied
    // into the callback because this function has returned by then.
    m_imageFiles->start(fileName, [this, fileName](const ImagePtr& image) { onImageLoaded(fileName, image); });
}

void MatchingEditorBase::onImageLoaded(const QString& fileName, const ImagePtr& image)
{
    // Stays null when the file gave no image, an empty one, or one whose conversion threw. In
    // these cases the user gets the message and the view gets a null image together with a null
    // ImagePtr.
    QImage converted;
    // An image of a pixel format the view cannot show counts as unreadable.
    const bool readable = image && !image->isEmpty(true)
        && ToolCall::guarded(this, failures(), "showing the image file",
                             [&] { converted = VantixQt::VantixImageToSharedQImage(image); });
    if (!readable)
        QtUtils::warningMessageBoxCustom(this, getToolTitle(),
                                         tr("Could not open the image file %1").arg(QtUtils::escapedPath(fileName)),
                                         QMessageBox::Ok, QMessageBox::NoButton);
    // The loader's error image, like any image the view cannot show, does not reach the tool.
    setTemplateImage(converted, readable ? image : ImagePtr());
}

// Shows an image and brings the widgets that depend on it up to date. Whether the tool gets the
// image too depends on the refresh flag, which setTeachImageInTool() checks when the view reports
// the change.
void MatchingEditorBase::setTemplateImage(const QImage& image, const ImagePtr& vantixImage)
{
    ui->imageOverlayEditor->setImage(image, vantixImage);
    updateReferencePointAvailability();
    updateTeachWidgetsEnabled();
}

void MatchingEditorBase::setTemplateRegion(const QImage& selection)
{
    ui->imageOverlayEditor->setSelection(selection);
    updateReferencePointAvailability();
}

void MatchingEditorBase::setTemplateRegion(const QRegion& region)
{
    ui->imageOverlayEditor->setSelection(region);
    updateReferencePointAvailability();
}

QImage MatchingEditorBase::templateRegion() const
{
    return ui->imageOverlayEditor->selection().convertToFormat(QImage::Format_ARGB32);
}

void MatchingEditorBase::setTeachImageInTool()
{
    // Not during a refresh: the view shows the tool's own teach image, which the tool keeps as it is.
    if (m_updatingFromTool)
        return;
    // The tool is given the data-processing image that travels with the view, not the QImage
    // converted for display, so teaching works on the original pixel format.
    const ImagePtr image = ui->imageOverlayEditor->vantixImage();
    reachToolOrLog(*this, "Could not set teach image in tool", [&](MatchingBase& tool) { tool.setTeachImage(image); });
}

void MatchingEditorBase::setTeachRegionInTool()
{
    // The tool's own region, shown by the refresh: the tool keeps it as it is.
    if (m_updatingFromTool)
        return;
    // The region is built from the view's selection before the tool is asked for, so the tool is
    // not held while the runs of a large selection are collected.
    const QRegion region = ui->imageOverlayEditor->selectionRegion();
    reachToolOrLog(*this, "Could not set teach region in tool",
                   [&](MatchingBase& tool) { tool.setTeachRegion(VantixQt::QRegionToVantixRegionPtr(region)); });
}

// Fetches the edges from the tool as an overlay for the view. With a 640 x 480 teach image and a
// selection of 100 x 50 pixels at (200, 120), the result is a 100 x 50 image with the offset (200,
// 120) whose lines are still those of the 640 pixel wide preview. A failed call gives a null
// image, which takes the place of the old overlay.
QImage MatchingEditorBase::getPreviewEdges()
{
    QImage preview;
    if (!reachToolOrLog(*this, "Could not get preview edges from tool", [&](MatchingBase& tool) {
            // The preview has the teach image's size, and its edges lie within the region sent to the tool:
            // the view is handed that box of it, at its place, over the tool's own pixels.
            preview = sharedPart(VantixQt::VantixImageToSharedQImage(tool.previewTemplateEdges()),
                                 ui->imageOverlayEditor->selectionBounds());
        }))
        return QImage();
    return preview;
}

void MatchingEditorBase::previewEdges()
{
    // In mode 1 the tool is not asked for edges at all, which also spares their computation on
    // every change of the selection or the contrast.
    if (m_policy.edgePreviewMode == 1)
        return;
    // Handed over, so that the view holds the only other reference while it takes the image.
    QImage preview = getPreviewEdges();
    ui->imageOverlayEditor->setOverlayImage(std::move(preview));
}

// Fits the contrast widgets to the image's bit depth: up to 8 bits gives a maximum of 255, while
// 10, 12 or 16 bits give 65535. Without an image the last range stays.
void MatchingEditorBase::updateContrastRange(const ImagePtr& image)
{
    if (!image)
        return;
    const unsigned bits = Vantix::BitDepth(image->getPixelType());
    // Lowering the maximum also lowers a larger value: a contrast of 1000 becomes 255 when an
    // 8-bit image follows a 16-bit one, and outside a refresh that change goes to the tool. The
    // slider is set first because the contrast handler reads its value from the slider.
    ui->sliderContrast->setMaximum(bits < 9 ? 255 : 65535);
    ui->spinboxContrast->setMaximum(ui->sliderContrast->maximum());
}

// ---------------------------------------------------------------------------------------------
// Refresh from the tool

void MatchingEditorBase::updateUiElements()
{
    EditorLifeCycle::commit<MatchingBase>(*this);

    // The settings are first copied into locals and shown afterwards, so the tool is not held
    // while widgets are written. The start value -1 stands for a state that was not read and
    // matches neither branch that sets the grab action.
    int nodeState = -1;
    QImage image;
    ImagePtr vantixImage;
    QRegion region;
    int contrast = 0;
    int edgeColor = 0;
    bool contrastIsAuto = false;
    int scalingMethod = 0;
    double isoMin = 1.0, isoMax = 1.0, verticalMin = 1.0, verticalMax = 1.0, horizontalMin = 1.0, horizontalMax = 1.0;
    int polarity = 0;
    double angleTarget = 0.0, angleTolerance = 0.0;
    int maxNumMatches = 1;
    bool unlimited = false;
    double minScore = 0.0, timeout = 0.0;
    bool timeoutEnabled = false;
    MatchingSettings::TeachState state;
    bool attached = false;
    // All or nothing: when one getter throws, the locals may be filled in part, but `read` is
    // false and none of them is shown.
    const bool read = ToolCall::guarded(this, failures(), "reading the settings", [&] {
        attached = ToolCall::withTool<MatchingBase>(*this, [&](MatchingBase& tool) {
            nodeState = tool.getState();
            vantixImage = tool.teachImage();
            image = VantixQt::VantixImageToSharedQImage(vantixImage);
            region = VantixQt::VantixRegionToQRegion(tool.teachRegion());
            contrast = tool.teachContrast();
            edgeColor = tool.edgeColor();
            contrastIsAuto = tool.teachContrastIsAuto();
            scalingMethod = tool.teachScalingMethod();
            isoMin = tool.teachScalingIsoMin();
            isoMax = tool.teachScalingIsoMax();
            verticalMin = tool.teachScalingVerticalMin();
            verticalMax = tool.teachScalingVerticalMax();
            horizontalMin = tool.teachScalingHorizontalMin();
            horizontalMax = tool.teachScalingHorizontalMax();
            polarity = tool.teachPolarity();
            angleTarget = tool.teachSearchAngleTarget();
            angleTolerance = tool.teachSearchAngleTolerance();
            maxNumMatches = tool.maxNumMatches();
            unlimited = tool.maxNumMatchesIsUnlimited();
            minScore = tool.minScore();
            timeout = tool.timeoutSeconds();
            timeoutEnabled = tool.timeoutIsEnabled();
            state = tool.teachState();
        });
    });
    // A tool that is not there or cannot be read empties the view, and no widget is written. The
    // emptied view's signals send nothing and evaluate nothing: the tool keeps its teach inputs and state.
    if (!read || !attached)
    {
        RefreshGuard::ScopedFlag updating(m_updatingFromTool);
        ui->imageOverlayEditor->clearImage();
        return;
    }

    // State 0 switches live grabbing off and state 1 switches it on; with another state the action
    // keeps its setting.
    if (nodeState == 0)
        ui->imageOverlayEditor->setEnableGrabLiveAction(false);
    else if (nodeState == 1)
        ui->imageOverlayEditor->setEnableGrabLiveAction(true);

    {
        // Nothing goes back to the tool: a value a widget cannot show (outside its range, more
        // digits, NaN, no item or button) stays in the tool until the user changes that setting.
        RefreshGuard::ScopedFlag updating(m_updatingFromTool);
        // The image goes first. Its change also sets the contrast range, so a contrast of 1000 on
        // a 16-bit image finds room in the box instead of being cut to 255. The selection lies on
        // the image and therefore follows it.
        setTemplateImage(image, vantixImage);
        ui->imageOverlayEditor->setSelection(region);
        updateReferencePointAvailability();

        ui->spinboxContrast->setValue(contrast);
        ui->checkBoxContrastAuto->setChecked(contrastIsAuto);

        if (scalingMethod == MatchingSettings::ScalingMethod_None
            || scalingMethod == MatchingSettings::ScalingMethod_Isotropic)
        {
            // The method's value serves directly as the index here, which relies on the order in
            // which fillScalingMethodComboBox() adds the entries. Isotropic scaling has one pair
            // of bounds, shown twice: 0.8 and 1.2 appear in the row boxes and in the column boxes
            // alike.
            ui->cbScalingMethod->setCurrentIndex(scalingMethod);
            m_scalingBounds.show(ui->spinboxMinRow, isoMin);
            m_scalingBounds.show(ui->spinboxMinColumn, isoMin);
            m_scalingBounds.show(ui->spinboxMaxRow, isoMax);
            m_scalingBounds.show(ui->spinboxMaxColumn, isoMax);
        }
        else if (scalingMethod == MatchingSettings::ScalingMethod_Anisotropic)
        {
            // The third entry of the combo box. Rows carry the vertical bounds and columns the
            // horizontal ones, the same assignment that updateScalingsToTool() uses on the way
            // back.
            ui->cbScalingMethod->setCurrentIndex(2);
            m_scalingBounds.show(ui->spinboxMinRow, verticalMin);
            m_scalingBounds.show(ui->spinboxMinColumn, horizontalMin);
            m_scalingBounds.show(ui->spinboxMaxRow, verticalMax);
            m_scalingBounds.show(ui->spinboxMaxColumn, horizontalMax);
        }

        for (QToolButton* button : ui->widgetEdgeVisualization->findChildren<QToolButton*>())
        {
            // A colour without a button checks none, so the button checked before stays and the
            // tool keeps its own value.
            if (button->property(kEdgeColorProperty).toInt() == edgeColor)
            {
                button->setChecked(true);
                break;
            }
        }

        QtUtils::selectComboBoxItem(ui->cbPolarity, polarity);

        // Radians to degrees: a held 0.5236 is shown as 30.0. The rounding to the box's decimals
        // does not reach the tool, as the handler sends nothing during a refresh.
        ui->spinboxSearchAngleTarget->setValue(angleTarget / kPi * 180.0);
        ui->spinboxSearchAngleTolerance->setValue(angleTolerance / kPi * 180.0);

        ui->spinboxMaxNumMatches->setValue(maxNumMatches);
        ui->checkBoxMaxNumMatchesIsUnlimited->setChecked(unlimited);
        ui->spinboxScore->setValue(minScore);
        ui->spinboxTimeout->setValue(timeout);
        // The check box says the opposite of the tool's flag, here and in the handler that writes
        // it.
        ui->checkBoxNoTimeout->setChecked(!timeoutEnabled);

        if (m_referencePointMarker)
            updateReferencePointMarker();
        bool manual = false;
        // A tool that cannot tell shows the automatic mode; the rest of the refresh goes on.
        ToolCall::guardedCall<MatchingBase>(*this, failures(), "reading the reference point mode",
                                            [&](MatchingBase& tool) { manual = tool.referencePointManualMode(); });
        ui->imageOverlayEditor->setCheckedReferencePointManualMode(manual);
    }

    // The texts come from the state the tool holds, message included. updateTeachState() is not
    // used for this, since it would choose a text anew and write the state back to the tool.
    ui->labelTeachStateMessage->setText(QString::fromUtf8(state.messageRich().c_str()));
    setTeachStateIcon(state.severity());
    // This has to come after the widgets were written: the handlers of the two check boxes enable
    // their rows without looking at the teach state, and this call disables them again when no
    // model is taught.
    enableExecutionSettings(state.id());
    updateTrainActionEnabled(state.id());
    ui->pushButtonOk->setEnabled(state.id() == MatchingSettings::TeachState::Id_Taught);
}

// ---------------------------------------------------------------------------------------------
// Teach states and training

void MatchingEditorBase::evaluateTeachStateAfterChange()
{
    if (m_updatingFromTool)
        return;
    // The view alone decides the cases in which something is missing. An image without selected
    // pixels and a view with neither have states of their own; the tool is asked just when both
    // are there.
    const bool image = ui->imageOverlayEditor->hasImage();
    const bool empty = !ui->imageOverlayEditor->hasSelectedPixels();
    if (image && empty)
    {
        updateTeachState(MatchingSettings::TeachState::Id_ImageWithoutMarks);
        return;
    }
    if (!image && empty)
    {
        updateTeachState(MatchingSettings::TeachState::Id_NoModel);
        return;
    }
    // Selected pixels without an image have no state of their own, so the one shown last stays.
    if (!image)
        return;
    bool read = false;
    bool dirty = false;
    bool taught = false;
    ToolCall::guardedCall<MatchingBase>(*this, failures(), "reading the teach state", [&](MatchingBase& tool) {
        // Dirty tells that the teach inputs changed, taught that the tool holds a model. Dirty and
        // taught gives "inputs differ from model", dirty alone "teaching needed", taught alone
        // "taught". With neither, or when the tool could not be read, the state is "none".
        dirty = tool.anyTeachInputDirty();
        taught = tool.isTeached();
        read = true;
    });
    if (!read || (!dirty && !taught))
        updateTeachState(MatchingSettings::TeachState::Id_None);
    else if (!dirty)
        // Back at the inputs of the model the tool holds: it can be accepted as it is.
        updateTeachState(MatchingSettings::TeachState::Id_Taught);
    else if (!taught)
        updateTeachState(MatchingSettings::TeachState::Id_TeachingNeeded);
    else
        updateTeachState(MatchingSettings::TeachState::Id_InputsDifferFromModel);
}

// Sets a teach state everywhere at once: icon, message, usable settings, the tool's stored state,
// and at last the train action and OK. The formatter, if given, gets the chosen text and returns
// the one to show, which is how a failure's reason gets into the message.
void MatchingEditorBase::updateTeachState(int id, const MessageFormatter& formatter)
{
    QString message;
    int severity = 0;
    // The numbers are those of the TeachState ids the callers pass, and kTrainableStates counts
    // its bits by them, so the three must change together. An id not listed gets an empty message
    // and severity 0 and is still sent to the tool.
    switch (id)
    {
    case 0:
        message = tr("");
        severity = 0;
        break;
    case 1:
        message = tr("No model has been taught yet.");
        severity = 2;
        break;
    case 2:
        message = tr("Teaching was completed successfully.");
        severity = 1;
        break;
    case 3:
        message =
            tr("Changes have been made that require teaching. To teach the new model, click the <b>Teach</b> button.");
        severity = 3;
        break;
    case 4:
        message = tr("You have loaded an image but haven't marked any pixels.");
        severity = 2;
        break;
    case 5:
        message = tr("Teaching canceled.");
        severity = 2;
        break;
    case 6:
        // A bare placeholder that the formatter fills with the reason of the failure; without a
        // formatter the user would see the placeholder itself.
        message = QStringLiteral("%1");
        severity = 4;
        break;
    case 7:
        message = tr("Teaching failed.");
        severity = 4;
        break;
    case 8:
        message = tr("The image and/or the markings are different from the model currently trained. To create a model "
                     "with the current settings, click the <b>Teach</b> button.");
        severity = 3;
        break;
    default:
        break;
    }
    if (formatter)
        message = formatter(message);

    // The display is updated before the tool is asked, so the user sees the message even when the
    // tool cannot take the state. In that case the train action and OK keep what they had.
    setTeachStateIcon(severity);
    ui->labelTeachStateMessage->setText(message);
    enableExecutionSettings(id);

    // The formatted message is stored with the state as UTF-8, so that a later refresh can show
    // the same text without knowing how it was put together.
    const MatchingSettings::TeachState state(id, message.toUtf8().constData(),
                                             static_cast<Plugin::VantixLumetTrove::Severity>(severity));
    // The train action and OK follow only a state the tool took.
    if (!reachToolOrLog(*this, "Could not set teach state in tool",
                        [&](MatchingBase& tool) { tool.setTeachState(state); }))
        return;
    updateTrainActionEnabled(id);
    ui->pushButtonOk->setEnabled(id == MatchingSettings::TeachState::Id_Taught);
}

void MatchingEditorBase::setTeachStateIcon(int severity)
{
    ui->labelTeachStateIcon->setText(TeachStateDisplay::iconTag(severity));
}

// The settings for running a model can be used just while one is taught. Two rows have a further
// condition: with a taught model and "unlimited" checked, the number of matches is disabled while
// its check box and the score stay enabled, so the user can still uncheck it.
void MatchingEditorBase::enableExecutionSettings(int id)
{
    const bool taught = id == MatchingSettings::TeachState::Id_Taught;
    const bool count = taught && !ui->checkBoxMaxNumMatchesIsUnlimited->isChecked();
    const bool timeout = taught && !ui->checkBoxNoTimeout->isChecked();
    setEnabledAll({ui->labelMaxNumMatches, ui->spinboxMaxNumMatches, ui->sliderMaxNumMatches}, count);
    setEnabledAll({ui->checkBoxMaxNumMatchesIsUnlimited, ui->labelScore, ui->spinboxScore, ui->sliderScore}, taught);
    setEnabledAll({ui->labelTimeout, ui->spinboxTimeout, ui->sliderTimeout}, timeout);
    ui->checkBoxNoTimeout->setEnabled(taught);
}

void MatchingEditorBase::updateTrainActionEnabled(int id)
{
    // Looks up bit `id` of the mask: 0x1e8 >> 8 is 1, so state 8 offers teaching, while 0x1e8 >> 2
    // is 0x7a, whose lowest bit is 0, so state 2 does not. The range is checked first because a
    // shift by a negative number is undefined.
    const bool offered = id >= 0 && id <= 8 && ((kTrainableStates >> id) & 1u) != 0;
    // The state alone is not enough: the same two conditions are asked of the view that doTrain()
    // insists on before it starts.
    ui->imageOverlayEditor->setEnableTrainActions(offered && ui->imageOverlayEditor->hasImage()
                                                  && ui->imageOverlayEditor->hasSelectedPixels());
}

// One action serves both ways: it starts a training, or cancels the one that is running.
void MatchingEditorBase::onTrainTriggered()
{
    if (m_training->isRunning())
        cancelTraining();
    else
        doTrain();
}

// Starts a training when the view has an image and selected pixels, and otherwise tells the user
// which of them is missing. No inputs are handed over, since the image, the region and the
// settings went to the tool when they were changed.
void MatchingEditorBase::doTrain()
{
    if (!ui->imageOverlayEditor->hasImage())
    {
        QtUtils::warningMessageBoxCustom(this, getToolTitle(),
                                         tr("Please grab a live image or read an image from disk first."),
                                         QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    if (!ui->imageOverlayEditor->hasSelectedPixels())
    {
        QtUtils::warningMessageBoxCustom(this, getToolTitle(), tr("Please select a region first."), QMessageBox::Ok,
                                         QMessageBox::NoButton);
        return;
    }
    m_training->start<MatchingBase>();
}

void MatchingEditorBase::cancelTraining()
{
    m_training->cancel();
}

// Turns the outcome of a training into a teach state and passes the result on to the tool. A
// discarded outcome must do neither, because the tool has been reverted in the meantime and the
// late result would bring back what the user gave up.
void MatchingEditorBase::handleTrainingResultGui(const TrainingOutcome& outcome)
{
    // Left without OK: the tool has been reverted and keeps nothing of this run.
    if (outcome.discarded)
        return;
    const std::shared_ptr<BackgroundExecutorResult>& result = outcome.result;
    const int error = result->error();
    if (error == BackgroundExecutorResult::Cancelled)
    {
        qDebug() << "training was cancelled/interrupted";
        updateTeachState(MatchingSettings::TeachState::Id_Canceled);
    }
    else if (error == BackgroundExecutorResult::FailedWithMessage)
    {
        const QString reason = QString::fromUtf8(result->userMessage().c_str());
        qDebug() << reason;
        // The reason is captured by value and put in place of the %1 of state 6, so the message
        // consists of the reason alone.
        updateTeachState(MatchingSettings::TeachState::Id_FailedWithReason,
                         [reason](const QString& message) { return message.arg(reason); });
    }
    else if (error == BackgroundExecutorResult::FailedWithoutMessage)
    {
        updateTeachState(MatchingSettings::TeachState::Id_Failed);
    }
    else if (!outcome.isTaken())
    {
        qDebug() << "result of training discarded, dialog was canceled in the meantime";
    }
    else
    {
        updateTeachState(MatchingSettings::TeachState::Id_Taught);
    }
    // Reached after a success as well as after a cancelled or failed run; just the discarded
    // outcome has returned before.
    const std::shared_ptr<BackgroundExecutorResult> toolResult = outcome.toolResult();
    ToolCall::handOverTrainingResult<MatchingBase>(*this, failures(), toolResult);
}

// While a training runs, Escape cancels it. Returning true ends the event here, so the same key
// press cannot go on to close an enclosing dialog; without a running training the key is handled
// as usual.
bool MatchingEditorBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && m_training->isRunning())
    {
        cancelTraining();
        return true;
    }
    return EditorWidgetBase::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Reference point

void MatchingEditorBase::setupReferencePointMarker()
{
    ImageOverlayEditor* view = ui->imageOverlayEditor;
    connect(view, &ImageOverlayEditor::referencePointModeTriggered, this,
            &MatchingEditorBase::enableReferencePointMode);
    connect(view, &ImageOverlayEditor::referencePointManualModeTriggered, this,
            &MatchingEditorBase::enableReferencePointManualMode);
    if (m_referencePointMarker)
        return;
    // Connected after the handlers of connectOverlayEditor(), so by the time the point is checked
    // against a new image, the tool already has that image as its teach image.
    connect(view, &ImageOverlayEditor::imageChanged, this,
            [this](const QImage& image) { restrictReferencePointToImage(image); });
    const QPixmap pixmap = QIcon(QString::fromLatin1(kMarkerIcon)).pixmap(QSize(48, 48), QIcon::Normal, QIcon::Off);
    if (pixmap.isNull())
        qWarning("could not load %s", kMarkerIcon);
    m_referencePointMarker = std::make_shared<ImageEditorOverlayImageMarker>(view->imageOverlayWidget());
    m_referencePointMarker->setMarkerImage(pixmap.toImage());
    // The centre in logical pixels: a pixmap of a high-resolution screen has more pixels than that.
    const QSizeF size = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
    // The hot spot is the middle of the icon, so the crosshair's centre marks the point. A pixmap
    // of 96 x 96 pixels with a ratio of 2 measures 48 x 48 logical pixels, which gives (24, 24).
    m_referencePointMarker->setHotSpot(QPointF(size.width() / 2.0, size.height() / 2.0));
    // The tool gets the point once, when the dragging ends, and not for the positions on the way.
    connect(m_referencePointMarker.get(), &ImageEditorOverlayImageMarker::stoppedDragging, this,
            &MatchingEditorBase::referencePointMarkerToTool);
    updateReferencePointMarker();
}

// Takes the marker's place and mode from the tool, which is the one that holds them. When the tool
// cannot be read, the marker keeps its place instead of jumping to (0, 0).
void MatchingEditorBase::updateReferencePointMarker()
{
    if (!m_referencePointMarker)
        return;
    bool manual = false;
    double row = 0.0;
    double column = 0.0;
    if (!ToolCall::guardedCall<MatchingBase>(*this, failures(), "reading the reference point", [&](MatchingBase& tool) {
            manual = tool.referencePointManualMode();
            row = tool.referencePointManualRow();
            column = tool.referencePointManualColumn();
        }))
        return;
    // The tool speaks of row and column, the view of x and y: row 120 and column 200 become the
    // point (200, 120). The marker is enabled in manual mode and disabled otherwise.
    m_referencePointMarker->setImageCoordinates(QPointF(column, row));
    m_referencePointMarker->setEnabled(manual);
}

void MatchingEditorBase::enableReferencePointMode(bool enabled)
{
    if (enabled)
        addReferencePointMarker();
    else
        removeReferencePointMarker();
}

// The view is handed the full list of overlays after it changed, and the marker is then placed
// anew, as the tool's point may have moved while it was not shown.
void MatchingEditorBase::addReferencePointMarker()
{
    m_overlays.append(m_referencePointMarker);
    ui->imageOverlayEditor->setMarkers(m_overlays);
    if (m_referencePointMarker)
        updateReferencePointMarker();
}

void MatchingEditorBase::removeReferencePointMarker()
{
    // Converted to the overlay's base type, in which the list is searched. removeAll() also takes
    // out a marker that was added twice and does nothing when it is not in the list, so this
    // method can be called whether or not the marker is shown.
    const std::shared_ptr<IImageEditorOverlay> marker = m_referencePointMarker;
    m_overlays.removeAll(marker);
    ui->imageOverlayEditor->setMarkers(m_overlays);
}

// Switches the tool between the manual and the automatic reference point. The point is then set
// from the teach region whichever way the mode was switched, but not when the switch itself
// failed. The marker is read back in every case, so it shows what the tool really holds.
void MatchingEditorBase::enableReferencePointManualMode(bool manual)
{
    // Not during a refresh, which only shows the tool's mode: the tool keeps its mode and its point.
    if (!m_updatingFromTool
        && ToolCall::guardedCall<MatchingBase>(
            *this, failures(), "switching the reference point mode",
            [manual](MatchingBase& tool) { tool.setReferencePointManualMode(manual); }))
        ToolCall::guardedCall<MatchingBase>(*this, failures(), "placing the reference point",
                                            [](MatchingBase& tool) { tool.updateReferencePointFromTeachRegion(); });
    if (m_referencePointMarker)
        updateReferencePointMarker();
}

void MatchingEditorBase::referencePointMarkerToTool()
{
    if (!m_referencePointMarker)
        return;
    const QPointF point = m_referencePointMarker->imageCoordinates();
    ToolCall::guardedCall<MatchingBase>(*this, failures(), "moving the reference point", [point](MatchingBase& tool) {
        // The reverse of updateReferencePointMarker(): y is the row and x the column.
        tool.setReferencePointManualRow(point.y());
        tool.setReferencePointManualColumn(point.x());
    });
}

// The marker stays on the image. A point placed by hand that a new image leaves outside goes to the
// tool where the marker now shows it, so that the tool teaches with a point on its teach image (Cancel
// reverts it with the image). A refresh shows the tool's point as far as the image allows, and writes
// nothing back.
void MatchingEditorBase::restrictReferencePointToImage(const QImage& image)
{
    // The restriction is set during a refresh too, before the flag is checked, as the marker must
    // stay on the image no matter where the image came from.
    m_referencePointMarker->setRestrictionImageCoordinates(QRectF(0, 0, image.width(), image.height()));
    if (m_updatingFromTool)
        return;
    bool manual = false;
    QPointF held;
    // If this call fails, `manual` keeps its false and the method ends without writing a point
    // that was not read.
    ToolCall::guardedCall<MatchingBase>(*this, failures(), "reading the reference point", [&](MatchingBase& tool) {
        manual = tool.referencePointManualMode();
        held = QPointF(tool.referencePointManualColumn(), tool.referencePointManualRow());
    });
    if (!manual)
        return;
    // The tool's own point is tested, not the marker's. On a new 320 x 240 image a held (500, 300)
    // lies outside, so it is moved and sent; a held (100, 100) comes back as it was, and nothing
    // is written.
    const QPointF shown =
        ImageEditorOverlayImageMarker::clampToRestriction(held, m_referencePointMarker->restrictionImageCoordinates());
    if (shown == held)
        return;
    // The marker is moved first because referencePointMarkerToTool() reads the point from it.
    m_referencePointMarker->setImageCoordinates(shown);
    referencePointMarkerToTool();
}

// Without an image or without selected pixels there is nothing to place a point on, so the marker
// is taken off and its mode is unchecked. When both are there again the mode is not switched back
// on; that is left to the user.
void MatchingEditorBase::updateReferencePointAvailability()
{
    if (ui->imageOverlayEditor->hasImage() && ui->imageOverlayEditor->hasSelectedPixels())
        return;
    removeReferencePointMarker();
    ui->imageOverlayEditor->setCheckedReferencePointMode(false);
}

// ---------------------------------------------------------------------------------------------
// Settings panel

void MatchingEditorBase::setupContrastWidgets()
{
    QtUtils::entangleSpinboxSlider(ui->sliderContrast, ui->spinboxContrast, 0, 1, 255, 1);
    ui->labelContrast->setToolTip(ui->sliderContrast->toolTip());
    connect(ui->spinboxContrast, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] {
        // Read from the slider, so entangleSpinboxSlider() has to stay above this connect: its own
        // handler must have moved the slider by the time this one runs.
        const int contrast = ui->sliderContrast->value();
        sendToTool("changing the contrast", [contrast](MatchingBase& tool) { tool.setTeachContrast(contrast); });
    });
    // Connected after the handler that sends the contrast, so the edges and the teach state belong
    // to the new value.
    connect(ui->spinboxContrast, QOverload<int>::of(&QSpinBox::valueChanged), this, &MatchingEditorBase::previewEdges);
    connect(ui->spinboxContrast, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MatchingEditorBase::evaluateTeachStateAfterChange);
    const auto onContrastAutoToggled = [this](bool checked) {
        updateTeachWidgetsEnabled();
        sendToTool("changing the automatic contrast", [this, checked](MatchingBase& tool) {
            // While the contrast is automatic, the tool may hold a manual value the box cannot
            // show. On switching to manual it must match what the user sees: a held 1000 with a
            // maximum of 255 is replaced by the 255 in the box. This happens before the mode
            // changes, so manual mode starts with the right value.
            if (!checked)
                RefreshGuard::putInForce(ui->spinboxContrast, tool.teachContrast(),
                                         [&tool](int contrast) { tool.setTeachContrast(contrast); });
            tool.setTeachContrastIsAuto(checked);
        });
        previewEdges();
        evaluateTeachStateAfterChange();
    };
    connect(ui->checkBoxContrastAuto, &QCheckBox::toggled, this, onContrastAutoToggled);
    // Once for the form's state.
    onContrastAutoToggled(ui->checkBoxContrastAuto->isChecked());
}

void MatchingEditorBase::setupEdgeColorButtons()
{
    // One row for each colour button: its enum value and the base name of its icon, from which the
    // style sheet builds the plain and the "_selected" file name.
    const struct
    {
        QToolButton* button;
        int value;
        const char* icon;
    } buttons[] = {{ui->tbGreen, MatchingSettings::EdgeColor_Green, "square_green_20x20"},
                   {ui->tbBlue, MatchingSettings::EdgeColor_Cyan, "square_cyan_20x20"},
                   {ui->tbPink, MatchingSettings::EdgeColor_Pink, "square_pink_20x20"},
                   {ui->tbYellow, MatchingSettings::EdgeColor_Yellow, "square_yellow_20x20"}};
    for (const auto& entry : buttons)
    {
        QToolButton* button = entry.button;
        button->setProperty(kEdgeColorProperty, entry.value);
        button->setStyleSheet(
            QStringLiteral("QToolButton { background: url(:/matching/resource/icons/%1.svg); padding: 0; "
                           "margin: 0; border: none; }\n"
                           "QToolButton:checked { background: url(:/matching/resource/icons/%1_selected.svg); }\n"
                           "QToolButton:disabled { background: "
                           "url(:/matching/resource/icons/square_gray_cccccc_20x20.svg); }")
                .arg(QLatin1String(entry.icon)));
        // A change of colour toggles two buttons, the one that goes off and the one that comes on;
        // acting on the latter alone sends one value.
        connect(button, &QToolButton::toggled, this, [this, button](bool checked) {
            if (!checked)
                return;
            const auto colour = static_cast<MatchingSettings::EdgeColor>(button->property(kEdgeColorProperty).toInt());
            sendToTool("changing the edge colour", [colour](MatchingBase& tool) { tool.setEdgeColor(colour); });
            // The edges come from the tool already coloured, so they are fetched again after the
            // colour was sent.
            if (m_policy.edgePreviewMode != 1)
                ui->imageOverlayEditor->setOverlayImage(getPreviewEdges());
        });
    }
    // Gives the form a checked colour to start with. The handler runs, but the constructor still
    // holds the refresh flag, so the tool's colour is not overwritten.
    ui->tbGreen->toggle();
}

void MatchingEditorBase::fillScalingMethodComboBox()
{
    // The order of the entries is relied on by updateUiElements(), which selects them by index.
    // The callback takes no notice of its argument, because the handlers read the method from the
    // combo box's current data.
    QtUtils::setupComboBox(ui->cbScalingMethod,
                           {{MatchingSettings::ScalingMethod_None, tr("No scaling")},
                            {MatchingSettings::ScalingMethod_Isotropic, tr("Isotropic scaling")},
                            {MatchingSettings::ScalingMethod_Anisotropic, tr("Anisotropic scaling")}},
                           [this](int) { onScalingMethodChosen(); });
}

void MatchingEditorBase::setupScalingWidgets()
{
    const struct
    {
        QLabel* label;
        QDoubleSpinBox* spinBox;
        QSlider* slider;
    } rows[] = {{ui->labelMinRow, ui->spinboxMinRow, ui->sliderMinRow},
                {ui->labelMinColumn, ui->spinboxMinColumn, ui->sliderMinColumn},
                {ui->labelMaxRow, ui->spinboxMaxRow, ui->sliderMaxRow},
                {ui->labelMaxColumn, ui->spinboxMaxColumn, ui->sliderMaxColumn}};
    for (const auto& row : rows)
    {
        // The bounds run from 0.1 to 5.0 in steps of 0.1. The last argument is the number of
        // slider steps to one unit, so a factor of 1.2 lies at slider position 12.
        QtUtils::entangleSpinboxSlider(row.slider, row.spinBox, 0.1, 0.1, 5.0, 10);
        row.label->setToolTip(row.spinBox->toolTip());
        connect(row.spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &MatchingEditorBase::updateScalingsToTool);
    }
    auto isotropic = [this] {
        return ui->cbScalingMethod->currentData().toInt() == MatchingSettings::ScalingMethod_Isotropic;
    };
    // Keeps the two minimum boxes equal in isotropic mode. The chain of signals ends by itself:
    // the row's 0.8 sets the column to 0.8, the column's signal sets both to 0.8 again, and
    // setValue() with an unchanged value emits nothing.
    auto minSync = [this, isotropic](double v) {
        if (!isotropic())
            return;
        ui->spinboxMinRow->setValue(v);
        ui->spinboxMinColumn->setValue(v);
    };
    auto maxSync = [this, isotropic](double v) {
        if (!isotropic())
            return;
        ui->spinboxMaxRow->setValue(v);
        ui->spinboxMaxColumn->setValue(v);
    };
    // These connections follow the push to the tool made in the loop above. When the user changes
    // the column box, that push still carries the old row value; the sync then changes the row
    // box, whose own signal sends the new bound.
    connect(ui->spinboxMinRow, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, minSync);
    connect(ui->spinboxMinColumn, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, minSync);
    connect(ui->spinboxMaxRow, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, maxSync);
    connect(ui->spinboxMaxColumn, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, maxSync);

    // A change by slider, sync or refresh pushes the partner at once.
    for (auto pair : {std::make_pair(ui->spinboxMinRow, ui->spinboxMaxRow),
                      std::make_pair(ui->spinboxMinColumn, ui->spinboxMaxColumn)})
        SpinBoxEditing::coupleMinMax(this, pair.first, pair.second, m_updatingFromTool,
                                     SpinBoxEditing::DuringRefresh::Couple, SpinBoxEditing::MinimumOnEnter::Couple);

    ui->labelIconLockMax->setToolTip(ui->labelIconLockMin->toolTip());
    // Once for the first method.
    onScalingMethodChosen();
}

void MatchingEditorBase::onScalingMethodChosen()
{
    // The bounds of the method chosen are in force with what their boxes show, unless rounded only.
    for (const QDoubleSpinBox* box : {ui->spinboxMinRow, ui->spinboxMaxRow, ui->spinboxMinColumn, ui->spinboxMaxColumn})
        m_scalingBounds.putInForce(box);
    // From row 0.8 and column 0.9 a switch to isotropic sends 0.8, as the row boxes stand for both
    // directions. The next call then brings the column boxes to the same value.
    updateScalingsToTool();
    updateScalingSliders();
}

void MatchingEditorBase::updateScalingsToTool()
{
    const int mode = ui->cbScalingMethod->currentData().toInt();
    // The kept values are sent, not the texts of the boxes, because one change pushes several
    // bounds. If the tool holds a minimum of 0.8333 that its box shows as 0.83, a change of the
    // maximum alone must send 0.8333 back and not 0.83.
    const double minRow = m_scalingBounds.value(ui->spinboxMinRow);
    const double maxRow = m_scalingBounds.value(ui->spinboxMaxRow);
    const double minColumn = m_scalingBounds.value(ui->spinboxMinColumn);
    const double maxColumn = m_scalingBounds.value(ui->spinboxMaxColumn);
    sendToTool("changing the scaling", [&](MatchingBase& tool) {
        tool.setTeachScalingMethod(static_cast<MatchingSettings::ScalingMethod>(mode));
        // Just the bounds that belong to the method are written. Without scaling the tool keeps
        // the bounds it has, and isotropic scaling takes its pair from the row boxes.
        if (mode == MatchingSettings::ScalingMethod_Isotropic)
        {
            tool.setTeachScalingIsoMin(minRow);
            tool.setTeachScalingIsoMax(maxRow);
        }
        else if (mode == MatchingSettings::ScalingMethod_Anisotropic)
        {
            tool.setTeachScalingVerticalMin(minRow);
            tool.setTeachScalingVerticalMax(maxRow);
            tool.setTeachScalingHorizontalMin(minColumn);
            tool.setTeachScalingHorizontalMax(maxColumn);
        }
    });
    evaluateTeachStateAfterChange();
}

// Brings the scaling rows into line with the method: with isotropic scaling the columns copy the
// rows and the lock icons show, with anisotropic scaling the boxes are free, and without scaling
// they are disabled.
void MatchingEditorBase::updateScalingSliders()
{
    const int mode = ui->cbScalingMethod->currentData().toInt();
    if (mode == MatchingSettings::ScalingMethod_Isotropic)
    {
        ui->spinboxMinColumn->setValue(ui->spinboxMinRow->value());
        ui->spinboxMaxColumn->setValue(ui->spinboxMaxRow->value());
    }
    const bool bounded =
        mode == MatchingSettings::ScalingMethod_Isotropic || mode == MatchingSettings::ScalingMethod_Anisotropic;
    setEnabledAll({ui->sliderMinRow, ui->sliderMinColumn, ui->sliderMaxRow, ui->sliderMaxColumn, ui->spinboxMinRow,
                   ui->spinboxMinColumn, ui->spinboxMaxRow, ui->spinboxMaxColumn, ui->labelMinRow, ui->labelMinColumn,
                   ui->labelMaxRow, ui->labelMaxColumn},
                  bounded);
    const bool locked = mode == MatchingSettings::ScalingMethod_Isotropic;
    ui->labelIconLockMin->setVisible(locked);
    ui->labelIconLockMax->setVisible(locked);
}

void MatchingEditorBase::fillPolarityComboBox()
{
    QList<QPair<int, QString>> items;
    // qAsConst keeps the range-based loop from detaching the shared list just to read it.
    for (const PolarityEntry& entry : qAsConst(m_polarityEntries))
        items.append({entry.value, entry.text});
    QtUtils::setupComboBox(ui->cbPolarity, items, [this](int polarity) { onPolarityChosen(polarity); });
}

void MatchingEditorBase::setupPolarityComboBox()
{
    ui->labelPolarity->setToolTip(ui->cbPolarity->toolTip());
    // Once for the first entry.
    onPolarityChosen(ui->cbPolarity->currentData().toInt());
}

// Sends the chosen polarity and then evaluates the teach state, since the polarity is one of the
// teach settings. It also runs once from the constructor, where both steps are held back by the
// refresh flag.
void MatchingEditorBase::onPolarityChosen(int value)
{
    const auto polarity = static_cast<MatchingSettings::Polarity>(value);
    sendToTool("changing the polarity", [polarity](MatchingBase& tool) { tool.setTeachPolarity(polarity); });
    evaluateTeachStateAfterChange();
}

void MatchingEditorBase::setupSearchAngleWidgets()
{
    QDoubleSpinBox* target = ui->spinboxSearchAngleTarget;
    QSlider* targetSlider = ui->sliderSearchAngleTarget;
    // An angle the user entered beyond half a turn wraps; one the tool holds stays as it is.
    SpinBoxEditing::onEditedValueFinished(target, m_updatingFromTool, target, [target, targetSlider] {
        const double v = target->value();
        // An entered 270.5 becomes -89.5 and puts the slider at -895; an entered -200 becomes 160
        // and 1600. Exactly -180 and 180 stay as they are, so both ends of the slider can be
        // reached.
        if (v < -180.0)
        {
            target->setValue(v + 360.0);
            targetSlider->setValue(int(std::trunc((v + 360.0) * 10)));
        }
        else if (v > 180.0)
        {
            target->setValue(v - 360.0);
            targetSlider->setValue(int(std::trunc((v - 360.0) * 10)));
        }
        return true;
    });
    // The box accepts a full turn either way, so that an angle such as 270 can be typed at all
    // before it is wrapped. The slider is then narrowed to half a turn; it counts tenths of a
    // degree, hence 1800. The order matters, as this call sets the slider's range too.
    QtUtils::entangleSpinboxSlider(targetSlider, target, -360.0, 1.0, 360.0, 10);
    targetSlider->setMinimum(-1800);
    targetSlider->setMaximum(1800);
    // One decimal matches the slider's tenths, so box and slider can show the same angles.
    target->setDecimals(1);
    ui->labelSearchAngleTarget->setToolTip(targetSlider->toolTip());
    connect(target, QOverload<double>::of(&QDoubleSpinBox::valueChanged), target, [this](double v) {
        sendToTool("changing the search angle",
                   [v](MatchingBase& tool) { tool.setTeachSearchAngleTarget(v / 180.0 * kPi); });
    });
    connect(target, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &MatchingEditorBase::evaluateTeachStateAfterChange);

    QDoubleSpinBox* tolerance = ui->spinboxSearchAngleTolerance;
    // The tolerance runs from 0 to 180 degrees and has no sign, so it needs no wrapping; its
    // slider counts tenths of a degree as well.
    QtUtils::entangleSpinboxSlider(ui->sliderSearchAngleTolerance, tolerance, 0.0, 1.0, 180.0, 10);
    tolerance->setDecimals(1);
    ui->labelSearchAngleTolerance->setToolTip(ui->sliderSearchAngleTolerance->toolTip());
    connect(tolerance, QOverload<double>::of(&QDoubleSpinBox::valueChanged), tolerance, [this](double v) {
        sendToTool("changing the search angle",
                   [v](MatchingBase& tool) { tool.setTeachSearchAngleTolerance(v / 180.0 * kPi); });
    });
    connect(tolerance, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &MatchingEditorBase::evaluateTeachStateAfterChange);
}

// The number of matches, the score and the timeout concern the use of a taught model. Unlike the
// teach settings, their handlers neither fetch the edges nor evaluate the teach state, so changing
// them does not ask for a new teaching.
void MatchingEditorBase::setupMaxNumMatchesWidgets()
{
    QtUtils::entangleSpinboxSlider(ui->sliderMaxNumMatches, ui->spinboxMaxNumMatches,
                                   MatchingSettings::sm_minMaxNumMatches, 1, MatchingSettings::sm_maxMaxNumMatches, 1);
    ui->labelMaxNumMatches->setToolTip(ui->spinboxMaxNumMatches->toolTip());
    connect(ui->spinboxMaxNumMatches, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int count) {
        sendToTool("changing the number of matches", [count](MatchingBase& tool) { tool.setMaxNumMatches(count); });
    });
    const auto onUnlimitedToggled = [this](bool checked) {
        ui->sliderMaxNumMatches->setEnabled(!checked);
        ui->spinboxMaxNumMatches->setEnabled(!checked);
        sendToTool("changing the number of matches", [this, checked](MatchingBase& tool) {
            // The number comes into force when "unlimited" is switched off. A held number outside
            // the box's range is then replaced by the one shown, so the tool does not run with a
            // limit the user cannot see.
            if (!checked)
                RefreshGuard::putInForce(ui->spinboxMaxNumMatches, tool.maxNumMatches(),
                                         [&tool](int count) { tool.setMaxNumMatches(count); });
            tool.setMaxNumMatchesIsUnlimited(checked);
        });
    };
    connect(ui->checkBoxMaxNumMatchesIsUnlimited, &QCheckBox::toggled, this, onUnlimitedToggled);
    // Once for the form's state.
    onUnlimitedToggled(ui->checkBoxMaxNumMatchesIsUnlimited->isChecked());
}

void MatchingEditorBase::setupScoreWidgets()
{
    // With 20 slider steps to one unit a score of 0.85 lies at position 17 and one slider step is
    // 0.05. The page step of 2 below is therefore 0.1, the same as the step of the box.
    QtUtils::entangleSpinboxSlider(ui->sliderScore, ui->spinboxScore, MatchingSettings::sm_minMinScore, 0.1,
                                   MatchingSettings::sm_maxMinScore, 20);
    ui->sliderScore->setPageStep(2);
    ui->labelScore->setToolTip(ui->spinboxScore->toolTip());
    connect(ui->spinboxScore, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double score) {
        sendToTool("changing the score", [score](MatchingBase& tool) { tool.setMinScore(score); });
    });
}

void MatchingEditorBase::setupTimeoutWidgets()
{
    // The slider counts hundredths of a second, so the box's step of 0.02 moves it by 2.
    QtUtils::entangleSpinboxSlider(ui->sliderTimeout, ui->spinboxTimeout, MatchingSettings::sm_minTimeoutSeconds, 0.02,
                                   MatchingSettings::sm_maxTimeoutSeconds, 100);
    ui->labelTimeout->setToolTip(ui->spinboxTimeout->toolTip());
    connect(ui->spinboxTimeout, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double seconds) {
        sendToTool("changing the timeout", [seconds](MatchingBase& tool) { tool.setTimeoutSeconds(seconds); });
    });
    const auto onNoTimeoutToggled = [this](bool checked) {
        ui->sliderTimeout->setEnabled(!checked);
        ui->spinboxTimeout->setEnabled(!checked);
        sendToTool("changing the timeout", [this, checked](MatchingBase& tool) {
            // The same rule as for the contrast and the number of matches: the held timeout starts
            // to count now, so one the box cannot show gives way to the one it shows. A timeout
            // that is merely rounded in the box stays exact in the tool.
            if (!checked)
                RefreshGuard::putInForce(ui->spinboxTimeout, tool.timeoutSeconds(),
                                         [&tool](double seconds) { tool.setTimeoutSeconds(seconds); });
            tool.setTimeoutIsEnabled(!checked);
        });
    };
    connect(ui->checkBoxNoTimeout, &QCheckBox::toggled, this, onNoTimeoutToggled);
    // Once for the form's state.
    onNoTimeoutToggled(ui->checkBoxNoTimeout->isChecked());
}

// Enables the teach settings when there is an image to teach on. The contrast needs the automatic
// mode to be off as well, while its check box needs the image alone, so the user can always leave
// that mode.
void MatchingEditorBase::updateTeachWidgetsEnabled()
{
    const bool hasImage = ui->imageOverlayEditor->hasImage();
    const bool manualContrast = hasImage && !ui->checkBoxContrastAuto->isChecked();
    ui->spinboxContrast->setEnabled(manualContrast);
    ui->sliderContrast->setEnabled(manualContrast);
    setEnabledAll({ui->labelContrast, ui->checkBoxContrastAuto, ui->widgetEdgeVisualization, ui->cbScalingMethod,
                   ui->cbPolarity, ui->labelSearchAngleTarget, ui->spinboxSearchAngleTarget,
                   ui->sliderSearchAngleTarget, ui->labelSearchAngleTolerance, ui->spinboxSearchAngleTolerance,
                   ui->sliderSearchAngleTolerance},
                  hasImage);
    // The scaling bounds are not in the list above because they depend on the chosen method and
    // not on the image.
    updateScalingSliders();
}

// A widget belongs to a group by carrying the named dynamic property in the form; what counts is
// that the property exists, not its value. Setting "groupName" to an invalid QVariant removes it
// from the widget.
void MatchingEditorBase::hideSettingsGroup(const char* propertyName)
{
    QtUtils::hideWidgetsByPropertyName(ui->widgetSplit1, propertyName);
    QtUtils::hideWidgetsByPropertyName(ui->widgetSplit2, propertyName);
    // A group the tool does not offer belongs to no expand button, which would show it again.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property(propertyName).isValid())
            w->setProperty("groupName", QVariant());
}

void MatchingEditorBase::hideContrastSettings()
{
    hideSettingsGroup("isContrastSetting");
}

void MatchingEditorBase::hideScalingSettings()
{
    hideSettingsGroup("isScalingSetting");
}

void MatchingEditorBase::hidePolaritySettings()
{
    hideSettingsGroup("isPolaritySetting");
}

// ---------------------------------------------------------------------------------------------
// One or two columns

bool MatchingEditorBase::twoColumnsAllowed() const
{
    // A second column is worth its width just when the three optional groups are all offered; if
    // one is missing, the panel stays below the image settings at every size.
    return m_policy.showScalingSettings && m_policy.showPolaritySettings && m_policy.showSearchAngleSettings;
}

QSize MatchingEditorBase::sizeHint() const
{
    QSize hint = EditorWidgetBase::sizeHint();
    if (!twoColumnsAllowed())
        return hint;
    // The splitter shares its width in halves, and the settings pane is the wider one: the layout's own
    // hint, the sum of both panes, would leave it a horizontal scroll bar.
    const int content =
        std::max(ui->widgetSplit1->minimumSizeHint().width(), ui->widgetSplit2->minimumSizeHint().width());
    const QMargins inner = ui->verticalLayoutScrollAreaWidgetContents2->contentsMargins();
    // The width one pane needs to show its settings in full. With 380 for the content, margins of
    // 9 on both sides, a scroll bar of 17 and a frame of 1 this is 380 + 18 + 17 + 2 = 417.
    const int pane = content + inner.left() + inner.right() + ui->scrollArea2->verticalScrollBar()->sizeHint().width()
        + 2 * ui->scrollArea2->frameWidth();
    const QMargins outer = ui->mainLayout->contentsMargins();
    // Both halves are as wide as the wider pane needs. Continuing with 417, a handle of 5 and
    // outer margins of 9 each, the width is 834 + 5 + 18 = 857; a larger hint of the layout itself
    // is kept.
    hint.setWidth(std::max(hint.width(), 2 * pane + ui->splitter->handleWidth() + outer.left() + outer.right()));
    return hint;
}

void MatchingEditorBase::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    // Two columns need a window that is wider than high and wider than 800: 1000 x 700 gets them,
    // 1000 x 1100 does not, and neither does a width of exactly 800.
    applyColumnMode(twoColumnsAllowed() && w > std::max(h, 800), w);
}

// Moves the panel widgetSplit2 between the second pane and the space below the first one. Taking a
// widget out of its parent costs it the focus, so the state of an edit in progress is saved before
// the move and put back after it.
void MatchingEditorBase::applyColumnMode(bool twoColumns, int width)
{
    // Only a change of mode moves the panel: a resize within a mode keeps the user's splitter position.
    if (m_columnMode == int(twoColumns))
        return;
    m_columnMode = int(twoColumns);

    // Moving the panel takes the focus from its widgets; a spin box being edited gets it back with
    // its text, without the editing having finished on the way.
    QWidget* focus = QApplication::focusWidget();
    // A focus outside the panel is not affected by the move, so there is nothing to save or
    // restore.
    if (focus && !ui->widgetSplit2->isAncestorOf(focus))
        focus = nullptr;
    QAbstractSpinBox* spinBox = nullptr;
    QLineEdit* edit = nullptr;
    QString text;
    int cursor = 0;
    if (focus)
    {
        // The focus can be on the spin box itself or on the line edit inside it, whose parent is
        // the spin box; both are looked at.
        spinBox = qobject_cast<QAbstractSpinBox*>(focus);
        if (!spinBox)
            spinBox = qobject_cast<QAbstractSpinBox*>(focus->parentWidget());
        if (spinBox)
            edit = spinBox->findChild<QLineEdit*>();
        if (edit)
        {
            // The text is saved and not the value, because a half-typed number may not be a value
            // yet.
            text = edit->text();
            cursor = edit->cursorPosition();
        }
    }
    {
        // Losing the focus makes a spin box finish its editing, which would send a half-typed
        // number through the handlers. The blocker lasts until the end of this block and does
        // nothing when spinBox is null.
        const QSignalBlocker blocker(spinBox);
        if (twoColumns)
        {
            // Above the pane's trailing spacer, so the settings stay at the top.
            ui->verticalLayoutScrollAreaWidgetContents2->insertWidget(0, ui->widgetSplit2);
            ui->scrollArea2->show();
            ui->splitter->setSizes({width / 2, width / 2});
        }
        else
        {
            ui->verticalLayoutScrollAreaWidgetContents1->addWidget(ui->widgetSplit2);
            ui->scrollArea2->hide();
        }
        // Qt hides a widget whose parent changes, so the panel is shown again here, before the
        // focus goes back to one of its children.
        ui->widgetSplit2->show();
    }
    if (focus)
    {
        QWidget* target = spinBox ? static_cast<QWidget*>(spinBox) : focus;
        target->setFocus(Qt::OtherFocusReason);
        if (edit)
        {
            // A spin box that lost the focus may have rewritten its text, so the typed one is put
            // back if it differs. setText() moves the cursor to the end, which is why the cursor
            // is restored after it.
            if (edit->text() != text)
                edit->setText(text);
            edit->setCursorPosition(cursor);
        }
    }
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
