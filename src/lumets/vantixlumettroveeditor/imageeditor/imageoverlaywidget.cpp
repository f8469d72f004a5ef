/*
 * Shows an image in a widget, where the user can zoom, pan, scroll, brush a selection mask and
 * drag overlays placed on top. One transform, m_transform, maps image coordinates to widget
 * coordinates; it is read by painting, hit tests and brush strokes alike, and the zoom, scroll and
 * pan methods change it. Setters that alter the picture invalidate or refresh the cached view, and
 * paintView() brings that cache up to date, copies the exposed part and draws overlays and a
 * fading text above it. Mouse input goes to the overlays first, then to the brush, then to
 * panning. With m_fitToWindow set, each resize fits the image again, until a zoom, a pan or a
 * scroll clears the flag.
 */
#include "imageoverlaywidget.h"

#include "iimageeditoroverlay.h"

#include <vantixlumettroveeditor_base/toolgate.h>

#include <QCursor>
#include <QDebug>
#include <QEasingCurve>
#include <QFontMetrics>
#include <QMetaType>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QSequentialAnimationGroup>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Ten widget pixels per image pixel; zoomInAt() enforces this bound, while resetView() applies the
// fit scale without it.
constexpr double kMaxZoom = 10.0;
// Lower zoom bound used when no fit scale exists (no image, or a view without area).
constexpr double kMinZoomWithoutFit = 1e-4;

// Shared by all instances of the widget, and advanced only while internal test mode is on.
int s_countPaintEvents = 0;

// Clamps a double into [lo, hi] before it is turned into an int; NaN gives lo.
int toIntClamped(double v, int lo, int hi)
{
    // Written as a negated comparison because NaN fails every comparison: `v < lo` would let it
    // through to the cast, which is undefined for NaN.
    if (!(v >= lo))
        return lo;
    // Checked before the cast, since converting a double beyond the range of int is undefined.
    if (v > hi)
        return hi;
    return static_cast<int>(v);
}

// Shift that brings the leading edge `lead` of an extent into its allowed interval.
double clampShift(double lead, double extent, double view, double scale, bool fits)
{
    // Returns the correction, not the new position, so 0 means the view may stay as it is. With
    // view 100, extent 400 and scale 2, the leading edge may lie in -398..98; a lead of 120 gives
    // -22.
    double lo;
    double hi;
    if (fits)
    {
        // Fits, or nearly: an image narrower than the view stays inside it, a wider one covers it.
        lo = std::min(0.0, view - extent);
        // One pair of formulas serves both signs of the slack. Extent 80 in view 100 gives 0..20,
        // so the image stays inside; extent 100.5 gives -0.5..0, so it covers the view.
        hi = std::max(0.0, view - extent);
    }
    else
    {
        // One image pixel stays inside the view at either edge.
        lo = scale - extent;
        hi = view - scale;
        // The bounds cross when a single image pixel is larger than the view. Scale 10, extent 10
        // and view 4 give 0 and -6; qBound needs them in ascending order.
        if (lo > hi)
            std::swap(lo, hi);
    }
    return qBound(lo, lead, hi) - lead;
}

// Compares the whole button set: no button, the middle button, or left and right held together all
// give false.
bool exactlyLeftOrRight(Qt::MouseButtons buttons)
{
    return buttons == Qt::LeftButton || buttons == Qt::RightButton;
}

} // namespace

ImageOverlayWidget::ImageOverlayWidget(QWidget* parent)
    : QWidget(parent)
    , m_textOverlayAnimation(new QSequentialAnimationGroup(this))
{
    // Lets the image signal cross queued connections.
    Vantix::DataProcessingGui::Core::registerImageMetaType();
    // A drag, stroke or pan still held when the editor's dialog ends is let go with it.
    Plugin::VantixLumetTroveCompanion::ToolGate::releaseOnClose(*this);
}

ImageOverlayWidget::~ImageOverlayWidget()
{
    // Stopped first so that no further animation step writes the text alpha while the widget is
    // being taken apart.
    m_textOverlayAnimation->stop();
    // Dropped before the children are listed: an overlay whose last reference goes here is
    // destroyed now and is no longer a child when the loop runs.
    m_markers.clear();
    // Overlays are owned through shared pointers; a holder that outlives the view keeps its overlay.
    const QObjectList children = QObject::children();
    // Works on a copy of the child list, because setParent(nullptr) removes the child from the
    // live one. An overlay left as a child would be deleted by the QObject base, although a shared
    // pointer still owns it.
    for (QObject* child : children)
    {
        if (dynamic_cast<IImageEditorOverlay*>(child))
            child->setParent(nullptr);
    }
}

int ImageOverlayWidget::countPaintEvents()
{
    return s_countPaintEvents;
}

// ---------------------------------------------------------------------------------------------
// Geometry

double ImageOverlayWidget::zoomFactor() const
{
    // The transform is built from a uniform scale and translations only.
    return m_transform.m11();
}

// The smaller of the two ratios, so that the whole image is visible: an image of 1600 x 800 in a
// view of 800 x 600 gives min(0.5, 0.75) = 0.5. A result of 0 tells callers that there is no fit
// scale.
double ImageOverlayWidget::fitZoomFactor() const
{
    if (m_image.isNull() || m_image.width() < 1 || m_image.height() < 1 || width() < 1 || height() < 1)
        return 0.0;
    return std::min(double(width()) / m_image.width(), double(height()) / m_image.height());
}

// The view's width as a percentage of the scaled image's width, so it exceeds 100 when the view is
// wider. A view of 400 over 1000 image pixels at scale 0.5 gives 80. clampView() picks its rule
// from this value.
double ImageOverlayWidget::visiblePercentX() const
{
    const double s = zoomFactor();
    if (m_image.isNull() || m_image.width() < 1 || m_image.height() < 1 || !(s > 0.0))
        return 0.0;
    return 100.0 * width() / (m_image.width() * s);
}

