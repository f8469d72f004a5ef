#pragma once

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <QString>

// Reads an image file into a data-processing image: grey images as Mono8, images with an alpha channel
// as RGBa8, all others as RGB8.
class HostImage
{
public:
    using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

    // An empty pointer with `error` set when the file cannot be read.
    static ImagePtr read(const QString& path, QString* error);
};
