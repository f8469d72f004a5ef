/*
 * Connects an image view to its tool bars, scroll bars and placeholder page, and keeps the actions
 * in step with the image and the selection. The view holds the image, selection and markers, so
 * most getters and setters forward to it, while the editor keeps the enable flags and the pen
 * history. Changes in the view come back as signals, which are passed on and also trigger
 * updateActionEnableState(). The constructor's order matters: setupUi() creates the view that the
 * later steps connect to, and the tool bars must exist before the first enable update.
 */
#include "imageoverlayeditor.h"

#include "iimageeditoroverlay.h"
#include "imageoverlaywidget.h"
#include "ui_imageoverlayeditor.h"

#include <vantixlumettroveeditor_base/qtutils.h>

#include <QAction>
#include <QActionGroup>
#include <QDebug>
#include <QIcon>
#include <QKeySequence>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVariant>

#include <cmath>

// Q_INIT_RESOURCE declares an external function and therefore has to be used outside any
// namespace, which is why this helper is not in the anonymous one below. The explicit call matters
// when the resources come from a static library, where the linker may drop their automatic
// registration.
static void initImageEditorResources()
{
    Q_INIT_RESOURCE(imageeditor);
}

namespace {

QIcon editorIcon(const char* file)
{
    return QIcon(QStringLiteral(":/imageeditor/resource/icons/") + QLatin1String(file));
}

// The tool bar creates the action with itself as parent, so the action lives as long as the tool
// bar and callers must not delete it.
QAction* addIconAction(QToolBar* toolbar, const QString& text, const char* iconFile)
{
    QAction* action = toolbar->addAction(editorIcon(iconFile), text);
    action->setToolTip(text);
    return action;
}

// Cuts off the fraction instead of rounding, so 99.6 gives 99 and still counts as not fully
// visible, where rounding would give 100.
int truncatedPercent(double percent)
{
    // The negated comparison also catches NaN, which would pass a test for percent <= 0.0 and then
    // reach the cast.
    if (!(percent > 0.0))
        return 0;
    // The cap keeps infinity and huge values out of the int conversion, which is undefined for
    // values that do not fit.
    return percent > 1e6 ? 1000000 : int(percent);
}

} // namespace

ImageOverlayEditor::ImageOverlayEditor(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ImageOverlayEditor)
{
    ui->setupUi(this);
    // Dynamic property that style sheets can select on.
    setProperty("class", QStringLiteral("scrollModern"));
    initImageEditorResources();
    connectImageOverlayWidget();
    setupToolbars();
    setupScrollBars();
    connect(ui->imageOverlayWidget, &ImageOverlayWidget::imageChanged, this, [this]() {
        ui->swPlaceholder->setCurrentWidget(ui->imageOverlayWidget->hasImage() ? ui->pageImageOverlayWidget
                                                                               : ui->pagePlaceholder);
    });
    // No imageChanged has arrived yet, so the first page is chosen by hand.
    ui->swPlaceholder->setCurrentWidget(ui->pagePlaceholder);
    // New actions start enabled while most of the flags start as false; this first pass brings
    // both to the state for no image.
    updateActionEnableState();
}

ImageOverlayEditor::~ImageOverlayEditor()
{
    // Frees the form's struct of pointers; the widgets it points to are children of this editor
    // and are deleted by QWidget's destructor.
    delete ui;
}

void ImageOverlayEditor::connectImageOverlayWidget()
{
    ImageOverlayWidget* view = ui->imageOverlayWidget;
    view->setEnableSelection(true);
    view->setEnableModifySelection(true);
    // Qt calls receivers in the order they were connected, so listeners of the editor's own
    // imageChanged and selectionChanged run before updateActionEnableState(). An enable state that
    // a listener sets from such a handler can therefore be overwritten straight afterwards.
    connect(view, &ImageOverlayWidget::imageChanged, this, &ImageOverlayEditor::imageChanged);
    connect(view, &ImageOverlayWidget::selectionChanged, this, &ImageOverlayEditor::selectionChanged);
    connect(view, &ImageOverlayWidget::markerPositionChanged, this, &ImageOverlayEditor::markerPositionChanged);
    connect(view, &ImageOverlayWidget::overlayImageChanged, this, &ImageOverlayEditor::overlayImageChanged);
    connect(view, &ImageOverlayWidget::imageChanged, this, &ImageOverlayEditor::updateActionEnableState);
    connect(view, &ImageOverlayWidget::selectionChanged, this, &ImageOverlayEditor::updateActionEnableState);
}

