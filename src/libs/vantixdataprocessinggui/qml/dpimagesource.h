#pragma once

#include <vantixdataprocessinggui/core/imagemetatype.h>

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <QMetaType>
#include <QQuickItem>
#include <QSize>
#include <QVariant>

#include <memory>

class QAbstractVideoSurface;

// QML item "DPImageSource": shows data-processing images in a video output. The output hands
// the item its surface through videoSurface; images given to updateDpImage are converted on a
// worker thread, scaled to size and presented on the surface from the GUI thread.
// When images come faster than they are converted, the oldest waiting ones are dropped (at most
// Vantix_DataProcessingGui_QmlDPImageConverterTask::MaxQueuedImages wait); the newest is shown.
// An image that cannot be converted leaves the picture shown as it is; each such failure (its reason
// and pixel type) is told once for the item on Qt's warning log.
class Vantix_DataProcessingGui_QmlDPImageSource : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QAbstractVideoSurface* videoSurface READ getVideoSurface WRITE setVideoSurface)
    Q_PROPERTY(QSize size READ getSize WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QVariant dpImage READ getDpImage NOTIFY dpImageChanged)

public:
    explicit Vantix_DataProcessingGui_QmlDPImageSource(QQuickItem* parent = nullptr);
    ~Vantix_DataProcessingGui_QmlDPImageSource() override;

    QAbstractVideoSurface* getVideoSurface() const;
    void setVideoSurface(QAbstractVideoSurface* surface);

    QSize getSize() const;
    void setSize(QSize size);

    QVariant getDpImage() const;

signals:
    void sizeChanged();
    void dpImageChanged();
    void
    convertToVideoFrame(Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> const& ptrDPImage);

public slots:
    void updateDpImage(Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> const& ptrDPImagee);

private slots:
    void onVideoFrameConverted();

private:
    // Ends the current worker and starts one for the current surface and size.
    void update();
    void stopWorker();

    class Private;
    std::unique_ptr<Private> const d;
};
