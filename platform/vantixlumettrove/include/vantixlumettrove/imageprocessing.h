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

// A gray copy of an image (Rec. 601 luma): mono images of any depth are copied as they are, 8-bit
// colour becomes Mono8 and RGB16 becomes Mono16. An empty pointer or an image without pixels (an
// error image among them) gives an empty pointer; another pixel type throws an InvalidArgumentException.
ImagePtr ColorToGray(const ImagePtr& image,
                     const std::shared_ptr<Vantix::DataProcessing::Core::IBufferProvider>& bufferProvider);

} // namespace ImageProcessing
} // namespace VantixLumetTrove
} // namespace Plugin
