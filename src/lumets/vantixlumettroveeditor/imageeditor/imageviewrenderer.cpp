#include "imageviewrenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Multiplies every channel of x by a / 255.
inline uint byteMultiplied(uint x, uint a)
{
    uint t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}

// The opaque colour rgb with the given alpha, premultiplied (the rounding of qPremultiply).
inline QRgb premultiplied(QRgb rgb, uint alpha)
{
    return alpha == 255 ? (rgb | 0xff000000u) : byteMultiplied(rgb | 0xff000000u, alpha);
}

// The grey value v with the given alpha, premultiplied: one channel of byteMultiplied.
inline QRgb greyPremultiplied(uint v, uint alpha)
{
    uint t = v * alpha;
    t = (t + (t >> 8) + 0x80u) >> 8;
    return (alpha << 24) | (t * 0x010101u);
}

// The non-premultiplied colour `over` laid over the premultiplied `under`.
inline QRgb blendOver(QRgb over, QRgb under)
{
    const uint alpha = over >> 24;
    if (alpha == 255)
        return over;
    if (alpha == 0)
        return under;
    return premultiplied(over, alpha) + byteMultiplied(under, 255 - alpha);
}

// The square index of a target pixel without checkerboard (through[] is transparent there).
constexpr uchar kNoSquare = 2;

// How many widget rows ahead the image rows are asked for.
constexpr int kPrefetchRows = 1;

// Cache lines to be asked for, one at a time, so that the requests spread over the work.
struct PrefetchSpan
{
    void set(const uchar* line, size_t from, size_t to)
    {
        next = line + (from & ~size_t(63));
        end = line + to;
    }
    void step()
    {
        if (next < end)
        {
#if defined(__GNUC__)
            __builtin_prefetch(next);
#endif
            next += 64;
        }
    }
    void flush()
    {
        while (next < end)
            step();
    }
    const uchar* next = nullptr;
    const uchar* end = nullptr;
};

// The image pixel under the centre of widget pixel `widgetPos`; -1 outside the image.
inline int sourceIndex(int widgetPos, double offset, double scale, int size)
{
    const double u = std::floor((widgetPos + 0.5 - offset) / scale);
    return u >= 0.0 && u < size ? int(u) : -1;
}

} // namespace

QRect ImageViewRenderer::imageOnWidget(const QSize& imageSize, const QTransform& transform, const QSize& view)
{
    if (imageSize.isEmpty())
        return QRect();
    const QRectF mapped = transform.mapRect(QRectF(QPointF(0, 0), QSizeF(imageSize)));
    const double w = view.width();
    const double h = view.height();
    const QRectF bounded = mapped & QRectF(-4.0 * w - 16, -4.0 * h - 16, 9.0 * w + 32, 9.0 * h + 32);
    return bounded.toAlignedRect();
}

QRect ImageViewRenderer::shownArea(const QSize& imageSize, const QTransform& transform, const QSize& target,
                                   const Background* background)
{
    QRect shown = imageOnWidget(imageSize, transform, target);
    if (background)
        shown |= background->area;
    return shown & QRect(QPoint(0, 0), target);
}

void ImageViewRenderer::prepareTable(const QImage& image, QImage::Format format)
{
    if (image.cacheKey() == m_tableKey && format == m_tableFormat && !m_table.empty())
        return;
    // Every index once, through Qt's conversion, so that the view shows what a converted copy would.
    const int entries = image.depth() == 1 ? 2 : 256;
    QImage indices(entries, 1, image.format());
    indices.setColorTable(image.colorTable());
    uchar* line = indices.scanLine(0);
    if (image.depth() == 1)
        line[0] = image.format() == QImage::Format_Mono ? 0x40 : 0x02; // index 0, then 1
    else
        for (int i = 0; i < entries; ++i)
            line[i] = uchar(i);
    const QImage shown = indices.convertToFormat(format);
    m_table.assign(256, 0xff000000u);
    for (int i = 0; i < entries; ++i)
        m_table[size_t(i)] = shown.pixel(i, 0) | 0xff000000u;
    m_tableKey = image.cacheKey();
    m_tableFormat = format;
}

