#include "vantixqt.h"

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixutility/imageformatconverter.h>

#include <gcbase/exceptions.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace VantixQt {
using Vantix::EPixelType;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::IBufferProvider;
using Vantix::DataProcessing::Core::IImage;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Core::Region;
using Vantix::DataProcessing::Core::RegionEntry;
using Vantix::DataProcessing::Threading::RecursiveMutex;

namespace {
[[noreturn]] void unknownImageFormat(unsigned int line)
{
    throw GenICam::RuntimeException("unknown image format", "vantixqt", line);
}

EPixelType normalisedType(EPixelType type)
{
    using namespace Vantix;
    switch (type)
    {
    case PixelType_Mono8s:
    case PixelType_Custom_Mono1:
    case PixelType_Custom_Mono2:
    case PixelType_Custom_Mono4:
        return PixelType_Mono8;
    case PixelType_Mono10:
    case PixelType_Mono10Packed:
    case PixelType_Mono10p:
    case PixelType_Mono12:
    case PixelType_Mono12Packed:
    case PixelType_Mono12p:
        return PixelType_Mono16;
    case PixelType_RGB10:
    case PixelType_BGR10:
    case PixelType_RGB12:
    case PixelType_BGR12:
    case PixelType_RGB16_Planar:
        return PixelType_RGB16;
    case PixelType_YUV411_8_UYYVYY:
    case PixelType_YUV422_8_UYVY:
    case PixelType_YUV8_UYV:
    case PixelType_YUV422_8:
    case PixelType_Custom_Color12:
    case PixelType_Custom_Color16:
    case PixelType_Custom_Color24:
    case PixelType_BayerGR8:
    case PixelType_BayerRG8:
    case PixelType_BayerGB8:
    case PixelType_BayerBG8:
    case PixelType_BayerGR10:
    case PixelType_BayerRG10:
    case PixelType_BayerGB10:
    case PixelType_BayerBG10:
    case PixelType_BayerGR12:
    case PixelType_BayerRG12:
    case PixelType_BayerGB12:
    case PixelType_BayerBG12:
    case PixelType_BayerGR12Packed:
    case PixelType_BayerRG12Packed:
    case PixelType_BayerGB12Packed:
    case PixelType_BayerBG12Packed:
    case PixelType_BayerGR10p:
    case PixelType_BayerRG10p:
    case PixelType_BayerGB10p:
    case PixelType_BayerBG10p:
    case PixelType_BayerGR12p:
    case PixelType_BayerRG12p:
    case PixelType_BayerGB12p:
    case PixelType_BayerBG12p:
    case PixelType_BayerGR16:
    case PixelType_BayerRG16:
    case PixelType_BayerGB16:
    case PixelType_BayerBG16:
        return PixelType_RGB8_Planar;
    default:
        return PixelType_Undefined;
    }
}

// Bytes from one line to the next; a stride past size_t saturates, so that only the first line fits.
std::size_t strideOf(std::size_t lineBytes, std::size_t padding)
{
    std::size_t stride;
    return __builtin_add_overflow(lineBytes, padding, &stride) ? SIZE_MAX : stride;
}

// Number of whole lines of `lineBytes` bytes, `stride` apart, that a buffer of `size` bytes holds.
std::uint32_t wholeLines(std::size_t size, std::size_t lineBytes, std::size_t stride, std::uint32_t height)
{
    if (size < lineBytes || stride == 0)
        return 0;
    return std::uint32_t(std::min<std::size_t>(height, (size - lineBytes) / stride + 1));
}

// Grey values of `Bits` bits (scaled to 16 bits as the converter does) into RGBX64 pixels.
template <unsigned int Bits>
void greyToRgbx64(const std::uint8_t* source, std::size_t pixels, quint16* target)
{
    constexpr unsigned int up = 16 - Bits;
    constexpr unsigned int down = Bits > up ? Bits - up : Bits;
    constexpr unsigned int mask = (1u << Bits) - 1u;
    std::size_t x = 0;
#ifdef __SSE2__
    const __m128i opaque = _mm_set1_epi16(-1);
    for (; x + 8 <= pixels; x += 8)
    {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 2 * x));
        if (Bits < 16)
        {
            v = _mm_and_si128(v, _mm_set1_epi16(short(mask)));
            v = _mm_or_si128(_mm_slli_epi16(v, int(up)), _mm_srli_epi16(v, int(down)));
        }
        const __m128i twiceLow = _mm_unpacklo_epi16(v, v), twiceHigh = _mm_unpackhi_epi16(v, v);
        const __m128i alphaLow = _mm_unpacklo_epi16(v, opaque), alphaHigh = _mm_unpackhi_epi16(v, opaque);
        auto* out = reinterpret_cast<__m128i*>(target + 4 * x);
        _mm_storeu_si128(out, _mm_unpacklo_epi32(twiceLow, alphaLow));
        _mm_storeu_si128(out + 1, _mm_unpackhi_epi32(twiceLow, alphaLow));
        _mm_storeu_si128(out + 2, _mm_unpacklo_epi32(twiceHigh, alphaHigh));
        _mm_storeu_si128(out + 3, _mm_unpackhi_epi32(twiceHigh, alphaHigh));
    }
