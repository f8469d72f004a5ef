// QML test of DPImageSource rendered through a VideoOutput; needs a window server (see run-xvfb.sh).
#include <vantixdataprocessinggui/qml/dpimagesource.h>

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/threading.h>

#include <QByteArray>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>
#include <QtQuickTest>

#include <dlfcn.h>

using namespace Vantix::DataProcessing;
using ImagePtr = Utils::COWPtr<Core::IImage>;

// Makes the images that the QML test feeds to the source.
class ImageFactory : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Each channel is narrowed to one byte, so arguments wrap modulo 256: 255 stays 255, but 256
    // becomes 0.
    Q_INVOKABLE QVariant rgb8(int width, int height, int r, int g, int b) const
    {
        ImagePtr image = create(Vantix::PixelType_RGB8, width, height);
        fill(image, [&](uchar* line, int, int x) {
            line[3 * x] = uchar(r);
            line[3 * x + 1] = uchar(g);
            line[3 * x + 2] = uchar(b);
        });
        return QVariant::fromValue(image);
    }

    Q_INVOKABLE QVariant mono8(int width, int height, int value) const
    {
        ImagePtr image = create(Vantix::PixelType_Mono8, width, height);
        fill(image, [&](uchar* line, int, int x) { line[x] = uchar(value); });
        return QVariant::fromValue(image);
    }

    // The split uses integer division, so an odd width gives the extra column to the right: width
    // 5 puts columns 0 and 1 at `left` and 2 to 4 at `right`.
    Q_INVOKABLE QVariant halves(int width, int height, int left, int right) const
    {
        ImagePtr image = create(Vantix::PixelType_Mono8, width, height);
        fill(image, [&](uchar* line, int, int x) { line[x] = uchar(x < width / 2 ? left : right); });
        return QVariant::fromValue(image);
    }

private:
    // Sizes must not be negative: the cast to uint32_t would turn -1 into 4294967295.
    static ImagePtr create(Vantix::EPixelType type, int width, int height)
    {
        return ImagePtr(new Core::Image(type, uint32_t(width), uint32_t(height), 0, Core::HeapBufferProvider::create(),
                                        std::make_shared<Threading::RecursiveMutex>()));
    }

    // `f` gets the start of a row and writes the bytes of pixel x itself, so one loop serves both
    // one-byte and three-byte pixels.
    template <typename F>
    static void fill(ImagePtr& image, F f)
    {
        size_t padding = 0;
        auto* buffer = static_cast<uchar*>(image->getBuffer(padding));
        size_t const stride = image->getStride();
        // Rows are stepped by the stride because they may be padded: with 3 RGB8 pixels and a
        // stride of 12, row 1 starts at byte 12, not 9.
        for (uint32_t y = 0; y < image->getHeight(); ++y)
            for (uint32_t x = 0; x < image->getWidth(); ++x)
                f(buffer + y * stride, int(y), int(x));
    }
};

// Qt Quick Test calls these slots by name through the meta-object, so renaming one silently
// disables it.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    // The GL stack unloads its driver at exit, which leaves the leak checker with allocations of
    // an unknown module that no suppression can name; kept loaded, they are suppressed by name.
    void applicationAvailable()
    {
        dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
        QByteArray const configured = qgetenv("LIBGL_DRIVERS_PATH");
        // The configured directory is tried first and the first driver that loads ends the search.
        // An unset variable gives an empty entry, skipped so that the path does not become
        // "/swrast_dri.so".
        for (QByteArray const& dir : {configured, QByteArray("/usr/lib/x86_64-linux-gnu/dri"),
                                      QByteArray("/usr/lib64/dri"), QByteArray("/usr/lib/dri")})
        {
            if (!dir.isEmpty() && dlopen((dir + "/swrast_dri.so").constData(), RTLD_NOW | RTLD_NODELETE))
                break;
        }
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // The engine is the parent and deletes the factory, since a context property does not take
        // ownership.
        engine->rootContext()->setContextProperty("images", new ImageFactory(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_dpimagesourceqml, Setup)
#include "tst_dpimagesourceqml.moc"
