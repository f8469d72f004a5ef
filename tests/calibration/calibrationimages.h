/*
 * Builds plain in-memory images with pixels on the heap, so that tests need neither a camera nor
 * an image file.
 */
#pragma once

// Images for the calibration tests.

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <cstring>
#include <memory>

using CalibrationImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

// A grey Mono8 image of the given size.
inline CalibrationImagePtr monoImage(std::uint32_t width, std::uint32_t height)
{
    using namespace Vantix::DataProcessing::Core;
    CalibrationImagePtr image(new Image(Vantix::PixelType_Mono8, width, height, 0, HeapBufferProvider::create(),
                                        std::make_shared<Vantix::DataProcessing::Threading::RecursiveMutex>()));
    // A fixed fill gives the same pixels on each run; the length is the buffer's own, not width
    // times height.
    std::memset(image->getBuffer(), 128, image->getBufferSize());
    return image;
}
