/*
 * Prepares the gray values in which template edges are looked for. A caller first clips the
 * region's runs to the image, then load finds their bounding box and copies that part as gray
 * values, with a border one pixel wide. The contrast estimate then walks the same runs over this
 * copy, so load has to come before it and the image is not read again.
 */
#include <vantixlumettrove/matchingedges.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Plugin {
namespace VantixLumetTrove {

using Vantix::DataProcessing::Core::IImage;
using Vantix::DataProcessing::Core::RegionEntry;

// Columns are inclusive at both ends. In an image 100 wide, a run from 90 to 120 becomes 90 to 99,
// while one from 120 to 130 ends up with start 120 after end 99 and is dropped. Order and overlaps
// stay as they were.
std::vector<RegionEntry> MatchingEdges::clip(const std::vector<RegionEntry>& runs, int width, int height)
{
    std::vector<RegionEntry> clipped;
    clipped.reserve(runs.size());
    for (const RegionEntry& run : runs)
    {
        if (run.row < 0 || run.row >= height)
            continue;
        const int start = std::max(run.startColumn, 0);
        const int end = std::min(run.endColumn, width - 1);
        if (start <= end)
            clipped.emplace_back(start, end, run.row);
    }
    return clipped;
}

bool MatchingEdges::canRead(Vantix::EPixelType pixelType)
{
    switch (pixelType)
    {
    case Vantix::PixelType_Mono8:
    case Vantix::PixelType_Mono10:
    case Vantix::PixelType_Mono12:
    case Vantix::PixelType_Mono14:
    case Vantix::PixelType_Mono16:
    case Vantix::PixelType_RGB8:
    case Vantix::PixelType_BGR8:
    case Vantix::PixelType_RGBa8:
    case Vantix::PixelType_BGRa8:
        return true;
    default:
        return false;
    }
}

// Expects runs already clipped to this image and does not check them. On false the gray buffer is
// empty.
bool MatchingEdges::load(const IImage& image, std::vector<RegionEntry> clippedRuns)
{
    m_runs = std::move(clippedRuns);
    m_grey.clear();
    m_top = m_left = 0;
    // Bottom and right below top and left mark an empty box, which stays if loading stops early.
    m_bottom = m_right = -1;
    const Vantix::EPixelType type = image.getPixelType();
    if (m_runs.empty() || image.isEmpty(true) || !canRead(type))
        return false;

    m_top = m_bottom = m_runs.front().row;
    m_left = m_runs.front().startColumn;
    m_right = m_runs.front().endColumn;
    for (const RegionEntry& run : m_runs)
    {
        m_top = std::min(m_top, run.row);
        m_bottom = std::max(m_bottom, run.row);
        m_left = std::min(m_left, run.startColumn);
        m_right = std::max(m_right, run.endColumn);
    }

    const int width = int(image.getWidth());
    const int height = int(image.getHeight());
    const std::size_t stride = image.getStride();
    const auto* base = static_cast<const std::uint8_t*>(image.getConstBuffer());
    // The box width is right - left + 1, and the border adds one column on each side: 10 to 19
    // gives 12. Rows are counted likewise.
    m_stride = m_right - m_left + 3;
    const int rows = m_bottom - m_top + 3;
    m_grey.resize(std::size_t(m_stride) * std::size_t(rows));

    int channels = 1;
    int red = 0;
    int blue = 0;
    switch (type)
    {
    case Vantix::PixelType_RGB8:
        channels = 3;
        red = 0;
        blue = 2;
        break;
    case Vantix::PixelType_BGR8:
        channels = 3;
        red = 2;
        blue = 0;
        break;
    case Vantix::PixelType_RGBa8:
        channels = 4;
        red = 0;
        blue = 2;
        break;
    case Vantix::PixelType_BGRa8:
        channels = 4;
        red = 2;
        blue = 0;
        break;
    default:
        break;
    }
    const bool wide = Vantix::BitPerPixel(type) == 16;

    // The columns inside the image; the one-pixel border outside it repeats the edge pixel.
    const int first = std::max(m_left - 1, 0);
    const int last = std::min(m_right + 1, width - 1);
    // Is 1 when the box touches the image's left edge, as the border column then has no source
    // pixel, and otherwise 0.
    const int lead = first - (m_left - 1);
    for (int i = 0; i < rows; ++i)
    {
        // Clamping makes a border row above or below the image repeat the nearest image row.
        const int row = std::min(std::max(m_top - 1 + i, 0), height - 1);
        const std::uint8_t* line = base + std::size_t(row) * stride;
        std::int32_t* out = m_grey.data() + std::size_t(i) * std::size_t(m_stride) + lead;
        const int n = last - first + 1;
        if (wide)
        {
            const auto* values = reinterpret_cast<const std::uint16_t*>(line) + first;
            for (int j = 0; j < n; ++j)
                out[j] = values[j];
        }
        else if (channels == 1)
        {
            const std::uint8_t* values = line + first;
            for (int j = 0; j < n; ++j)
                out[j] = values[j];
        }
        else
        {
            const std::uint8_t* p = line + std::size_t(first) * std::size_t(channels);
            // The weights add up to 256, so results stay within 0 to 255; the shift rounds down.
            for (int j = 0; j < n; ++j, p += channels)
                out[j] = (77 * p[red] + 150 * p[1] + 29 * p[blue]) >> 8;
        }
        std::int32_t* rowStart = m_grey.data() + std::size_t(i) * std::size_t(m_stride);
        if (lead > 0)
            rowStart[0] = rowStart[lead];
        // True only when the box touches the right edge. In an image 10 wide with a box from 0 to
        // 9, lead is 1, n is 10 and the stride 12, so entries 0 and 11 are filled by repetition.
        if (lead + n < m_stride)
            rowStart[m_stride - 1] = rowStart[lead + n - 1];
    }
    return true;
}

// Picks half the strongest edge magnitude among the region's pixels. A largest value of 1600 has
// the root 40, so the magnitude is 20 and the contrast 10. A flat region, or no runs, gives 1.
int MatchingEdges::estimateContrast() const
{
    std::int64_t largest = 0;
    for (const RegionEntry& run : m_runs)
        for (int column = run.startColumn; column <= run.endColumn; ++column)
            largest = std::max(largest, magnitude2(run.row, column));
    // magnitude = sqrt(largest) / 2; half of it, rounded.
    const int contrast = int(std::lround(std::sqrt(double(largest)) / 4.0));
    return std::max(contrast, 1);
}

} // namespace VantixLumetTrove
} // namespace Plugin
