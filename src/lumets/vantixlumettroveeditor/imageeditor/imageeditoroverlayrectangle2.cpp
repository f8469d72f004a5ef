/*
 * Draws and edits a rotated rectangle over an image. Its centre, angle and two full lengths, in
 * image coordinates, are the source; the eight handle positions are derived from them and
 * recomputed at each change. Setters and drags end in the same storing steps, which recompute,
 * repaint and then emit. A press picks a handle, the rotation icon or the interior, in that order;
 * moving and resizing start from the state saved at that press, rotating follows the pointer's
 * direction from the centre.
 */
#include "imageeditoroverlayrectangle2.h"

#include "imageeditoroverlayimagemarker.h"

#include <QDebug>
#include <QIcon>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Brings an angle into [0, 2 pi).
double normalizedAngle(double angle)
{
    double a = std::fmod(angle, kTwoPi);
    // fmod keeps the sign of its argument, so -pi/2 stays negative and becomes 3 pi/2 here.
    if (a < 0.0)
        a += kTwoPi;
    // Adding 2 pi to a tiny negative value can round to exactly 2 pi, which lies outside the
    // range.
    if (a >= kTwoPi)
        a = 0.0;
    return a;
}

// The index is the handle's place in updateHandlePositions. A corner counts for two sides: handle
// 0 is both left and top, so dragging it changes both lengths.
bool isLeftSide(int index)
{
    return index == 0 || index == 6 || index == 7;
}
bool isRightSide(int index)
{
    return index == 2 || index == 3 || index == 4;
}
bool isTopSide(int index)
{
    return index == 0 || index == 1 || index == 2;
}
bool isBottomSide(int index)
{
    return index == 4 || index == 5 || index == 6;
}

} // namespace

ImageEditorOverlayRectangle2::ImageEditorOverlayRectangle2(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    // The handles must exist before updateHandlePositions writes to them.
    for (int i = 0; i < 8; ++i)
        m_handles.append(std::make_shared<ResizeHandle>(QSize(5, 5), QSize(8, 8)));
    updateHandlePositions();
    loadIcons();
}

ImageEditorOverlayRectangle2::~ImageEditorOverlayRectangle2() = default;

QTransform ImageEditorOverlayRectangle2::rectangleTransform() const
{
    QTransform t;
    t.translate(m_centre.x(), m_centre.y());
    // Image y points down, where Qt turns positive angles clockwise; the minus sign makes m_angle
    // counterclockwise on screen. At pi/2 the right end of the rectangle points up.
    t.rotateRadians(-m_angle);
    return t;
}

void ImageEditorOverlayRectangle2::updateHandlePositions()
{
    const double a = m_length1 / 2.0;
    const double b = m_length2 / 2.0;
    // Clockwise from the top left: even indices are corners, odd ones edge midpoints. The side
    // tests, the cursor choice in handleAt and the outline in paint rely on this order.
    const QPolygonF local({QPointF(-a, -b), QPointF(0, -b), QPointF(a, -b), QPointF(a, 0), QPointF(a, b), QPointF(0, b),
                           QPointF(-a, b), QPointF(-a, 0)});
    const QPolygonF mapped = rectangleTransform().map(local);
    for (int i = 0; i < m_handles.size(); ++i)
        m_handles[i]->position = mapped.at(i);
}

QList<QPointF> ImageEditorOverlayRectangle2::handlePositions() const
{
    QList<QPointF> positions;
    for (const auto& handle : m_handles)
        positions.append(handle->position);
    return positions;
}

double ImageEditorOverlayRectangle2::angleDeg() const
{
    return m_angle * 180.0 / kPi;
}

void ImageEditorOverlayRectangle2::repaintHost()
{
    if (m_widget)
        m_widget->update();
}

void ImageEditorOverlayRectangle2::storeCentre(const QPointF& centre)
{
    if (centre == m_centre)
        return;
    // The handles are recomputed before the signal goes out, so a slot that reads handlePositions
    // gets the new ones.
    m_centre = centre;
    updateHandlePositions();
    repaintHost();
    emit imageCoordinatesChanged(m_centre);
}