#endif
    for (; x < pixels; ++x)
    {
        quint16 v;
        std::memcpy(&v, source + 2 * x, 2);
        if (Bits < 16)
        {
            v &= quint16(mask);
            v = quint16((v << up) | (v >> down));
        }
        target[4 * x] = target[4 * x + 1] = target[4 * x + 2] = v;
        target[4 * x + 3] = 0xFFFF;
    }
}

#ifdef __x86_64__
// Two pixels of 6 bytes into two of 8 per shuffle; the loads reach 4 bytes past the pixels they use.
__attribute__((target("ssse3"))) std::size_t rgb16ToRgbx64Ssse3(const std::uint8_t* source, std::size_t pixels,
                                                                quint16* target)
{
    const __m128i order = _mm_setr_epi8(0, 1, 2, 3, 4, 5, -1, -1, 6, 7, 8, 9, 10, 11, -1, -1);
    const __m128i opaque = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    std::size_t x = 0;
    for (; x + 5 <= pixels; x += 4)
    {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 6 * x));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 6 * x + 12));
        auto* out = reinterpret_cast<__m128i*>(target + 4 * x);
        _mm_storeu_si128(out, _mm_or_si128(_mm_shuffle_epi8(first, order), opaque));
        _mm_storeu_si128(out + 1, _mm_or_si128(_mm_shuffle_epi8(second, order), opaque));
    }
    return x;
}
#endif

void rgb16ToRgbx64(const std::uint8_t* source, std::size_t pixels, quint16* target)
{
    std::size_t x = 0;
#ifdef __x86_64__
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3)
        x = rgb16ToRgbx64Ssse3(source, pixels, target);
#endif
    for (; x < pixels; ++x)
    {
        std::memcpy(target + 4 * x, source + 6 * x, 6);
        target[4 * x + 3] = 0xFFFF;
    }
}

// 16-bit grey or RGB lines into an RGBX64 QImage; the fourth channel is opaque. Mono10, Mono12 and
// Mono16 lines are scaled and spread in one pass; with a row conversion each source line is first
// converted on its own into a line of that type (in cache, no second image).
template <int Channels>
void fillRgbx64(const IImage& source, QImage& target, EPixelType rowConversion)
{
    const std::uint32_t width = source.getWidth();
    const EPixelType sourceType = source.getPixelType();
    const std::size_t lineBytes = std::size_t(width) * 2 * Channels;
    const bool plain = sourceType == Vantix::PixelType_Mono10 || sourceType == Vantix::PixelType_Mono12
        || sourceType == Vantix::PixelType_Mono16 || sourceType == Vantix::PixelType_RGB16;
    const bool convertRows = rowConversion != Vantix::PixelType_Undefined && !plain;
    const std::size_t rowBytes = convertRows ? Vantix::ComputeStride(width, sourceType) : lineBytes;
    std::size_t padding = 0;
    const auto* buffer = static_cast<const std::uint8_t*>(source.getConstBuffer(padding));
    const std::size_t stride = strideOf(rowBytes, padding);
    const std::uint32_t lines = wholeLines(source.getBufferSize(), rowBytes, stride, source.getHeight());
    Vantix::CImageFormatConverter converter;
    converter.SetOutputPixelFormat(convertRows ? rowConversion : Vantix::PixelType_Mono16);
    std::vector<quint16> values(convertRows ? std::size_t(width) * Channels : 0);
    for (std::uint32_t y = 0; y < lines; ++y)
    {
        const std::uint8_t* row = buffer + stride * y;
        if (convertRows)
        {
            converter.Convert(values.data(), lineBytes, row, rowBytes, sourceType, width, 1, 0,
                              Vantix::ImageOrientation_TopDown);
            row = reinterpret_cast<const std::uint8_t*>(values.data());
        }
        auto* out = reinterpret_cast<quint16*>(target.scanLine(int(y)));
        if (Channels == 3)
            rgb16ToRgbx64(row, width, out);
        else if (sourceType == Vantix::PixelType_Mono10)
            greyToRgbx64<10>(row, width, out);
        else if (sourceType == Vantix::PixelType_Mono12)
            greyToRgbx64<12>(row, width, out);
        else
            greyToRgbx64<16>(row, width, out);
    }
    for (std::uint32_t y = lines; y < source.getHeight(); ++y)
        std::memset(target.scanLine(int(y)), 0, std::size_t(target.bytesPerLine()));
}
} // namespace