double ImageOverlayWidget::visiblePercentY() const
{
    const double s = zoomFactor();
    if (m_image.isNull() || m_image.width() < 1 || m_image.height() < 1 || !(s > 0.0))
        return 0.0;
    return 100.0 * height() / (m_image.height() * s);
}

// Measures how far the bottom right corner has travelled between the two extremes in which one
// image pixel remains visible: 0 when only the last column or row shows, 1 when only the first
// does. With width 100, an image 200 wide and scale 1 the range is 298; a centred image has its
// right edge at 150, so x = 149 / 298 = 0.5.
QPointF ImageOverlayWidget::positionRelative() const
{
    if (m_image.isNull())
    {
        qWarning() << "returning relative position without having an image";
        // Outside the normal range of 0 to 1, so callers can tell it from a real position.
        return QPointF(-1.0, -1.0);
    }
    const double s = zoomFactor();
    const QPointF br = m_transform.map(QPointF(m_image.width(), m_image.height()));
    const double rangeX = width() + m_image.width() * s - 2.0 * s;
    const double rangeY = height() + m_image.height() * s - 2.0 * s;
    // An empty range (the image exactly spans the view with a single pixel) has no position to report.
    const double x = rangeX > 1e-9 ? (br.x() - s) / rangeX : 0.5;
    const double y = rangeY > 1e-9 ? (br.y() - s) / rangeY : 0.5;
    return QPointF(x, y);
}

QPointF ImageOverlayWidget::mapToWidget(const QPointF& imagePoint) const
{
    return m_transform.map(imagePoint);
}

QPointF ImageOverlayWidget::mapToImage(const QPointF& widgetPoint) const
{
    return m_transform.inverted().map(widgetPoint);
}

void ImageOverlayWidget::zoomIn()
{
    zoomInAt(m_lastZoomPosition, 1.25);
}

void ImageOverlayWidget::zoomOut()
{
    zoomInAt(m_lastZoomPosition, 0.8);
}

// A factor of 2 halves the scale. A factor of 0 becomes infinite here and is treated as 1 by
// zoomInAt().
void ImageOverlayWidget::zoomOutAt(QPointF imageCoords, double factor)
{
    zoomInAt(imageCoords, 1.0 / factor);
}

// Scales around a point of the image so that this point keeps its place on the widget, unless
// clampView() has to shift the picture afterwards. The zoom, wheel and button-style steps all end
// here, so the limits are applied in one place.
void ImageOverlayWidget::zoomInAt(QPointF imageCoords, double factor)
{
    if (!std::isfinite(imageCoords.x()) || !std::isfinite(imageCoords.y()))
        return;
    // From here on a resize keeps the chosen scale instead of fitting the image again.
    m_fitToWindow = false;
    m_lastZoomPosition = imageCoords;

    const double s0 = zoomFactor();
    const double fit = fitZoomFactor();
    const double minZoom = fit > 0.0 ? fit : kMinZoomWithoutFit;
    double f = std::isfinite(factor) ? factor : 1.0;
    // Shortens the step so that it lands exactly on the lower limit. With a fit scale of 0.5, a
    // current scale of 0.6 and factor 0.8, the result would be 0.48, so f becomes 0.5 / 0.6.
    if (f * s0 < minZoom)
        f = minZoom / s0;
    // Tested after the lower limit, so the maximum wins where a tiny image has a fit scale above
    // it.
    if (f * s0 > kMaxZoom)
        f = kMaxZoom / s0;

    // QTransform applies the operation added last to the point first. A point p is thus moved by
    // -c, scaled by f and moved back by c before the old transform acts, which leaves c itself
    // where it was.
    m_transform.translate(imageCoords.x(), imageCoords.y());
    m_transform.scale(f, f);
    m_transform.translate(-imageCoords.x(), -imageCoords.y());

    clampView();
    showCurrentZoomFactor();
    update();
    const double s1 = zoomFactor();
    // Reports only a real change of scale, as a percentage; a step swallowed by a limit stays
    // silent.
    if (!qFuzzyCompare(s1, s0))
        emit zoomFactorChanged(100.0 * s1);
}

// Resets to the identity: one widget pixel per image pixel, with the image's top left corner at
// the widget's origin.
void ImageOverlayWidget::zoom100()
{
    const double s0 = zoomFactor();
    m_transform.reset();
    m_fitToWindow = false;
    clampView();
    showCurrentZoomFactor();
    update();
    const double s1 = zoomFactor();
    if (!qFuzzyCompare(s1, s0))
        emit zoomFactorChanged(100.0 * s1);
}

void ImageOverlayWidget::zoomFit()
{
    resetView();
}

// Goes back to fit-to-window from whatever view was set before. The image starts at the widget's
// origin and is not centred: 800 x 300 in a view of 800 x 600 gets scale 1 and sits at the top,
// which clampView() accepts.
void ImageOverlayWidget::resetView()
{
    const double s0 = zoomFactor();
    m_transform.reset();
    m_fitToWindow = true;
    const double fit = fitZoomFactor();
    // Without a view area there is nothing to fit to yet; fit-to-window stays set for the first real size.
    if (fit > 0.0 && std::isfinite(fit))
    {
        m_transform.scale(fit, fit);
        clampView();
    }
    showCurrentZoomFactor();
    update();
    const double s1 = zoomFactor();
    if (!qFuzzyCompare(s1, s0))
        emit zoomFactorChanged(100.0 * s1);
}

void ImageOverlayWidget::showCurrentZoomFactor()
{
    // Below 1 percent whole numbers would all read as 0 or 1, so three decimals are shown: a scale
    // of 0.004 gives 0.400, a scale of 1.5 gives 150.
    const double percent = 100.0 * zoomFactor();
    const QString number =
        zoomFactor() >= 0.01 ? QString::asprintf("%4.0f", percent) : QString::asprintf("%4.3f", percent);
    //: text shown as image overlay after a zoom operation
    setTextOverlay(tr("Zoom %1%", "text shown as image overlay after a zoom operation").arg(number));
    update();
}

