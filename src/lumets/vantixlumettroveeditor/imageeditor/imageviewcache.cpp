/*
 * Keeps a rendered picture of the view in device pixels, so that a paint without changes only
 * copies from it. ensure() comes first in a paint and renders the whole buffer if size, ratio,
 * transform or generation differ; draw() then copies out the exposed part. refresh() re-renders a
 * small area between paints, and only into a buffer that is still current. Both go through
 * render(), which also records which pixels draw() may use.
 */
#include "imageviewcache.h"

#include <QPainter>
#include <QRegion>

#include <cmath>

// Of the background only its presence is compared, so a change of its colours, area or square size
// shows only after invalidate().
bool ImageViewCache::isCurrent(const QSize& size, qreal ratio, const QTransform& transform, bool withBackground) const
{
    return !m_shown.isNull() && m_size == size && m_ratio == ratio && m_renderedGeneration == m_generation
        && m_transform == transform && m_withBackground == withBackground;
}

void ImageViewCache::release()
{
    m_shown = QImage();
    m_size = QSize();
    invalidate();
}

QRect ImageViewCache::toDevice(const QRect& area) const
{
    if (m_ratio == 1.0)
        return area;
    // Rounds outward so that partly touched device pixels count: at ratio 1.5, x 1 with width 1
    // spans 1.5 to 3 and becomes x 1 with width 2.
    return QRectF(area.x() * m_ratio, area.y() * m_ratio, area.width() * m_ratio, area.height() * m_ratio)
        .toAlignedRect();
}

void ImageViewCache::ensure(const QSize& size, qreal ratio, const QTransform& transform,
                            const ImageViewRenderer::Content& content, const ImageViewRenderer::Background* background)
{
    if (isCurrent(size, ratio, transform, background != nullptr))
        return;
    const QSize device(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    if (m_shown.size() != device)
        m_shown = QImage(device, QImage::Format_ARGB32_Premultiplied);
    m_shown.setDevicePixelRatio(ratio);
    m_size = size;
    m_ratio = ratio;
    m_transform = transform;
    m_withBackground = background != nullptr;
    m_renderedGeneration = m_generation;
    render(m_shown.rect(), content, background);
}

void ImageViewCache::refresh(const QRect& area, const QSize& size, const QTransform& transform,
                             const ImageViewRenderer::Content& content, const ImageViewRenderer::Background* background)
{
    // Compares the ratio with itself, since a new one is noticed by the next ensure().
    if (!isCurrent(size, m_ratio, transform, background != nullptr))
        return; // the next paint renders everything anyway
    render(toDevice(area), content, background);
}

void ImageViewCache::render(const QRect& deviceArea, const ImageViewRenderer::Content& content,
                            const ImageViewRenderer::Background* background)
{
    // Image to view first, then view to device pixels.
    const QTransform device = m_transform * QTransform::fromScale(m_ratio, m_ratio);
    ImageViewRenderer::Background board;
    if (background)
    {
        // Edges of the checkerboard at the device pixels nearest to them.
        const QRect& a = background->area;
        const auto edge = [this](int v) { return int(std::lround(v * m_ratio)); };
        board = *background;
        board.squareSize = background->squareSize * m_ratio;
        // QRect's right and bottom are inclusive, hence the + 1 and - 1: at ratio 1.5, columns 0
        // to 4 become 0 to 7.
        board.area = a.isEmpty()
            ? QRect()
            : QRect(QPoint(edge(a.left()), edge(a.top())), QPoint(edge(a.right() + 1) - 1, edge(a.bottom() + 1) - 1));
    }
    const ImageViewRenderer::Background* behind = background ? &board : nullptr;
    // Taken over the whole buffer, not just deviceArea, so that draw() still covers everything
    // after a partial refresh. Pixels outside it may be uninitialised or stale.
    m_written = ImageViewRenderer::shownArea(content.image.size(), device, m_shown.size(), behind);
    m_opaque = behind ? board.area & m_shown.rect() : QRect();
    m_renderer.render(m_shown, deviceArea, device, content, behind);
}

void ImageViewCache::draw(QPainter* painter, const QRect& exposed) const
{
    if (m_shown.isNull())
        return;
    const QRect covered = toDevice(exposed) & m_written;
    if (covered.isEmpty())
        return;
    // Each part as an image of its own over the kept pixels, so that it goes the painter's
    // whole-image way; over the checkerboard every pixel is opaque, which spares the blending.
    const auto drawPart = [this, painter](const QRect& part, QImage::Format format) {
        // Wraps the kept pixels without copying them, at 4 bytes a pixel, so m_shown must outlive
        // the call.
        QImage pixels(m_shown.constScanLine(part.top()) + part.left() * 4, part.width(), part.height(),
                      m_shown.bytesPerLine(), format);
        pixels.setDevicePixelRatio(m_ratio);
        painter->drawImage(QPointF(part.left() / m_ratio, part.top() / m_ratio), pixels);
    };
    const QRect opaque = covered & m_opaque;
    if (!opaque.isEmpty())
        drawPart(opaque, QImage::Format_RGB32);
    if (opaque != covered)
    {
        for (const QRect& part : QRegion(covered) - QRegion(opaque))
            drawPart(part, QImage::Format_ARGB32_Premultiplied);
    }
}