namespace {
bool isValidRun(const RegionEntry& run)
{
    return run.endColumn >= run.startColumn;
}

// Banded rectangles, as Qt keeps them, from rows in increasing order, each with its spans by start
// column: spans of a row that overlap or touch merge, and adjacent rows with the same spans form one band.
class Bands
{
public:
    // Room for `capacity` rects, left uninitialised: each rect is constructed where it is written.
    explicit Bands(std::size_t capacity)
        : m_storage(::operator new(capacity * sizeof(QRect)), [](void* p) { ::operator delete(p); })
        , m_first(static_cast<QRect*>(m_storage.get()))
        , m_out(m_first)
        , m_band(m_first)
        , m_row(m_first)
    { }

    bool empty() const { return m_out == m_first; }

    void clear()
    {
        m_out = m_band = m_row = m_first;
        m_y = 0;
    }
    int row() const { return m_y; }

    void startRow(int y)
    {
        finishRow();
        m_y = y;
    }

    void add(int start, int end)
    {
        if (m_out != m_row && std::int64_t(start) <= std::int64_t(m_out[-1].right()) + 1)
        {
            if (end > m_out[-1].right())
                m_out[-1].setRight(end);
            return;
        }
        new (m_out++) QRect(QPoint(start, m_y), QPoint(end, m_y));
    }

    QRegion region()
    {
        finishRow();
        QRegion result;
        result.setRects(m_first, int(m_out - m_first));
        return result;
    }

private:
    // The spans of the row just ended extend the band above when they equal its spans.
    void finishRow()
    {
        const std::ptrdiff_t spans = m_out - m_row;
        bool extends = m_row - m_band == spans && spans > 0 && std::int64_t(m_band->bottom()) + 1 == m_y;
        for (std::ptrdiff_t k = 0; extends && k < spans; ++k)
            extends = m_band[k].left() == m_row[k].left() && m_band[k].right() == m_row[k].right();
        if (extends)
        {
            for (QRect* r = m_band; r < m_row; ++r)
                r->setBottom(m_y);
            m_out = m_row;
        }
        else
        {
            m_band = m_row;
            m_row = m_out;
        }
    }

