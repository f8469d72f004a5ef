/*
 * Shows images on a video surface through a worker that is replaced as a whole whenever the
 * surface or the size changes. updateDpImage emits convertToVideoFrame, which hands the image to
 * the task on the caller's thread; the task converts it on its own thread and signals back, and
 * onVideoFrameConverted fetches the frame and presents it on the GUI thread. update() goes through
 * stopWorker first, so at most one task exists, and the task, thread and frame pool in Private
 * belong to the same configuration.
 */
#include "dpimagesource.h"

#include "dpimageconvertertask.h"
#include "dpvideoframepool.h"

#include <QAbstractVideoSurface>
#include <QDebug>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QVideoSurfaceFormat>

using Vantix::DataProcessingGui::Core::registerImageMetaType;
using Vantix::DataProcessingGui::Qml::DPVideoFramePool;
using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

class Vantix_DataProcessingGui_QmlDPImageSource::Private
{
public:
    // Not owned; cleared when the surface is destroyed.
    QPointer<QAbstractVideoSurface> surface;
    QVideoSurfaceFormat surfaceFormat;
    // Frames of the started surface's format; null until a surface has been started.
    std::shared_ptr<DPVideoFramePool> framePool;
    ImagePtr currentImage;
    QSize size{320, 240};
    // Has no parent, because moveToThread refuses an object with one; stopWorker deletes it.
    Vantix_DataProcessingGui_QmlDPImageConverterTask* task = nullptr;
    QThread* thread = nullptr;
    // Conversion failures already told: each is told once for the item, whichever worker met it.
    QSet<QString> toldFailures;
};

Vantix_DataProcessingGui_QmlDPImageSource::Vantix_DataProcessingGui_QmlDPImageSource(QQuickItem* parent)
    : QQuickItem(parent)
    , d(new Private)
{
    registerImageMetaType();
    d->surfaceFormat = QVideoSurfaceFormat(d->size, QVideoFrame::Format_ARGB32);
    update();
}

Vantix_DataProcessingGui_QmlDPImageSource::~Vantix_DataProcessingGui_QmlDPImageSource()
{
    // Joins the thread before the QThread child is destroyed: Qt aborts the process when a running
    // QThread is destroyed.
    stopWorker();
}

QAbstractVideoSurface* Vantix_DataProcessingGui_QmlDPImageSource::getVideoSurface() const
{
    return d->surface;
}

void Vantix_DataProcessingGui_QmlDPImageSource::setVideoSurface(QAbstractVideoSurface* surface)
{
    if (d->surface == surface)
        return;
    d->surface = surface;
    update();
}

QSize Vantix_DataProcessingGui_QmlDPImageSource::getSize() const
{
    return d->size;
}

void Vantix_DataProcessingGui_QmlDPImageSource::setSize(QSize size)
{
    if (d->size == size)
        return;
    d->size = size;
    update();
    emit sizeChanged();
}

QVariant Vantix_DataProcessingGui_QmlDPImageSource::getDpImage() const
{
    registerImageMetaType();
    return QVariant::fromValue(d->currentImage);
}

void Vantix_DataProcessingGui_QmlDPImageSource::updateDpImage(ImagePtr const& ptrDPImagee)
{
    if (!ptrDPImagee.isValid())
        return;
    d->currentImage = ptrDPImagee;
    emit dpImageChanged();
    emit convertToVideoFrame(ptrDPImagee);
}

void Vantix_DataProcessingGui_QmlDPImageSource::onVideoFrameConverted()
{
    if (!d->surface || !d->task)
        return;
    // Always the task of the current configuration: a signal of a replaced task finds nothing.
    QVideoFrame const frame = d->task->takeConvertedFrame();
    if (!frame.isValid())
        return;
    if (!d->surface->present(frame))
        qDebug().nospace() << "Could not present QVideoFrame to QAbstractVideoSurface, error: " << d->surface->error();
}