void ImageEditorOverlayRectangle2::setImageCoordinates(QPointF imageCoordinates)
{
    // A NaN or infinite coordinate would spread into every handle position, so the old centre is
    // kept.
    if (!std::isfinite(imageCoordinates.x()) || !std::isfinite(imageCoordinates.y()))
        return;
    // The restriction binds the centre only; corners may lie outside it.
    storeCentre(ImageEditorOverlayImageMarker::clampToRestriction(imageCoordinates, m_restriction));
}

void ImageEditorOverlayRectangle2::storeAngle(double angle)
{
    // Compared after normalising: the same angle written another way (2 pi for 0) changes and emits nothing.
    const double a = normalizedAngle(angle);
    if (qFuzzyCompare(a, m_angle))
        return;
    m_angle = a;
    updateHandlePositions();
    repaintHost();
    emit angleChanged(m_angle);
}

void ImageEditorOverlayRectangle2::setAngleRad(double angleRad)
{
    if (!std::isfinite(angleRad))
        return;
    storeAngle(angleRad);
}

void ImageEditorOverlayRectangle2::setAngleDeg(double angleDeg)
{
    setAngleRad(angleDeg * kPi / 180.0);
}

void ImageEditorOverlayRectangle2::setFullLength1(double length)
{
    // The minimum and maximum are not applied here, only when a handle is dragged in resizeTo.
    if (!std::isfinite(length) || qFuzzyCompare(length, m_length1))
        return;
    m_length1 = length;
    updateHandlePositions();
    repaintHost();
    emit fullLength1Changed(m_length1);
}

void ImageEditorOverlayRectangle2::setFullLength2(double length)
{
    if (!std::isfinite(length) || qFuzzyCompare(length, m_length2))
        return;
    m_length2 = length;
    updateHandlePositions();
    repaintHost();
    emit fullLength2Changed(m_length2);
}

void ImageEditorOverlayRectangle2::setMinFullLength1(double minFullLength1)
{
    if (qFuzzyCompare(minFullLength1, m_minLength1))
        return;
    // A new limit leaves the current length as it is and counts from the next resize step.
    m_minLength1 = minFullLength1;
    emit minFullLength1Changed(m_minLength1);
}

void ImageEditorOverlayRectangle2::setMinFullLength2(double minFullLength2)
{
    if (qFuzzyCompare(minFullLength2, m_minLength2))
        return;
    m_minLength2 = minFullLength2;
    emit minFullLength2Changed(m_minLength2);
}

void ImageEditorOverlayRectangle2::setMaxFullLength1(double maxFullLength1)
{
    if (qFuzzyCompare(maxFullLength1, m_maxLength1))
        return;
    m_maxLength1 = maxFullLength1;
    emit maxFullLength1Changed(m_maxLength1);
}

void ImageEditorOverlayRectangle2::setMaxFullLength2(double maxFullLength2)
{
    if (qFuzzyCompare(maxFullLength2, m_maxLength2))
        return;
    m_maxLength2 = maxFullLength2;
    emit maxFullLength2Changed(m_maxLength2);
}

void ImageEditorOverlayRectangle2::setRestrictionImageCoordinates(QRectF newRestrictionImageCoordinates)
{
    // Goes to storeCentre because setImageCoordinates would clamp to the old restriction. The
    // centre signal is thus emitted before m_restriction changes.
    storeCentre(ImageEditorOverlayImageMarker::clampToRestriction(m_centre, newRestrictionImageCoordinates));
    if (newRestrictionImageCoordinates == m_restriction)
        return;
    m_restriction = newRestrictionImageCoordinates;
    emit restrictionImageCoordinatesChanged(m_restriction);
}

// ---------------------------------------------------------------------------------------------
// Widget-side geometry