void ImageViewRenderer::fetchRow(const QImage& image, int row, const int* columns, int count, QRgb* out,
                                 QImage::Format format)
{
    // The formats read directly convert alike to RGB32 and to ARGB32.
    const uchar* line = image.constScanLine(row);
    switch (image.format())
    {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(line);
        for (int i = 0; i < count; ++i)
            out[i] = columns[i] < 0 ? 0u : (pixels[columns[i]] | 0xff000000u);
        return;
    }
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
        for (int i = 0; i < count; ++i)
        {
            const uchar* p = line + 4 * std::max(columns[i], 0);
            out[i] = columns[i] < 0 ? 0u : qRgb(p[0], p[1], p[2]);
        }
        return;
    case QImage::Format_RGB888:
        for (int i = 0; i < count; ++i)
        {
            const uchar* p = line + 3 * std::max(columns[i], 0);
            out[i] = columns[i] < 0 ? 0u : qRgb(p[0], p[1], p[2]);
        }
        return;
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    case QImage::Format_BGR888:
        for (int i = 0; i < count; ++i)
        {
            const uchar* p = line + 3 * std::max(columns[i], 0);
            out[i] = columns[i] < 0 ? 0u : qRgb(p[2], p[1], p[0]);
        }
        return;
#endif
    case QImage::Format_Grayscale8:
        for (int i = 0; i < count; ++i)
            out[i] = columns[i] < 0 ? 0u : (0xff000000u | (uint(line[columns[i]]) * 0x010101u));
        return;
    case QImage::Format_Indexed8:
        prepareTable(image, format);
        for (int i = 0; i < count; ++i)
            out[i] = columns[i] < 0 ? 0u : m_table[line[columns[i]]];
        return;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    {
        prepareTable(image, format);
        const bool msb = image.format() == QImage::Format_Mono;
        for (int i = 0; i < count; ++i)
        {
            const int c = columns[i];
            if (c < 0)
            {
                out[i] = 0;
                continue;
            }
            const int bit = msb ? (line[c >> 3] >> (7 - (c & 7))) & 1 : (line[c >> 3] >> (c & 7)) & 1;
            out[i] = m_table[size_t(bit)];
        }
        return;
    }
    default:
        break;
    }
    convertGathered(image, row, columns, count, format, out);
    if (format != QImage::Format_RGB32)
    {
        for (int i = 0; i < count; ++i)
            out[i] |= 0xff000000u;
    }
}

void ImageViewRenderer::convertGathered(const QImage& image, int row, const int* columns, int count,
                                        QImage::Format format, QRgb* out)
{
    // The sampled pixels side by side in the image's own format, converted by Qt.
    const uchar* line = image.constScanLine(row);
    const int bytes = image.depth() / 8;
    if (m_gathered.format() != image.format() || m_gathered.width() < count)
    {
        m_gathered = QImage(std::max(count, 1), 1, image.format());
        if (m_gathered.isNull())
        {
            std::fill(out, out + count, 0u);
            return;
        }
    }
    if (!image.colorTable().isEmpty())
        m_gathered.setColorTable(image.colorTable());
    uchar* gathered = m_gathered.scanLine(0);
    for (int i = 0; i < count; ++i)
        std::memcpy(gathered + i * bytes, line + size_t(std::max(columns[i], 0)) * bytes, size_t(bytes));
    const QImage converted =
        QImage(gathered, count, 1, m_gathered.bytesPerLine(), image.format()).convertToFormat(format);
    const QRgb* pixels = reinterpret_cast<const QRgb*>(converted.constScanLine(0));
    for (int i = 0; i < count; ++i)
        out[i] = columns[i] < 0 ? 0u : pixels[i];
}

