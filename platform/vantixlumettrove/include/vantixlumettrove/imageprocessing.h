#pragma once

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <gcbase/gcstring.h>

#include <memory>

namespace Plugin {
namespace VantixLumetTrove {
namespace ImageProcessing {

using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

// Reads an image file (path in UTF-8) into a Mono8, RGB8 or RGBa8 image; safe on any thread.
// Throws a RuntimeException when the file cannot be read.
ImagePtr ReadImage(const GenICam::gcstring& path,
                   const std::shared_ptr<Vantix::DataProcessing::Core::IBufferProvider>& bufferProvider);

// A Mono8 copy of an 8-bit mono or colour image (Rec. 601 luma); Mono8 images are copied as they are.
// Throws an InvalidArgumentException for an empty image or another pixel type.
ImagePtr ColorToGray(const ImagePtr& image,
                     const std::shared_ptr<Vantix::DataProcessing::Core::IBufferProvider>& bufferProvider);

} // namespace ImageProcessing
} // namespace VantixLumetTrove
} // namespace Plugin
