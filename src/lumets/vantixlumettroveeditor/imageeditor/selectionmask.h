#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <functional>

class QColor;
class QPainter;

// The image view's selection mask: one alpha a pixel over a rectangle from the image's origin; a
// pixel whose alpha is 128 or more is selected. Only a part of it is kept, a QImage::Format_Alpha8
// image whose top-left pixel lies at the mask pixel QImage::offset() names; every pixel outside that
// part has one uniform alpha, which is unselected unless the part is the whole mask. The mask lies
// on an image: only the pixels of both count, and their number and bounds follow every change.
// Rectangles are in image pixels.
class SelectionMask
{
public:
    // Whether an alpha value counts as selected.
    static bool isSelected(uchar alpha) { return alpha >> 7; }

    bool isNull() const { return m_rect.isNull(); }
    // The mask's pixels: from the image's origin, null without a mask.
    QRect rect() const { return m_rect; }
    // The kept part at its offset, null while nothing is kept.
    const QImage& part() const { return m_part; }
    // The alpha of every pixel outside the kept part.
    uint outsideAlpha() const { return m_outsideAlpha; }
    // Within the kept part too, every pixel outside this rectangle has outsideAlpha().
    QRect detail() const { return m_detail; }
    qint64 selectedCount() const { return m_selectedCount; }
    // Holds every selected pixel (after erasing it may hold more); null when none is selected.
    QRect selectedBounds() const { return m_selectedCount > 0 ? m_selectedBounds : QRect(); }

    // No mask.
    void clear();
    // A mask of `size` whose pixels all have `alpha`, on an image of `imageSize`.
    void fill(const QSize& size, uint alpha, const QSize& imageSize);
    // A mask of `size` on an image of `imageSize`: the alpha of `pixels` (any format) from the mask
    // pixel their offset names, `alpha` elsewhere. Pixels that lie outside the mask are dropped.
    // Kept as given where it can be: neither copied nor converted when they are Format_Alpha8.
    void assign(const QImage& pixels, const QSize& size, uint alpha, const QSize& imageSize);
    // The pixels of `region` take the alpha of `color` (its alpha laid over theirs).
    void fillRegion(const QRegion& region, const QColor& color);
    // `draw` paints on the mask within `area` with a painter in image pixels (what it paints
    // outside `area` may be lost); `selects` tells whether it may select pixels. The part kept
    // grows to hold `area` with room for the strokes around it.
    void paint(const QRect& area, bool selects, const std::function<void(QPainter& painter)>& draw);
    // Keeps the mask's pixels within `needed` with `margin` more on every side; a side that grows
    // takes at least half the kept extent more, so that a long stroke copies the part a few times.
    void keep(const QRect& needed, int margin);

    // The whole mask as one image (Format_Alpha8, offset (0, 0)); null without a mask.
    QImage whole() const;
    // The selected pixels as a QRegion of Qt's banded rectangles: the runs of each row, and rows
    // with the same runs as the row above joined into one band.
    QRegion region() const;
    // The inverted 1-bit alpha mask of an image of `imageSize`, in the format and colours of
    // QImage::createAlphaMask: set where a pixel is not selected, also outside the mask.
    QImage unselectedMask(const QSize& imageSize) const;

private:
    qint64 countSelected(const QRect& area) const;
    void recount();
    // The mask within `rect` as an image of its own at that offset.
    QImage copied(const QRect& rect) const;

    QRect m_rect;
    QRect m_counted; // the mask's pixels that lie on the image
    QImage m_part;
    uint m_outsideAlpha = 0;
    QRect m_detail;
    qint64 m_selectedCount = 0;
    QRect m_selectedBounds;
};
