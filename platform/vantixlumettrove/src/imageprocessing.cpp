#include <vantixlumettrove/imageprocessing.h>

#include <gcbase/exceptions.h>

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstring>

namespace Plugin {
namespace VantixLumetTrove {
namespace ImageProcessing {

using Vantix::DataProcessing::Core::IBufferProvider;
using Vantix::DataProcessing::Core::IImage;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Threading::RecursiveMutex;

namespace {
ImagePtr makeImage(Vantix::EPixelType type, std::uint32_t width, std::uint32_t height,
                   const std::shared_ptr<IBufferProvider>& bufferProvider)
{
    return ImagePtr(new Image(type, width, height, 0, bufferProvider, std::make_shared<RecursiveMutex>()));
}
} // namespace

ImagePtr ReadImage(const GenICam::gcstring& path, const std::shared_ptr<IBufferProvider>& bufferProvider)
{
    if (!bufferProvider)
        throw GenICam::InvalidArgumentException("No buffer provider passed.", "imageprocessing", __LINE__);
    QImageReader reader(QString::fromUtf8(path.c_str()));
    QImage image = reader.read();
    if (image.isNull())
        throw GenICam::RuntimeException("Could not read the image file.", "imageprocessing", __LINE__);

    Vantix::EPixelType type = Vantix::PixelType_RGB8;
    int bytesPerPixel = 3;
    if (image.isGrayscale() && !image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_Grayscale8);
        type = Vantix::PixelType_Mono8;
        bytesPerPixel = 1;
    } else if (image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_RGBA8888);
        type = Vantix::PixelType_RGBa8;
        bytesPerPixel = 4;
    } else {
        image = image.convertToFormat(QImage::Format_RGB888);
    }
    if (image.isNull())
        throw GenICam::RuntimeException("Could not convert the image.", "imageprocessing", __LINE__);

    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    ImagePtr result = makeImage(type, width, height, bufferProvider);
    auto* target = static_cast<std::uint8_t*>(result->getBuffer());
    const std::size_t line = std::size_t(width) * std::size_t(bytesPerPixel);
    for (std::uint32_t y = 0; y < height; ++y)
        std::memcpy(target + y * line, image.constScanLine(int(y)), line);
    return result;
}

ImagePtr ColorToGray(const ImagePtr& image, const std::shared_ptr<IBufferProvider>& bufferProvider)
{
    if (!bufferProvider)
        throw GenICam::InvalidArgumentException("No buffer provider passed.", "imageprocessing", __LINE__);
    const IImage* source = image.get();
    if (!source || source->isEmpty(true))
        throw GenICam::InvalidArgumentException("No image passed.", "imageprocessing", __LINE__);

    const Vantix::EPixelType type = source->getPixelType();
    int channels = 0;
    int red = 0, green = 1, blue = 2;
    switch (type) {
    case Vantix::PixelType_Mono8: channels = 1; break;
    case Vantix::PixelType_RGB8: channels = 3; break;
    case Vantix::PixelType_BGR8: channels = 3; red = 2; blue = 0; break;
    case Vantix::PixelType_RGBa8: channels = 4; break;
    case Vantix::PixelType_BGRa8: channels = 4; red = 2; blue = 0; break;
    default:
        throw GenICam::InvalidArgumentException("Pixel type not supported.", "imageprocessing", __LINE__);
    }

    const std::uint32_t width = source->getWidth();
    const std::uint32_t height = source->getHeight();
    ImagePtr result = makeImage(Vantix::PixelType_Mono8, width, height, bufferProvider);
    auto* target = static_cast<std::uint8_t*>(result->getBuffer());
    const auto* pixels = static_cast<const std::uint8_t*>(source->getConstBuffer());
    const std::size_t sourceStride = std::size_t(width) * std::size_t(channels) + source->getPaddingX();
    const std::size_t available = source->getBufferSize();
    for (std::uint32_t y = 0; y < height; ++y) {
        if ((y + 1) * sourceStride - source->getPaddingX() > available)
            break;
        const std::uint8_t* row = pixels + y * sourceStride;
        std::uint8_t* out = target + std::size_t(y) * width;
        if (channels == 1) {
            std::memcpy(out, row, width);
            continue;
        }
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = row + std::size_t(x) * std::size_t(channels);
            out[x] = std::uint8_t((77u * p[red] + 150u * p[green] + 29u * p[blue] + 128u) >> 8);
        }
    }
    return result;
}

} // namespace ImageProcessing
} // namespace VantixLumetTrove
} // namespace Plugin