// Brings the picture back into its allowed area, each axis on its own, and reports the resulting
// position. Zooming, panning and resizing call it after they have set the transform; the position
// signals go out even when no shift was needed.
void ImageOverlayWidget::clampView()
{
    if (m_image.isNull())
        return;
    const double s = zoomFactor();
    const QPointF tl = m_transform.map(QPointF(0.0, 0.0));
    const double extentX = m_image.width() * s;
    const double extentY = m_image.height() * s;
    // The threshold is 99 rather than 100 so that an axis at fit scale, whose percentage may round
    // to just below 100, still counts as fitting.
    const double dx = clampShift(tl.x(), extentX, width(), s, visiblePercentX() > 99.0);
    const double dy = clampShift(tl.y(), extentY, height(), s, visiblePercentY() > 99.0);
    // Multiplied from the right, so the shift acts after the scaling and is measured in widget
    // pixels.
    if (dx != 0.0 || dy != 0.0)
        m_transform = m_transform * QTransform::fromTranslate(dx, dy);
    const QPointF rel = positionRelative();
    emit positionRelativeXChanged(rel.x());
    emit positionRelativeYChanged(rel.y());
}

// Inverse of positionRelative(): finds where the right edge belongs for the given value and shifts
// by the difference. With width 100, an image 200 wide, scale 1 and value 0.5 the edge goes to 298
// * 0.5 + 1 = 150. The value isn't bounded here; the scroll methods bound theirs to 0..1 before
// the call.
void ImageOverlayWidget::applyPositionRelativeX(double positionRelativeX)
{
    if (!std::isfinite(positionRelativeX))
        return;
    m_fitToWindow = false;
    const double s = zoomFactor();
    const double range = std::max(0.0, width() + m_image.width() * s - 2.0 * s);
    const double brX = m_transform.map(QPointF(m_image.width(), m_image.height())).x();
    m_transform = m_transform * QTransform::fromTranslate(range * positionRelativeX + s - brX, 0.0);
    update();
    emit positionRelativeXChanged(positionRelativeX);
}

void ImageOverlayWidget::applyPositionRelativeY(double positionRelativeY)
{
    if (!std::isfinite(positionRelativeY))
        return;
    m_fitToWindow = false;
    const double s = zoomFactor();
    const double range = std::max(0.0, height() + m_image.height() * s - 2.0 * s);
    const double brY = m_transform.map(QPointF(m_image.width(), m_image.height())).y();
    m_transform = m_transform * QTransform::fromTranslate(0.0, range * positionRelativeY + s - brY);
    update();
    emit positionRelativeYChanged(positionRelativeY);
}

void ImageOverlayWidget::setPositionRelativeX(double positionRelativeX)
{
    // pan() emits position signals through clampView(). A control that echoes them back through
    // this setter must not move the view in the middle of the drag.
    if (m_isPanning)
        return;
    applyPositionRelativeX(positionRelativeX);
}

void ImageOverlayWidget::setPositionRelativeY(double positionRelativeY)
{
    if (m_isPanning)
        return;
    applyPositionRelativeY(positionRelativeY);
}

// The step is a fraction of the whole travel, not a pixel count: 0.1 moves the image by a tenth of
// the range that positionRelative() uses.
void ImageOverlayWidget::scrollHorizontally(double steps)
{
    const double x = qBound(0.0, positionRelative().x() + steps, 1.0);
    if (!m_isPanning)
        applyPositionRelativeX(x);
}

void ImageOverlayWidget::scrollVertically(double steps)
{
    const double y = qBound(0.0, positionRelative().y() + steps, 1.0);
    if (!m_isPanning)
        applyPositionRelativeY(y);
}

void ImageOverlayWidget::setEnablePanning(bool enablePanning)
{
    if (m_enablePanning == enablePanning)
        return;
    // Switching off during a pan stops the movement, because mouseMoveEvent() tests both flags;
    // m_isPanning itself stays set until the button is released.
    m_enablePanning = enablePanning;
    emit enablePanningChanged(enablePanning);
}

void ImageOverlayWidget::startPanning(const QPoint& widgetPos)
{
    m_isPanning = true;
    m_panStartPosition = widgetPos;
    // pan() measures from this snapshot rather than from the previous move, so neither rounding
    // nor clamping adds up over a long drag.
    m_transformAtPanStart = m_transform;
    m_fitToWindow = false;
    // Removes a zoom text that may still be fading.
    setTextOverlay(QString());
}

void ImageOverlayWidget::pan(const QPoint& widgetPos)
{
    const QPoint delta = widgetPos - m_panStartPosition;
    // Replaces the transform as a whole. The clamping below alters m_transform only, so the next
    // move starts again from the untouched snapshot.
    m_transform = m_transformAtPanStart * QTransform::fromTranslate(delta.x(), delta.y());
    clampView();
    update();
}

void ImageOverlayWidget::wheelEvent(QWheelEvent* event)
{
    // A stroke keeps its last point in widget coordinates, so a change of view would tear it; a
    // pan would overwrite the change at its next move.
    if (m_isPainting || m_isPanning)
    {
        event->ignore();
        return;
    }
    const QPoint angle = event->angleDelta();
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    const QPointF position = event->position();
#else
    const QPointF position = event->posF();
#endif
    if (event->modifiers() & Qt::ControlModifier)
    {
        // A usual wheel notch is 120 units, giving 1.1 forward and 0.9 backward. A turn of -1200
        // or more gives 0 or less, which zoomInAt() raises to the smallest allowed scale.
        const double factor = 1.0 + angle.y() / 1200.0;
        zoomInAt(mapToImage(QPointF(position.toPoint())), factor);
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::AltModifier)
    {
        event->ignore();
        return;
    }
    // The single-axis delta: the dominant component of the angle delta.
    const bool horizontal = std::abs(angle.x()) > std::abs(angle.y());
    const int delta = horizontal ? angle.x() : angle.y();
    // Angle deltas come in eighths of a degree. The integer division yields whole degrees: 120
    // becomes 15, a step of 15 / 720, about 0.02 of the range; a delta below 8 moves nothing.
    const double inc = (delta / 8) / 720.0;
    if (horizontal)
        scrollHorizontally(inc);
    else
        scrollVertically(inc);
    event->accept();
}

void ImageOverlayWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The box is centred in the widget, so its place depends on the size just set.
    m_textOverlayBox = m_textOverlay.isEmpty() ? QRect() : textOverlayBox(textOverlayFont());
    if (m_fitToWindow)
        resetView();
    else
        clampView();
}

// ---------------------------------------------------------------------------------------------
// Content

void ImageOverlayWidget::setImage(QImage image, VantixImagePtr ptrVantixImage)
{
    // Read before the image is replaced: whether the size changes decides what survives. An image
    // of the same size keeps the zoom and position and, if a mask exists, the selection and
    // overlay too, so successive images can be shown in place.
    const QSize oldSize = m_image.size();
    // The image is shown as it comes, in its own format: no converted copy.
    m_image = image;
    const bool sizeChanged = oldSize != m_image.size();
    invalidateView();

    if (m_image.isNull())
    {
        setSelection(QImage());
        m_viewCache.release();
    }
    else if (sizeChanged || m_mask.isNull())
    {
        // The old mask and overlay belong to other dimensions, or there is no mask yet; both start
        // afresh.
        resetSelection();
        setOverlayImage(QImage());
    }
    if (sizeChanged)
    {
        // The image centre becomes the anchor for zoomIn() and zoomOut() until a zoom at another
        // point replaces it.
        m_lastZoomPosition = QPointF(m_image.width() * 0.5, m_image.height() * 0.5);
        zoomFit();
    }
    update();
    m_ptrVantixImage = ptrVantixImage;
    // Sent last, after any selection, overlay and zoom signals of this switch, when image and
    // pointer both hold their new values.
    emit imageChanged(m_image, m_ptrVantixImage);
}

// Exchanges the pointer alone: the displayed image stays, and no signal is sent.
void ImageOverlayWidget::setVantixImage(VantixImagePtr ptrVantixImage)
{
    m_ptrVantixImage = ptrVantixImage;
}

void ImageOverlayWidget::clearImage()
{
    setImage(QImage(), VantixImagePtr());
}

// Makes a mask of the image's size in which every pixel carries the alpha of the unselected
// colour.
void ImageOverlayWidget::resetSelection()
{
    m_mask.fill(m_image.size(), uint(m_colorUnselected.alpha()), m_image.size());
    invalidateView();
    update();
    emit selectionChanged(m_mask.part());
}

void ImageOverlayWidget::setSelection(QImage selection)
{
    // Only the mask's alpha carries the selection: one byte a pixel. It reaches as far as the image
    // and the given pixels, which are kept as given.
    const QRect given = selection.isNull() ? QRect() : QRect(selection.offset(), selection.size());
    if (!given.isNull() && !m_image.rect().contains(given))
        qWarning() << "ImageOverlayWidget: size of selection image does not match size of image";
    // A null QRect has right() and bottom() of -1, so without a selection this is just the image's
    // size. For an image of 100 x 80 and a selection of 50 x 50 at offset (80, 0) it is 130 x 80.
    const QSize size(std::max(m_image.width(), given.right() + 1), std::max(m_image.height(), given.bottom() + 1));
    m_mask.assign(selection, size, uint(m_colorUnselected.alpha()), m_image.size());
    invalidateView();
    update();
    emit selectionChanged(m_mask.part());
}

void ImageOverlayWidget::setSelection(QRegion selectionRegion)
{
    if (m_image.isNull())
    {
        m_mask.clear();
    }
    else
    {
        // Fills first, so the region replaces the former selection instead of adding to it.
        m_mask.fill(m_image.size(), uint(m_colorUnselected.alpha()), m_image.size());
        m_mask.fillRegion(selectionRegion, m_colorSelected);
    }
    invalidateView();
    update();
    emit selectionChanged(m_mask.part());
}

void ImageOverlayWidget::clearSelection()
{
    if (!m_mask.isNull())
    {
        // Keeps the mask's own size, which can exceed the image's after setSelection() was given a
        // larger selection.
        m_mask.fill(m_mask.rect().size(), uint(m_colorUnselected.alpha()), m_image.size());
        invalidateView();
    }
    update();
    emit selectionChanged(m_mask.part());
}

QImage ImageOverlayWidget::selection() const
{
    return m_mask.whole();
}

QRegion ImageOverlayWidget::selectionRegion() const
{
    return m_mask.region();
}

QImage ImageOverlayWidget::unselectedMask() const
{
    if (m_mask.isNull())
        return QImage();
    // Without an image the mask's own size is the only one to go by.
    return m_mask.unselectedMask(m_image.isNull() ? m_mask.rect().size() : m_image.size());
}

