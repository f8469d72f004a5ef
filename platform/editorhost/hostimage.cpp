#include "hostimage.h"

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/threading.h>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>

using namespace Vantix::DataProcessing;

namespace {

// Hands out the pixel memory of a decoded image, which the data-processing image then keeps alive.
class DecodedImageBuffer : public Core::IBufferProvider
{
public:
    explicit DecodedImageBuffer(QImage image)
        : m_image(std::make_shared<QImage>(std::move(image)))
    { }
    std::shared_ptr<std::uint8_t> allocate(std::size_t size) override
    {
        if (size > std::size_t(m_image->sizeInBytes()))
            return Core::HeapBufferProvider().allocate(size);
        return std::shared_ptr<std::uint8_t>(m_image, m_image->bits());
    }

private:
    std::shared_ptr<QImage> m_image;
};

// The whole pages of the decoded image's buffer past its first `used` bytes go back to the system:
// the image keeps its size, but only the pixels it still carries stay resident.
void releaseUnusedPages(QImage& image, std::size_t used)
{
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(image.bits());
    const std::uintptr_t first = (start + used + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (start + static_cast<std::size_t>(image.sizeInBytes())) / pageSize * pageSize;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

// Row y of `image` converted to `format`, by Qt's own conversion of that row alone.
QImage convertedRow(const QImage& image, int y, QImage::Format format)
{
    QImage row(image.constScanLine(y), image.width(), 1, image.bytesPerLine(), image.format());
    if (!image.colorTable().isEmpty())
        row.setColorTable(image.colorTable());
    return row.convertToFormat(format);
}

} // namespace

HostImage::ImagePtr HostImage::read(const QString& path, QString* error)
{
    if (QFileInfo(path).isDir())
    {
        if (error)
            *error = QStringLiteral("it is a folder, not an image file");
        return ImagePtr();
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
    {
        if (error)
            *error = reader.errorString();
        return ImagePtr();
    }

    const bool grey = image.isGrayscale() && !image.hasAlphaChannel();
    const bool alpha = !grey && image.hasAlphaChannel();
    const QImage::Format format =
        grey ? QImage::Format_Grayscale8 : (alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const Vantix::EPixelType pixelType =
        grey ? Vantix::PixelType_Mono8 : (alpha ? Vantix::PixelType_RGBa8 : Vantix::PixelType_RGB8);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::size_t lineBytes = static_cast<std::size_t>(width) * (grey ? 1 : (alpha ? 4 : 3));
    auto lock = std::make_shared<Threading::RecursiveMutex>();

    const std::size_t decodedLineBytes = std::size_t(image.bytesPerLine());
    if (lineBytes <= decodedLineBytes && 2 * lineBytes >= decodedLineBytes)
    {
        // The converted lines are no longer than the decoded ones: each is converted on its own and
        // written, without padding, over lines already read, so the file's pixels are held once.
        // Where they are much shorter (a grey image decoded in 32 bits) a buffer of their own keeps
        // less memory for the image's life.
        uchar* base = image.bits();
        for (int y = 0; y < image.height(); ++y)
        {
            uchar* target = base + std::size_t(y) * lineBytes;
            if (image.format() == format)
            {
                std::memmove(target, image.constScanLine(y), lineBytes);
            }
            else
            {
                const QImage row = convertedRow(image, y, format);
                std::memcpy(target, row.constScanLine(0), lineBytes);
            }
        }
        releaseUnusedPages(image, lineBytes * std::size_t(image.height()));
        auto buffer = std::make_shared<DecodedImageBuffer>(std::move(image));
        return ImagePtr(new Core::Image(pixelType, width, height, 0, buffer, lock));
    }

    // Otherwise (also one-bit and palette images) the lines are converted one by one into a new buffer.
    auto* converted = new Core::Image(pixelType, width, height, 0, Core::HeapBufferProvider::create(), lock);
    ImagePtr result(converted);
    auto* target = static_cast<std::uint8_t*>(converted->getBuffer());
    for (int y = 0; y < image.height(); ++y)
    {
        const QImage row = convertedRow(image, y, format);
        std::memcpy(target + std::size_t(y) * converted->getStride(), row.constScanLine(0), lineBytes);
    }
    return result;
}
