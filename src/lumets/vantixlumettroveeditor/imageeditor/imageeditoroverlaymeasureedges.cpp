/*
 * Paints the found edges as short parallel lines, each built around the origin and then carried to
 * its edge by a transform.
 */
#include "imageeditoroverlaymeasureedges.h"

#include <QBrush>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <QWidget>

#include <cmath>

ImageEditorOverlayMeasureEdges::ImageEditorOverlayMeasureEdges(QWidget* widget)
    : QObject(widget)
{ }

ImageEditorOverlayMeasureEdges::~ImageEditorOverlayMeasureEdges() = default;

void ImageEditorOverlayMeasureEdges::setEdges(const std::vector<QPointF>& edges)
{
    if (&edges != &m_edges)
        m_edges = edges;
}

void ImageEditorOverlayMeasureEdges::paint(QPainter* painter, const QTransform& imageToWidget)
{
    painter->save();
    painter->setPen(QPen(QBrush(QColor("#00953D")), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QLineF model(-m_lineLength / 2.0, 0.0, m_lineLength / 2.0, 0.0);
    for (const QPointF& edge : m_edges)
    {
        QTransform t = imageToWidget;
        // The point holds row then column, so y is the horizontal position.
        t.translate(edge.y(), edge.x());
        // Turns the line perpendicular to the direction given by the angle: at angle 0 it stands
        // upright.
        t.rotateRadians(M_PI / 2.0 - m_angle);
        const QLineF line = t.map(model);
        painter->drawLines(&line, 1);
    }
    painter->restore();
}
