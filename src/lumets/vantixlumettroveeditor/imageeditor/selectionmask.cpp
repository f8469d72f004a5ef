#include "selectionmask.h"

#include <QVector>

#include <algorithm>

namespace SelectionMask {

qint64 countSelected(const QImage& mask, const QRect& area)
{
    const QRect rect = area & mask.rect();
    qint64 count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        const uchar* line = mask.constScanLine(y) + rect.left();
        int rowCount = 0;
        for (int x = 0; x < rect.width(); ++x)
            rowCount += int(isSelected(line[x]));
        count += rowCount;
    }
    return count;
}

Summary summarize(const QImage& mask, const QRect& area)
{
    const QRect rect = area & mask.rect();
    Summary summary;
    int left = rect.right() + 1;
    int right = rect.left() - 1;
    int top = -1;
    int bottom = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        const uchar* line = mask.constScanLine(y);
        int rowCount = 0;
        for (int x = rect.left(); x <= rect.right(); ++x)
            rowCount += int(isSelected(line[x]));
        if (rowCount == 0)
            continue;
        summary.count += rowCount;
        if (top < 0)
            top = y;
        bottom = y;
        int x = rect.left();
        while (x < left && !isSelected(line[x]))
            ++x;
        left = std::min(left, x);
        x = rect.right();
        while (x > right && !isSelected(line[x]))
            --x;
        right = std::max(right, x);
    }
    if (summary.count > 0)
        summary.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    return summary;
}

QRegion toRegion(const QImage& mask, const QRect& area)
{
    const QRect rect = area & mask.rect();
    if (rect.isEmpty())
        return QRegion();
    QVector<QRect> rects;
    QVector<QRect> band;
    QVector<QRect> row;
    const auto flushBand = [&rects, &band]() {
        rects += band;
        band.clear();
    };
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        const uchar* line = mask.constScanLine(y);
        row.clear();
        for (int x = rect.left(); x <= rect.right(); ++x)
        {
            if (!isSelected(line[x]))
                continue;
            const int start = x;
            while (x + 1 <= rect.right() && isSelected(line[x + 1]))
                ++x;
            row.append(QRect(start, y, x - start + 1, 1));
        }
        bool same = !band.isEmpty() && band.size() == row.size() && band.first().bottom() == y - 1;
        for (int i = 0; same && i < row.size(); ++i)
            same = band.at(i).left() == row.at(i).left() && band.at(i).right() == row.at(i).right();
        if (same)
        {
            for (QRect& r : band)
                r.setBottom(y);
        }
        else
        {
            flushBand();
            band = row;
        }
    }
    flushBand();
    QRegion region;
    region.setRects(rects.constData(), rects.size());
    return region;
}

QImage unselectedMask(const QImage& mask, const QSize& imageSize)
{
    if (mask.isNull())
        return QImage();
    QImage result(imageSize, QImage::Format_MonoLSB);
    if (result.isNull())
        return result;
    result.setColorTable({0xffffffffu, 0xff000000u});
    result.fill(1);
    const QRect covered = QRect(QPoint(0, 0), imageSize) & mask.rect();
    for (int y = covered.top(); y <= covered.bottom(); ++y)
    {
        const uchar* alpha = mask.constScanLine(y);
        uchar* bits = result.scanLine(y);
        for (int x = covered.left(); x <= covered.right(); ++x)
        {
            if (isSelected(alpha[x]))
                bits[x >> 3] &= uchar(~(1u << (x & 7)));
        }
    }
    return result;
}

} // namespace SelectionMask