void ImageOverlayEditor::setupScrollBars()
{
    ImageOverlayWidget* view = ui->imageOverlayWidget;
    QScrollBar* horizontal = ui->horizontalScrollBar;
    QScrollBar* vertical = ui->verticalScrollBar;

    // Only the user's own moves of a bar drive the view; the view's reports set the bars with their
    // signals blocked, so that no report comes back as a move.
    connect(horizontal, &QScrollBar::valueChanged, view, [view, horizontal](int value) {
        // The horizontal direction is mirrored: on a bar from 0 to 100, value 25 becomes the
        // relative position 0.75, while the vertical bar turns 25 into 0.25. A bar with an empty
        // range is ignored, as it would divide by zero.
        const int range = horizontal->maximum() - horizontal->minimum();
        if (range > 0)
            view->setPositionRelativeX(1.0 - double(value - horizontal->minimum()) / range);
    });
    connect(vertical, &QScrollBar::valueChanged, view, [view, vertical](int value) {
        const int range = vertical->maximum() - vertical->minimum();
        if (range > 0)
            view->setPositionRelativeY(double(value - vertical->minimum()) / range);
    });
    // Inverse of the mapping above. On a bar from 0 to 100 a fraction of 0.256 gives 25.6 and is
    // set as 26; because signals are blocked, the view keeps its exact position and is not pulled
    // to 0.26.
    const auto setBar = [](QScrollBar* bar, double fraction) {
        // qBound() does not turn NaN into a usable number, so such a report leaves the bar where
        // it is.
        if (!std::isfinite(fraction))
            return;
        const int range = bar->maximum() - bar->minimum();
        const double value = bar->minimum() + range * qBound(0.0, fraction, 1.0);
        const QSignalBlocker blocker(bar);
        bar->setValue(qRound(value));
    };
    connect(view, &ImageOverlayWidget::positionRelativeXChanged, horizontal,
            [horizontal, setBar](double x) { setBar(horizontal, 1.0 - x); });
    connect(view, &ImageOverlayWidget::positionRelativeYChanged, vertical,
            [vertical, setBar](double y) { setBar(vertical, y); });
    connect(view, &ImageOverlayWidget::zoomFactorChanged, this, &ImageOverlayEditor::updateScrollBarsForZoom);
    // Outside fit mode a resize keeps the scale, so no zoom report comes, while the visible share
    // changes; every resize of a view with an image reports its position.
    connect(view, &ImageOverlayWidget::positionRelativeXChanged, this, &ImageOverlayEditor::updateScrollBarsForZoom);
    // A new image of the same size keeps the scale, so no zoom report comes either.
    connect(view, &ImageOverlayWidget::imageChanged, this, &ImageOverlayEditor::updateScrollBarsForZoom);
}

void ImageOverlayEditor::updateScrollBarsForZoom()
{
    // A bar shows only where part of the image lies outside the view; hiding one only widens the
    // view, so the choice settles at once.
    const ImageOverlayWidget* view = ui->imageOverlayWidget;
    updatePageSteps();
    const bool has = view->hasImage();
    // With 99.9 percent visible the truncated value is 99 and the bar shows; from 100 percent
    // upwards it is hidden.
    ui->horizontalScrollBar->setVisible(has && truncatedPercent(view->visiblePercentX()) <= 99);
    ui->verticalScrollBar->setVisible(has && truncatedPercent(view->visiblePercentY()) <= 99);
}

// The page step follows the visible share, so at 40 percent visible the step is 40, and Qt sizes
// the slider from it. The lower limit of 5 keeps the slider and a page click usable at strong
// zoom, where the share may fall to 1 or 2 percent.
void ImageOverlayEditor::updatePageSteps()
{
    ui->horizontalScrollBar->setPageStep(std::max(5, truncatedPercent(ui->imageOverlayWidget->visiblePercentX())));
    ui->verticalScrollBar->setPageStep(std::max(5, truncatedPercent(ui->imageOverlayWidget->visiblePercentY())));
}

