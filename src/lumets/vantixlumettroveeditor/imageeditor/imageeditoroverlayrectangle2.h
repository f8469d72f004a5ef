/*
 * Declares an overlay that keeps a rotated rectangle in image coordinates and offers it for
 * painting, hit testing and mouse dragging. The painting, hit-test, hover, press and move methods
 * take the image-to-widget transform as an argument, so the geometry members do not depend on zoom
 * or pan. The properties expose the same geometry and its limits through getters, setters and
 * change signals. A drag spans several calls, so the members ending in AtPress and AtMoveStart
 * keep the starting state between them.
 */
#pragma once

#include "iimageeditoroverlay.h"
#include "overlaycursor.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <QWidget>

#include <memory>

// A rotated rectangle (centre, angle, two full side lengths) that can be moved, resized by
// eight handles and rotated by a handle outside its right edge.
class ImageEditorOverlayRectangle2
    : public QObject
    , public IImageEditorOverlay
{
    Q_OBJECT
    Q_PROPERTY(QPointF imageCoordinates READ imageCoordinates WRITE setImageCoordinates NOTIFY imageCoordinatesChanged)
    Q_PROPERTY(double angleRad READ angleRad WRITE setAngleRad NOTIFY angleChanged)
    Q_PROPERTY(double length1 READ length1 WRITE setFullLength1 NOTIFY fullLength1Changed)
    Q_PROPERTY(double length2 READ length2 WRITE setFullLength2 NOTIFY fullLength2Changed)
    Q_PROPERTY(double minFullLength1 READ minFullLength1 WRITE setMinFullLength1 NOTIFY minFullLength1Changed)
    Q_PROPERTY(double minFullLength2 READ minFullLength2 WRITE setMinFullLength2 NOTIFY minFullLength2Changed)
    Q_PROPERTY(double maxFullLength1 READ maxFullLength1 WRITE setMaxFullLength1 NOTIFY maxFullLength1Changed)
    Q_PROPERTY(double maxFullLength2 READ maxFullLength2 WRITE setMaxFullLength2 NOTIFY maxFullLength2Changed)
    Q_PROPERTY(QRectF restrictionImageCoordinates READ restrictionImageCoordinates WRITE setRestrictionImageCoordinates
                   NOTIFY restrictionImageCoordinatesChanged)

public:
    class ResizeHandle
    {
    public:
        ResizeHandle(const QSize& iconSize, const QSize& hitSize)
            : iconSize(iconSize)
            , hitSize(hitSize)
        { }
        // The drawn size and the size that reacts to the mouse are separate values, so the grab
        // area can differ from the icon.
        QSize iconSize;
        QSize hitSize;
        // The constructor does not set this, so a new handle sits at (0, 0) until a position is
        // assigned.
        QPointF position;
    };

    // The widget is kept in a QPointer, so the overlay does not own it.
    explicit ImageEditorOverlayRectangle2(QWidget* widget);
    ~ImageEditorOverlayRectangle2() override;

    void setImageCoordinates(QPointF imageCoordinates);
    QPointF imageCoordinates() const { return m_centre; }
    void setAngleRad(double angleRad);
    // The stored angle is in radians and is returned unchanged; a quarter turn reads as about
    // 1.5708 here and as 90 in degrees.
    double angleRad() const { return m_angle; }
    void setAngleDeg(double angleDeg);
    double angleDeg() const;
    // Full means from edge to edge: a length of 80 puts the two edges 40 on either side of the
    // centre.
    void setFullLength1(double length);
    double length1() const { return m_length1; }
    void setFullLength2(double length);
    double length2() const { return m_length2; }
    double minFullLength1() const { return m_minLength1; }
    double minFullLength2() const { return m_minLength2; }
    double maxFullLength1() const { return m_maxLength1; }
    double maxFullLength2() const { return m_maxLength2; }
    QRectF restrictionImageCoordinates() const { return m_restriction; }

    // Handle positions in image coordinates, in handle order (corners 0, 2, 4, 6; edges 1, 3, 5, 7).
    QList<QPointF> handlePositions() const;
    // Maps the rectangle's own frame (u along length 1, v along length 2) to image coordinates.
    QTransform rectangleTransform() const;

    void paint(QPainter* painter, const QTransform& imageToWidget) override;
    bool hitTest(const QPointF& widgetPos, const QTransform& imageToWidget) override;
    bool hover(const QPointF& widgetPos, const QTransform& imageToWidget) override;
    bool isDragging() override;
    void mousePress(const QPoint& widgetPos, const QTransform& imageToWidget) override;
    void mouseMove(const QPoint& widgetPos, const QTransform& imageToWidget, bool shift) override;
    void mouseRelease() override;
    bool isEnabled() override { return m_enabled; }
    // Sets the flag alone: no signal is emitted and no repaint is requested here.
    void setEnabled(bool enabled) override { m_enabled = enabled; }

public slots:
    void setRestrictionImageCoordinates(QRectF newRestrictionImageCoordinates);
    void setMinFullLength1(double minFullLength1);
    void setMinFullLength2(double minFullLength2);
    void setMaxFullLength1(double maxFullLength1);
    void setMaxFullLength2(double maxFullLength2);

signals:
    void imageCoordinatesChanged(QPointF imageCoordinates);
    void angleChanged(double angleRad);
    void fullLength1Changed(double fullLength1);
    void fullLength2Changed(double fullLength2);
    void restrictionImageCoordinatesChanged(QRectF restrictionImageCoordinates);
    void stoppedDragging();
    void minFullLength1Changed(double minFullLength1);
    void minFullLength2Changed(double minFullLength2);
    void maxFullLength1Changed(double maxFullLength1);
    void maxFullLength2Changed(double maxFullLength2);

private:
    void updateHandlePositions();
    void storeCentre(const QPointF& centre);
    void storeAngle(double angle);
    void repaintHost();
    QTransform widgetRotation(const QTransform& imageToWidget) const;
    QPointF rightEdgeMidpoint(const QTransform& imageToWidget) const;
    QRectF handleSquare(const ResizeHandle& handle, const QTransform& imageToWidget) const;
    // The caller decides through setCursor whether a test may also change the cursor, so the same
    // geometry serves with and without that side effect.
    bool isInside(const QPointF& widgetPos, const QTransform& imageToWidget, bool setCursor);
    bool isOnRotationHandle(const QPointF& widgetPos, const QTransform& imageToWidget, bool setCursor);
    std::shared_ptr<ResizeHandle> handleAt(const QPointF& widgetPos, const QTransform& imageToWidget, bool setCursor);
    void resizeTo(const QPointF& delta);
    void loadIcons();
    static QPixmap loadIcon(const QString& name, const QSize& size);

    // Becomes null by itself when the widget is destroyed, which can happen while a shared overlay
    // lives on, so it needs a check before use.
    QPointer<QWidget> m_widget;
    OverlayCursor m_cursor;
    QPointF m_centre = QPointF(-1.0, -1.0);
    double m_angle = 0.0;
    double m_length1 = 0.0;
    double m_length2 = 0.0;
    double m_minLength1 = 1.0;
    double m_minLength2 = 1.0;
    // The initial maximum of -1 lies below the initial minimum of 1, so no length meets both
    // bounds with these values; they cannot be passed to a plain clamp as they stand.
    double m_maxLength1 = -1.0;
    double m_maxLength2 = -1.0;
    // Starts as a null rectangle, for which isNull() is true and contains() is false for any
    // point.
    QRectF m_restriction = QRectF(0.0, 0.0, 0.0, 0.0);
    QList<std::shared_ptr<ResizeHandle>> m_handles;

    bool m_enabled = true;
    QPoint m_pressPosition;
    // Has the same shared type as the list entries, so it can refer to a handle in m_handles
    // without copying it; it starts out null.
    std::shared_ptr<ResizeHandle> m_activeHandle;
    QPointF m_handlePositionAtPress;
    QPointF m_centreAtPress;
    double m_length1AtPress = 0.0;
    double m_length2AtPress = 0.0;
    bool m_moving = false;
    QPointF m_centreAtMoveStart;
    bool m_rotating = false;

    QPixmap m_iconHandle;
    QPixmap m_iconRotation;
    QPixmap m_iconDirection;
};