namespace {

// The frames of one size, or null with a warning when they cannot be had.
std::shared_ptr<DPVideoFramePool> createFramePool(QSize const& size)
{
    std::shared_ptr<DPVideoFramePool> pool = DPVideoFramePool::create(size);
    if (!pool)
        qWarning("Cannot show pictures of %d x %d pixels: a video frame of %lld bytes cannot be allocated.",
                 size.width(), size.height(), static_cast<long long>(DPVideoFramePool::frameBytesFor(size)));
    return pool;
}

} // namespace

void Vantix_DataProcessingGui_QmlDPImageSource::stopWorker()
{
    // The order matters: doWork keeps the thread's event loop busy, so quit() takes effect only
    // after stop() has made doWork return; without stop(), wait() would block for good.
    if (d->task)
        d->task->stop();
    if (d->thread)
    {
        // The worker returns after the conversion in progress, if any.
        d->thread->quit();
        d->thread->wait();
    }
    // Deleted only after the join, since no code of the task may still run on the other thread.
    delete d->task;
    d->task = nullptr;
    delete d->thread;
    d->thread = nullptr;
}

void Vantix_DataProcessingGui_QmlDPImageSource::update()
{
    stopWorker();

    if (d->surface)
    {
        d->surfaceFormat = QVideoSurfaceFormat(d->size, QVideoFrame::Format_ARGB32, QAbstractVideoBuffer::NoHandle);
        QVideoSurfaceFormat const current = d->surface->surfaceFormat();
        // A running surface that already fits is not restarted: at 640 x 480 in ARGB32 it is kept
        // for a size of 640 x 480, but stopped and started again for 800 x 600.
        bool const keep = d->surface->isActive() && current.frameSize() == d->size
            && current.pixelFormat() == QVideoFrame::Format_ARGB32;
        if (keep)
        {
            // The pool can be missing here when the surface was already active before it was given
            // to this item.
            if (!d->framePool || d->framePool->frameSize() != d->size)
                d->framePool = createFramePool(d->size);
        }
        else
        {
            d->framePool.reset();
            if (d->surface->isActive())
                d->surface->stop();
            if (d->size.isEmpty())
            {
                qDebug() << "Cannot start QAbstractVideoSurface for an empty size" << d->size;
            }
            else
            {
                // The frames first: a size whose frame cannot be had starts no surface.
                std::shared_ptr<DPVideoFramePool> pool = createFramePool(d->size);
                // If start() fails, the local pool is dropped and framePool stays null, so the
                // task signals no frames.
                if (pool && !d->surface->start(d->surfaceFormat))
                    qDebug().nospace() << "Could not start QAbstractVideoSurface, error: " << d->surface->error();
                else if (pool)
                    d->framePool = std::move(pool);
            }
        }
    }
    else
    {
        d->framePool.reset();
    }

    d->thread = new QThread(this);
    d->task = new Vantix_DataProcessingGui_QmlDPImageConverterTask(d->framePool, d->size.width(), d->size.height());
    d->task->moveToThread(d->thread);

    // started is emitted on the new thread, and the task already lives there, so doWork runs on
    // the worker.
    connect(d->thread, &QThread::started, d->task, &Vantix_DataProcessingGui_QmlDPImageConverterTask::doWork);
    // Direct, because a queued call would wait for the worker's event loop, which doWork occupies
    // until it is stopped.
    connect(this, &Vantix_DataProcessingGui_QmlDPImageSource::convertToVideoFrame, d->task,
            &Vantix_DataProcessingGui_QmlDPImageConverterTask::onConvertToVideoFrame, Qt::DirectConnection);
    connect(d->task, &Vantix_DataProcessingGui_QmlDPImageConverterTask::videoFrameConverted, this,
            &Vantix_DataProcessingGui_QmlDPImageSource::onVideoFrameConverted);
    // With this item as context the lambda runs on the GUI thread, so toldFailures needs no lock.
    connect(d->task, &Vantix_DataProcessingGui_QmlDPImageConverterTask::conversionFailed, this,
            [this](QString const& message) {
                if (d->toldFailures.contains(message))
                    return;
                d->toldFailures.insert(message);
                qWarning("%s", qPrintable(message));
            });

    // Started last, so that the connection to started exists before it is emitted.
    d->thread->start(QThread::InheritPriority);
}