// ---------------------------------------------------------------------------------------------
// Tool bars

QToolBar* ImageOverlayEditor::createSeparator()
{
    // Created without a parent; the layout it is added to gives it one. A widget can stand in one
    // place only, so each gap in the row needs its own separator.
    auto* toolbar = new QToolBar();
    QAction* action =
        toolbar->addAction(QIcon(QStringLiteral(":/style/icons/separator-vertical_medium-grey.svg")), QString());
    action->setProperty("class", QStringLiteral("separator"));
    toolbar->setProperty("class", QStringLiteral("separator"));
    // The tool bar makes a tool button for the action but does not return it. The button is among
    // the action's associated widgets, so this loop gets the style class onto it too.
    const QList<QWidget*> widgets = action->associatedWidgets();
    for (QWidget* widget : widgets)
        widget->setProperty("class", QStringLiteral("separator"));
    // Disabled so that the line cannot be clicked like a button.
    action->setEnabled(false);
    return toolbar;
}

QAction* ImageOverlayEditor::addSingleShotAction(QToolBar* toolbar)
{
    return addIconAction(toolbar, tr("Single Shot", "tooltip for tool button"), "camera_24.svg");
}

QAction* ImageOverlayEditor::addSelectImageAction(QToolBar* toolbar)
{
    return addIconAction(toolbar, tr("Select Image", "tooltip for tool button"), "open-folder_16.svg");
}

QAction* ImageOverlayEditor::addZoomInAction(QToolBar* toolbar)
{
    QAction* action = addIconAction(toolbar, tr("Zoom In", "tooltip for tool button"), "zoom_plus_24.svg");
    // A standard key installs all the sequences the platform defines for zooming in, whereas
    // setShortcut() below installs a single one.
    action->setShortcuts(QKeySequence::ZoomIn);
    return action;
}

QAction* ImageOverlayEditor::addZoomOutAction(QToolBar* toolbar)
{
    QAction* action = addIconAction(toolbar, tr("Zoom Out", "tooltip for tool button"), "zoom_minus_24.svg");
    action->setShortcuts(QKeySequence::ZoomOut);
    return action;
}

QAction* ImageOverlayEditor::addZoom100Action(QToolBar* toolbar)
{
    QAction* action = addIconAction(toolbar, tr("Zoom 100%", "tooltip for tool button"), "Zoom_100_blue_24.svg");
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+1")));
    return action;
}

QAction* ImageOverlayEditor::addZoomFitAction(QToolBar* toolbar)
{
    QAction* action = addIconAction(toolbar, tr("Zoom to Fit", "tooltip for tool button"), "Zoom_toFit_24_1.svg");
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+*")));
    return action;
}

QToolBar* ImageOverlayEditor::createGrabToolbar()
{
    auto* toolbar = new QToolBar();
    m_actionSingleShot = addSingleShotAction(toolbar);
    m_actionSelectImage = addSelectImageAction(toolbar);
    QtUtils::setIsLastOnAction(m_actionSelectImage);
    // The editor grabs nothing itself; both actions just emit a signal for the embedding code to
    // act on.
    connect(m_actionSingleShot, &QAction::triggered, this, &ImageOverlayEditor::grabLiveTriggered);
    connect(m_actionSelectImage, &QAction::triggered, this, &ImageOverlayEditor::grabFromFileTriggered);
    return toolbar;
}

QToolBar* ImageOverlayEditor::createZoomToolbar()
{
    ImageOverlayWidget* view = ui->imageOverlayWidget;
    auto* toolbar = new QToolBar();
    connect(addZoomInAction(toolbar), &QAction::triggered, view, &ImageOverlayWidget::zoomIn);
    connect(addZoomOutAction(toolbar), &QAction::triggered, view, &ImageOverlayWidget::zoomOut);
    connect(addZoom100Action(toolbar), &QAction::triggered, view, &ImageOverlayWidget::zoom100);
    QAction* fit = addZoomFitAction(toolbar);
    connect(fit, &QAction::triggered, view, &ImageOverlayWidget::zoomFit);
    QtUtils::setIsLastOnAction(fit);
    // These four signals run in the opposite direction to the others: emitting one on the editor
    // is a command to the view, with the same effect as the tool button.
    connect(this, &ImageOverlayEditor::zoomIn, view, &ImageOverlayWidget::zoomIn);
    connect(this, &ImageOverlayEditor::zoomOut, view, &ImageOverlayWidget::zoomOut);
    connect(this, &ImageOverlayEditor::zoom100, view, &ImageOverlayWidget::zoom100);
    connect(this, &ImageOverlayEditor::zoomFit, view, &ImageOverlayWidget::zoomFit);
    return toolbar;
}

