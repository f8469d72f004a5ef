/*
 * Converts images into 32-bit video frames in a worker loop that prefers fresh pictures to
 * complete ones. onConvertToVideoFrame queues an image, doWork takes it out and runs convert, and
 * the result waits in m_convertedFrame until takeConvertedFrame fetches it. m_mutex guards the
 * queue, the waiting frame and the m_running and m_busy flags, while the conversion itself runs
 * without the lock. The scratch buffers that convert reuses have no lock, so just one thread may
 * convert at a time. stop ends the loop.
 */
#include "dpimageconvertertask.h"

#include <gcbase/exceptions.h>
#include <vantixbase/pixeltype.h>
#include <vantixutility/imageformatconverter.h>

#include <QMutexLocker>

#include <exception>
#include <new>

using Vantix::DataProcessingGui::Qml::DPVideoFramePool;

namespace {

// Unmaps a frame when the conversion into it ends, also by an exception.
class FrameMapping
{
public:
    explicit FrameMapping(QVideoFrame& frame)
        : m_frame(frame)
    { }
    ~FrameMapping()
    {
        // The check lets convert unmap the frame early, and covers a frame that was never mapped.
        if (m_frame.isMapped())
            m_frame.unmap();
    }
    FrameMapping(FrameMapping const&) = delete;
    FrameMapping& operator=(FrameMapping const&) = delete;

private:
    // A reference, so the frame must outlive this object; convert declares the frame first for
    // that reason.
    QVideoFrame& m_frame;
};

} // namespace

Vantix_DataProcessingGui_QmlDPImageConverterTask::Vantix_DataProcessingGui_QmlDPImageConverterTask(
    std::shared_ptr<DPVideoFramePool> framePool, int targetWidth, int targetHeight)
    : QObject(nullptr)
    , m_framePool(std::move(framePool))
    , m_targetSize(targetWidth, targetHeight)
    , m_converter(new Vantix::CImageFormatConverter)
{ }

Vantix_DataProcessingGui_QmlDPImageConverterTask::~Vantix_DataProcessingGui_QmlDPImageConverterTask() = default;

// Returns without waiting for the loop to end. A conversion in progress runs to its end, and
// doWork then discards its frame because m_running is false. A busy worker needs no wake-up, as it
// tests m_running again before it waits.
void Vantix_DataProcessingGui_QmlDPImageConverterTask::stop()
{
    QMutexLocker lock(&m_mutex);
    m_running = false;
    m_queue.clear();
    if (!m_busy)
        m_wakeUp.wakeAll();
}

QVideoFrame Vantix_DataProcessingGui_QmlDPImageConverterTask::takeConvertedFrame()
{
    QMutexLocker lock(&m_mutex);
    QVideoFrame frame = m_convertedFrame;
    // Emptying the slot matters beyond the hand-over: doWork emits videoFrameConverted only when
    // it finds the slot empty.
    m_convertedFrame = QVideoFrame();
    return frame;
}

void Vantix_DataProcessingGui_QmlDPImageConverterTask::onConvertToVideoFrame(ImagePtr const& ptrDPImage)
{
    // Null and empty images are dropped here, before they reach the queue.
    if (!ptrDPImage.isValid() || ptrDPImage->isEmpty(true))
        return;

    // Declared outside the locked block, so the images are destroyed after the unlock. A call adds
    // one image to a queue of at most MaxQueuedImages, so the array cannot overflow.
    ImagePtr dropped[MaxQueuedImages + 1];
    int droppedCount = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_running)
            return;
        m_queue.push_back(ptrDPImage);
        // The oldest images go first, so a slow worker skips pictures instead of falling ever
        // further behind.
        while (static_cast<int>(m_queue.size()) > MaxQueuedImages)
        {
            dropped[droppedCount++] = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (!m_busy)
            m_wakeUp.wakeAll();
    }
    // The dropped images are released here, outside the lock.
}

