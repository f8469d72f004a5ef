#include <vantixlumettrove/teachinputs.h>

#include <vantixbase/pixeltype.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace Plugin {
namespace VantixLumetTrove {
namespace TeachInputs {

using Vantix::DataProcessing::Core::RegionEntry;

namespace {
struct Before
{
    bool operator()(const RegionEntry& a, const RegionEntry& b) const
    {
        return a.row != b.row ? a.row < b.row : a.startColumn < b.startColumn;
    }
};

inline bool isValid(const RegionEntry& run)
{
    return run.endColumn >= run.startColumn;
}

// Writes the sorted, valid runs [first, last) at out[kept...], merging overlapping and touching
// runs with each other and with out[kept - 1]; returns the new kept count.
inline std::size_t appendMerged(const RegionEntry* first, const RegionEntry* last, RegionEntry* out, std::size_t kept)
{
    for (; first != last; ++first)
    {
        const RegionEntry& run = *first;
        if (kept > 0)
        {
            RegionEntry& previous = out[kept - 1];
            // Touching runs (next column) merge too.
            if (previous.row == run.row && run.startColumn - 1 <= previous.endColumn)
            {
                previous.endColumn = std::max(previous.endColumn, run.endColumn);
                continue;
            }
        }
        out[kept++] = run;
    }
    return kept;
}
} // namespace

bool isCanonicalBanded(const Runs& runs)
{
    struct Rect
    {
        int start;
        int end;
        int top;
        int bottom;
    };
    // The rectangles of the band before the current one, and of the current one.
    std::size_t previousBand = 0;
    std::size_t currentBand = 0;
    std::vector<Rect> rects;
    const auto sameColumns = [&rects](std::size_t a, std::size_t aEnd, std::size_t b, std::size_t bEnd) {
        if (aEnd - a != bEnd - b)
            return false;
        for (; a < aEnd; ++a, ++b)
        {
            if (rects[a].start != rects[b].start || rects[a].end != rects[b].end)
                return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < runs.size();)
    {
        const RegionEntry& first = runs[i];
        if (!isValid(first))
            return false;
        std::size_t j = i + 1;
        while (j < runs.size() && runs[j].startColumn == first.startColumn && runs[j].endColumn == first.endColumn
               && runs[j].row == runs[j - 1].row + 1)
            ++j;
        const Rect rect{first.startColumn, first.endColumn, first.row, runs[j - 1].row};
        if (!rects.empty())
        {
            const Rect& previous = rects.back();
            if (rect.top == previous.top && rect.bottom == previous.bottom)
            {
                // Same band: left to right, neither overlapping nor touching.
                if (rect.start <= previous.end + 1)
                    return false;
            }
            else
            {
                // A new band below; one right below the last must differ from it in its columns.
                if (rect.top <= previous.bottom)
                    return false;
                if (currentBand > previousBand && rects[previousBand].bottom + 1 == rects[currentBand].top
                    && sameColumns(previousBand, currentBand, currentBand, rects.size()))
                    return false;
                previousBand = currentBand;
                currentBand = rects.size();
            }
        }
        rects.push_back(rect);
        i = j;
    }
    return !(currentBand > previousBand && rects[previousBand].bottom + 1 == rects[currentBand].top
             && sameColumns(previousBand, currentBand, currentBand, rects.size()));
}

Runs normalizedRuns(const Runs& runs)
{
    Runs out;
    if (runs.empty())
        return out;
    const Before before;

    // One look at the input: its row range, and whether it is sorted and valid already.
    bool sorted = true;
    bool valid = true;
    int minRow = runs.front().row;
    int maxRow = minRow;
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        const RegionEntry& run = runs[i];
        minRow = std::min(minRow, run.row);
        maxRow = std::max(maxRow, run.row);
        valid &= isValid(run);
        sorted &= i == 0 || !before(run, runs[i - 1]);
    }
    out.resize(runs.size());
    if (sorted && valid)
    {
        out.resize(appendMerged(runs.data(), runs.data() + runs.size(), out.data(), 0));
        return out;
    }

    Runs ordered;
    const std::int64_t span = std::int64_t(maxRow) - minRow + 1;
    if (span > std::int64_t(runs.size()) * 4 + 4096)
    {
        ordered.reserve(runs.size());
        std::copy_if(runs.begin(), runs.end(), std::back_inserter(ordered), isValid);
        std::sort(ordered.begin(), ordered.end(), before);
        out.resize(appendMerged(ordered.data(), ordered.data() + ordered.size(), out.data(), 0));
        return out;
    }

    // Runs made rectangle by rectangle (as from a QRegion) are ordered within each row but not
    // across rows: bucket them by row in linear time, and sort only a row found out of order.
    std::vector<std::uint32_t> next(std::size_t(span) + 1, 0);
    for (const RegionEntry& run : runs)
        next[std::size_t(run.row - minRow) + 1] += isValid(run) ? 1 : 0;
    for (std::size_t row = 1; row < next.size(); ++row)
        next[row] += next[row - 1];
    ordered.resize(next.back());
    for (const RegionEntry& run : runs)
    {
        if (isValid(run))
            ordered[next[std::size_t(run.row - minRow)]++] = run;
    }
    // next[row] now ends each row.
    std::size_t kept = 0;
    std::size_t rowBegin = 0;
    for (std::size_t row = 0; row + 1 < next.size(); ++row)
    {
        const std::size_t rowEnd = next[row];
        RegionEntry* first = ordered.data() + rowBegin;
        RegionEntry* last = ordered.data() + rowEnd;
        if (rowEnd - rowBegin > 1 && !std::is_sorted(first, last, before))
            std::sort(first, last, before);
        kept = appendMerged(first, last, out.data(), kept);
        rowBegin = rowEnd;
    }
    out.resize(kept);
    return out;
}

Runs normalizedRuns(const RegionPtr& region)
{
    if (!region)
        return Runs();
    return normalizedRuns(region->entries());
}

bool sameRuns(const Runs& normalizedA, const Runs& normalizedB)
{
    return normalizedA == normalizedB;
}

bool sameRegion(const RegionPtr& a, const RegionPtr& b)
{
    if (a.get() == b.get())
        return true;
    static const Runs none;
    const Runs& runsA = a ? a->entries() : none;
    const Runs& runsB = b ? b->entries() : none;
    if (isCanonicalBanded(runsA) && isCanonicalBanded(runsB))
        return runsA == runsB;
    return normalizedRuns(runsA) == normalizedRuns(runsB);
}

bool hasPixels(const ImagePtr& image)
{
    return image && !image->isEmpty(true);
}

bool sameImage(const ImagePtr& a, const ImagePtr& b)
{
    if (a.get() == b.get())
        return true;
    const bool aHas = hasPixels(a);
    const bool bHas = hasPixels(b);
    if (!aHas || !bHas)
        return aHas == bHas;
    if (a->getPixelType() != b->getPixelType() || a->getWidth() != b->getWidth() || a->getHeight() != b->getHeight())
        return false;
    // Line by line (plane lines of planar types), without the padding bytes after each.
    const Vantix::EPixelType type = a->getPixelType();
    const std::size_t planes = Vantix::IsPlanar(type) ? 3 : 1;
    const std::size_t lineBytes = Vantix::ComputeStride(a->getWidth(), type, 0) / planes;
    const std::size_t strideA = a->getStride() / planes;
    const std::size_t strideB = b->getStride() / planes;
    const auto* pa = static_cast<const std::uint8_t*>(a->getConstBuffer());
    const auto* pb = static_cast<const std::uint8_t*>(b->getConstBuffer());
    if (!pa || !pb)
        return pa == pb;
    if (strideA == lineBytes && strideB == lineBytes)
        return std::memcmp(pa, pb, lineBytes * planes * a->getHeight()) == 0;
    const std::size_t lines = planes * a->getHeight();
    for (std::size_t line = 0; line < lines; ++line)
    {
        if (std::memcmp(pa + line * strideA, pb + line * strideB, lineBytes) != 0)
            return false;
    }
    return true;
}

} // namespace TeachInputs
} // namespace VantixLumetTrove
} // namespace Plugin
