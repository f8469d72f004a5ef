/*
 * Keeps an 8-bit selection mask while storing pixels only where they may differ from a uniform
 * outside alpha. The stored part is an Alpha8 image whose offset places it in the mask, and a part
 * smaller than the mask occurs only with an unselected outside alpha. Filling and assigning
 * replace the mask; painting first enlarges the part to cover what it touches, then updates the
 * selected count and bounds. Both count only pixels inside the image as well as the mask. The
 * queries at the end read the part and take all else as uniform.
 */
#include "selectionmask.h"

#include <QColor>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cstring>

namespace {
QRect placed(const QImage& mask)
{
    return mask.isNull() ? QRect() : QRect(mask.offset(), mask.size());
}

// The mask's pixels of one image row: image column x at at(x).
class Row
{
public:
    // The row must lie within the mask's stored pixels: y is an image row, so the offset is taken
    // off before the line is looked up.
    Row(const QImage& mask, int y)
        : m_line(mask.constScanLine(y - mask.offset().y()))
        , m_left(mask.offset().x())
    { }
    bool selected(int x) const { return SelectionMask::isSelected(m_line[x - m_left]); }
    const uchar* at(int x) const { return m_line + (x - m_left); }

private:
    const uchar* m_line;
    int m_left;
};

// The alphas' selected bits (the top bit of each byte), eight bytes at a time.
constexpr quint64 kSelectedBits = 0x8080808080808080ULL;

// Copying the bytes out lets the alpha pointer have any alignment.
quint64 eightAt(const uchar* alpha)
{
    quint64 word;
    std::memcpy(&word, alpha, sizeof(word));
    return word & kSelectedBits;
}

// Shifting by 7 leaves 0 or 1 in each byte, and the multiplication adds all eight into the top
// byte. The sum is at most 8, so no byte carries into the next. The second loop takes the last n %
// 8 pixels.
int selectedIn(const uchar* alpha, int n)
{
    int count = 0;
    int i = 0;
    for (; i + 8 <= n; i += 8)
        count += int(((eightAt(alpha + i) >> 7) * 0x0101010101010101ULL) >> 56); // the bytes' bits summed
    for (; i < n; ++i)
        count += int(SelectionMask::isSelected(alpha[i]));
    return count;
}

// The first x from `x` up to `end` whose pixel is (or, with `selected` false, is not) selected.
int firstFrom(const Row& row, int x, int end, bool selected)
{
    // A block of eight can be skipped when none of it matches: no top bit set while looking for a
    // selected pixel, all set while looking for an unselected one.
    const quint64 skipped = selected ? 0 : kSelectedBits;
    while (x + 8 <= end && eightAt(row.at(x)) == skipped)
        x += 8;
    while (x < end && row.selected(x) != selected)
        ++x;
    return x;
}

QImage alphaOf(const QImage& pixels)
{
    return pixels.format() == QImage::Format_Alpha8 ? pixels : pixels.convertToFormat(QImage::Format_Alpha8);
}
} // namespace

void SelectionMask::clear()
{
    *this = SelectionMask();
}

void SelectionMask::fill(const QSize& size, uint alpha, const QSize& imageSize)
{
    m_rect = QRect(QPoint(0, 0), size);
    // A mask may be larger than its image. With a 100x50 mask on an 80x60 image, a selected fill
    // counts 80 * 50 = 4000 pixels.
    m_counted = m_rect & QRect(QPoint(0, 0), imageSize);
    m_outsideAlpha = alpha;
    m_detail = QRect();
    // Unselected, the mask needs no pixels kept; selected (an unselected colour of alpha 128 or
    // more), it is kept whole.
    if (isSelected(uchar(alpha)))
    {
        // The old buffer is reused only if it starts at the origin, has the right size and is not
        // shared. Writing to a shared one would first copy pixels that are about to be
        // overwritten.
        if (m_part.size() != size || m_part.offset() != QPoint() || !m_part.isDetached())
            m_part = QImage(size, QImage::Format_Alpha8);
        m_part.fill(QColor(0, 0, 0, int(alpha)));
        m_selectedCount = qint64(m_counted.width()) * m_counted.height();
    }
    else
    {
        m_part = QImage();
        m_selectedCount = 0;
    }
    m_selectedBounds = m_selectedCount > 0 ? m_counted : QRect();
}