QToolBar* ImageOverlayEditor::createPenToolbar()
{
    ImageOverlayWidget* view = ui->imageOverlayWidget;
    auto* toolbar = new QToolBar();
    m_penActionGroup = new QActionGroup(this);
    // In an exclusive group, clicking the checked pen leaves it checked but still emits triggered.
    // onPenTriggered() relies on that to switch a pen off with a second click.
    m_penActionGroup->setExclusive(true);
    struct Pen
    {
        QString text;
        const char* icon;
        int radius;
    };
    const Pen pens[] = {{tr("Small Pen", "tooltip for tool button"), "Pen_S_Blue_24.svg", 1},
                        {tr("Medium Pen", "tooltip for tool button"), "Pen_M_Blue_24.svg", 5},
                        {tr("Large Pen", "tooltip for tool button"), "Pen_L_Blue_24.svg", 15}};
    for (const Pen& pen : pens)
    {
        QAction* action = addIconAction(toolbar, pen.text, pen.icon);
        action->setCheckable(true);
        action->setData(pen.radius);
        m_penActionGroup->addAction(action);
        // Uses toggled, not triggered, so that the radius also follows setChecked() calls from
        // uncheckPens() and onEraseTriggered(). When the user changes from the medium to the large
        // pen, the group unchecks the old one first, so the radius goes 5, 0, 15 and ends on the
        // new pen.
        connect(action, &QAction::toggled, view, [this, view, action](bool checked) {
            if (checked)
            {
                view->setBrushRadius(action->data().toInt());
                // The reference point tool bar is created after this one, so the pointer is still
                // null while the pens are being built.
                if (m_actionSetRef)
                    m_actionSetRef->setChecked(false);
            }
            else
            {
                view->setBrushRadius(0);
            }
        });
    }
    // The group emits triggered for user clicks and not for setChecked(), so the pen history
    // records the user's choices.
    connect(m_penActionGroup, &QActionGroup::triggered, this, &ImageOverlayEditor::onPenTriggered);

    m_actionErase = addIconAction(toolbar, tr("Erase", "tooltip for tool button"), "Eraser_Blue_24.svg");
    // Kept out of the pen group on purpose of state: eraser and pen can be checked together, since
    // erasing uses the radius of the checked pen.
    m_actionErase->setCheckable(true);
    connect(m_actionErase, &QAction::toggled, view, &ImageOverlayWidget::setEraseMode);
    connect(m_actionErase, &QAction::triggered, this, &ImageOverlayEditor::onEraseTriggered);

    m_actionDelete = addIconAction(toolbar, tr("Delete", "tooltip for tool button"), "Trash_Blue_24.svg");
    connect(m_actionDelete, &QAction::triggered, view, &ImageOverlayWidget::clearSelection);
    QtUtils::setIsLastOnAction(m_actionDelete);
    return toolbar;
}

QToolBar* ImageOverlayEditor::createReferencePointToolbar()
{
    auto* toolbar = new QToolBar();
    m_actionSetRef = addIconAction(toolbar, tr("View and modify reference point", "tooltip for tool button"),
                                   "referencepoint_blue_24.svg");
    m_actionSetRef->setCheckable(true);
    // Connected to toggled so that setCheckedReferencePointMode() and the pens, which change the
    // action from code, run the same handling as a click.
    connect(m_actionSetRef, &QAction::toggled, this, &ImageOverlayEditor::onReferencePointToggled);

    m_actionSetRefPointManualMode = addIconAction(
        toolbar, tr("Set reference point manually", "tooltip for tool button"), "referencepointdrag_blue_24.svg");
    m_actionSetRefPointManualMode->setCheckable(true);
    // Starts disabled because reference point mode starts unchecked; onReferencePointToggled()
    // keeps the two in step.
    m_actionSetRefPointManualMode->setEnabled(false);
    connect(m_actionSetRefPointManualMode, &QAction::toggled, this,
            &ImageOverlayEditor::referencePointManualModeTriggered);
    QtUtils::setIsLastOnAction(m_actionSetRefPointManualMode);
    return toolbar;
}

