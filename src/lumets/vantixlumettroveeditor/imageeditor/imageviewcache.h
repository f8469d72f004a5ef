#pragma once

#include "imageviewrenderer.h"

#include <QImage>
#include <QRect>
#include <QTransform>

// What the image view shows of its image at one transform, kept between paints: the image with
// its selection tint and overlay image, over the checkerboard while there is one. A repaint
// without a change is a copy of the exposed part, and the brush re-renders only what it touched.
// The buffer has the view's size and is reused while that stays.
class ImageViewCache
{
public:
    // The content changed: the next paint renders anew.
    void invalidate() { ++m_generation; }
    // Makes the kept pixels those of `content` at `transform` in a view of `size`.
    void ensure(const QSize& size, const QTransform& transform, const ImageViewRenderer::Content& content,
                const ImageViewRenderer::Background* background);
    // Renders `area` anew where the kept pixels are current (after a brush step).
    void refresh(const QRect& area, const QSize& size, const QTransform& transform,
                 const ImageViewRenderer::Content& content, const ImageViewRenderer::Background* background);
    // The kept pixels of the last ensure (ARGB32_Premultiplied, the view's size).
    const QImage& shown() const { return m_shown; }
    // Every kept pixel is opaque (the image lies over the checkerboard).
    bool isOpaque() const { return m_withBackground; }
    // Frees the buffer (no image left to show).
    void release();

private:
    bool isCurrent(const QSize& size, const QTransform& transform, bool withBackground) const;

    ImageViewRenderer m_renderer;
    QImage m_shown;
    QTransform m_transform;
    bool m_withBackground = false;
    quint64 m_generation = 0;
    quint64 m_renderedGeneration = ~quint64(0);
};