    std::unique_ptr<void, void (*)(void*)> m_storage;
    QRect* m_first;
    QRect* m_out; // past the last rect written
    QRect* m_band; // first rect of the band above the current row
    QRect* m_row; // first rect of the current row
    int m_y = 0;
};

// A run of a known row as one 64-bit key that orders by start column.
std::uint64_t spanKey(const RegionEntry& run)
{
    return (std::uint64_t(std::uint32_t(run.startColumn) ^ 0x80000000u) << 32) | std::uint32_t(run.endColumn);
}

// The spans of one row, in any order, sorted and added: up to four through branch-free sorting networks.
inline __attribute__((always_inline)) void addRow(Bands& bands, int row, std::uint64_t* keys, std::size_t count)
{
    const auto exchange = [](std::uint64_t& a, std::uint64_t& b) {
        const std::uint64_t low = a < b ? a : b;
        b = a < b ? b : a;
        a = low;
    };
    if (count == 2)
    {
        exchange(keys[0], keys[1]);
    }
    else if (count == 3)
    {
        exchange(keys[0], keys[1]), exchange(keys[1], keys[2]), exchange(keys[0], keys[1]);
    }
    else if (count == 4)
    {
        exchange(keys[0], keys[1]), exchange(keys[2], keys[3]), exchange(keys[0], keys[2]);
        exchange(keys[1], keys[3]), exchange(keys[1], keys[2]);
    }
    else if (count > 4)
    {
        std::sort(keys, keys + count);
    }
    bands.startRow(row);
    for (std::size_t k = 0; k < count; ++k)
        bands.add(int(std::uint32_t(keys[k] >> 32) ^ 0x80000000u), int(std::uint32_t(keys[k])));
}

// Runs already ordered by row and start column go straight into the bands; false at the first run out
// of that order.
bool addSorted(Bands& bands, const std::vector<RegionEntry>& runs)
{
    int start = INT_MIN;
    for (const RegionEntry& run : runs)
    {
        if (!isValidRun(run))
            continue;
        if (bands.empty() || run.row != bands.row())
        {
            if (!bands.empty() && run.row < bands.row())
                return false;
            bands.startRow(run.row);
        }
        else if (run.startColumn < start)
        {
            return false;
        }
        start = run.startColumn;
        bands.add(run.startColumn, run.endColumn);
    }
    return true;
}

// Runs whose rows spread thinly: ordered by row in two stable counting passes over 16-bit digits of
// the row (its sign bit flipped, so that the order holds), then each row on its own.
void addSparse(Bands& bands, const std::vector<RegionEntry>& runs)
{
    const auto digit = [](const RegionEntry& run, int shift) {
        return std::size_t(((std::uint32_t(run.row) ^ 0x80000000u) >> shift) & 0xFFFFu);
    };
    std::vector<RegionEntry> byLow;
    std::copy_if(runs.begin(), runs.end(), std::back_inserter(byLow), isValidRun);
    std::vector<RegionEntry> ordered(byLow.size());
    std::vector<std::size_t> next(65537);
    for (const int shift : {0, 16})
    {
        std::vector<RegionEntry>& from = shift == 0 ? byLow : ordered;
        std::vector<RegionEntry>& to = shift == 0 ? ordered : byLow;
        std::fill(next.begin(), next.end(), 0);
        for (const RegionEntry& run : from)
            ++next[digit(run, shift) + 1];
        for (std::size_t k = 1; k < next.size(); ++k)
            next[k] += next[k - 1];
        for (const RegionEntry& run : from)
            to[next[digit(run, shift)]++] = run;
    }
    // Both passes done: byLow holds the runs by row.
    std::vector<std::uint64_t> keys;
    for (std::size_t first = 0; first < byLow.size();)
    {
        keys.clear();
        std::size_t last = first;
        for (; last < byLow.size() && byLow[last].row == byLow[first].row; ++last)
            keys.push_back(spanKey(byLow[last]));
        addRow(bands, byLow[first].row, keys.data(), keys.size());
        first = last;
    }
}

// Rows counted in a window of rows from `low`, with the first and last row used; false when a valid
// run lies outside the window.
bool countRows(const std::vector<RegionEntry>& runs, std::int64_t low, std::vector<std::uint32_t>& next,
               std::size_t& first, std::size_t& last)
{
    const std::size_t size = next.size() - 1;
    first = size;
    last = 0;
    for (const RegionEntry& run : runs)
    {
        if (!isValidRun(run))
            continue;
        const std::uint64_t at = std::uint64_t(std::int64_t(run.row) - low);
        if (at >= size)
            return false;
        ++next[at + 1];
        first = std::min<std::size_t>(first, at);
        last = std::max<std::size_t>(last, at);
    }
    return true;
}

// Runs in any order with at most four in a row, in one pass: each span key goes into its row's slots in
// a window of rows around the first run's. False, with nothing added, at the first run outside the window
// or the fifth run of a row.
bool addInSlots(Bands& bands, const std::vector<RegionEntry>& runs, const RegionEntry& firstValid)
{
    constexpr std::size_t slotsPerRow = 4;
    const std::size_t window = runs.size() + 1024;
    const std::int64_t low = std::int64_t(firstValid.row) - std::int64_t(window / 2);
    const std::unique_ptr<std::uint8_t[]> filled(new std::uint8_t[window]());
    const std::unique_ptr<std::uint64_t[]> keys(new std::uint64_t[window * slotsPerRow]);
    std::size_t first = window, last = 0; // rows used, in the window
    for (const RegionEntry& run : runs)
    {
        if (!isValidRun(run))
            continue;
        const std::uint64_t at = std::uint64_t(std::int64_t(run.row) - low);
        if (at >= window || filled[at] == slotsPerRow)
            return false;
        keys[at * slotsPerRow + filled[at]++] = spanKey(run);
        first = std::min<std::size_t>(first, at);
        last = std::max<std::size_t>(last, at);
    }
    for (std::size_t r = first; r <= last; ++r)
    {
        if (filled[r])
            addRow(bands, int(low + std::int64_t(r)), keys.get() + r * slotsPerRow, filled[r]);
    }
    return true;
}

// Runs in any order, in time linear in their number for rows of a few runs each: a counting sort by
// row of their span keys (where the rows lie densely), then each row sorted on its own.
void addUnsorted(Bands& bands, const std::vector<RegionEntry>& runs)
{
    const auto firstValid = std::find_if(runs.begin(), runs.end(), isValidRun);
    if (firstValid == runs.end() || runs.size() >= UINT32_MAX / 4)
        return addSparse(bands, runs);
    if (addInSlots(bands, runs, *firstValid))
        return;
    // A window of rows around the first run's that dense regions fit in; else one from the first row.
    const std::size_t window = runs.size() + 1024;
    std::int64_t low = std::int64_t(firstValid->row) - std::int64_t(window / 2);
    std::vector<std::uint32_t> next(window + 1, 0);
    std::size_t first = 0, last = 0; // rows used, in the window
    if (!countRows(runs, low, next, first, last))
    {
        int minRow = INT_MAX, maxRow = INT_MIN;
        for (const RegionEntry& run : runs)
        {
            if (isValidRun(run))
            {
                minRow = std::min(minRow, run.row);
                maxRow = std::max(maxRow, run.row);
            }
        }
        if (std::int64_t(maxRow) - std::int64_t(minRow) >= std::int64_t(window))
            return addSparse(bands, runs);
        low = minRow;
        std::fill(next.begin(), next.end(), 0);
        countRows(runs, low, next, first, last);
    }
    for (std::size_t r = first + 1; r <= last + 1; ++r)
        next[r] += next[r - 1];
    const std::unique_ptr<std::uint64_t[]> keys(new std::uint64_t[next[last + 1]]);
    for (const RegionEntry& run : runs)
        if (isValidRun(run))
            keys[next[std::size_t(std::int64_t(run.row) - low)]++] = spanKey(run);
    // next[r] is now where row r + 1 starts.
    std::size_t begin = 0;
    for (std::size_t r = first; r <= last; ++r)
    {
        if (next[r] > begin)
            addRow(bands, int(low + std::int64_t(r)), keys.get() + begin, next[r] - begin);
        begin = next[r];
    }
}
} // namespace

