/*
 * Loads image files into 8-bit gray, RGB or RGBA images and turns colour images into gray ones,
 * with pixel memory drawn from the caller's buffer provider. Each file read first passes a
 * process-wide gate, which another thread can close to hold reads back and open again to let them
 * go on. The gate's flag and counters share one mutex, so a caller can watch how many reads wait
 * and how many have ended.
 */
#include <vantixlumettrove/imageprocessing.h>

#include <gcbase/exceptions.h>

#include <QImage>
#include <QImageReader>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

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

struct ReadGateState
{
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    int waiting = 0;
    int finished = 0;
};

ReadGateState& readGate()
{
    // Built on first use and shared by all threads; the language makes this initialisation
    // thread-safe.
    static ReadGateState state;
    return state;
}

// Waits while the gate is held; counts the read as finished when it goes, however it ends.
class ReadPass
{
public:
    ReadPass()
    {
        ReadGateState& gate = readGate();
        std::unique_lock<std::mutex> lock(gate.mutex);
        if (!gate.held)
            return;
        ++gate.waiting;
        // The predicate covers spurious wake-ups and a gate closed again before this thread runs.
        // After ten seconds the read goes ahead although the gate is still held, so a forgotten
        // release delays a read but does not block it for good.
        gate.released.wait_for(lock, std::chrono::seconds(10), [&gate] { return !gate.held; });
        --gate.waiting;
    }
    ~ReadPass()
    {
        ReadGateState& gate = readGate();
        std::lock_guard<std::mutex> lock(gate.mutex);
        ++gate.finished;
    }
    ReadPass(const ReadPass&) = delete;
    ReadPass& operator=(const ReadPass&) = delete;
};
} // namespace

void ReadGate::hold()
{
    std::lock_guard<std::mutex> lock(readGate().mutex);
    readGate().held = true;
}

void ReadGate::release()
{
    {
        std::lock_guard<std::mutex> lock(readGate().mutex);
        readGate().held = false;
    }
    // Notified after the mutex is given up, so that woken readers do not run straight into a lock
    // still held here.
    readGate().released.notify_all();
}

int ReadGate::waitingCount()
{
    std::lock_guard<std::mutex> lock(readGate().mutex);
    return readGate().waiting;
}

int ReadGate::finishedCount()
{
    std::lock_guard<std::mutex> lock(readGate().mutex);
    return readGate().finished;
}

ImagePtr ReadImage(const GenICam::gcstring& path, const std::shared_ptr<IBufferProvider>& bufferProvider)
{
    // Comes before the argument check so that reads ending in an exception are counted as finished
    // too.
    const ReadPass pass;
    if (!bufferProvider)
        throw GenICam::InvalidArgumentException("No buffer provider passed.", "imageprocessing", __LINE__);
    QImageReader reader(QString::fromUtf8(path.c_str()));
    QImage image = reader.read();
    if (image.isNull())
        throw GenICam::RuntimeException("Could not read the image file.", "imageprocessing", __LINE__);

    Vantix::EPixelType type = Vantix::PixelType_RGB8;
    int bytesPerPixel = 3;
    // Goes by the colours, not the file's format: an RGB file whose pixels are all gray becomes
    // Mono8. Gray with an alpha channel takes the next branch and becomes RGBa8, which keeps the
    // alpha.
    if (image.isGrayscale() && !image.hasAlphaChannel())
    {
        image = image.convertToFormat(QImage::Format_Grayscale8);
        type = Vantix::PixelType_Mono8;
        bytesPerPixel = 1;
    }
    else if (image.hasAlphaChannel())
    {
        image = image.convertToFormat(QImage::Format_RGBA8888);
        type = Vantix::PixelType_RGBa8;
        bytesPerPixel = 4;
    }
    else
    {
        image = image.convertToFormat(QImage::Format_RGB888);
    }
    if (image.isNull())
        throw GenICam::RuntimeException("Could not convert the image.", "imageprocessing", __LINE__);

    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    ImagePtr result = makeImage(type, width, height, bufferProvider);
    auto* target = static_cast<std::uint8_t*>(result->getBuffer());
    // Bytes of pixels in a row, without padding. QImage aligns its lines to four bytes, so an RGB
    // row five pixels wide has 15 bytes of pixels in a 16-byte line; copying the buffer in one go
    // would shift the rows that follow.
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
        return ImagePtr();

    const Vantix::EPixelType type = source->getPixelType();
    const std::uint32_t width = source->getWidth();
    const std::uint32_t height = source->getHeight();
    const std::size_t sourceStride = source->getStride();
    const auto* pixels = static_cast<const std::uint8_t*>(source->getConstBuffer());
    // The last row needs only its pixels, not its padding: RGB8 five wide and two high with a
    // stride of 16 needs 16 + 15 = 31 bytes. The check precedes the return for gray images, so
    // these are held to it as well.
    if (source->getBufferSize() < (height - 1) * sourceStride + Vantix::ComputeStride(width, type))
        throw GenICam::InvalidArgumentException("The image buffer is too small.", "imageprocessing", __LINE__);

    // Gray already: the copy-on-write copy of the image, which shares its pixels until one of them is
    // written.
    if (Vantix::IsMono(type))
        return image;

    int channels = 0;
    int red = 0, green = 1, blue = 2;
    bool deep = false;
    switch (type)
    {
    case Vantix::PixelType_RGB8:
        channels = 3;
        break;
    case Vantix::PixelType_BGR8:
        channels = 3;
        red = 2;
        blue = 0;
        break;
    case Vantix::PixelType_RGBa8:
        channels = 4;
        break;
    case Vantix::PixelType_BGRa8:
        channels = 4;
        red = 2;
        blue = 0;
        break;
    case Vantix::PixelType_RGB16:
        channels = 3;
        deep = true;
        break;
    default:
        throw GenICam::InvalidArgumentException("Pixel type not supported.", "imageprocessing", __LINE__);
    }

    // Rec. 601 luma in fixed point.
    ImagePtr result =
        makeImage(deep ? Vantix::PixelType_Mono16 : Vantix::PixelType_Mono8, width, height, bufferProvider);
    auto* target = static_cast<std::uint8_t*>(result->getBuffer());
    for (std::uint32_t y = 0; y < height; ++y)
    {
        const std::uint8_t* row = pixels + std::size_t(y) * sourceStride;
        if (deep)
        {
            for (std::uint32_t x = 0; x < width; ++x)
            {
                std::uint16_t p[3];
                // Copied out because a row address need not be aligned for 16-bit access.
                std::memcpy(p, row + std::size_t(x) * 6, sizeof(p));
                // The weights add up to 256, so the shift by 8 keeps the full range and white
                // stays 65535; the largest sum still fits 32 bits. Adding 128 rounds to nearest.
                // For red 200, green 100 and blue 50 the sum is 31850 + 128 = 31978, which gives
                // 124.
                const std::uint16_t grey = std::uint16_t((77u * p[red] + 150u * p[green] + 29u * p[blue] + 128u) >> 8);
                std::memcpy(target + (std::size_t(y) * width + x) * 2, &grey, sizeof(grey));
            }
        }
        else
        {
            std::uint8_t* out = target + std::size_t(y) * width;
            for (std::uint32_t x = 0; x < width; ++x)
            {
                const std::uint8_t* p = row + std::size_t(x) * std::size_t(channels);
                out[x] = std::uint8_t((77u * p[red] + 150u * p[green] + 29u * p[blue] + 128u) >> 8);
            }
        }
    }
    return result;
}

} // namespace ImageProcessing
} // namespace VantixLumetTrove
} // namespace Plugin
