/*
 * Runs a file read in a worker object that lives on a QThread of its own. operate is queued to the
 * worker, doWork emits resultReady, and that is queued back and passed on as handleResults. Each
 * operate is answered by one result, also when the read fails.
 */
#include "imageloaderasync.h"

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixlumettrove/imageprocessing.h>

#include <gcbase/gcstring.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Core::InvalidValueError;
using Vantix::DataProcessing::Threading::RecursiveMutex;

void ImagerLoaderWorker::doWork(QString filename)
{
    COWPtr_IImage image;
    // No exception may leave a slot called from the thread's event loop, and a caller that frees
    // the loader on handleResults needs a result in every case.
    try
    {
        const auto bufferProvider = Vantix::DataProcessing::Core::HeapBufferProvider::create();
        const QByteArray path = filename.toUtf8();
        const GenICam::gcstring gcPath(path.constData(), std::size_t(path.size()));
        image = Plugin::VantixLumetTrove::ImageProcessing::ReadImage(gcPath, bufferProvider);
    }
    catch (...)
    {
        image.reset();
    }
    if (!image)
    {
        try
        {
            image = COWPtr_IImage(
                new Image(InvalidValueError("invalid file", Vantix::DataProcessing::Core::DateTime::now()),
                          std::make_shared<RecursiveMutex>()));
        }
        catch (...)
        {
            // Out of memory even for the error image: deliver the empty pointer, which is empty as well.
        }
    }
    emit resultReady(image);
}

void ImageLoaderAsync::registerMetaTypes()
{
    Vantix::DataProcessingGui::Core::registerImageMetaType();
}

ImageLoaderAsync::ImageLoaderAsync()
{
    // The queued resultReady can carry the image only once its type is registered.
    registerMetaTypes();
    auto* worker = new ImagerLoaderWorker;
    // The worker has no parent, since an object with one cannot change threads; the finished
    // signal deletes it instead.
    worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &ImageLoaderAsync::operate, worker, &ImagerLoaderWorker::doWork);
    connect(worker, &ImagerLoaderWorker::resultReady, this, &ImageLoaderAsync::handleResults);
    m_thread.start(QThread::InheritPriority);
}

ImageLoaderAsync::~ImageLoaderAsync()
{
    // quit() takes effect after a running doWork returns and wait() blocks until then, so
    // destroying the loader during a read waits for the file.
    m_thread.quit();
    m_thread.wait();
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
