#include "selectionmask.h"

#include <QVector>

#include <algorithm>
#include <cstring>

namespace SelectionMask {

namespace {
QRect placed(const QImage& mask)
{
    return mask.isNull() ? QRect() : QRect(mask.offset(), mask.size());
}

// The mask's pixels of one image row: image column x at at(x).
class Row
{
public:
    Row(const QImage& mask, int y)
        : m_line(mask.constScanLine(y - mask.offset().y()))
        , m_left(mask.offset().x())
    { }
    bool selected(int x) const { return isSelected(m_line[x - m_left]); }
    const uchar* at(int x) const { return m_line + (x - m_left); }

private:
    const uchar* m_line;
    int m_left;
};

// The alphas' selected bits (the top bit of each byte), eight bytes at a time.
constexpr quint64 kSelectedBits = 0x8080808080808080ULL;

quint64 eightAt(const uchar* alpha)
{
    quint64 word;
    std::memcpy(&word, alpha, sizeof(word));
    return word & kSelectedBits;
}

int selectedIn(const uchar* alpha, int n)
{
    int count = 0;
    int i = 0;
    for (; i + 8 <= n; i += 8)
        count += int(((eightAt(alpha + i) >> 7) * 0x0101010101010101ULL) >> 56); // the bytes' bits summed
    for (; i < n; ++i)
        count += int(isSelected(alpha[i]));
    return count;
}

// The first x from `x` up to `end` whose pixel is (or, with `selected` false, is not) selected.
int firstFrom(const Row& row, int x, int end, bool selected)
{
    const quint64 skipped = selected ? 0 : kSelectedBits;
    while (x + 8 <= end && eightAt(row.at(x)) == skipped)
        x += 8;
    while (x < end && row.selected(x) != selected)
        ++x;
    return x;
}
} // namespace

qint64 countSelected(const QImage& mask, const QRect& area)
{
    const QRect rect = area & placed(mask);
    qint64 count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        count += selectedIn(Row(mask, y).at(rect.left()), rect.width());
    }
    return count;
}

Summary summarize(const QImage& mask, const QRect& area)
{
    const QRect rect = area & placed(mask);
    Summary summary;
    int left = rect.right() + 1;
    int right = rect.left() - 1;
    int top = -1;
    int bottom = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        const Row row(mask, y);
        const int rowCount = selectedIn(row.at(rect.left()), rect.width());
        if (rowCount == 0)
            continue;
        summary.count += rowCount;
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
    if (summary.count > 0)
        summary.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    return summary;
}

QRegion toRegion(const QImage& mask, const QRect& area)
{
    const QRect rect = area & placed(mask);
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
        const Row row(mask, y);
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
    region.setRects(rects.constData(), rects.size());
    return region;
}

QImage unselectedMask(const QImage& mask, const QSize& imageSize)
{
    QImage result(imageSize, QImage::Format_MonoLSB);
    if (result.isNull())
        return result;
    result.setColorTable({0xffffffffu, 0xff000000u});
    result.fill(1);
    const QRect covered = QRect(QPoint(0, 0), imageSize) & placed(mask);
    for (int y = covered.top(); y <= covered.bottom(); ++y)
    {
        const Row row(mask, y);
        uchar* bits = result.scanLine(y);
        for (int x = covered.left(); x <= covered.right(); ++x)
        {
            if (row.selected(x))
                bits[x >> 3] &= uchar(~(1u << (x & 7)));
        }
    }
    return result;
}

} // namespace SelectionMask