QRegion VantixRegionToQRegion(const RegionPtr& region)
{
    const Vantix::DataProcessing::Core::IRegion* source = region.get();
    if (!source)
        return QRegion();
    // Sorted runs, as tools hand them out, are read as the region gives them: in place where it hands
    // out a reference, without a further copy where it hands out a vector.
    const auto& runs = source->getEntries();
    Bands bands(runs.size());
    if (!addSorted(bands, runs))
    {
        bands.clear();
        addUnsorted(bands, runs);
    }
    return bands.region();
}

RegionPtr QRegionToVantixRegionPtr(const QRegion& region)
{
    // Rows counted in 64 bits: a rectangle may reach either end of the int range.
    std::size_t count = 0;
    for (const QRect& rect : region)
        count += std::size_t(std::int64_t(rect.bottom()) - std::int64_t(rect.top()) + 1);
    std::vector<RegionEntry> runs;
    runs.reserve(count);
    for (const QRect& rect : region)
    {
        for (std::int64_t row = rect.top(); row <= std::int64_t(rect.bottom()); ++row)
            runs.emplace_back(rect.left(), rect.right(), int(row));
    }
    RegionPtr result(new Region(std::make_shared<RecursiveMutex>()));
    result->setEntries(runs);
    return result;
}

QImage VantixImageToQImage(const ImagePtr& image)
{
    const IImage* source = image.get();
    if (!source || source->isEmpty(true))
        return QImage();

    const EPixelType sourceType = source->getPixelType();
    const std::uint32_t width = source->getWidth();
    const std::uint32_t height = source->getHeight();

    ImagePtr normalised;
    const EPixelType normalisedTo = normalisedType(sourceType);
    if (normalisedTo == Vantix::PixelType_Mono8 || normalisedTo == Vantix::PixelType_RGB8_Planar)
    {
        // The 8-bit targets need no second step: the converter writes straight into the QImage
        // (Mono8 lines are Grayscale8 lines, BGRa8 lines are ARGB32 lines).
        const bool grey = normalisedTo == Vantix::PixelType_Mono8;
        QImage result(int(width), int(height), grey ? QImage::Format_Grayscale8 : QImage::Format_ARGB32);
        if (result.isNull())
            return result;
        Vantix::CImageFormatConverter converter;
        converter.SetOutputPixelFormat(grey ? Vantix::PixelType_Mono8 : Vantix::PixelType_BGRa8);
        converter.SetOutputPaddingX(std::size_t(result.bytesPerLine()) - (grey ? 1u : 4u) * std::size_t(width));
        std::size_t sourcePadding = 0;
        const void* sourceBuffer = source->getConstBuffer(sourcePadding);
        converter.Convert(result.bits(), std::size_t(result.sizeInBytes()), sourceBuffer, source->getBufferSize(),
                          sourceType, width, height, sourcePadding, Vantix::ImageOrientation_TopDown);
        return result;
    }
    if ((normalisedTo == Vantix::PixelType_Mono16 || normalisedTo == Vantix::PixelType_RGB16)
        && sourceType != Vantix::PixelType_RGB16_Planar)
    {
        // Deeper mono and colour: normalised line by line straight into the QImage.
        QImage result(int(width), int(height), QImage::Format_RGBX64);
        if (result.isNull())
            return result;
        if (normalisedTo == Vantix::PixelType_Mono16)
            fillRgbx64<1>(*source, result, normalisedTo);
        else
            fillRgbx64<3>(*source, result, normalisedTo);
        return result;
    }
    if (normalisedTo != Vantix::PixelType_Undefined)
    {
        const std::size_t stride = Vantix::ComputeStride(width, normalisedTo);
        const std::size_t padding = Vantix::ComputePaddingX(width, normalisedTo, stride);
        normalised = ImagePtr(new Image(normalisedTo, width, height, padding, HeapBufferProvider::create(),
                                        std::make_shared<RecursiveMutex>()));
        Vantix::CImageFormatConverter converter;
        converter.SetOutputPixelFormat(normalisedTo);
        converter.SetOutputPaddingX(padding);
        IImage& target = *normalised;
        std::size_t sourcePadding = 0;
        const void* sourceBuffer = source->getConstBuffer(sourcePadding);
        converter.Convert(target.getBuffer(), target.getBufferSize(), sourceBuffer, source->getBufferSize(), sourceType,
                          width, height, sourcePadding, Vantix::ImageOrientation_TopDown);
        source = normalised.get();
    }

    const EPixelType type = source->getPixelType();
    std::size_t padding = 0;
    const auto* buffer = static_cast<const std::uint8_t*>(source->getConstBuffer(padding));
    switch (type)
    {
    case Vantix::PixelType_Mono8:
    {
        QImage result(int(width), int(height), QImage::Format_Grayscale8);
        if (result.isNull())
            return result;
        const std::size_t qtPadding = std::size_t(result.bytesPerLine()) - width;
        const std::size_t bytes = std::size_t(result.sizeInBytes());
        if (padding == qtPadding && source->getBufferSize() >= bytes)
        {
            std::memcpy(result.bits(), buffer, bytes);
        }
        else
        {
            const std::size_t stride = strideOf(width, padding);
            const std::uint32_t lines = wholeLines(source->getBufferSize(), width, stride, height);
            for (std::uint32_t y = 0; y < lines; ++y)
                std::memcpy(result.scanLine(int(y)), buffer + stride * y, width);
            for (std::uint32_t y = lines; y < height; ++y)
                std::memset(result.scanLine(int(y)), 0, std::size_t(result.bytesPerLine()));
        }
        return result;
    }
    case Vantix::PixelType_Mono16:
    {
        QImage result(int(width), int(height), QImage::Format_RGBX64);
        if (!result.isNull())
            fillRgbx64<1>(*source, result, Vantix::PixelType_Undefined);
        return result;
    }
    case Vantix::PixelType_RGB16:
    {
        QImage result(int(width), int(height), QImage::Format_RGBX64);
        if (!result.isNull())
            fillRgbx64<3>(*source, result, Vantix::PixelType_Undefined);
        return result;
    }
    case Vantix::PixelType_RGB8:
    case Vantix::PixelType_BGR8:
    case Vantix::PixelType_RGBa8:
    case Vantix::PixelType_BGRa8:
    case Vantix::PixelType_RGB8_Planar:
    {
        QImage result(int(width), int(height), QImage::Format_ARGB32);
        if (result.isNull())
            return result;
        Vantix::CImageFormatConverter converter;
        converter.SetOutputPixelFormat(Vantix::PixelType_BGRa8);
        converter.SetOutputPaddingX(std::size_t(result.bytesPerLine()) - 4 * std::size_t(width));
        converter.Convert(result.bits(), std::size_t(result.sizeInBytes()), buffer, source->getBufferSize(), type,
                          width, height, padding, Vantix::ImageOrientation_TopDown);
        return result;
    }
    default:
        unknownImageFormat(__LINE__);
    }
}