QTransform ImageEditorOverlayRectangle2::widgetRotation(const QTransform& imageToWidget) const
{
    // Qt applies the last added step first: a point is moved so that the centre is the origin,
    // turned, and moved back. This lets the icons be placed in widget pixels beside an unrotated
    // rectangle.
    const QPointF c = imageToWidget.map(m_centre);
    QTransform r;
    r.translate(c.x(), c.y());
    r.rotateRadians(-m_angle);
    r.translate(-c.x(), -c.y());
    return r;
}

QPointF ImageEditorOverlayRectangle2::rightEdgeMidpoint(const QTransform& imageToWidget) const
{
    // Leaves the angle out on purpose; callers turn the result with widgetRotation.
    return imageToWidget.map(QPointF(m_centre.x() + m_length1 / 2.0, m_centre.y()));
}

QRectF ImageEditorOverlayRectangle2::handleSquare(const ResizeHandle& handle, const QTransform& imageToWidget) const
{
    const QPointF h = imageToWidget.map(handle.position);
    // Integer halves: for a width of 5 the square runs from 2 pixels left of the position to 3
    // pixels right of it.
    const int half = handle.iconSize.width() / 2;
    return QRectF(h.x() - half, h.y() - handle.iconSize.height() / 2, handle.iconSize.width(),
                  handle.iconSize.height());
}

bool ImageEditorOverlayRectangle2::isInside(const QPointF& widgetPos, const QTransform& imageToWidget, bool setCursor)
{
    // The pointer is taken back to image coordinates and then into the rectangle's own frame,
    // where the test is a plain upright rectangle.
    const QPointF local = rectangleTransform().inverted().map(imageToWidget.inverted().map(widgetPos));
    const bool inside = QRectF(-m_length1 / 2.0, -m_length2 / 2.0, m_length1, m_length2).contains(local);
    if (inside && setCursor)
        m_cursor.set(m_widget, Qt::SizeAllCursor);
    return inside;
}

bool ImageEditorOverlayRectangle2::isOnRotationHandle(const QPointF& widgetPos, const QTransform& imageToWidget,
                                                      bool setCursor)
{
    const QPointF e = rightEdgeMidpoint(imageToWidget);
    // One pixel larger on each side than the 9 x 9 icon that paint draws 3 pixels right of the
    // edge.
    const QRectF square(e.x() + 2.0, e.y() - 5.5, 11.0, 11.0);
    // mapRect returns the upright bounding box, so the area grows when turned: at 45 degrees it is
    // about 15.6 pixels wide instead of 11.
    const bool on = widgetRotation(imageToWidget).mapRect(square).contains(widgetPos);
    if (on && setCursor)
        m_cursor.set(m_widget, Qt::OpenHandCursor);
    return on;
}

std::shared_ptr<ImageEditorOverlayRectangle2::ResizeHandle>
ImageEditorOverlayRectangle2::handleAt(const QPointF& widgetPos, const QTransform& imageToWidget, bool setCursor)
{
    std::shared_ptr<ResizeHandle> found;
    int foundIndex = -1;
    double best = 1e99;
    for (int i = 0; i < m_handles.size(); ++i)
    {
        const auto& handle = m_handles.at(i);
        const QPointF h = imageToWidget.map(handle->position);
        const QRectF catchSquare(h.x() - handle->hitSize.width() / 2, h.y() - handle->hitSize.height() / 2,
                                 handle->hitSize.width(), handle->hitSize.height());
        if (!catchSquare.contains(widgetPos))
            continue;
        const QPointF d = catchSquare.center() - widgetPos;
        const double dist = d.x() * d.x() + d.y() * d.y();
        // On a small rectangle the catch squares overlap; the nearest handle wins, and a tie goes
        // to the lower index. Squared distances are enough for comparing.
        if (dist < best)
        {
            best = dist;
            found = handle;
            foundIndex = i;
        }
    }
    if (found && setCursor && m_widget)
    {
        const QPointF d = handleSquare(*found, imageToWidget).center() - imageToWidget.map(m_centre);
        // Direction from the centre to the handle, counterclockwise with 0 at the right; y is
        // negated because widget y points down.
        double deg = std::atan2(-d.y(), d.x()) * 180.0 / kPi;
        if (deg < 0.0)
            deg += 360.0;
        Qt::CursorShape shape;
        if (foundIndex % 2 == 1)
        {
            static const Qt::CursorShape edges[] = {Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,
                                                    Qt::SizeFDiagCursor, Qt::SizeHorCursor,   Qt::SizeBDiagCursor,
                                                    Qt::SizeVerCursor,   Qt::SizeFDiagCursor, Qt::SizeHorCursor};
            // Sectors of 45 degrees centred on the eight directions: 90 gives int(67.5 / 45) + 1 =
            // 2, the vertical arrow, and 350 gives 8, horizontal again.
            const int sector = deg < 22.5 ? 0 : std::min(8, int((deg - 22.5) / 45.0) + 1);
            shape = edges[sector];
        }
        else
        {
            // Corners go by quadrant, since sectors would mislead on flat rectangles: the top
            // right corner of a 200 x 20 one lies at about 6 degrees and would get the horizontal
            // arrow.
            shape = deg < 90.0 ? Qt::SizeBDiagCursor
                : deg < 180.0  ? Qt::SizeFDiagCursor
                : deg < 270.0  ? Qt::SizeBDiagCursor
                               : Qt::SizeFDiagCursor;
        }
        m_cursor.set(m_widget, shape);
    }
    return found;
}