QToolBar* ImageOverlayEditor::createTrainToolbar()
{
    auto* toolbar = new QToolBar();
    QAction* teach = addIconAction(toolbar, tr("Teach", "tooltip for tool button"), "train_blue_24.svg");
    connect(teach, &QAction::triggered, this, &ImageOverlayEditor::trainTriggered);
    QtUtils::setIsLastOnAction(teach);
    return toolbar;
}

void ImageOverlayEditor::setupToolbars()
{
    // The pointers are filled in this order, and code that runs on m_actionSetRef before its tool
    // bar exists has to check for null.
    m_toolbarGrab = createGrabToolbar();
    m_toolbarZoom = createZoomToolbar();
    m_toolbarPens = createPenToolbar();
    m_toolbarReferencePoint = createReferencePointToolbar();
    m_toolbarTrain = createTrainToolbar();

    QHBoxLayout* row = ui->toolbarLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Adding a tool bar to the layout hands it to the layout's parent widget, which then owns it.
    row->addWidget(m_toolbarGrab);
    row->addWidget(createSeparator());
    row->addWidget(m_toolbarZoom);
    row->addWidget(createSeparator());
    row->addWidget(m_toolbarPens);
    row->addWidget(m_toolbarReferencePoint);
    row->addWidget(createSeparator());
    row->addWidget(m_toolbarTrain);
    // Takes up the remaining width, so the tool bars stay together at the start of the row.
    row->addStretch();
}

// A checked pen reports toggled(false), which sets the brush radius to 0; pens already unchecked
// report nothing. The pen history is left alone, so callers that end pen use have to reset
// m_lastCheckedPen themselves.
void ImageOverlayEditor::uncheckPens()
{
    const QList<QAction*> pens = m_penActionGroup->actions();
    for (QAction* pen : pens)
        pen->setChecked(false);
}

// Turns the exclusive group into one that can be switched off. First click on the medium pen: it
// differs from m_lastCheckedPen, is recorded and draws with radius 5. Second click: it is the same
// pen, so it is unchecked, the radius becomes 0 and the record is cleared. A third click starts
// over.
void ImageOverlayEditor::onPenTriggered(QAction* pen)
{
    if (pen == m_lastCheckedPen)
    {
        pen->setChecked(false);
        m_lastCheckedPen = nullptr;
    }
    else
    {
        // toggled comes before triggered, so a new pen has already ended reference point mode, and
        // the reset of m_lastCheckedPen which that causes is over before this assignment.
        m_lastCheckedPen = pen;
        if (m_actionSetRef)
            m_actionSetRef->setChecked(false);
    }
    // Kept even when the pen has just been switched off, so that the eraser can bring back the
    // last size used.
    m_lastTriggeredPen = pen;
}

void ImageOverlayEditor::onEraseTriggered()
{
    // Switching the eraser off leaves the checked pen alone, so the user goes on drawing with the
    // same size.
    if (!m_actionErase->isChecked())
        return;
    // Unchecking first makes the later setChecked(true) a real change even for the same pen, so
    // toggled fires and the radius is set again.
    uncheckPens();
    if (m_actionSetRef)
        m_actionSetRef->setChecked(false);
    // Falls back to the first pen, radius 1, when none has been clicked yet; value(0) gives null
    // instead of failing on an empty list.
    QAction* pen = m_lastTriggeredPen ? m_lastTriggeredPen : m_penActionGroup->actions().value(0);
    if (pen)
    {
        pen->setChecked(true);
        // Recorded by hand because setChecked() emits no triggered, and done last because leaving
        // reference point mode clears the record. Without it, the next click on this pen would not
        // switch it off.
        m_lastCheckedPen = pen;
    }
}