namespace {
// The QImage format whose pixels have the layout of the pixel type, with its bytes per pixel.
QImage::Format sameLayoutFormat(EPixelType type, std::size_t& bytesPerPixel)
{
    switch (type)
    {
    case Vantix::PixelType_Mono8:
        bytesPerPixel = 1;
        return QImage::Format_Grayscale8;
    case Vantix::PixelType_RGB8:
        bytesPerPixel = 3;
        return QImage::Format_RGB888;
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    case Vantix::PixelType_BGR8:
        bytesPerPixel = 3;
        return QImage::Format_BGR888;
#endif
    case Vantix::PixelType_RGBa8:
        bytesPerPixel = 4;
        return QImage::Format_RGBA8888;
    case Vantix::PixelType_BGRa8:
        bytesPerPixel = 4;
        return QImage::Format_ARGB32;
    default:
        bytesPerPixel = 0;
        return QImage::Format_Invalid;
    }
}

void releaseSharedImage(void* image)
{
    delete static_cast<ImagePtr*>(image);
}
} // namespace

QImage VantixImageToSharedQImage(const ImagePtr& image)
{
    const IImage* source = image.get();
    if (!source || source->isEmpty(true))
        return QImage();
    std::size_t bytesPerPixel = 0;
    const QImage::Format format = sameLayoutFormat(source->getPixelType(), bytesPerPixel);
    const std::size_t width = source->getWidth();
    const std::size_t height = source->getHeight();
    std::size_t padding = 0;
    const auto* pixels = static_cast<const uchar*>(source->getConstBuffer(padding));
    const std::size_t stride = strideOf(width * bytesPerPixel, padding);
    // Every line with its padding in the buffer (Qt copies stride x height bytes when it detaches),
    // within Qt's int sizes; 32-bit pixels on 32-bit boundaries.
    const bool fits = format != QImage::Format_Invalid && pixels && width > 0 && height > 0 && width <= INT_MAX / 4
        && stride <= std::size_t(INT_MAX) / height && source->getBufferSize() >= stride * height
        && (bytesPerPixel != 4 || (stride % 4 == 0 && reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0));
    if (fits)
    {
        auto* reference = new ImagePtr(image);
        const QImage shared(pixels, int(width), int(height), int(stride), format, releaseSharedImage, reference);
        if (!shared.isNull())
            return shared;
        delete reference;
    }
    return VantixImageToQImage(image);
}