// Blocks its thread until stop is called. The inner loop empties the queue, and the outer one
// sleeps and checks again after each wake-up, which also covers spurious ones.
void Vantix_DataProcessingGui_QmlDPImageConverterTask::doWork()
{
    QMutexLocker lock(&m_mutex);
    while (m_running)
    {
        while (m_running && !m_queue.empty())
        {
            ImagePtr image = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            // Unlocked for the conversion, so that other threads can queue images, take a frame or
            // call stop meanwhile.
            lock.unlock();

            QVideoFrame frame;
            QString failure;
            try
            {
                frame = convert(image);
            }
            catch (GenICam_3_1_Corvane_vantix::GenericException const& e)
            {
                failure = QString::fromUtf8(e.what());
            }
            catch (std::exception const& e)
            {
                failure = QString::fromUtf8(e.what());
            }
            catch (...)
            {
                failure = QStringLiteral("unknown error.");
            }
            // The test is isNull and not isEmpty, so an exception with an empty message is still
            // reported. The pixel type is padded to eight digits: 0x1080001 is shown as
            // 0x01080001.
            if (!failure.isNull())
                emit conversionFailed(QStringLiteral("Failed to convert data processing image: %1 (pixel type 0x%2)")
                                          .arg(failure,
                                               QString::number(static_cast<uint>(image->getPixelType()), 16)
                                                   .rightJustified(8, '0')
                                                   .toUpper()));
            // Let go before the lock is taken again, so that freeing the pixels holds up no other
            // thread.
            image.reset();

            lock.relock();
            m_busy = false;
            if (!frame.isValid() || !m_running)
                continue;
            // An older frame that the GUI thread has not taken yet is replaced by the newer one.
            bool const announce = !m_convertedFrame.isValid();
            // One signal stands for whatever is in the slot: if two frames are finished before one
            // is taken, the receiver is told once and gets the second.
            std::swap(m_convertedFrame, frame);
            lock.unlock();
            // After the swap this holds the replaced frame, which is released while the mutex is
            // free.
            frame = QVideoFrame();
            if (announce)
                emit videoFrameConverted();
            lock.relock();
        }
        // Tested under the same lock that stop takes, so a stop cannot slip in between the test
        // and the wait and leave the thread asleep.
        if (m_running)
            m_wakeUp.wait(&m_mutex);
    }
}

QVideoFrame Vantix_DataProcessingGui_QmlDPImageConverterTask::convert(ImagePtr const& image)
{
    if (!image.isValid())
        return QVideoFrame();
    ImagePtr const& source = image; // const access: reading never copies the pixels
    if (source->isEmpty(true))
        return QVideoFrame();

    size_t paddingX = 0;
    void const* sourceBuffer = source->getConstBuffer(paddingX);
    size_t const sourceSize = source->getBufferSize();
    auto const pixelType = source->getPixelType();
    int const width = static_cast<int>(source->getWidth());
    int const height = static_cast<int>(source->getHeight());

    QVideoFrame frame;
    // Without a valid frame target stays null, and the caller gets an invalid frame.
    if (m_framePool)
        frame = m_framePool->acquire();
    FrameMapping mapping(frame);
    uchar* target = nullptr;
    if (frame.isValid())
    {
        if (!frame.map(QAbstractVideoBuffer::WriteOnly))
            return QVideoFrame();
        target = frame.bits();
    }

    // Four bytes per pixel and no padding, which is the layout of Format_ARGB32 on little-endian
    // machines. Target lines are written exactly target width * 4 bytes apart, so the pool's
    // frames must have the target size and no line padding.
    m_converter->SetOutputPixelFormat(Vantix::PixelType_BGRa8);
    m_converter->SetOutputPaddingX(0);

    // A picture of the target size is converted straight into the frame, and one whose lines
    // convert independently line by line, only the lines that the target shows.
    bool const direct = target && width == m_targetSize.width() && height == m_targetSize.height();
    if (direct)
    {
        m_converter->Convert(target, static_cast<size_t>(frame.mappedBytes()), sourceBuffer, sourceSize, pixelType,
                             static_cast<uint32_t>(width), static_cast<uint32_t>(height), paddingX,
                             Vantix::ImageOrientation_TopDown);
    }
    else if (target && convertsLineByLine(pixelType))
    {
        convertShownLines(target, static_cast<uchar const*>(sourceBuffer), sourceSize, pixelType, width, height,
                          paddingX);
    }
    else
    {
        if (m_converted.size() != QSize(width, height))
        {
            // The old buffer is freed before the new one is allocated, so both never take up
            // memory together. A failed allocation gives a null image, and the exception then
            // reaches doWork, which reports it.
            m_converted = QImage();
            m_converted = QImage(width, height, QImage::Format_ARGB32);
            if (m_converted.isNull())
                throw std::bad_alloc();
        }
        m_converter->Convert(m_converted.bits(), static_cast<size_t>(m_converted.sizeInBytes()), sourceBuffer,
                             sourceSize, pixelType, static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                             paddingX, Vantix::ImageOrientation_TopDown);
        if (target)
            scaleInto(target);
    }

    if (!target)
        return QVideoFrame();
    // Unmapped before the frame is returned, so the receiver can map it for reading.
    frame.unmap();
    return frame;
}

// Fills the table of source columns, picking for each target pixel the source pixel under its
// centre. From width 8 to 4 the columns are 1, 3, 5 and 7; from 2 to 4 they are 0, 0, 1 and 1. The
// result stays below the source width, and the 64-bit product cannot overflow for int sizes. The
// extra last entry holds the source width, so the table is rebuilt only when a size changes.
void Vantix_DataProcessingGui_QmlDPImageConverterTask::updateSourceColumns(int sourceWidth)
{
    int const targetWidth = m_targetSize.width();
    if (static_cast<int>(m_sourceColumns.size()) == targetWidth + 1 && m_sourceColumns.back() == sourceWidth)
        return;
    m_sourceColumns.resize(static_cast<size_t>(targetWidth) + 1);
    for (int x = 0; x < targetWidth; ++x)
        m_sourceColumns[static_cast<size_t>(x)] =
            static_cast<int>((2 * qint64(x) + 1) * sourceWidth / (2 * qint64(targetWidth)));
    m_sourceColumns.back() = sourceWidth; // the source width the table is for
}

