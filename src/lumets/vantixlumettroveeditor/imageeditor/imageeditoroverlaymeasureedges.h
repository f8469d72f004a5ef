/*
 * Holds edge points with one line length and one angle shared by them all, and paints them without
 * taking part in mouse handling. The setters only store their values, so the caller has to update
 * the view afterwards.
 */
#pragma once

#include "iimageeditoroverlay.h"

#include <QObject>
#include <QPointF>

#include <vector>

class QWidget;

// Passive overlay: one short line across each found edge. Never reacts to the mouse.
class ImageEditorOverlayMeasureEdges
    : public QObject
    , public IImageEditorOverlay
{
public:
    // The widget becomes the QObject parent and so deletes this overlay with itself.
    explicit ImageEditorOverlayMeasureEdges(QWidget* widget);
    ~ImageEditorOverlayMeasureEdges() override;

    // Each point holds the row first and the column second.
    void setEdges(const std::vector<QPointF>& edges);
    const std::vector<QPointF>& edges() const { return m_edges; }
    // In image pixels: the line is mapped with the image and grows with the zoom, while its pen
    // width stays the same.
    void setLineLength(double length) { m_lineLength = length; }
    double lineLength() const { return m_lineLength; }
    // In radians, counterclockwise on screen.
    void setAngle(double angleRad) { m_angle = angleRad; }
    double angle() const { return m_angle; }

    void paint(QPainter* painter, const QTransform& imageToWidget) override;
    bool hitTest(const QPointF&, const QTransform&) override { return false; }
    bool hover(const QPointF&, const QTransform&) override { return false; }
    bool isDragging() override { return false; }
    void mousePress(const QPoint&, const QTransform&) override { }
    void mouseMove(const QPoint&, const QTransform&, bool) override { }
    void mouseRelease() override { }
    bool isEnabled() override { return false; }
    void setEnabled(bool) override { }

private:
    std::vector<QPointF> m_edges;
    double m_lineLength = 0.0;
    double m_angle = 0.0;
};
