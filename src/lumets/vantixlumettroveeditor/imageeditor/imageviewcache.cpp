#include "imageviewcache.h"

bool ImageViewCache::isCurrent(const QSize& size, const QTransform& transform, bool withBackground) const
{
    return !m_shown.isNull() && m_shown.size() == size && m_renderedGeneration == m_generation
        && m_transform == transform && m_withBackground == withBackground;
}

void ImageViewCache::release()
{
    m_shown = QImage();
    invalidate();
}

void ImageViewCache::ensure(const QSize& size, const QTransform& transform, const ImageViewRenderer::Content& content,
                            const ImageViewRenderer::Background* background)
{
    if (isCurrent(size, transform, background != nullptr))
        return;
    if (m_shown.size() != size)
        m_shown = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_transform = transform;
    m_withBackground = background != nullptr;
    m_renderedGeneration = m_generation;
    m_renderer.render(m_shown, m_shown.rect(), transform, content, background);
}

void ImageViewCache::refresh(const QRect& area, const QSize& size, const QTransform& transform,
                             const ImageViewRenderer::Content& content,
                             const ImageViewRenderer::Background* background)
{
    if (!isCurrent(size, transform, background != nullptr))
        return;  // the next paint renders everything anyway
    m_renderer.render(m_shown, area, transform, content, background);
}