// ---------------------------------------------------------------------------------------------
// Interface

bool ImageEditorOverlayRectangle2::hitTest(const QPointF& widgetPos, const QTransform& imageToWidget)
{
    return handleAt(widgetPos, imageToWidget, false) != nullptr || isOnRotationHandle(widgetPos, imageToWidget, false)
        || isInside(widgetPos, imageToWidget, false);
}

bool ImageEditorOverlayRectangle2::hover(const QPointF& widgetPos, const QTransform& imageToWidget)
{
    // Evaluation stops at the first match, so only one part sets the cursor. Keep the order equal
    // to that in mousePress, or the cursor would announce another action than the press starts.
    if (m_enabled
        && (handleAt(widgetPos, imageToWidget, true) || isOnRotationHandle(widgetPos, imageToWidget, true)
            || isInside(widgetPos, imageToWidget, true)))
        return true;
    m_cursor.restore(m_widget);
    return false;
}

bool ImageEditorOverlayRectangle2::isDragging()
{
    return m_activeHandle != nullptr || m_moving || m_rotating;
}

void ImageEditorOverlayRectangle2::mousePress(const QPoint& widgetPos, const QTransform& imageToWidget)
{
    if (!m_enabled)
        return;
    m_pressPosition = widgetPos;
    const QPointF p(widgetPos);
    if (auto handle = handleAt(p, imageToWidget, false))
    {
        m_activeHandle = handle;
        // resizeTo works from this snapshot, because centre and lengths change with every step of
        // the drag.
        m_handlePositionAtPress = handle->position;
        m_centreAtPress = m_centre;
        m_length1AtPress = m_length1;
        m_length2AtPress = m_length2;
    }
    else if (isOnRotationHandle(p, imageToWidget, false))
    {
        m_rotating = true;
        m_cursor.set(m_widget, Qt::ClosedHandCursor);
    }
    else if (isInside(p, imageToWidget, false))
    {
        m_moving = true;
        m_centreAtMoveStart = m_centre;
        m_cursor.set(m_widget, Qt::ClosedHandCursor);
    }
}

