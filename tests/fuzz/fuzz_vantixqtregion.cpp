// Regions between runs and QRegion, anywhere in the int range: the QRegion of a list of runs
// covers exactly the union of its runs, row by row (worked out here without Qt), and a QRegion
// gives one run per row of each of its rectangles and converts back to the area it covers.

#include "fuzzinput.h"

#include <vantixlumettroveeditor_base/vantixqt.h>

#include <QRegion>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

using Vantix::DataProcessing::Core::Region;
using Vantix::DataProcessing::Core::RegionEntry;
using Vantix::DataProcessing::Threading::RecursiveMutex;

namespace {

using Spans = std::map<int, std::vector<std::pair<int, int>>>; // row -> sorted, merged [start, end]

// A coordinate: near zero most of the time, raw (reaching both ends of int) when the mode says so.
int coordinate(std::uint32_t raw, bool rawMode)
{
    return rawMode ? int(raw) : int(raw % 64) - 32;
}

void addSpan(Spans& spans, int row, int start, int end)
{
    spans[row].emplace_back(start, end);
}

// Sorts and merges the spans of every row that overlap or touch.
Spans merged(Spans spans)
{
    for (auto& row : spans)
    {
        auto& list = row.second;
        std::sort(list.begin(), list.end());
        std::vector<std::pair<int, int>> out;
        for (const auto& span : list)
        {
            if (!out.empty() && std::int64_t(span.first) <= std::int64_t(out.back().second) + 1)
                out.back().second = std::max(out.back().second, span.second);
            else
                out.push_back(span);
        }
        list = std::move(out);
    }
    return spans;
}

// The rows a QRegion covers, as spans; its rectangles never overlap.
Spans spansOf(const QRegion& region)
{
    Spans spans;
    for (const QRect& rect : region)
        for (std::int64_t row = rect.top(); row <= std::int64_t(rect.bottom()); ++row)
            addSpan(spans, int(row), rect.left(), rect.right());
    return merged(spans);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Input in(data, size);
    const std::uint8_t mode = in.take<std::uint8_t>();
    const bool rawColumns = mode & 1;
    const bool rawRows = mode & 2;

    // Runs to QRegion: the runs in any order, overlapping, touching or reversed (which cover nothing).
    const unsigned runCount = in.take<std::uint8_t>() % 64;
    std::vector<RegionEntry> runs;
    Spans expected;
    for (unsigned i = 0; i < runCount; ++i)
    {
        const int start = coordinate(in.take<std::uint32_t>(), rawColumns);
        const int end = coordinate(in.take<std::uint32_t>(), rawColumns);
        const int row = coordinate(in.take<std::uint32_t>(), rawRows);
        runs.emplace_back(start, end, row);
        if (start <= end)
            addSpan(expected, row, start, end);
    }
    VantixQt::RegionPtr region(new Region(std::make_shared<RecursiveMutex>()));
    region->setEntries(runs);
    const QRegion fromRuns = VantixQt::VantixRegionToQRegion(region);
    FUZZ_EXPECT(spansOf(fromRuns) == merged(expected));

    // QRegion to runs: rectangles of a few rows anywhere, no wider than Qt's own int arithmetic takes.
    const unsigned rectCount = in.take<std::uint8_t>() % 16;
    QRegion area;
    for (unsigned i = 0; i < rectCount; ++i)
    {
        const int left = coordinate(in.take<std::uint32_t>(), rawColumns);
        const int top = coordinate(in.take<std::uint32_t>(), rawRows);
        const std::uint8_t extent = in.take<std::uint8_t>();
        const int right = int(std::min<std::int64_t>(INT_MAX, std::int64_t(left) + (extent & 0x0f)));
        const int bottom = int(std::min<std::int64_t>(INT_MAX, std::int64_t(top) + (extent >> 4)));
        area += QRect(QPoint(left, top), QPoint(right, bottom));
    }
    const VantixQt::RegionPtr converted = VantixQt::QRegionToVantixRegionPtr(area);
    std::vector<RegionEntry> rows;
    for (const QRect& rect : area)
        for (std::int64_t row = rect.top(); row <= std::int64_t(rect.bottom()); ++row)
            rows.emplace_back(rect.left(), rect.right(), int(row));
    FUZZ_EXPECT(converted->getEntries() == rows);
    // Compared by what they cover: Qt's own union may keep a duplicate rectangle at INT_MIN.
    FUZZ_EXPECT(spansOf(VantixQt::VantixRegionToQRegion(converted)) == spansOf(area));
    return 0;
}
