#pragma once

class QPainter;
class QPoint;
class QPointF;
class QTransform;

// Interactive item drawn over the image of an ImageOverlayWidget.
// Positions are widget pixels; the transform maps image to widget coordinates.
class IImageEditorOverlay
{
public:
    virtual ~IImageEditorOverlay() = default;

    virtual void paint(QPainter* painter, const QTransform& imageToWidget) = 0;
    virtual bool hitTest(const QPointF& widgetPos, const QTransform& imageToWidget) = 0;
    virtual bool hover(const QPointF& widgetPos, const QTransform& imageToWidget) = 0;
    virtual bool isDragging() = 0;
    virtual void mousePress(const QPoint& widgetPos, const QTransform& imageToWidget) = 0;
    virtual void mouseMove(const QPoint& widgetPos, const QTransform& imageToWidget, bool shift) = 0;
    virtual void mouseRelease() = 0;
    virtual bool isEnabled() = 0;
    virtual void setEnabled(bool enabled) = 0;
};