void ImageOverlayEditor::onReferencePointToggled(bool checked)
{
    // Emitted before the pens and the eraser are released, so a listener can still find them
    // checked.
    emit referencePointModeTriggered(checked);
    // Tools are released on entry only. On the way out, a newly checked pen may be what ended the
    // mode, and unchecking it here would undo the user's click.
    if (checked)
    {
        uncheckPens();
        m_actionErase->setChecked(false);
    }
    if (m_actionDelete)
        applyTrashActions();
    m_actionSetRefPointManualMode->setEnabled(checked);
    // Cleared in both directions, so the next click on any pen counts as a first click and
    // switches it on.
    m_lastCheckedPen = nullptr;
}

void ImageOverlayEditor::updateActionEnableState()
{
    ImageOverlayWidget* view = ui->imageOverlayWidget;
    const bool has = view->hasImage();
    // The view keeps the number of selected pixels, so this needs no scan of the mask.
    const bool sel = has && view->hasSelectedPixels();

    setEnableZoomActions(has);
    // Calls applyPenActions() and not the public setter, which would overwrite the embedding
    // editor's choice. Without an image the pens go off while the choice stays true, so the next
    // image brings them back.
    applyPenActions(has && m_penActionsChosen);
    setEnableEraserActions(sel);
    // Replaces an earlier request made through setEnableTrashActions(), so such a request lasts
    // until the next image or selection change.
    m_trashActionsWanted = sel;
    applyTrashActions();
    setEnableReferencePointActions(sel);
    // The rule can switch teaching off but does not switch it on; that is left to a call of
    // setEnableTrainActions(true).
    if (!sel)
        setEnableTrainActions(false);
}

// ---------------------------------------------------------------------------------------------
// Slots and getters

ImageOverlayWidget* ImageOverlayEditor::imageOverlayWidget() const
{
    return ui->imageOverlayWidget;
}

QWidget* ImageOverlayEditor::toolbarWidget() const
{
    return ui->widgetToolbar;
}

QImage ImageOverlayEditor::image() const
{
    return ui->imageOverlayWidget->image();
}

VantixImagePtr ImageOverlayEditor::vantixImage() const
{
    return ui->imageOverlayWidget->vantixImage();
}

bool ImageOverlayEditor::hasImage() const
{
    return !ui->imageOverlayWidget->image().isNull();
}

QImage ImageOverlayEditor::selection() const
{
    return ui->imageOverlayWidget->selection();
}

QRegion ImageOverlayEditor::selectionRegion() const
{
    return ui->imageOverlayWidget->selectionRegion();
}

bool ImageOverlayEditor::hasSelectedPixels() const
{
    return ui->imageOverlayWidget->hasSelectedPixels();
}

QRect ImageOverlayEditor::selectionBounds() const
{
    return ui->imageOverlayWidget->selectionBounds();
}

QImage ImageOverlayEditor::unselectedMask() const
{
    return ui->imageOverlayWidget->unselectedMask();
}

QList<std::shared_ptr<IImageEditorOverlay>> ImageOverlayEditor::markers() const
{
    return ui->imageOverlayWidget->markers();
}

QImage ImageOverlayEditor::overlayImage() const
{
    return ui->imageOverlayWidget->overlayImage();
}

QString ImageOverlayEditor::placeholder() const
{
    return ui->labelPlaceholderText->text();
}

bool ImageOverlayEditor::enableSelection() const
{
    return ui->imageOverlayWidget->enableSelection();
}

bool ImageOverlayEditor::enableModifySelection() const
{
    return ui->imageOverlayWidget->enableModifySelection();
}

bool ImageOverlayEditor::isCheckedReferencePointMode() const
{
    if (!m_actionSetRef)
    {
        qWarning() << "m_actionSetRef is null";
        return true;
    }
    return m_actionSetRef->isChecked();
}

bool ImageOverlayEditor::isCheckedReferencePointManualMode() const
{
    if (!m_actionSetRefPointManualMode)
    {
        qWarning() << "m_actionSetRefPointManualMode is null";
        return true;
    }
    return m_actionSetRefPointManualMode->isChecked();
}

