/*
 * Places the measuring rectangle of a Metrology1D tool on the largest brightness step found in a
 * gray copy of an image. One pass runs down the middle column and one along the middle row, and
 * both compete for the same best value. The tool's type, the conversion and the pixel format are
 * checked first, so a false return leaves the tool as it was.
 */
#include "measurementsetup.h"

#include <vantixlumettrove/imageprocessing.h>
#include <vantixlumettrove/metrology1d.h>

#include <vantixdataprocessingcore/bufferprovider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace MeasurementSetup {
namespace {
using Plugin::VantixLumetTrove::Metrology1D;
using Plugin::VantixLumetTrove::Metrology1DSettings;

int grayAt(const Vantix::DataProcessing::Core::IImage& image, int x, int y)
{
    const auto* line = static_cast<const std::uint8_t*>(image.getConstBuffer()) + std::size_t(y) * image.getStride();
    if (image.getPixelType() == Vantix::PixelType_Mono8)
        return line[x];
    // Copied out instead of read through a cast pointer, since the address need not suit a 16-bit
    // read; x counts pixels, hence two bytes for each.
    std::uint16_t value;
    std::memcpy(&value, line + 2 * std::size_t(x), sizeof(value));
    return value;
}
} // namespace

bool teachOnInputImage(const std::shared_ptr<Vantix::DataProcessing::Utils::IObject>& object,
                       const HostImage::ImagePtr& image)
{
    auto tool = Vantix::DataProcessing::Utils::type_cast<Metrology1D>(object);
    if (!tool)
        return false;
    HostImage::ImagePtr gray;
    try
    {
        gray = Plugin::VantixLumetTrove::ImageProcessing::ColorToGray(
            image, Vantix::DataProcessing::Core::HeapBufferProvider::create());
    }
    catch (const std::exception&)
    {
        return false;
    }
    const Vantix::DataProcessing::Core::IImage* g = gray.get();
    // grayAt() can read only Mono8 and 16-bit pixels, so every other format ends here.
    if (!g || (g->getPixelType() != Vantix::PixelType_Mono8 && Vantix::BitPerPixel(g->getPixelType()) != 16))
        return false;

    // The strongest central difference on the middle column (measured upwards) and the middle row.
    const int width = int(g->getWidth());
    const int height = int(g->getHeight());
    // Lower than any slope, so that even a flat image yields a position. An image under three
    // pixels both ways skips both loops and keeps the centre and angle 0 set below.
    int best = -1;
    double row = height / 2, column = width / 2, angle = 0.0;
    for (int y = 1; y + 1 < height; ++y)
    {
        const int slope = std::abs(grayAt(*g, width / 2, y + 1) - grayAt(*g, width / 2, y - 1));
        if (slope > best)
        {
            best = slope;
            // With gray 0 up to row 99 and 200 from row 100 on, y = 99 and y = 100 both give a
            // slope of 200; the strict comparison keeps y = 99, and the half puts the result at
            // 99.5, between the two rows.
            row = y + 0.5;
            column = width / 2;
            angle = 90.0;
        }
    }
    for (int x = 1; x + 1 < width; ++x)
    {
        const int slope = std::abs(grayAt(*g, x + 1, height / 2) - grayAt(*g, x - 1, height / 2));
        // A step on the row must beat the column's best; on a tie the column keeps its place.
        if (slope > best)
        {
            best = slope;
            row = height / 2;
            column = x + 0.5;
            angle = 0.0;
        }
    }

    Metrology1DSettings settings;
    settings.setTeachImage(gray, Vantix::DataProcessing::Core::HeapBufferProvider::create());
    settings.rect2().setRowCenter(int(row));
    settings.rect2().setColumnCenter(int(column));
    settings.rect2().setAngleDeg(angle);
    settings.rect2().setFullLength1(100.0);
    settings.rect2().setFullLength2(20.0);
    auto lock = tool->getLock();
    lock->lock();
    tool->setMetrology1DSettings(settings);
    tool->apply();
    lock->unlock();
    return true;
}
} // namespace MeasurementSetup