void ImageOverlayWidget::setOverlayImage(QImage overlayImage)
{
    // Kept as given (shared, not copied); the renderer applies the transparency rule where it
    // samples. One-bit images, which it cannot sample, are converted once.
    // Only where the old and the new overlay lie does the view change: it renders those parts anew.
    const auto placed = [](const QImage& overlay) {
        return overlay.isNull() ? QRect() : QRect(overlay.offset(), overlay.size());
    };
    // Taken before the member is overwritten, since the area the old overlay covered has to be
    // redrawn as well.
    const QRect before = placed(m_overlayImage);
    m_overlayImage = std::move(overlayImage);
    // Two members on purpose: m_overlayImage keeps the given image for the offset and the signal,
    // m_overlayShown is what viewContent() hands over for drawing. A null image has depth 0 and
    // comes through the conversion as null.
    m_overlayShown =
        m_overlayImage.depth() < 8 ? m_overlayImage.convertToFormat(QImage::Format_ARGB32) : m_overlayImage;
    for (const QRect& part : {before, placed(m_overlayImage)})
    {
        if (part.isNull())
            continue;
        // Cut to the widget while still in floating point, because at high zoom the mapped
        // rectangle can be far larger than the view. The extra pixel on each side covers rounding
        // at the edges.
        const QRect shown =
            (m_transform.mapRect(QRectF(part)).adjusted(-1, -1, 1, 1) & QRectF(rect())).toAlignedRect() & rect();
        if (shown.isEmpty())
            continue;
        // Needs m_overlayShown to be set already, because viewContent() reads it.
        m_viewCache.refresh(shown, size(), m_transform, viewContent(), viewBackground());
        update(shown);
    }
    emit overlayImageChanged(m_overlayImage);
}

void ImageOverlayWidget::setColorSelected(QColor colorSelected)
{
    if (m_colorSelected == colorSelected)
        return;
    // The cached view stays valid: this colour isn't part of viewContent() and takes effect with
    // the next stroke or region written into the mask.
    m_colorSelected = colorSelected;
    update();
    emit colorSelectedChanged(colorSelected);
}

void ImageOverlayWidget::setColorUnselected(QColor colorUnselected)
{
    if (m_colorUnselected == colorUnselected)
        return;
    m_colorUnselected = colorUnselected;
    // Mask pixels outside a smaller mask are shown with this colour's alpha.
    invalidateView();
    update();
    emit colorUnselectedChanged(colorUnselected);
}

void ImageOverlayWidget::setEnableSelection(bool enableSelection)
{
    if (enableSelection)
    {
        if (m_enableSelection)
            return;
        m_enableSelection = true;
        invalidateView();
        emit enableSelectionChanged(true);
        return;
    }
    // Modifying depends on the selection being enabled, so it goes first; a running stroke is
    // closed and reported before enableSelectionChanged(false) is sent.
    if (m_enableModifySelection)
        switchOffModifySelection();
    if (m_enableSelection)
    {
        m_enableSelection = false;
        invalidateView();
        update();
        emit enableSelectionChanged(false);
    }
}

void ImageOverlayWidget::setEnableModifySelection(bool enableModifySelection)
{
    if (enableModifySelection)
    {
        if (m_enableModifySelection)
            return;
        // Keeps the rule that modifying implies an enabled selection, the counterpart to the order
        // in setEnableSelection().
        if (!m_enableSelection)
            setEnableSelection(true);
        m_enableModifySelection = true;
        // The checkerboard from viewBackground() appears and disappears with this flag, so the
        // cached picture is out of date.
        invalidateView();
        updateMouseTracking();
        m_isPainting = false;
        update();
        emit enableModifySelectionChanged(true);
        return;
    }
    if (!m_enableModifySelection)
        return;
    switchOffModifySelection();
}

void ImageOverlayWidget::switchOffModifySelection()
{
    // Cleared before any signal goes out, so that a connected slot already sees the mode switched
    // off.
    m_enableModifySelection = false;
    invalidateView();
    updateMouseTracking();
    // A running stroke ends here and reports its result like a release would.
    if (m_isPainting)
    {
        m_isPainting = false;
        emit selectionChanged(m_mask.part());
    }
    update();
    emit enableModifySelectionChanged(false);
}

void ImageOverlayWidget::setMarkers(QList<std::shared_ptr<IImageEditorOverlay>> markers)
{
    // Lists that share their data are identical, so the assignment can be skipped; mouse tracking
    // and the repaint follow in either case.
    if (!markers.isSharedWith(m_markers))
        m_markers = markers;
    updateMouseTracking();
    update();
}

void ImageOverlayWidget::updateMouseTracking()
{
    // Overlays need moves without a button for their hover cursors, the brush for its stroke.
    setAttribute(Qt::WA_MouseTracking, !m_markers.isEmpty() || m_enableModifySelection);
}

// A radius below 1 turns the brush off: the cursor goes back to the inherited one, and
// mousePressEvent() starts no stroke.
void ImageOverlayWidget::setBrushRadius(int brushRadius)
{
    if (m_brushRadius == brushRadius)
        return;
    m_brushRadius = brushRadius;
    updateBrushCursor();
    emit brushRadiusChanged(brushRadius);
}

void ImageOverlayWidget::setEraseMode(bool eraseMode)
{
    if (m_eraseMode == eraseMode)
        return;
    m_eraseMode = eraseMode;
    updateBrushCursor();
    emit eraseModeChanged(eraseMode);
}

void ImageOverlayWidget::updateBrushCursor()
{
    // The hot spot (r, r) is the middle pixel of the 2r + 1 wide pixmap, so the circle is centred
    // on the point that paints.
    if (m_brushRadius >= 1)
        setCursor(QCursor(brushCursorPixmap(), m_brushRadius, m_brushRadius));
    else
        unsetCursor();
}