void ImageViewRenderer::fetchOverlayRow(const QImage& overlay, int row, const int* columns, int count, QRgb* out)
{
    const uchar* line = overlay.constScanLine(row);
    const int width = overlay.width();
    const auto shown = [](QRgb pixel) { return pixel == 0xff000000u ? 0u : pixel; };
    switch (overlay.format())
    {
    case QImage::Format_ARGB32:
    case QImage::Format_RGB32:
    {
        const QRgb opaque = overlay.format() == QImage::Format_RGB32 ? 0xff000000u : 0u;
        const QRgb* pixels = reinterpret_cast<const QRgb*>(line);
        for (int i = 0; i < count; ++i)
        {
            const int c = columns[i];
            out[i] = c < 0 || c >= width ? 0u : shown(pixels[c] | opaque);
        }
        return;
    }
    case QImage::Format_RGB888:
        for (int i = 0; i < count; ++i)
        {
            const int c = columns[i];
            const uchar* p = line + 3 * std::max(c, 0);
            out[i] = c < 0 || c >= width ? 0u : shown(qRgb(p[0], p[1], p[2]));
        }
        return;
    default:
        break;
    }
    // Columns past the overlay are read at its first column, then cleared.
    m_overlayColumns.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        m_overlayColumns[size_t(i)] = columns[i] < width ? columns[i] : -1;
    convertGathered(overlay, row, m_overlayColumns.data(), count, QImage::Format_ARGB32, out);
    for (int i = 0; i < count; ++i)
        out[i] = shown(out[i]);
}