// The same centre rule for lines: a source of 6 lines shown on 3 gives rows 1, 3 and 5.
int Vantix_DataProcessingGui_QmlDPImageConverterTask::sourceRow(int targetRow, int sourceHeight) const
{
    return static_cast<int>((2 * qint64(targetRow) + 1) * sourceHeight / (2 * qint64(m_targetSize.height())));
}

// Needs updateSourceColumns to have run for the width of the line in `in`, since the column
// indices are used unchecked.
void Vantix_DataProcessingGui_QmlDPImageConverterTask::sampleLine(quint32 const* in, uchar* out) const
{
    auto* pixels = reinterpret_cast<quint32*>(out);
    int const* columns = m_sourceColumns.data();
    for (int x = 0, n = m_targetSize.width(); x < n; ++x)
        pixels[x] = in[columns[x]];
}

// Nearest-neighbour scaling of m_converted to the target size, aspect ratio not kept.
void Vantix_DataProcessingGui_QmlDPImageConverterTask::scaleInto(uchar* target)
{
    updateSourceColumns(m_converted.width());
    size_t const bytesPerLine = static_cast<size_t>(m_targetSize.width()) * 4;
    for (int y = 0; y < m_targetSize.height(); ++y)
    {
        auto const* in =
            reinterpret_cast<quint32 const*>(m_converted.constScanLine(sourceRow(y, m_converted.height())));
        sampleLine(in, target + static_cast<size_t>(y) * bytesPerLine);
    }
}

// The same picture as a whole conversion and scaleInto, converting only the source lines shown.
void Vantix_DataProcessingGui_QmlDPImageConverterTask::convertShownLines(uchar* target, uchar const* source,
                                                                         size_t sourceSize,
                                                                         Vantix::EPixelType pixelType, int width,
                                                                         int height, size_t paddingX)
{
    updateSourceColumns(width);
    m_convertedLine.resize(static_cast<size_t>(width));
    size_t const stride = Vantix::ComputeStride(static_cast<uint32_t>(width), pixelType, paddingX);
    size_t const bytesPerLine = static_cast<size_t>(m_targetSize.width()) * 4;
    // No row is -1, so the first line is always converted. Rows never decrease from one target
    // line to the next, so remembering the last one is enough: when 2 lines are enlarged to 4, the
    // rows 0, 0, 1, 1 cost two conversions.
    int converted = -1;
    for (int y = 0; y < m_targetSize.height(); ++y)
    {
        int const row = sourceRow(y, height);
        if (row != converted)
        {
            size_t const offset = static_cast<size_t>(row) * stride;
            // The sizes are unsigned, so subtracting an offset of 120 from a size of 100 would
            // wrap to a huge number; the converter is told 0 bytes instead.
            m_converter->Convert(m_convertedLine.data(), m_convertedLine.size() * 4, source + offset,
                                 sourceSize > offset ? sourceSize - offset : 0, pixelType, static_cast<uint32_t>(width),
                                 1, paddingX, Vantix::ImageOrientation_TopDown);
            converted = row;
        }
        sampleLine(m_convertedLine.data(), target + static_cast<size_t>(y) * bytesPerLine);
    }
}

// Lists the formats whose lines can be converted alone, and sends the rest through a whole
// conversion. A format added here must not need neighbouring lines, as Bayer patterns do for their
// colours, and its lines must start at whole multiples of the stride.
bool Vantix_DataProcessingGui_QmlDPImageConverterTask::convertsLineByLine(Vantix::EPixelType pixelType)
{
    switch (pixelType)
    {
    case Vantix::PixelType_Mono8:
    case Vantix::PixelType_Mono8s:
    case Vantix::PixelType_Custom_Mono1:
    case Vantix::PixelType_Custom_Mono2:
    case Vantix::PixelType_Custom_Mono4:
    case Vantix::PixelType_Mono10:
    case Vantix::PixelType_Mono10Packed:
    case Vantix::PixelType_Mono10p:
    case Vantix::PixelType_Mono12:
    case Vantix::PixelType_Mono12Packed:
    case Vantix::PixelType_Mono12p:
    case Vantix::PixelType_Mono16:
    case Vantix::PixelType_RGB8:
    case Vantix::PixelType_BGR8:
    case Vantix::PixelType_RGBa8:
    case Vantix::PixelType_BGRa8:
    case Vantix::PixelType_RGB10:
    case Vantix::PixelType_BGR10:
    case Vantix::PixelType_RGB12:
    case Vantix::PixelType_BGR12:
    case Vantix::PixelType_RGB16:
        return true;
    default:
        return false;
    }
}
