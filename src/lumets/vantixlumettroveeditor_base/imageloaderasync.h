#pragma once

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QThread>

#include <vantixdataprocessinggui/core/imagemetatype.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {
using COWPtr_IImage = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

// Reads one image file on the loader's thread.
class ImagerLoaderWorker : public QObject
{
    Q_OBJECT

signals:
    void resultReady(Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> image);

public slots:
    // A file that cannot be read gives an error image with the message "invalid file".
    void doWork(QString filename);
};

// Reads one image file off the GUI thread: emit operate(path) once; handleResults delivers the image
// (an error image when the file cannot be read) on the creating thread. Connect handleResults to
// deleteLater to free the loader after its result.
class ImageLoaderAsync : public QObject
{
    Q_OBJECT

public:
    ImageLoaderAsync();
    ~ImageLoaderAsync() override;

    // Registers the image pointer for queued connections (also done when the plug-in loads).
    static void registerMetaTypes();

signals:
    void operate(QString filename);
    void handleResults(Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>);

private:
    QThread m_thread;
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