ImagePtr QImageToVantixImagePtr(const QImage& image, const std::shared_ptr<IBufferProvider>& bufferProvider)
{
    if (image.isNull())
        return ImagePtr();

    QImage source;
    EPixelType type = Vantix::PixelType_Undefined;
    switch (image.format())
    {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        source = image.convertToFormat(QImage::Format_Grayscale8);
        type = Vantix::PixelType_Mono8;
        break;
    case QImage::Format_Grayscale8:
    case QImage::Format_Indexed8:
        source = image;
        type = Vantix::PixelType_Mono8;
        break;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB16:
    case QImage::Format_ARGB8565_Premultiplied:
    case QImage::Format_RGB666:
    case QImage::Format_ARGB6666_Premultiplied:
    case QImage::Format_RGB555:
    case QImage::Format_ARGB8555_Premultiplied:
    case QImage::Format_RGB444:
    case QImage::Format_ARGB4444_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
        source = image.convertToFormat(QImage::Format_RGB888);
        type = Vantix::PixelType_RGB8;
        break;
    case QImage::Format_RGB888:
        source = image;
        type = Vantix::PixelType_RGB8;
        break;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
        source = image;
        type = Vantix::PixelType_RGB16;
        break;
    case QImage::Format_RGBA64_Premultiplied:
        source = image.convertToFormat(QImage::Format_RGBX64);
        type = Vantix::PixelType_RGB16;
        break;
    default:
        unknownImageFormat(__LINE__);
    }
    if (source.isNull())
        return ImagePtr();

    const auto width = std::uint32_t(source.width());
    const auto height = std::uint32_t(source.height());
    const std::size_t bytesPerLine = std::size_t(source.bytesPerLine());
    std::size_t padding = 0;
    if (type == Vantix::PixelType_Mono8)
        padding = bytesPerLine - width;
    else if (type == Vantix::PixelType_RGB8)
        padding = bytesPerLine - 3 * std::size_t(width);

    ImagePtr result(new Image(type, width, height, padding, bufferProvider, std::make_shared<RecursiveMutex>()));
    if (type == Vantix::PixelType_RGB16)
        CopyQImageBitsRgbx64ToVantixImageRgb16Packed(source, result);
    else
        CopyQImageBitsToVantixImage(source, result);
    return result;
}