// Draws the circle at widget size, independent of the zoom, matching the pen of width 2r in
// paintBrush(). For r = 10 the pixmap is 21 wide and the ellipse 19; the inset of 1 leaves room
// for the two pixel pen. Red marks erasing.
QPixmap ImageOverlayWidget::brushCursorPixmap() const
{
    const int r = m_brushRadius;
    QImage image(2 * r + 1, 2 * r + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(m_eraseMode ? QColor(Qt::red) : QColor(Qt::black), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(1, 1, 2 * r - 1, 2 * r - 1));
    painter.end();
    return QPixmap::fromImage(image);
}

void ImageOverlayWidget::setColorBgGrid1(QColor colorBgGrid1)
{
    m_colorBgGrid1 = colorBgGrid1;
    // The grid is drawn into the cached view, so a repaint alone would show the old colours.
    invalidateView();
    update();
}

void ImageOverlayWidget::setColorBgGrid2(QColor colorBgGrid2)
{
    m_colorBgGrid2 = colorBgGrid2;
    invalidateView();
    update();
}

void ImageOverlayWidget::setBgGridSize(int bgGridSize)
{
    if (m_bgGridSize == bgGridSize)
        return;
    m_bgGridSize = bgGridSize;
    invalidateView();
    update();
}

void ImageOverlayWidget::setColorTextOverlay(QColor colorTextOverlay)
{
    m_colorTextOverlay = colorTextOverlay;
}

void ImageOverlayWidget::setBackgroundTextOverlay(QColor backgroundTextOverlay)
{
    m_backgroundTextOverlay = backgroundTextOverlay;
    update();
}

void ImageOverlayWidget::setTextOverlayAlpha(int textOverlayAlpha)
{
    m_textOverlayAlpha = textOverlayAlpha;
    // Only the text box changes while the text fades.
    if (!m_textOverlay.isEmpty())
        update(m_textOverlayBox.adjusted(-1, -1, 1, 1));
}

void ImageOverlayWidget::setTextOverlayDuration(int textOverlayDuration_msecs)
{
    // Read when the next text is set; a fade already running keeps its timing.
    m_textOverlayDuration = textOverlayDuration_msecs;
}

// Shows a text that fades in and out again. A new text restarts the fade from zero, and an empty
// one removes the display. After the fade the string stays set, but with alpha 0 paintView() skips
// it.
void ImageOverlayWidget::setTextOverlay(QString textOverlay)
{
    m_textOverlay = textOverlay;
    m_textOverlayBox = m_textOverlay.isEmpty() ? QRect() : textOverlayBox(textOverlayFont());
    update();
    m_textOverlayAnimation->stop();
    // clear() also deletes the former pair of animations; without it the group would play the old
    // fades before the new ones. The group takes ownership of those added below.
    m_textOverlayAnimation->clear();
    auto* fadeIn = new QPropertyAnimation(this, "textOverlayAlpha");
    fadeIn->setStartValue(0);
    fadeIn->setEndValue(255);
    // Each phase takes half of the total: a duration of 1000 gives 500 ms in and 500 ms out.
    fadeIn->setDuration(m_textOverlayDuration / 2);
    fadeIn->setEasingCurve(QEasingCurve::OutQuad);
    auto* fadeOut = new QPropertyAnimation(this, "textOverlayAlpha");
    fadeOut->setStartValue(255);
    fadeOut->setEndValue(0);
    fadeOut->setDuration(m_textOverlayDuration / 2);
    fadeOut->setEasingCurve(QEasingCurve::InQuad);
    m_textOverlayAnimation->addAnimation(fadeIn);
    m_textOverlayAnimation->addAnimation(fadeOut);
    m_textOverlayAnimation->start();
}

void ImageOverlayWidget::setInternalTestMode(bool internalTestMode)
{
    if (m_internalTestMode == internalTestMode)
        return;
    m_internalTestMode = internalTestMode;
    emit internalTestModeChanged(internalTestMode);
    update();
}

// Measuring and drawing both take the font from here; with different fonts the text would not
// match its box.
QFont ImageOverlayWidget::textOverlayFont() const
{
    QFont f = font();
    f.setPixelSize(12);
    return f;
}

QRect ImageOverlayWidget::textOverlayBox(const QFont& font) const
{
    const QFontMetrics metrics(font);
    // The rectangle is relative to the text's baseline, so its top is negative; the shift below
    // puts the baseline on the middle row. In a widget 201 wide a text 60 wide moves right by 100
    // - 30 = 70. The 5 pixels added at the end are padding.
    QRect box = metrics.boundingRect(m_textOverlay);
    const int cx = (width() - 1) / 2;
    const int cy = (height() - 1) / 2;
    box.translate(cx - box.width() / 2, cy);
    return box.adjusted(-5, -5, 5, 5);
}

// ---------------------------------------------------------------------------------------------
// Mouse

void ImageOverlayWidget::releaseOverlays()
{
    // Tells every overlay, dragging or not, and then sends a single signal for all of them.
    for (const auto& overlay : qAsConst(m_markers))
        overlay->mouseRelease();
    emit markerPositionChanged();
    update();
}

void ImageOverlayWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    // A copy keeps the list and its overlays alive through the loop, even if an overlay's handler
    // leads to setMarkers().
    const OverlayList overlays = m_markers;
    for (const auto& overlay : overlays)
    {
        // The first hit in list order takes the press; neither the brush nor panning starts then.
        if (overlay->hitTest(QPointF(pos), m_transform))
        {
            overlay->mousePress(pos, m_transform);
            return;
        }
    }
    if (m_brushRadius >= 1 && m_enableModifySelection)
    {
        // The left button alone follows the erase mode; any other button, or several at once,
        // erases.
        const bool erase = event->buttons() == Qt::LeftButton ? m_eraseMode : true;
        startPainting(pos, erase);
        return;
    }
    if (m_enablePanning)
        startPanning(pos);
}

void ImageOverlayWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    const Qt::MouseButtons buttons = event->buttons();
    const OverlayList overlays = m_markers;
    // Without exactly one of the two buttons held, a drag can't go on. An overlay that still
    // reports one, for instance because its release never arrived here, is let go; otherwise the
    // move only serves hovering, and the first overlay that claims it ends the search.
    if (!exactlyLeftOrRight(buttons))
    {
        const bool dragging =
            std::any_of(overlays.cbegin(), overlays.cend(),
                        [](const std::shared_ptr<IImageEditorOverlay>& o) { return o->isDragging(); });
        if (dragging)
        {
            releaseOverlays();
        }
        else
        {
            for (const auto& overlay : overlays)
            {
                if (overlay->hover(QPointF(pos), m_transform))
                    break;
            }
        }
        return;
    }
    if (m_enableModifySelection && m_isPainting)
    {
        paintBrush(QPointF(pos), buttons == Qt::LeftButton ? m_eraseMode : true);
    }
    else if (m_enablePanning && m_isPanning)
    {
        pan(pos);
    }
    // Overlay drags are checked regardless of brush and pan, and every dragging overlay receives
    // the move.
    bool moved = false;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    for (const auto& overlay : overlays)
    {
        if (overlay->isDragging())
        {
            overlay->mouseMove(pos, m_transform, shift);
            moved = true;
        }
    }
    if (moved)
        update();
}

void ImageOverlayWidget::mouseReleaseEvent(QMouseEvent*)
{
    // The release of whichever button ends the stroke or pan; the event isn't examined.
    if (m_isPainting)
    {
        endPainting();
    }
    else if (m_isPanning)
    {
        m_isPanning = false;
        update();
    }
    // Read after endPainting(), whose signal may have led to a new set of markers.
    const OverlayList overlays = m_markers;
    const bool dragging = std::any_of(overlays.cbegin(), overlays.cend(),
                                      [](const std::shared_ptr<IImageEditorOverlay>& o) { return o->isDragging(); });
    if (dragging)
        releaseOverlays();
}

void ImageOverlayWidget::startPainting(const QPoint& widgetPos, bool erase)
{
    m_isPainting = true;
    // The stroke starts with its last point equal to the current one, so a simple click paints a
    // dot.
    m_lastBrushPosition = QPointF(widgetPos);
    paintBrush(QPointF(widgetPos), erase);
}

// Reports the selection once per stroke; the single steps in paintBrush() emit nothing.
void ImageOverlayWidget::endPainting()
{
    m_isPainting = false;
    update();
    emit selectionChanged(m_mask.part());
}

// Paints one section of the stroke, from the last brush position to the given one, into the mask
// and redraws just the area it touches. Both points are widget coordinates; the inverse transform
// carries them to the image.
void ImageOverlayWidget::paintBrush(const QPointF& widgetPos, bool erase)
{
    if (m_brushRadius < 1 || !m_enableModifySelection || !m_isPainting)
        return;
    const double s = zoomFactor();
    // The brush radius plus the size of one image pixel on the widget, since a pixel only partly
    // touched changes as a whole. Radius 5 at scale 4, drawn from (100, 100) to (120, 100), spans
    // 91..129 by 91..109.
    const double grow = m_brushRadius + s;
    const QRectF spanned = QRectF(m_lastBrushPosition, widgetPos).normalized().adjusted(-grow, -grow, grow, grow);
    // Far beyond a real widget, yet small enough that widths and sums of such coordinates still
    // fit into an int.
    const int big = 1 << 28;
    const QRect widgetRect(QPoint(toIntClamped(spanned.left(), -big, big), toIntClamped(spanned.top(), -big, big)),
                           QPoint(toIntClamped(spanned.right(), -big, big), toIntClamped(spanned.bottom(), -big, big)));

    QRect shown = widgetRect;
    if (!m_mask.isNull())
    {
        const QTransform toImage = m_transform.inverted();
        const QRectF touchedF = toImage.mapRect(QRectF(widgetRect));
        const QRect bounds = m_mask.rect();
        // Image pixels the stroke may reach, rounded outwards with one pixel to spare: a left edge
        // of 40.3 becomes 39. Limiting the values to just outside the mask makes the conversion to
        // int valid before the intersection cuts them to it.
        const QRect touched = QRect(QPoint(toIntClamped(std::floor(touchedF.left()) - 1, -1, bounds.width() + 1),
                                           toIntClamped(std::floor(touchedF.top()) - 1, -1, bounds.height() + 1)),
                                    QPoint(toIntClamped(std::ceil(touchedF.right()) + 1, -1, bounds.width() + 1),
                                           toIntClamped(std::ceil(touchedF.bottom()) + 1, -1, bounds.height() + 1)))
            & bounds;
        m_mask.paint(touched, !erase, [&](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            const QColor color = erase ? m_colorUnselected : m_colorSelected;
            // Erasing replaces the pixels with the unselected colour. Selecting combines bits with
            // OR, so going twice over a spot with the same colour leaves its value unchanged,
            // where blending would build up along the stroke.
            painter.setCompositionMode(erase ? QPainter::CompositionMode_Source
                                             : QPainter::RasterOp_SourceOrDestination);
            painter.setBrush(color);
            // The width is in widget units and shrinks with the transform set below: radius 10 at
            // scale 4 covers 5 image pixels. Round caps join the sections smoothly.
            painter.setPen(QPen(color, 2.0 * m_brushRadius, Qt::SolidLine, Qt::RoundCap));
            // Combined with the painter's present transform instead of replacing it, so a shift
            // set up by the mask remains in effect.
            painter.setWorldTransform(toImage, true);
            painter.drawPoint(widgetPos);
            painter.drawLine(m_lastBrushPosition, widgetPos);
        });
        // Qt paints a pen thinner than an image pixel at the rounded point, which may lie outside
        // the widget rectangle: what shows every touched image pixel is rendered anew.
        shown |= m_transform.mapRect(QRectF(touched)).toAlignedRect();
        // Runs after the mask has been painted, as viewContent() takes the mask's current state.
        m_viewCache.refresh(shown, size(), m_transform, viewContent(), viewBackground());
    }
    update(shown);
    // Moved on only after the line is drawn, so the next section starts here and fast mouse moves
    // leave no gaps.
    m_lastBrushPosition = widgetPos;
}

// ---------------------------------------------------------------------------------------------
// Painting

void ImageOverlayWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintView(&painter, event->rect());
}

