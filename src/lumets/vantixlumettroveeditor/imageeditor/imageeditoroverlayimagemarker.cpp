/*
 * Draws an icon at one image point and lets the user drag it. Mouse moves and the public setters
 * all clamp the point to the restriction and then pass through storeImageCoordinates, which emits
 * the change and asks for a repaint. A drag runs from mousePress through mouseMove to mouseRelease
 * and is computed from the state saved at the press.
 */
#include "imageeditoroverlayimagemarker.h"

#include <QPainter>
#include <QSizeF>
#include <QTransform>
#include <QWidget>

#include <algorithm>

ImageEditorOverlayImageMarker::ImageEditorOverlayImageMarker(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{ }

ImageEditorOverlayImageMarker::~ImageEditorOverlayImageMarker() = default;

QPointF ImageEditorOverlayImageMarker::clampToRestriction(const QPointF& point, const QRectF& restriction)
{
    if (restriction.width() == 0.0 && restriction.height() == 0.0)
        return point;
    // Each axis is clamped on its own, borders included: for a rectangle at (10, 10) of size 100 x
    // 50, the point (5, 80) becomes (10, 60). A rectangle with only one zero extent still
    // restricts and pins that axis to a single value.
    const double x =
        restriction.x() > point.x() ? restriction.x() : std::min(restriction.x() + restriction.width(), point.x());
    const double y =
        restriction.y() > point.y() ? restriction.y() : std::min(restriction.y() + restriction.height(), point.y());
    return QPointF(x, y);
}

void ImageEditorOverlayImageMarker::paint(QPainter* painter, const QTransform& imageToWidget)
{
    painter->save();
    // Only the point is mapped, not the painter, so the icon keeps its size at every zoom.
    const QPointF p = imageToWidget.map(m_imageCoordinates);
    // At its logical size: QPainter scales an image of another device pixel ratio.
    painter->drawImage(p - m_hotSpot, m_markerImage);
    painter->restore();
}

bool ImageEditorOverlayImageMarker::hitTest(const QPointF& widgetPos, const QTransform& imageToWidget)
{
    const QPointF p = imageToWidget.map(m_imageCoordinates);
    // A 32 x 32 pixel image with a device pixel ratio of 2 gives a 16 x 16 area, 8 to each side of
    // the marked point. Without an image the area is empty and nothing hits it.
    const QSizeF size = QSizeF(m_markerImage.size()) / m_markerImage.devicePixelRatio();
    const QRectF hit(p.x() - size.width() / 2.0, p.y() - size.height() / 2.0, size.width(), size.height());
    return hit.contains(widgetPos);
}

bool ImageEditorOverlayImageMarker::hover(const QPointF& widgetPos, const QTransform& imageToWidget)
{
    if (m_enabled && hitTest(widgetPos, imageToWidget))
    {
        m_cursor.set(m_widget, Qt::OpenHandCursor);
        return true;
    }
    m_cursor.restore(m_widget);
    return false;
}

void ImageEditorOverlayImageMarker::mousePress(const QPoint& widgetPos, const QTransform&)
{
    if (!m_enabled)
        return;
    // There is no hit test here: the caller must have found this overlay under the pointer first.
    m_pressPosition = widgetPos;
    m_coordinatesAtPress = m_imageCoordinates;
    m_dragging = true;
    m_cursor.set(m_widget, Qt::ClosedHandCursor);
}

void ImageEditorOverlayImageMarker::mouseMove(const QPoint& widgetPos, const QTransform& imageToWidget, bool)
{
    if (!m_dragging)
        return;
    const QTransform toImage = imageToWidget.inverted();
    // The whole distance since the press is added to the starting point, so the marker keeps its
    // offset to the pointer and clamped steps do not add up. At zoom 2, 10 widget pixels move it
    // by 5 image pixels.
    setImageCoordinates(m_coordinatesAtPress + toImage.map(QPointF(widgetPos)) - toImage.map(QPointF(m_pressPosition)));
}

void ImageEditorOverlayImageMarker::mouseRelease()
{
    // The view releases every overlay; only the one that was dragged reports the end of its drag.
    const bool wasDragging = m_dragging;
    m_dragging = false;
    m_cursor.restore(m_widget);
    if (wasDragging)
        emit stoppedDragging();
}

void ImageEditorOverlayImageMarker::storeImageCoordinates(const QPointF& point)
{
    // Setting the same point again ends here, so a slot that writes the value back starts no
    // signal loop.
    if (point == m_imageCoordinates)
        return;
    m_imageCoordinates = point;
    emit imageCoordinatesChanged(m_imageCoordinates);
    if (m_widget)
        m_widget->update();
}

void ImageEditorOverlayImageMarker::setImageCoordinates(QPointF imageCoordinates)
{
    storeImageCoordinates(clampToRestriction(imageCoordinates, m_restriction));
}

void ImageEditorOverlayImageMarker::setRestrictionImageCoordinates(QRectF newRestrictionImageCoordinates)
{
    // Clamped against the new rectangle directly, because setImageCoordinates would still use the
    // old one. Slots of imageCoordinatesChanged therefore run before the new restriction is
    // stored.
    storeImageCoordinates(clampToRestriction(m_imageCoordinates, newRestrictionImageCoordinates));
    if (newRestrictionImageCoordinates == m_restriction)
        return;
    m_restriction = newRestrictionImageCoordinates;
    emit restrictionImageCoordinatesChanged(m_restriction);
}
