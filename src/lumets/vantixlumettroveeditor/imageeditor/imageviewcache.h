#pragma once

#include "imageviewrenderer.h"

#include <QImage>
#include <QRect>
#include <QTransform>

class QPainter;

// What the image view shows of its image at one transform, kept between paints: the image with
// its selection tint and overlay image, over the checkerboard while there is one. A repaint
// without a change is a copy of the exposed part, and the brush re-renders only what it touched.
// The pixels are kept at the resolution of the device painted on (the view's size times its
// device pixel ratio); the buffer is reused while that size stays.
class ImageViewCache
{
public:
    // The content changed: the next paint renders anew.
    void invalidate() { ++m_generation; }
    // Makes the kept pixels those of `content` at `transform` in a view of `size`, at `ratio`
    // device pixels per view pixel. Sizes, the transform and the background are in view pixels.
    void ensure(const QSize& size, qreal ratio, const QTransform& transform, const ImageViewRenderer::Content& content,
                const ImageViewRenderer::Background* background);
    // Renders `area` (view pixels) anew where the kept pixels are current (after a brush step).
    void refresh(const QRect& area, const QSize& size, const QTransform& transform,
                 const ImageViewRenderer::Content& content, const ImageViewRenderer::Background* background);
    // Draws the kept pixels within `exposed` (view pixels) with a painter in view coordinates.
    void draw(QPainter* painter, const QRect& exposed) const;
    // Frees the buffer (no image left to show).
    void release();

private:
    bool isCurrent(const QSize& size, qreal ratio, const QTransform& transform, bool withBackground) const;
    void render(const QRect& deviceArea, const ImageViewRenderer::Content& content,
                const ImageViewRenderer::Background* background);
    QRect toDevice(const QRect& area) const;

    ImageViewRenderer m_renderer;
    QImage m_shown; // ARGB32_Premultiplied, device pixels
    QSize m_size; // view pixels
    qreal m_ratio = 1.0;
    QTransform m_transform; // view pixels
    bool m_withBackground = false;
    QRect m_written; // device pixels the renderer wrote
    QRect m_opaque; // device pixels over the checkerboard, all opaque
    quint64 m_generation = 0;
    quint64 m_renderedGeneration = ~quint64(0);
};
