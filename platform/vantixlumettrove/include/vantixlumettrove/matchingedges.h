#pragma once

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/region.h>

#include <cstdint>
#include <vector>

namespace Plugin {
namespace VantixLumetTrove {

// The edges a matching model is made of. An edge pixel is a pixel of the teach region whose grey
// gradient magnitude, sqrt(gx^2 + gy^2) / 2 with the central differences gx and gy (the border pixel
// repeated at the image's edge), is at or above the contrast. Grey is the pixel value of mono images
// and (77 R + 150 G + 29 B) / 256 of colour ones. Everything runs over the region's bounding box only.
class MatchingEdges
{
public:
    // The region's runs clipped to width x height, empty runs dropped.
    static std::vector<Vantix::DataProcessing::Core::RegionEntry>
    clip(const std::vector<Vantix::DataProcessing::Core::RegionEntry>& runs, int width, int height);

    // Whether the grey values of this pixel type can be read.
    static bool canRead(Vantix::EPixelType pixelType);

    // Loads the grey values of the runs' bounding box (runs already clipped) with a border of one pixel.
    // False for a pixel type it cannot read or without runs.
    bool load(const Vantix::DataProcessing::Core::IImage& image,
              std::vector<Vantix::DataProcessing::Core::RegionEntry> clippedRuns);

    // The automatic contrast: half the largest gradient magnitude inside the runs, rounded, at least 1.
    int estimateContrast() const;

    // Calls f(row, column) for every edge pixel of the runs at this contrast; stops early when f returns
    // false. Returns the number of edge pixels visited.
    template <class F>
    int forEachEdge(int contrast, F&& f) const;

    // Bounding box of the loaded runs: first row and column, last row and column.
    int top() const { return m_top; }
    int left() const { return m_left; }
    int bottom() const { return m_bottom; }
    int right() const { return m_right; }

private:
    // Squared doubled magnitude at (row, column) of the image.
    std::int64_t magnitude2(int row, int column) const;

    std::vector<Vantix::DataProcessing::Core::RegionEntry> m_runs;
    // Grey of rows top-1..bottom+1 and columns left-1..right+1, clamped to the image.
    std::vector<std::int32_t> m_grey;
    int m_stride = 0;
    int m_top = 0;
    int m_left = 0;
    int m_bottom = -1;
    int m_right = -1;
};

inline std::int64_t MatchingEdges::magnitude2(int row, int column) const
{
    const std::int32_t* centre =
        m_grey.data() + std::size_t(row - m_top + 1) * std::size_t(m_stride) + (column - m_left + 1);
    const std::int64_t gx = centre[1] - centre[-1];
    const std::int64_t gy = centre[m_stride] - centre[-m_stride];
    return gx * gx + gy * gy;
}

template <class F>
int MatchingEdges::forEachEdge(int contrast, F&& f) const
{
    // sqrt(gx^2 + gy^2) / 2 >= contrast  <=>  gx^2 + gy^2 >= 4 contrast^2
    const std::int64_t threshold = 4 * std::int64_t(contrast) * std::int64_t(contrast);
    int count = 0;
    for (const auto& run : m_runs)
    {
        for (int column = run.startColumn; column <= run.endColumn; ++column)
        {
            if (magnitude2(run.row, column) >= threshold)
            {
                ++count;
                if (!f(run.row, column))
                    return count;
            }
        }
    }
    return count;
}

} // namespace VantixLumetTrove
} // namespace Plugin