void ImageOverlayEditor::setImage(QImage image, VantixImagePtr ptrVantixImage)
{
    // Page, actions and scroll bars are not touched here; they follow the view's imageChanged
    // signal.
    ui->imageOverlayWidget->setImage(image, ptrVantixImage);
}

void ImageOverlayEditor::setVantixImage(VantixImagePtr ptrVantixImage)
{
    ui->imageOverlayWidget->setVantixImage(ptrVantixImage);
}

void ImageOverlayEditor::clearImage()
{
    ui->imageOverlayWidget->clearImage();
}

void ImageOverlayEditor::setSelection(QImage selection)
{
    ui->imageOverlayWidget->setSelection(selection);
}

void ImageOverlayEditor::setSelection(QRegion selectionRegion)
{
    ui->imageOverlayWidget->setSelection(selectionRegion);
}

void ImageOverlayEditor::setInternalTestMode(bool internalTestMode)
{
    ui->imageOverlayWidget->setInternalTestMode(internalTestMode);
    // StrongFocus lets the editor take keyboard focus by click and by Tab; outside test mode it
    // takes none. The signal below is emitted on each call, even when the mode stays the same.
    setFocusPolicy(ui->imageOverlayWidget->internalTestMode() ? Qt::StrongFocus : Qt::NoFocus);
    m_internalTestMode = internalTestMode;
    emit internalTestModeChanged(internalTestMode);
}

void ImageOverlayEditor::setPlaceholder(QString placeholder)
{
    ui->labelPlaceholderText->setText(placeholder);
}

void ImageOverlayEditor::setToolbarVisible(bool toolbarVisible)
{
    // Compares with the editor's own flag because isVisible() is also false while the window has
    // not been shown.
    if (m_isToolbarVisible == toolbarVisible)
        return;
    m_isToolbarVisible = toolbarVisible;
    ui->toolbarLayout->setEnabled(toolbarVisible);
    ui->widgetToolbar->setVisible(toolbarVisible);
    emit toolbarVisibleChanged(toolbarVisible);
}

void ImageOverlayEditor::setEnableSelection(bool enableSelection)
{
    // The view holds the value, so it is what the new one is compared with; the editor has no
    // copy.
    if (ui->imageOverlayWidget->enableSelection() == enableSelection)
        return;
    ui->imageOverlayWidget->setEnableSelection(enableSelection);
    emit enableSelectionChanged(enableSelection);
}

void ImageOverlayEditor::setEnableModifySelection(bool enableModifySelection)
{
    if (ui->imageOverlayWidget->enableModifySelection() == enableModifySelection)
        return;
    ui->imageOverlayWidget->setEnableModifySelection(enableModifySelection);
    emit enableModifySelectionChanged(enableModifySelection);
}

void ImageOverlayEditor::setOverlayImage(QImage overlayImage)
{
    ui->imageOverlayWidget->setOverlayImage(overlayImage);
}

void ImageOverlayEditor::setEnableGrabActions(bool enableGrabActions)
{
    // With grabbing off and live grabbing on, "Single Shot" is disabled, but its own flag stays
    // true, so switching grabbing on again restores it.
    m_toolbarGrab->setEnabled(enableGrabActions);
    // "Single Shot" follows both switches: it stays off while the grab actions are off.
    m_actionSingleShot->setEnabled(enableGrabActions && m_isEnabledGrabLiveAction);
    if (m_isEnabledGrabActions == enableGrabActions)
        return;
    m_isEnabledGrabActions = enableGrabActions;
    emit enableGrabActionsChanged(enableGrabActions);
}

void ImageOverlayEditor::setEnableGrabLiveAction(bool enableGrabLiveAction)
{
    m_actionSingleShot->setEnabled(enableGrabLiveAction && m_isEnabledGrabActions);
    if (m_isEnabledGrabLiveAction == enableGrabLiveAction)
        return;
    // Records the request even while the grab actions are off, so the flag and the signal can say
    // true although the action is still disabled.
    m_isEnabledGrabLiveAction = enableGrabLiveAction;
    emit enableGrabLiveActionChanged(enableGrabLiveAction);
}