void ImageOverlayWidget::invalidateView()
{
    // Needed after a change to anything viewContent() or viewBackground() passes on. Brush strokes
    // and new overlay images use refresh() with a rectangle instead.
    m_viewCache.invalidate();
}

ImageViewRenderer::Content ImageOverlayWidget::viewContent() const
{
    ImageViewRenderer::Content content;
    content.image = m_image;
    // With the selection disabled these fields keep their defaults; the mask itself stays stored
    // and is back once the selection is enabled.
    if (m_enableSelection && !m_mask.isNull())
    {
        content.selectionSize = m_mask.rect().size();
        content.selection = m_mask.part();
        content.unselectedAlpha = uint(m_colorUnselected.alpha());
        content.selectionDetail = m_mask.detail();
        content.selectionOutsideAlpha = m_mask.outsideAlpha();
    }
    content.overlay = m_overlayShown;
    // Taken from the image as it was given, not from the possibly converted one that is drawn.
    content.overlayOffset = m_overlayImage.offset();
    return content;
}

// The pointer refers to a member that each call fills anew, because its area follows the current
// transform and widget size. Use it at once rather than keep it; null means that no checkerboard
// is wanted.
const ImageViewRenderer::Background* ImageOverlayWidget::viewBackground()
{
    // The checkerboard shows behind the image while the selection can be painted.
    if (!m_enableModifySelection)
        return nullptr;
    m_background.grid1 = m_colorBgGrid1;
    m_background.grid2 = m_colorBgGrid2;
    m_background.squareSize = m_bgGridSize;
    m_background.area = imageRectOnWidget() & rect();
    return &m_background;
}

QRect ImageOverlayWidget::imageRectOnWidget() const
{
    // The image's rectangle through the transform, rounded as QTransform::mapRect rounds a QRect
    // (corner and size each to the nearest pixel), with its values kept within int range.
    if (m_image.isNull())
        return QRect();
    // Position and size are each limited to 2^29, so their sum, at most 2^30, can't overflow an
    // int.
    const double bound = double(1 << 29);
    const double s = zoomFactor();
    const auto rounded = [bound](double v) { return qRound(qBound(-bound, v, bound)); };
    return QRect(rounded(m_transform.dx()), rounded(m_transform.dy()), rounded(s * m_image.width()),
                 rounded(s * m_image.height()));
}

void ImageOverlayWidget::paintView(QPainter* target, const QRect& r)
{
    const auto start = m_internalTestMode ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
    QPainter& painter = *target;

    if (!m_image.isNull())
    {
        // The view keeps what it shows of the image at the current transform, at the resolution of
        // the device painted on, so a repaint without a change of view or content is one copy of
        // the exposed part.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : devicePixelRatioF();
        // Must precede draw(), which copies from the cache prepared here. The markers are painted
        // afterwards on every repaint and aren't part of the cache, so moving one needs no new
        // rendering of the image.
        m_viewCache.ensure(size(), ratio, m_transform, viewContent(), viewBackground());
        m_viewCache.draw(&painter, r);
        for (const auto& overlay : qAsConst(m_markers))
            overlay->paint(&painter, m_transform);
    }

    if (m_internalTestMode)
    {
        // Counted before the text is built, so the number shown includes this paint. The duration
        // is taken here too and leaves out the drawing of the texts.
        ++s_countPaintEvents;
        const QTransform& t = m_transform;
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        const QString text = QStringLiteral("internalTestMode = true\n")
            + QStringLiteral("countPaintEvents: %1\n\n").arg(s_countPaintEvents)
            + QStringLiteral("trafo:\n  %1   %2   %3\n  %4   %5   %6\n  %7   %8   %9\n")
                  .arg(t.m11())
                  .arg(t.m12())
                  .arg(t.m13())
                  .arg(t.m21())
                  .arg(t.m22())
                  .arg(t.m23())
                  .arg(t.dx())
                  .arg(t.dy())
                  .arg(t.m33())
            + QStringLiteral("isPainting: %1\n").arg(m_isPainting ? 1 : 0)
            + QStringLiteral("isPanning : %1\n").arg(m_isPanning ? 1 : 0)
            + QStringLiteral("duration %1 micros\n").arg(qlonglong(micros));
        // Saved and restored so that the red pen and the small font don't reach what is drawn
        // later.
        painter.save();
        painter.setPen(QPen(Qt::red, 1));
        QFont f = painter.font();
        f.setPixelSize(12);
        painter.setFont(f);
        painter.drawText(QRect(0, 0, width(), height()), Qt::AlignLeft | Qt::AlignTop, text);
        painter.setBrush(Qt::NoBrush);
        // Outlines the exposed rectangle, which makes visible how much each repaint covers. One
        // pixel is taken off because drawRect() with a one pixel pen extends that much beyond the
        // given size.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.restore();
    }

    // A changed widget font alters the size of the text, so the box is measured again at the next
    // paint that shows it.
    if (!m_textOverlay.isEmpty() && m_textOverlayAlpha > 0 && m_textOverlayBoxFont != font())
    {
        m_textOverlayBoxFont = font();
        m_textOverlayBox = textOverlayBox(textOverlayFont());
    }
    // Skips the text when the exposed part doesn't touch its box, for example during a brush
    // stroke near a corner.
    if (!m_textOverlay.isEmpty() && m_textOverlayAlpha > 0 && m_textOverlayBox.intersects(r))
    {
        const QRect box = m_textOverlayBox;
        painter.setFont(textOverlayFont());
        QColor background = m_backgroundTextOverlay;
        // The fade value replaces the alpha of both colours, so box and text appear and vanish
        // together.
        background.setAlpha(m_textOverlayAlpha);
        QColor foreground = m_colorTextOverlay;
        foreground.setAlpha(m_textOverlayAlpha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(box, 5.0, 5.0, Qt::AbsoluteSize);
        painter.setPen(foreground);
        painter.drawText(box, Qt::AlignCenter, m_textOverlay);
    }
}
