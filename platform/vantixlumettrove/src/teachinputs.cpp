#include <vantixlumettrove/teachinputs.h>

#include <vantixbase/pixeltype.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Plugin {
namespace VantixLumetTrove {
namespace TeachInputs {

using Vantix::DataProcessing::Core::RegionEntry;

Runs normalizedRuns(Runs runs)
{
    runs.erase(std::remove_if(runs.begin(), runs.end(),
                              [](const RegionEntry& run) { return run.endColumn < run.startColumn; }),
               runs.end());
    const auto before = [](const RegionEntry& a, const RegionEntry& b) {
        return a.row != b.row ? a.row < b.row : a.startColumn < b.startColumn;
    };
    if (!std::is_sorted(runs.begin(), runs.end(), before))
        std::sort(runs.begin(), runs.end(), before);

    Runs merged;
    merged.reserve(runs.size());
    for (const RegionEntry& run : runs) {
        if (!merged.empty()) {
            RegionEntry& last = merged.back();
            // Touching runs (next column) merge too.
            if (last.row == run.row && run.startColumn - 1 <= last.endColumn) {
                last.endColumn = std::max(last.endColumn, run.endColumn);
                continue;
            }
        }
        merged.push_back(run);
    }
    return merged;
}

Runs normalizedRuns(const RegionPtr& region)
{
    if (!region)
        return Runs();
    return normalizedRuns(region->getEntries());
}

bool sameRuns(const Runs& normalizedA, const Runs& normalizedB)
{
    return normalizedA == normalizedB;
}

bool sameRegion(const RegionPtr& a, const RegionPtr& b)
{
    if (a.get() == b.get())
        return true;
    return normalizedRuns(a) == normalizedRuns(b);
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
    for (std::size_t line = 0; line < lines; ++line) {
        if (std::memcmp(pa + line * strideA, pb + line * strideB, lineBytes) != 0)
            return false;
    }
    return true;
}

} // namespace TeachInputs
} // namespace VantixLumetTrove
} // namespace Plugin
