#include "hostimage.h"

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/threading.h>

#include <QImage>
#include <QImageReader>

#include <cstring>
#include <memory>

using namespace Vantix::DataProcessing;

HostImage::ImagePtr HostImage::read(const QString& path, QString* error)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return ImagePtr();
    }

    const bool grey = image.isGrayscale();
    image = image.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    auto* converted = new Core::Image(grey ? Vantix::PixelType_Mono8 : Vantix::PixelType_RGB8, width, height, 0,
                                      Core::HeapBufferProvider::create(), std::make_shared<Threading::RecursiveMutex>());
    ImagePtr result(converted);
    const std::size_t lineBytes = static_cast<std::size_t>(width) * (grey ? 1 : 3);
    auto* target = static_cast<std::uint8_t*>(converted->getBuffer());
    for (std::uint32_t y = 0; y < height; ++y)
        std::memcpy(target + y * converted->getStride(), image.constScanLine(static_cast<int>(y)), lineBytes);
    return result;
}