void SelectionMask::assign(const QImage& pixels, const QSize& size, uint alpha, const QSize& imageSize)
{
    const QRect rect(QPoint(0, 0), size);
    // The pixels' offset says where they lie; what falls outside the mask is dropped.
    const QRect given = placed(pixels) & rect;
    if (given.isEmpty() || (given != rect && isSelected(uchar(alpha))))
    {
        // The uniform mask, with what is given written over it.
        fill(size, alpha, imageSize);
        if (!given.isEmpty())
        {
            const QImage alphas = alphaOf(pixels);
            for (int y = given.top(); y <= given.bottom(); ++y)
                std::memcpy(m_part.scanLine(y) + given.left(), Row(alphas, y).at(given.left()),
                            std::size_t(given.width()));
            m_detail = given;
            recount();
        }
        return;
    }
    m_rect = rect;
    m_counted = m_rect & QRect(QPoint(0, 0), imageSize);
    m_outsideAlpha = alpha;
    if (given == placed(pixels))
    {
        m_part = alphaOf(pixels);
    }
    else
    {
        // QImage::copy takes coordinates within the pixels, the mask uses image ones. Pixels 50
        // wide at offset x -10 give a part starting at x 0, copied from their column 10; the part
        // then needs its own offset.
        m_part = alphaOf(pixels.copy(given.translated(-pixels.offset())));
        m_part.setOffset(given.topLeft());
    }
    m_detail = given;
    recount();
}

void SelectionMask::fillRegion(const QRegion& region, const QColor& color)
{
    const QRegion inside = region & QRegion(m_rect);
    if (inside.isEmpty())
        return;
    // Taken before the detail grows below, since it decides whether the count can be had from the
    // region alone.
    const bool uniform = m_detail.isNull();
    const QRect box = inside.boundingRect();
    keep(box, 0);
    if (m_part.isNull())
        return;
    {
        QPainter painter(&m_part);
        // Shifts the painter so that the region and rectangle can stay in image coordinates.
        painter.translate(-m_part.offset());
        painter.setClipRegion(region, Qt::ReplaceClip);
        painter.fillRect(m_rect, color);
    }
    m_detail |= box;
    // A colour that is not opaque blends with the alphas already there, and an uneven mask may
    // already have selected pixels, so the result has to be read back.
    if (!uniform || color.alpha() != 255)
    {
        recount();
    }
    else if (!isSelected(uchar(m_outsideAlpha)))
    {
        // On a uniform unselected mask the region's pixels are the selected ones.
        qint64 area = 0;
        const QRegion counted = m_counted == m_rect ? inside : inside & QRegion(m_counted);
        for (const QRect& r : counted)
            area += qint64(r.width()) * r.height();
        m_selectedCount = area;
        m_selectedBounds = area > 0 ? box & m_counted : QRect();
    }
}

// Only the pixels within the area are counted before and after drawing, so `draw` must not change
// any outside it. The bounds only grow here: a stroke that unselects leaves them possibly larger
// than the selection.
void SelectionMask::paint(const QRect& area, bool selects, const std::function<void(QPainter& painter)>& draw)
{
    const QRect within = area & m_rect;
    if (within.isEmpty())
        return;
    // A brush step's area is small: the room spares a copy of the part at most of the next steps.
    keep(within, std::max(32, std::max(within.width(), within.height())));
    if (m_part.isNull())
        return;
    const qint64 before = countSelected(within);
    {
        QPainter painter(&m_part);
        painter.translate(-m_part.offset());
        draw(painter);
    }
    m_selectedCount += countSelected(within) - before;
    if (selects)
        m_selectedBounds |= within & m_counted;
    m_detail |= within;
}

// Grows the part to cover `needed`, only towards the sides where it falls short. If the larger
// image can't be allocated, the old part stays.
void SelectionMask::keep(const QRect& needed, int margin)
{
    const QRect kept = placed(m_part);
    const QRect want = needed & m_rect;
    if (want.isEmpty() || (kept | want) == kept)
        return;
    QRect part = want.adjusted(-margin, -margin, margin, margin);
    if (!kept.isNull())
    {
        // Growing by at least half the part's size keeps copies rare over a long stroke. A part
        // over x 0 to 99 that must reach 110 with margin 32 is extended to 160, then cut to the
        // mask.
        const int across = std::max(margin, kept.width() / 2);
        const int down = std::max(margin, kept.height() / 2);
        part = kept;
        if (want.left() < kept.left())
            part.setLeft(want.left() - across);
        if (want.right() > kept.right())
            part.setRight(want.right() + across);
        if (want.top() < kept.top())
            part.setTop(want.top() - down);
        if (want.bottom() > kept.bottom())
            part.setBottom(want.bottom() + down);
    }
    const QImage grown = copied(part & m_rect);
    if (!grown.isNull())
        m_part = grown;
}

