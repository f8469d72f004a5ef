#pragma once

#include "iimageeditoroverlay.h"
#include "overlaycursor.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>

// A draggable icon that marks one point of the image.
class ImageEditorOverlayImageMarker
    : public QObject
    , public IImageEditorOverlay
{
    Q_OBJECT
    Q_PROPERTY(QPointF imageCoordinates READ imageCoordinates WRITE setImageCoordinates NOTIFY imageCoordinatesChanged)
    Q_PROPERTY(QRectF restrictionImageCoordinates READ restrictionImageCoordinates WRITE setRestrictionImageCoordinates
                   NOTIFY restrictionImageCoordinatesChanged)

public:
    explicit ImageEditorOverlayImageMarker(QWidget* widget);
    ~ImageEditorOverlayImageMarker() override;

    QPointF imageCoordinates() const { return m_imageCoordinates; }
    QRectF restrictionImageCoordinates() const { return m_restriction; }
    // The point of the marker image that sits on the marked point, in the image's logical pixels
    // (its pixels divided by its device pixel ratio).
    void setHotSpot(QPointF hotSpot) { m_hotSpot = hotSpot; }
    QPointF hotSpot() const { return m_hotSpot; }
    // Drawn and hit at its logical size, whatever its device pixel ratio.
    void setMarkerImage(QImage markerImage) { m_markerImage = markerImage; }
    QImage markerImage() const { return m_markerImage; }

    // Clamps a point into a restriction rectangle; a rectangle with no width and no height restricts nothing.
    static QPointF clampToRestriction(const QPointF& point, const QRectF& restriction);

    void paint(QPainter* painter, const QTransform& imageToWidget) override;
    bool hitTest(const QPointF& widgetPos, const QTransform& imageToWidget) override;
    bool hover(const QPointF& widgetPos, const QTransform& imageToWidget) override;
    bool isDragging() override { return m_dragging; }
    void mousePress(const QPoint& widgetPos, const QTransform& imageToWidget) override;
    void mouseMove(const QPoint& widgetPos, const QTransform& imageToWidget, bool shift) override;
    void mouseRelease() override;
    bool isEnabled() override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }

public slots:
    void setImageCoordinates(QPointF imageCoordinates);
    void setRestrictionImageCoordinates(QRectF newRestrictionImageCoordinates);

signals:
    void imageCoordinatesChanged(QPointF imageCoordinates);
    void stoppedDragging();
    void restrictionImageCoordinatesChanged(QRectF restrictionImageCoordinates);

private:
    void storeImageCoordinates(const QPointF& point);

    QPointer<QWidget> m_widget;
    OverlayCursor m_cursor;
    QPointF m_imageCoordinates = QPointF(-1.0, -1.0);
    QPointF m_hotSpot;
    QImage m_markerImage;
    bool m_enabled = true;
    bool m_dragging = false;
    QPoint m_pressPosition;
    QPointF m_coordinatesAtPress;
    QRectF m_restriction = QRectF(0.0, 0.0, 0.0, 0.0);
};