void ImageEditorOverlayRectangle2::mouseMove(const QPoint& widgetPos, const QTransform& imageToWidget, bool shift)
{
    const QTransform toImage = imageToWidget.inverted();
    // Total distance since the press, in image coordinates: 10 widget pixels at zoom 2 make 5.
    // Subtracting two mapped points cancels the scroll offset of the view.
    const QPointF delta = toImage.map(QPointF(widgetPos)) - toImage.map(QPointF(m_pressPosition));
    if (m_moving)
    {
        QPointF centre = m_centreAtMoveStart + delta;
        // Shift snaps the centre to whole image pixels; the restriction is applied afterwards and
        // can still yield a fraction.
        if (shift)
            centre = QPointF(qRound(centre.x()), qRound(centre.y()));
        setImageCoordinates(centre);
    }
    else if (m_rotating)
    {
        const QPointF c = imageToWidget.map(m_centre);
        // Swapping the y operands makes the angle counterclockwise: a pointer straight above the
        // centre gives pi/2.
        double a = std::atan2(c.y() - widgetPos.y(), widgetPos.x() - c.x());
        if (a < 0.0)
            a += kTwoPi;
        // Shift snaps to steps of 45 degrees: 50 becomes 45, and 350 becomes 360, which storeAngle
        // turns into 0.
        if (shift)
            a = std::round(a / (kPi / 4.0)) * (kPi / 4.0);
        storeAngle(a);
    }
    else if (m_activeHandle)
    {
        resizeTo(delta);
    }
}

void ImageEditorOverlayRectangle2::resizeTo(const QPointF& delta)
{
    const int index = m_handles.indexOf(m_activeHandle);
    QTransform atPress;
    atPress.translate(m_centreAtPress.x(), m_centreAtPress.y());
    atPress.rotateRadians(-m_angle);
    // The dragged handle in the rectangle's frame as it was at the press: x runs along length 1
    // and y along length 2, with the sides at -h1, h1, -h2 and h2.
    const QPointF q = atPress.inverted().map(m_handlePositionAtPress + delta);
    const double h1 = m_length1AtPress / 2.0;
    const double h2 = m_length2AtPress / 2.0;

    double newLength1 = m_length1;
    double newLength2 = m_length2;
    double offsetU = 0.0;
    double offsetV = 0.0;
    if (isLeftSide(index))
    {
        // The right side stays at h1 while the left one moves. With length 100 and the handle
        // pulled out by 20, left is -70, the new length 120 and the centre shifts by -10. The
        // minimum keeps left at or below h1 - m_minLength1.
        double left = std::min(q.x(), h1 - m_minLength1);
        // A maximum of 0 means no upper limit. It is applied after the minimum and so wins if the
        // two conflict.
        if (m_maxLength1 > 0.0)
            left = std::max(left, h1 - m_maxLength1);
        newLength1 = h1 - left;
        offsetU = (h1 + left) / 2.0;
    }
    else if (isRightSide(index))
    {
        // Mirror image of the left case: the left side stays at -h1, and pulling out by 20 moves
        // the centre by +10.
        double right = std::max(q.x(), m_minLength1 - h1);
        if (m_maxLength1 > 0.0)
            right = std::min(right, m_maxLength1 - h1);
        newLength1 = h1 + right;
        offsetU = (right - h1) / 2.0;
    }
    // Tested apart from left and right, so a corner handle passes through both blocks, while an
    // edge midpoint leaves the other offset at 0.
    if (isTopSide(index))
    {
        double top = std::min(q.y(), h2 - m_minLength2);
        if (m_maxLength2 > 0.0)
            top = std::max(top, h2 - m_maxLength2);
        newLength2 = h2 - top;
        offsetV = (h2 + top) / 2.0;
    }
    else if (isBottomSide(index))
    {
        double bottom = std::max(q.y(), m_minLength2 - h2);
        if (m_maxLength2 > 0.0)
            bottom = std::min(bottom, m_maxLength2 - h2);
        newLength2 = h2 + bottom;
        offsetV = (bottom - h2) / 2.0;
    }
    // The offset is along the rectangle's own axes, so it is turned back into image coordinates
    // here.
    const QPointF centre = atPress.map(QPointF(offsetU, offsetV));
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return;
    // Clamping the centre while still changing the length would shift the side that has to stay
    // fixed.
    if (!(m_restriction.width() == 0.0 && m_restriction.height() == 0.0)
        && !(ImageEditorOverlayImageMarker::clampToRestriction(centre, m_restriction) == centre))
        return; // the centre would leave its restriction: the step is dropped as a whole

    // Each setter emits its own signal, the centre first; slots of that one still see the old
    // lengths.
    setImageCoordinates(centre);
    if ((isLeftSide(index) || isRightSide(index)) && newLength1 >= 0.0)
        setFullLength1(newLength1);
    if ((isTopSide(index) || isBottomSide(index)) && newLength2 >= 0.0)
        setFullLength2(newLength2);
}

