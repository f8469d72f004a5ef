#pragma once

// Synthetic gray images for the measurement tests.

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace MetrologyTest {

using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

// A Mono8 or Mono16 image whose pixel (x, y) holds value(x, y); lines padded by `padding` bytes.
inline ImagePtr grayImage(Vantix::EPixelType type, int width, int height, const std::function<int(int, int)>& value,
                          std::size_t padding = 0)
{
    using namespace Vantix::DataProcessing;
    auto* image = new Core::Image(type, std::uint32_t(width), std::uint32_t(height), padding,
                                  Core::HeapBufferProvider::create(), std::make_shared<Threading::RecursiveMutex>());
    ImagePtr result(image);
    auto* bytes = static_cast<std::uint8_t*>(image->getBuffer());
    const bool deep = type != Vantix::PixelType_Mono8;
    for (int y = 0; y < height; ++y)
    {
        std::uint8_t* line = bytes + std::size_t(y) * image->getStride();
        for (int x = 0; x < width; ++x)
        {
            if (deep)
            {
                const auto v = std::uint16_t(value(x, y));
                std::memcpy(line + 2 * x, &v, 2);
            }
            else
            {
                line[x] = std::uint8_t(value(x, y));
            }
        }
    }
    return result;
}

// Dark (50) left of `column`, bright (200) from it on: the edge lies at `column` as the image is drawn.
inline ImagePtr stepImage(int column, int width = 200, int height = 100)
{
    return grayImage(Vantix::PixelType_Mono8, width, height, [column](int x, int) { return x < column ? 50 : 200; });
}

} // namespace MetrologyTest