void ImageViewRenderer::render(QImage& target, const QRect& area, const QTransform& transform, const Content& content,
                               const Background* background)
{
    const QImage& image = content.image;
    const QRect covered = shownArea(image.size(), transform, target.size(), background) & area;
    if (covered.isEmpty())
        return;
    const double s = transform.m11();
    const double tx = transform.dx();
    const double ty = transform.dy();
    const int n = covered.width();
    const int left = covered.left();
    const int imageWidth = image.width();
    const int imageHeight = image.height();

    // The image column under each widget column; they grow from left to right, so the columns
    // inside the image and the parts of the mask they meet are ranges of widget columns.
    m_columns.resize(size_t(n));
    m_row.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        m_columns[size_t(i)] = sourceIndex(left + i, tx, s, imageWidth);
    const int* columns = m_columns.data();
    QRgb* row = m_row.data();
    const int* const begin = std::find_if(columns, columns + n, [](int c) { return c >= 0; });
    const int* const end = std::find_if(begin, columns + n, [](int c) { return c < 0; });
    const auto firstReaching = [begin, end](int column) { return int(std::lower_bound(begin, end, column) - begin); };
    const int inImage = int(begin - columns);
    const int pastImage = int(end - columns);

    const QImage& mask = content.selection;
    const QImage& overlay = content.overlay;
    // The overlay's column under each widget column inside the image; outside it, transparent.
    const QPoint shift = content.overlayOffset;
    const int* overlayColumns = columns;
    if (!overlay.isNull() && shift.x() != 0)
    {
        m_shiftedColumns.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            m_shiftedColumns[size_t(i)] =
                columns[i] < 0 ? -1 : int(qBound<qint64>(-1, qint64(columns[i]) - shift.x(), INT_MAX));
        overlayColumns = m_shiftedColumns.data();
    }
    // The mask from the image's origin, of which `mask` keeps the part at its offset.
    const QSize maskSize = content.selectionSize.isEmpty() ? mask.size() : content.selectionSize;
    const bool masked = !maskSize.isEmpty();
    const QPoint kept = mask.offset();
    const QRect detail = content.selectionDetail & QRect(kept, mask.size()) & QRect(QPoint(0, 0), maskSize);
    const int pastMask = inImage + firstReaching(maskSize.width());
    const int inDetail = inImage + firstReaching(detail.left());
    const int pastDetail = inImage + firstReaching(detail.right() + 1);
    const uint unselected = content.unselectedAlpha;
    const uint outside = content.selectionOutsideAlpha;

    // What shows through a pixel of each alpha on either colour of the checkerboard, or where there
    // is none (kNoSquare and its flipped twin), and which of them lies under each target column in
    // a row of even squares.
    const double g = background ? std::max(1.0, background->squareSize) : 1.0;
    const QRect board = background ? background->area : QRect();
    const auto squareOf = [g](int pos) { return int(std::floor((pos + 0.5) / g)) & 1; };
    QRgb through[4][256] = {};
    m_squares.assign(size_t(n), kNoSquare);
    m_noSquares.assign(size_t(n), kNoSquare);
    if (background)
    {
        const QRgb grid[2] = {background->grid1.rgb() | 0xff000000u, background->grid2.rgb() | 0xff000000u};
        for (int k = 0; k < 2; ++k)
            for (uint a = 0; a < 256; ++a)
                through[k][a] = byteMultiplied(grid[k], 255 - a);
        for (int i = std::max(0, board.left() - left); i < n && left + i <= board.right(); ++i)
            m_squares[size_t(i)] = uchar(squareOf(left + i));
    }

    // A grey image under a uniform tint: every shown value comes from a table.
    const bool grey = image.format() == QImage::Format_Grayscale8;
    // The uniform alphas: the mask's outside its detail (none without a mask), and beside a smaller mask.
    const uint uniform[2] = {masked ? outside : 255u, unselected};
    QRgb greyShown[2][4][256];
    if (grey)
    {
        for (int u = 0; u < 2; ++u)
            for (int k = 0; k < 4; ++k)
                for (uint v = 0; v < 256; ++v)
                    greyShown[u][k][v] =
                        premultiplied(0xff000000u | (v * 0x010101u), uniform[u]) + through[k][uniform[u]];
    }

    const int stride = int(target.bytesPerLine() / 4);
    QRgb* const first = reinterpret_cast<QRgb*>(target.bits()) + left;
    int lastSource = -2;
    int lastBand = -1;
    QRgb* lastLine = nullptr;
    for (int y = covered.top(); y <= covered.bottom(); ++y)
    {
        QRgb* dst = first + qptrdiff(y) * stride;
        const int r = sourceIndex(y, ty, s, imageHeight);
        const bool onBoard = y >= board.top() && y <= board.bottom();
        const int band = onBoard ? squareOf(y) : kNoSquare;
        const uchar* squares = onBoard ? m_squares.data() : m_noSquares.data();
        if (lastLine && r == lastSource && band == lastBand)
        {
            // Zoomed in: the widget row above showed the same image row on the same checkerboard.
            std::memcpy(dst, lastLine, size_t(n) * sizeof(QRgb));
            continue;
        }
        lastSource = r;
        lastBand = band;
        lastLine = dst;
        // The next image row is read from memory while this one is shaded: at fit each widget row
        // meets a new image row, too far from the last for the processor to foresee.
        const int next =
            y + kPrefetchRows <= covered.bottom() ? sourceIndex(y + kPrefetchRows, ty, s, imageHeight) : -1;
        PrefetchSpan nextImage;
        PrefetchSpan nextMask;
        if (next >= 0 && next != r && inImage < pastImage)
        {
            const int bytes = std::max(1, image.depth() / 8);
            nextImage.set(image.constScanLine(next), size_t(columns[inImage]) * bytes,
                          size_t(columns[pastImage - 1] + 1) * bytes);
            if (next >= detail.top() && next <= detail.bottom() && inDetail < pastDetail)
                nextMask.set(mask.constScanLine(next - kept.y()), size_t(columns[inDetail] - kept.x()),
                             size_t(columns[pastDetail - 1] + 1 - kept.x()));
        }
        const auto prefetchStep = [&nextImage, &nextMask]() {
            nextImage.step();
            nextMask.step();
        };
        // Widget columns beside the image show the checkerboard alone.
        const int flip = onBoard ? band ^ 1 : 0;
        const auto bare = [&](int from, int to) {
            for (int i = from; i < to; ++i)
                dst[i] = through[squares[i] ^ flip][0];
        };
        if (r < 0)
        {
            bare(0, n);
            nextImage.flush();
            nextMask.flush();
            continue;
        }
        bare(0, inImage);
        bare(pastImage, n);

        // The row in parts of one kind each: a uniform alpha, or the mask's own.
        struct Part
        {
            int from, to;
            int uniform; // index into `uniform`, or -1: read the mask
        };
        Part parts[4];
        int partCount = 0;
        // The kept mask's row: image column c at c - kept.x().
        const uchar* alpha = nullptr;
        if (!masked)
        {
            parts[partCount++] = {inImage, pastImage, 0};
        }
        else if (r >= maskSize.height())
        {
            parts[partCount++] = {inImage, pastImage, 1};
        }
        else
        {
            if (r >= detail.top() && r <= detail.bottom())
            {
                alpha = mask.constScanLine(r - kept.y());
                parts[partCount++] = {inImage, inDetail, 0};
                parts[partCount++] = {inDetail, pastDetail, -1};
                parts[partCount++] = {pastDetail, pastMask, 0};
            }
            else
            {
                parts[partCount++] = {inImage, pastMask, 0};
            }
            parts[partCount++] = {pastMask, pastImage, 1};
        }

        const qint64 overlayRow = qint64(r) - shift.y();
        const bool overlaid = !overlay.isNull() && overlayRow >= 0 && overlayRow < overlay.height();
        if (grey && !overlaid)
        {
            const uchar* line = image.constScanLine(r);
            for (int p = 0; p < partCount; ++p)
            {
                const Part& part = parts[p];
                if (part.uniform >= 0)
                {
                    const QRgb(&shown)[4][256] = greyShown[part.uniform];
                    for (int i = part.from; i < part.to; ++i)
                    {
                        if ((i & 7) == 0)
                            prefetchStep();
                        dst[i] = shown[squares[i] ^ flip][line[columns[i]]];
                    }
                }
                else
                {
                    for (int i = part.from; i < part.to; ++i)
                    {
                        if ((i & 7) == 0)
                            prefetchStep();
                        const uint a = alpha[columns[i] - kept.x()];
                        dst[i] = greyPremultiplied(line[columns[i]], a) + through[squares[i] ^ flip][a];
                    }
                }
            }
            nextImage.flush();
            nextMask.flush();
            continue;
        }

        nextImage.flush();
        nextMask.flush();
        fetchRow(image, r, columns, n, row, masked ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // With an overlay image the tinted pixels wait for it before they go over the checkerboard.
        QRgb* tinted = overlaid ? row : dst;
        for (int p = 0; p < partCount; ++p)
        {
            const Part& part = parts[p];
            if (part.uniform >= 0)
            {
                const uint a = uniform[part.uniform];
                for (int i = part.from; i < part.to; ++i)
                    tinted[i] = premultiplied(row[i], a) + (overlaid ? 0u : through[squares[i] ^ flip][a]);
            }
            else
            {
                for (int i = part.from; i < part.to; ++i)
                {
                    const uint a = alpha[columns[i] - kept.x()];
                    tinted[i] = premultiplied(row[i], a) + (overlaid ? 0u : through[squares[i] ^ flip][a]);
                }
            }
        }
        if (overlaid)
        {
            const int count = pastImage - inImage;
            m_overlayRow.resize(size_t(std::max(count, 1)));
            QRgb* over = m_overlayRow.data();
            fetchOverlayRow(overlay, int(overlayRow), overlayColumns + inImage, count, over);
            for (int i = inImage; i < pastImage; ++i)
            {
                const QRgb o = over[i - inImage];
                const QRgb pixel = o > 0x00ffffffu ? blendOver(o, row[i]) : row[i];
                dst[i] = pixel + through[squares[i] ^ flip][pixel >> 24];
            }
        }
    }
}