void ImageEditorOverlayRectangle2::mouseRelease()
{
    // The view releases every overlay; only the one that was dragged reports the end of its drag.
    const bool wasDragging = isDragging();
    // Has to come after wasDragging is read, since isDragging looks at these three members.
    m_activeHandle.reset();
    m_moving = false;
    m_rotating = false;
    m_cursor.restore(m_widget);
    if (wasDragging)
        emit stoppedDragging();
}

void ImageEditorOverlayRectangle2::paint(QPainter* painter, const QTransform& imageToWidget)
{
    painter->save();
    QList<QRectF> squares;
    for (const auto& handle : qAsConst(m_handles))
        squares.append(handleSquare(*handle, imageToWidget));

    QPen pen(QColor("#F59D21"), 2.0);
    // A cosmetic pen keeps its width in pixels under any painter transform.
    pen.setCosmetic(true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(pen);
    // Handles 0, 2, 4 and 6 are the corners. Using the centres of the squares makes the lines run
    // through the middle of the painted handles.
    const QPolygonF outline(
        {squares[0].center(), squares[2].center(), squares[4].center(), squares[6].center(), squares[0].center()});
    painter->drawPolygon(outline, Qt::OddEvenFill);
    pen.setWidthF(1.0);
    painter->setPen(pen);
    // Two points draw a single line, the middle axis along length 1 from the right edge to the
    // left.
    painter->drawPolygon(QPolygonF(QVector<QPointF>{squares[3].center(), squares[7].center()}), Qt::OddEvenFill);

    // Painted after the lines so that the handles lie on top of them.
    for (const QRectF& square : qAsConst(squares))
        painter->drawPixmap(square.toRect(), m_iconHandle);

    const QTransform rotation = widgetRotation(imageToWidget);
    const QPointF e = rightEdgeMidpoint(imageToWidget);
    painter->save();
    // Combined with the painter's present transform rather than replacing it; the inner save and
    // restore keep the rotation from adding up for the second icon.
    painter->setWorldTransform(rotation, true);
    painter->drawPixmap(QRectF(e.x() + 3.0, e.y() - 4.5, 9.0, 9.0), m_iconRotation, QRectF(m_iconRotation.rect()));
    painter->restore();
    painter->save();
    painter->setWorldTransform(rotation, true);
    // Lies inside the right edge, from 11 to 4 pixels left of it, and so shows which end the angle
    // points to.
    painter->drawPixmap(QRectF(e.x() - 11.0, e.y() - 3.5, 7.0, 7.0), m_iconDirection, QRectF(m_iconDirection.rect()));
    painter->restore();
    painter->restore();
}

void ImageEditorOverlayRectangle2::loadIcons()
{
    const QString colour = QStringLiteral("orange");
    // The colour fills the %1 in the name, giving square_orange_5.
    m_iconHandle = loadIcon(QStringLiteral("square_%1_5").arg(colour), QSize(5, 5));
    m_iconRotation = loadIcon(QStringLiteral("rotation_%1_7").arg(colour), QSize(9, 9));
    m_iconDirection = loadIcon(QStringLiteral("direction_%1_7").arg(colour), QSize(14, 14));
}

QPixmap ImageEditorOverlayRectangle2::loadIcon(const QString& name, const QSize& size)
{
    const QString path = QStringLiteral(":/imageeditor/resource/icons/%1.svg").arg(name);
    const QPixmap pixmap = QIcon(path).pixmap(size, QIcon::Normal, QIcon::Off);
    // A missing icon is only logged; the null pixmap is returned and the overlay stays usable
    // without it.
    if (pixmap.isNull())
        qWarning("could not load %s", qPrintable(path));
    return pixmap;
}
