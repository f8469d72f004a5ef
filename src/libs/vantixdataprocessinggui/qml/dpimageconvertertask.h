#pragma once

#include "dpvideoframepool.h"

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVideoFrame>
#include <QWaitCondition>

#include <deque>
#include <memory>
#include <vector>

namespace Vantix {
class CImageFormatConverter;
} // namespace Vantix

// Converts the images of one configuration of a DPImageSource on its worker thread:
// to BGRa8 (the byte order of ARGB32), scaled to the target size, into a frame of the pool.
// Producers call onConvertToVideoFrame from the GUI thread; doWork runs on the worker thread.
class Vantix_DataProcessingGui_QmlDPImageConverterTask : public QObject
{
    Q_OBJECT

public:
    using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

    // Images waiting for conversion, at most. A new image beyond this drops the oldest waiting
    // one, so the newest is always converted; with the one being converted, the task holds at
    // most MaxQueuedImages + 1 images.
    static constexpr int MaxQueuedImages = 2;

    // framePool: where converted pictures go; null when no surface is started (images are then
    // converted but written into no frame and not signalled).
    Vantix_DataProcessingGui_QmlDPImageConverterTask(
        std::shared_ptr<Vantix::DataProcessingGui::Qml::DPVideoFramePool> framePool, int targetWidth, int targetHeight);
    ~Vantix_DataProcessingGui_QmlDPImageConverterTask() override;

    // Ends doWork after the conversion in progress, if any; waiting images are dropped.
    void stop();

    // The newest converted frame not yet taken (invalid when there is none). GUI thread.
    QVideoFrame takeConvertedFrame();

signals:
    // A frame is ready for takeConvertedFrame. Not repeated while an earlier frame waits.
    void videoFrameConverted();
    // An image could not be converted: what failed and the image's pixel type. Its frame is not
    // written over; the next image is converted as usual.
    void conversionFailed(QString const& message);

public slots:
    void onConvertToVideoFrame(ImagePtr const& ptrDPImage);
    void doWork();

private:
    QVideoFrame convert(ImagePtr const& image);
    void scaleInto(uchar* target);
    void convertShownLines(uchar* target, uchar const* source, size_t sourceSize, Vantix::EPixelType pixelType,
                           int width, int height, size_t paddingX);
    void updateSourceColumns(int sourceWidth);
    int sourceRow(int targetRow, int sourceHeight) const;
    void sampleLine(quint32 const* in, uchar* out) const;
    // Pixel types whose lines convert independently of each other.
    static bool convertsLineByLine(Vantix::EPixelType pixelType);

    std::shared_ptr<Vantix::DataProcessingGui::Qml::DPVideoFramePool> const m_framePool;
    QSize const m_targetSize;
    std::unique_ptr<Vantix::CImageFormatConverter> const m_converter;

    // Guarded by m_mutex.
    QMutex m_mutex;
    QWaitCondition m_wakeUp;
    bool m_running = true;
    bool m_busy = false;
    std::deque<ImagePtr> m_queue;
    QVideoFrame m_convertedFrame;

    // Worker thread only: the converted picture at source size, reused while the size stays,
    // one converted source line, and the source column of every target column.
    QImage m_converted;
    std::vector<quint32> m_convertedLine;
    std::vector<int> m_sourceColumns;
};
