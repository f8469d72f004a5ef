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

// A gray copy of an image (Rec. 601 luma): a mono image of any depth is its own copy-on-write copy
// (sharing its pixels until one is written), 8-bit colour becomes Mono8 in a buffer of the provider and
// RGB16 becomes Mono16. An empty pointer or an image without pixels (an
// error image among them) gives an empty pointer; another pixel type throws an InvalidArgumentException.
ImagePtr ColorToGray(const ImagePtr& image,
                     const std::shared_ptr<Vantix::DataProcessing::Core::IBufferProvider>& bufferProvider);

// Test control of ReadImage: while the gate is held, every read waits before it opens its file until
// the gate is released (or the safety time-out of 10 s passes, so that a forgotten gate never hangs a
// test's end), and a test can act while a read is still running.
//     ImageProcessing::ReadGate::hold();
//     ... start a read ...
//     QTRY_COMPARE(ImageProcessing::ReadGate::waitingCount(), 1);
//     ... act ...
//     ImageProcessing::ReadGate::release();
//     QTRY_COMPARE(ImageProcessing::ReadGate::finishedCount(), 1);
class ReadGate
{
public:
    static void hold();
    // Lets every waiting read go, and the later ones pass.
    static void release();
    // Reads waiting at the gate now.
    static int waitingCount();
    // Reads that have returned or thrown so far.
    static int finishedCount();
};

} // namespace ImageProcessing
} // namespace VantixLumetTrove
} // namespace Plugin