void CopyQImageBitsToVantixImage(const QImage& source, ImagePtr& target)
{
    if (source.isNull() || !target)
        return;
    target.detach();
    IImage& image = *target;
    void* buffer = image.getBuffer();
    if (!buffer)
        return;
    const std::size_t bytes = std::min(image.getBufferSize(), std::size_t(source.sizeInBytes()));
    std::memcpy(buffer, source.constBits(), bytes);
}

void CopyQImageBitsRgbx64ToVantixImageRgb16Packed(const QImage& source, ImagePtr& target)
{
    if (source.isNull() || !target)
        return;
    target.detach();
    IImage& image = *target;
    std::size_t padding = 0;
    auto* buffer = static_cast<std::uint8_t*>(image.getBuffer(padding));
    if (!buffer)
        return;
    const std::uint32_t width = std::min(image.getWidth(), std::uint32_t(source.width()));
    const std::size_t lineBytes = std::size_t(width) * 6;
    const std::size_t stride = strideOf(std::size_t(image.getWidth()) * 6, padding);
    const std::uint32_t lines = std::min(wholeLines(image.getBufferSize(), lineBytes, stride, image.getHeight()),
                                         std::uint32_t(source.height()));
    std::vector<quint16> values(std::size_t(width) * 3);
    for (std::uint32_t y = 0; y < lines; ++y)
    {
        const auto* in = reinterpret_cast<const quint16*>(source.constScanLine(int(y)));
        for (std::size_t x = 0; x < width; ++x)
        {
            values[3 * x] = in[4 * x];
            values[3 * x + 1] = in[4 * x + 1];
            values[3 * x + 2] = in[4 * x + 2];
        }
        std::memcpy(buffer + stride * y, values.data(), lineBytes);
    }
}
} // namespace VantixQt