QImage SelectionMask::copied(const QRect& rect) const
{
    QImage result(rect.size(), QImage::Format_Alpha8);
    if (result.isNull())
        return result;
    result.fill(QColor(0, 0, 0, int(m_outsideAlpha)));
    const QRect kept = placed(m_part) & rect;
    for (int y = kept.top(); y <= kept.bottom(); ++y)
        std::memcpy(result.scanLine(y - rect.top()) + (kept.left() - rect.left()), Row(m_part, y).at(kept.left()),
                    std::size_t(kept.width()));
    result.setOffset(rect.topLeft());
    return result;
}

QImage SelectionMask::whole() const
{
    // The returned image shares the part's pixels here; no copy is made until one of them is
    // written to.
    if (m_rect.isNull() || placed(m_part) == m_rect)
        return m_part;
    return copied(m_rect);
}

qint64 SelectionMask::countSelected(const QRect& area) const
{
    // Pixels outside the part need no count, as a part smaller than the mask means they are
    // unselected.
    const QRect rect = area & m_counted & placed(m_part);
    qint64 count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        count += selectedIn(Row(m_part, y).at(rect.left()), rect.width());
    return count;
}

void SelectionMask::recount()
{
    const QRect rect = m_counted & placed(m_part);
    m_selectedCount = 0;
    m_selectedBounds = QRect();
    // Start values crossed over, so that the first row with a selected pixel is searched in full.
    // Later rows are searched only outside the columns found so far: with left at 5, a row is read
    // up to column 4 at most.
    int left = rect.right() + 1;
    int right = rect.left() - 1;
    int top = -1;
    int bottom = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        const Row row(m_part, y);
        const int rowCount = selectedIn(row.at(rect.left()), rect.width());
        if (rowCount == 0)
            continue;
        m_selectedCount += rowCount;
        if (top < 0)
            top = y;
        bottom = y;
        int x = rect.left();
        while (x < left && !row.selected(x))
            ++x;
        left = std::min(left, x);
        x = rect.right();
        while (x > right && !row.selected(x))
            --x;
        right = std::max(right, x);
    }
    if (m_selectedCount > 0)
        m_selectedBounds = QRect(QPoint(left, top), QPoint(right, bottom));
}

// Builds the region from runs of selected pixels, merging consecutive rows with equal runs into
// one band. Rows 0 and 1 selected over x 2 to 4 and row 2 over 2 to 3 give two rectangles, 3x2 and
// 2x1.
QRegion SelectionMask::region() const
{
    const QRect rect = selectedBounds() & m_counted & placed(m_part);
    if (rect.isEmpty())
        return QRegion();
    QVector<QRect> rects;
    QVector<QRect> band;
    QVector<QRect> runs;
    const auto flushBand = [&rects, &band]() {
        rects += band;
        band.clear();
    };
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        const Row row(m_part, y);
        runs.clear();
        const int end = rect.right() + 1;
        for (int x = firstFrom(row, rect.left(), end, true); x < end; x = firstFrom(row, x, end, true))
        {
            const int start = x;
            x = firstFrom(row, x, end, false);
            runs.append(QRect(start, y, x - start, 1));
        }
        bool same = !band.isEmpty() && band.size() == runs.size() && band.first().bottom() == y - 1;
        for (int i = 0; same && i < runs.size(); ++i)
            same = band.at(i).left() == runs.at(i).left() && band.at(i).right() == runs.at(i).right();
        if (same)
        {
            for (QRect& r : band)
                r.setBottom(y);
        }
        else
        {
            flushBand();
            band = runs;
        }
    }
    flushBand();
    QRegion region;
    // QRegion::setRects needs rectangles sorted by row then column, without overlap, those of a
    // band sharing top and height; the scan yields them so.
    region.setRects(rects.constData(), rects.size());
    return region;
}

QImage SelectionMask::unselectedMask(const QSize& imageSize) const
{
    QImage result(imageSize, QImage::Format_MonoLSB);
    if (result.isNull())
        return result;
    result.setColorTable({0xffffffffu, 0xff000000u});
    // Every pixel starts unselected, which already holds for those outside the mask or its part.
    result.fill(1);
    const QRect covered = QRect(QPoint(0, 0), imageSize) & m_rect & placed(m_part);
    for (int y = covered.top(); y <= covered.bottom(); ++y)
    {
        const Row row(m_part, y);
        uchar* bits = result.scanLine(y);
        for (int x = covered.left(); x <= covered.right(); ++x)
        {
            // The lowest bit is the leftmost pixel in this format: x 10 clears bit 2 of byte 1.
            if (row.selected(x))
                bits[x >> 3] &= uchar(~(1u << (x & 7)));
        }
    }
    return result;
}