void ImageOverlayEditor::setEnableZoomActions(bool enableZoomActions)
{
    // Applied before the comparison, because the flag starts as false while a new tool bar starts
    // enabled. With the early return first, the constructor's call with false would leave the tool
    // bar enabled.
    m_toolbarZoom->setEnabled(enableZoomActions);
    if (m_isEnabledZoomActions == enableZoomActions)
        return;
    m_isEnabledZoomActions = enableZoomActions;
    emit enableZoomActionsChanged(enableZoomActions);
}

void ImageOverlayEditor::setEnablePenActions(bool enablePenActions)
{
    // The embedding editor's choice stands across images; the enable rule turns the pens on only where it allows.
    m_penActionsChosen = enablePenActions;
    applyPenActions(enablePenActions);
}

void ImageOverlayEditor::applyPenActions(bool enablePenActions)
{
    m_penActionGroup->setEnabled(enablePenActions);
    if (!enablePenActions)
    {
        // Disabling an action does not uncheck it, so without this the view would keep the brush
        // radius of a pen the user can no longer switch off.
        uncheckPens();
        m_lastCheckedPen = nullptr;
    }
    if (m_isEnabledPenActions == enablePenActions)
        return;
    m_isEnabledPenActions = enablePenActions;
    emit enablePenActionsChanged(enablePenActions);
}

void ImageOverlayEditor::setEnableEraserActions(bool enableEraserActions)
{
    m_actionErase->setEnabled(enableEraserActions);
    // When the last selected pixel is erased, the eraser is disabled while still checked;
    // unchecking it takes the view out of erase mode through toggled.
    if (!enableEraserActions)
        m_actionErase->setChecked(false);
    if (m_isEnabledEraserActions == enableEraserActions)
        return;
    m_isEnabledEraserActions = enableEraserActions;
    emit enableEraserActionsChanged(enableEraserActions);
}

void ImageOverlayEditor::setEnableTrashActions(bool enableTrashActions)
{
    m_trashActionsWanted = enableTrashActions;
    applyTrashActions();
}

// Works out the effective state from the request and the mode. With a request of true, entering
// reference point mode disables "Delete" and emits false; leaving it calls this again and restores
// true without a new request.
void ImageOverlayEditor::applyTrashActions()
{
    // Reference-point mode has no selection to delete.
    const bool enableTrashActions = m_trashActionsWanted && !(m_actionSetRef && m_actionSetRef->isChecked());
    m_actionDelete->setEnabled(enableTrashActions);
    if (m_isEnabledTrashActions == enableTrashActions)
        return;
    m_isEnabledTrashActions = enableTrashActions;
    emit enableTrashActionsChanged(enableTrashActions);
}

void ImageOverlayEditor::setEnableReferencePointActions(bool enableReferencePointActions)
{
    m_toolbarReferencePoint->setEnabled(enableReferencePointActions);
    if (m_isEnabledReferencePointActions == enableReferencePointActions)
        return;
    m_isEnabledReferencePointActions = enableReferencePointActions;
    emit enableReferencePointActionsChanged(enableReferencePointActions);
}

void ImageOverlayEditor::setEnableTrainActions(bool enableTrainActions)
{
    m_toolbarTrain->setEnabled(enableTrainActions);
    if (m_isEnabledTrainActions == enableTrainActions)
        return;
    m_isEnabledTrainActions = enableTrainActions;
    emit enableTrainActionsChanged(enableTrainActions);
}

void ImageOverlayEditor::setCheckedReferencePointMode(bool checked)
{
    if (!m_actionSetRef)
    {
        qWarning() << "m_actionSetRef is null";
        return;
    }
    // Takes the same path as a click through toggled; setting the state it already has does
    // nothing.
    m_actionSetRef->setChecked(checked);
}

void ImageOverlayEditor::setCheckedReferencePointManualMode(bool checked)
{
    if (!m_actionSetRefPointManualMode)
    {
        qWarning() << "m_actionSetRefPointManualMode is null";
        return;
    }
    m_actionSetRefPointManualMode->setChecked(checked);
}

void ImageOverlayEditor::setMarkers(QList<std::shared_ptr<IImageEditorOverlay>> markers)
{
    // The list copies shared pointers, not overlays, so a caller that keeps its pointer goes on
    // working with the same object.
    ui->imageOverlayWidget->setMarkers(markers);
}
