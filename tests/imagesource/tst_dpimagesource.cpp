/*
 * Tests the item that converts camera images to ARGB32 video frames and presents them on a video
 * surface. A test pushes images with updateDpImage; frames come back later through the event loop
 * to RecordingSurface::present, which copies each picture and holds the latest frames. Tests
 * therefore wait with QTRY macros or waitForFrames before they look at what was received. The
 * images carry a pattern that depends on an index, so a picture tells which image it came from,
 * and the reference counts of the images tell whether the item still holds them.
 */
#include <vantixdataprocessinggui/qml/dpimageconvertertask.h>
#include <vantixdataprocessinggui/qml/dpimagesource.h>
#include <vantixlumettroveeditor_base/vantixqt.h>

#include "picturedifference.h"
#include "warningcapture.h"

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixutility/imageformatconverter.h>

#include <QAbstractVideoSurface>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVideoSurfaceFormat>

#include <memory>
#include <set>
#include <vector>

using namespace Vantix::DataProcessing;
using ImagePtr = Utils::COWPtr<Core::IImage>;
using Source = Vantix_DataProcessingGui_QmlDPImageSource;
using Task = Vantix_DataProcessingGui_QmlDPImageConverterTask;

// Lets the pixel type be a column of test data, which is stored in a QVariant. The macro has to
// stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Vantix::EPixelType)

namespace {

// A surface that records what it is given. It keeps the last `held` frames, as a video output
// keeps the frame it shows, and checks that none of them changes while it holds it.
class RecordingSurface : public QAbstractVideoSurface
{
public:
    struct Received
    {
        QSize size;
        QVideoFrame::PixelFormat format = QVideoFrame::Format_Invalid;
        int mappedBytes = 0;
        int bytesPerLine = 0;
        bool wasMapped = false;
        // Kept as an address to tell blocks of memory apart. It must not be read through later,
        // since the frame is unmapped again.
        uchar const* bits = nullptr;
        QImage picture;
    };

    std::vector<Received> received;
    std::vector<QVideoFrame> heldFrames;
    std::vector<QImage> heldPictures;
    // present trims after adding, so for a moment held + 1 frames are referenced.
    int held = 2;
    int startCount = 0;
    int refusals = 0;
    int sizeMismatches = 0;
    bool refuse = false;
    bool refuseStart = false;
    // Once set it stays set, so a test may look at it at its end.
    bool changedWhileHeld = false;

    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const override
    {
        // Offers frames in plain memory alone; for other handle types the list is empty.
        if (type != QAbstractVideoBuffer::NoHandle)
            return {};
        return {QVideoFrame::Format_ARGB32};
    }

    bool start(QVideoSurfaceFormat const& format) override
    {
        // Counts attempts, including those that are refused below.
        ++startCount;
        if (refuseStart)
        {
            // The error must be set before returning, because the item names it in its message.
            setError(UnsupportedFormatError);
            return false;
        }
        // The base class stores the format and makes the surface active, which surfaceFormat() and
        // isActive() report afterwards.
        return QAbstractVideoSurface::start(format);
    }

    bool present(QVideoFrame const& frame) override
    {
        // Leaves before anything is recorded, so a refused frame appears neither in `received` nor
        // among the held ones.
        if (refuse)
        {
            ++refusals;
            setError(IncorrectFormatError);
            return false;
        }
        if (frame.size() != surfaceFormat().frameSize())
            ++sizeMismatches;
        // The held frames are compared before the new one is taken in, so writing this picture
        // into the memory of a frame still held is noticed here.
        checkHeld();
        Received r;
        r.size = frame.size();
        r.format = frame.pixelFormat();
        // Has to be read before the map below: copies of a QVideoFrame share their state, so
        // afterwards this frame would report itself mapped too.
        r.wasMapped = frame.isMapped();
        QVideoFrame copy(frame);
        if (!copy.map(QAbstractVideoBuffer::ReadOnly))
            return false;
        r.mappedBytes = copy.mappedBytes();
        r.bytesPerLine = copy.bytesPerLine();
        r.bits = copy.bits();
        // The inner QImage merely wraps the mapped memory; copy() takes the pixels out so that
        // they stay valid after unmap.
        r.picture = QImage(copy.bits(), copy.width(), copy.height(), copy.bytesPerLine(), QImage::Format_ARGB32).copy();
        copy.unmap();
        received.push_back(r);
        heldFrames.push_back(frame);
        heldPictures.push_back(r.picture);
        // Frames and pictures are dropped together from the front, which keeps equal positions in
        // both lists belonging to each other.
        while (static_cast<int>(heldFrames.size()) > held)
        {
            heldFrames.erase(heldFrames.begin());
            heldPictures.erase(heldPictures.begin());
        }
        return true;
    }

    void checkHeld()
    {
        for (size_t i = 0; i < heldFrames.size(); ++i)
        {
            // map() is not const, so it is called on a copy, which refers to the same memory as
            // the held frame.
            QVideoFrame frame(heldFrames[i]);
            if (!frame.map(QAbstractVideoBuffer::ReadOnly))
            {
                // A held frame that can no longer be mapped counts as changed.
                changedWhileHeld = true;
                continue;
            }
            // Wraps the memory without copying, so the comparison has to come before unmap.
            QImage const now(frame.bits(), frame.width(), frame.height(), frame.bytesPerLine(), QImage::Format_ARGB32);
            if (now != heldPictures[i])
                changedWhileHeld = true;
            frame.unmap();
        }
    }
};

// Test pattern: four columns and two rows of cells, shifted by the image's index.
int cellValue(int x, int y, int width, int height, int index)
{
    // The divisions are whole numbers on purpose of the cells: in an image of 64 x 48, pixel (40,
    // 30) with index 2 is in column 2 and row 1, so 2 * 50 + 1 * 20 + 2 = 122. The largest index
    // used is 49, which gives at most 150 + 20 + 49 = 219 and fits a byte.
    return (x * 4 / width) * 50 + (y * 2 / height) * 20 + index;
}

// Writes the pattern for three layouts: Mono8, RGB8_Planar, and three bytes a pixel for any other
// type. A type with another layout must not be passed, since its pixels would not match the
// writes.
ImagePtr makeImage(Vantix::EPixelType type, int width, int height, int padding, int index)
{
    ImagePtr image(new Core::Image(type, uint32_t(width), uint32_t(height), size_t(padding),
                                   Core::HeapBufferProvider::create(), std::make_shared<Threading::RecursiveMutex>()));
    size_t paddingX = 0;
    auto* buffer = static_cast<uchar*>(image->getBuffer(paddingX));
    // Taken from the image instead of computed, so that the padding at the end of each line is
    // skipped.
    size_t const stride = image->getStride();
    // Planar: three planes of lines of one channel each.
    size_t const planeSize = (size_t(width) + size_t(padding)) * size_t(height);
    for (int y = 0; y < height; ++y)
    {
        uchar* line = buffer + size_t(y) * stride;
        for (int x = 0; x < width; ++x)
        {
            int const v = cellValue(x, y, width, height, index);
            if (type == Vantix::PixelType_RGB8_Planar)
            {
                // A line of a plane is width + padding bytes, not the stride used for the other
                // types. The same pixel of the next channel lies one whole plane further on.
                uchar* p = buffer + size_t(y) * (size_t(width) + size_t(padding)) + size_t(x);
                p[0] = uchar(v);
                p[planeSize] = uchar(255 - v);
                p[2 * planeSize] = uchar(index * 10);
            }
            else if (type == Vantix::PixelType_Mono8)
            {
                line[x] = uchar(v);
            }
            else
            {
                line[3 * x] = uchar(v);
                line[3 * x + 1] = uchar(255 - v);
                line[3 * x + 2] = uchar(index * 10);
            }
        }
    }
    return image;
}

// The pixel as ARGB32, with full alpha and red in the higher byte. Mono8 repeats its value in
// three channels; the colour types follow the bytes that makeImage writes, with the same wrap of
// index * 10 to a byte.
quint32 expectedPixel(Vantix::EPixelType type, int v, int index)
{
    if (type == Vantix::PixelType_Mono8)
        return 0xff000000u | (quint32(v) << 16) | (quint32(v) << 8) | quint32(v);
    return 0xff000000u | (quint32(v) << 16) | (quint32(255 - v) << 8) | quint32(uchar(index * 10));
}

// Checks the centre of every cell of the pattern in a received picture.
bool showsPattern(QImage const& picture, Vantix::EPixelType type, int index, QString* why = nullptr)
{
    for (int cy = 0; cy < 2; ++cy)
    {
        for (int cx = 0; cx < 4; ++cx)
        {
            // Centres keep away from the borders of the cells, where scaling may pick or mix a
            // neighbour. For a picture of 320 x 240 the points are x 40, 120, 200, 280 and y 60,
            // 180.
            int const x = (2 * cx + 1) * picture.width() / 8;
            int const y = (2 * cy + 1) * picture.height() / 4;
            // Built from the numbers of the cell rather than from coordinates, so the check works
            // for a picture of any size, whatever the size of the source image.
            quint32 const want = expectedPixel(type, cx * 50 + cy * 20 + index, index);
            if (picture.pixel(x, y) != want)
            {
                if (why)
                    *why = QString::asprintf("pixel (%d, %d) is %08x, expected %08x", x, y, picture.pixel(x, y), want);
                return false;
            }
        }
    }
    return true;
}

// An image of the type whose every byte, padding included, is pseudo-random.
ImagePtr makeNoiseImage(Vantix::EPixelType type, int width, int height, int padding)
{
    ImagePtr image(new Core::Image(type, uint32_t(width), uint32_t(height), size_t(padding),
                                   Core::HeapBufferProvider::create(), std::make_shared<Threading::RecursiveMutex>()));
    size_t paddingX = 0;
    auto* buffer = static_cast<uchar*>(image->getBuffer(paddingX));
    // The start depends on the type alone, so each run gives the same bytes and a failure can be
    // repeated.
    quint32 state = 2463534242u ^ quint32(type);
    // Runs over the buffer size, not over pixels, which makes it fit packed and planar types
    // alike.
    for (size_t i = 0; i < image->getBufferSize(); ++i)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        buffer[i] = uchar(state >> 8);
    }
    return image;
}

using TestPictures::firstDifference;

// Serves events until the surface has received `count` frames, waking as each event comes rather
// than at QTRY's polling steps; false after five seconds.
bool waitForFrames(RecordingSurface const& surface, size_t count)
{
    QDeadlineTimer const deadline(5000);
    QTimer wakeUp;
    // WaitForMoreEvents sleeps until some event comes. Without this timer a frame that never
    // arrives would leave the loop asleep past its deadline; with it the deadline is looked at
    // about every 20 ms.
    wakeUp.start(20);
    while (surface.received.size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return surface.received.size() >= count;
}

// Counts the images held by someone besides the vector, whose own reference is the first one.
// Before any image is pushed the result is 0.
int sharedImages(std::vector<ImagePtr> const& images)
{
    int shared = 0;
    for (auto const& image : images)
        shared += image.getRefCount() > 1 ? 1 : 0;
    return shared;
}

} // namespace

class tst_DPImageSource : public QObject
{
    Q_OBJECT

private slots:
    void newItemStartsSurfaceWhenGiven();
    void setSizeRestartsSurface();
    void invalidAndEmptyImagesAreDropped();
    void framesArriveInOrder_data();
    void framesArriveInOrder();
    void writtenFrameIsNeverTheShownOne();
    void floodIsBounded();
    void showsWhatTheWidgetsShow_data();
    void showsWhatTheWidgetsShow();
    void typeNotShownIsToldOnce();
    void refusedFrameIsReported();
    void surfaceThatDoesNotStart();
    void frameTooLargeIsRefused_data();
    void frameTooLargeIsRefused();
    void reconfigureDuringConversion();
    void destroyDuringConversion();
    void surfaceDestroyedFirst();
};

void tst_DPImageSource::newItemStartsSurfaceWhenGiven()
{
    Source source;
    QCOMPARE(source.getSize(), QSize(320, 240));
    QVERIFY(!source.getVideoSurface());
    QCOMPARE(source.property("size").toSize(), QSize(320, 240));
    // Converted without a surface: written into no frame, shown nowhere.
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 64, 48, 0, 1));

    RecordingSurface surface;
    // Setting a surface starts it at once with the item's size, before any image is there.
    source.setVideoSurface(&surface);
    QCOMPARE(source.getVideoSurface(), &surface);
    QVERIFY(surface.isActive());
    QCOMPARE(surface.startCount, 1);
    QCOMPARE(surface.surfaceFormat().frameSize(), QSize(320, 240));
    QCOMPARE(surface.surfaceFormat().pixelFormat(), QVideoFrame::Format_ARGB32);
    QCOMPARE(surface.surfaceFormat().handleType(), QAbstractVideoBuffer::NoHandle);
    // Setting the same surface again must not restart it.
    source.setVideoSurface(&surface);
    QCOMPARE(surface.startCount, 1);

    // The first image went in before the surface was set and must not turn up now: exactly one
    // frame comes, and it shows index 2.
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 64, 48, 0, 2));
    QTRY_COMPARE(surface.received.size(), size_t(1));
    auto const& r = surface.received.front();
    QCOMPARE(r.size, QSize(320, 240));
    QCOMPARE(r.format, QVideoFrame::Format_ARGB32);
    // 320 * 240 pixels of 4 bytes, and 320 * 4 for a line: the frame has no padding.
    QCOMPARE(r.mappedBytes, 307200);
    QCOMPARE(r.bytesPerLine, 1280);
    QVERIFY(!r.wasMapped);
    QVERIFY(showsPattern(r.picture, Vantix::PixelType_Mono8, 2));
}

void tst_DPImageSource::setSizeRestartsSurface()
{
    Source source;
    RecordingSurface surface;
    source.setVideoSurface(&surface);
    QSignalSpy sizeSpy(&source, &Source::sizeChanged);

    source.setSize(QSize(640, 480));
    QCOMPARE(sizeSpy.count(), 1);
    QCOMPARE(surface.startCount, 2);
    QCOMPARE(surface.surfaceFormat().frameSize(), QSize(640, 480));
    // An unchanged size neither signals nor restarts.
    source.setSize(QSize(640, 480));
    QCOMPARE(sizeSpy.count(), 1);
    QCOMPARE(surface.startCount, 2);

    source.updateDpImage(makeImage(Vantix::PixelType_RGB8, 64, 48, 0, 3));
    QTRY_COMPARE(surface.received.size(), size_t(1));
    QCOMPARE(surface.received.front().size, QSize(640, 480));
    // 640 * 480 * 4 bytes: the frames follow the new size, not the one the surface was first
    // started with.
    QCOMPARE(surface.received.front().mappedBytes, 1228800);
    QVERIFY(showsPattern(surface.received.front().picture, Vantix::PixelType_RGB8, 3));
}

void tst_DPImageSource::invalidAndEmptyImagesAreDropped()
{
    Source source;
    RecordingSurface surface;
    source.setVideoSurface(&surface);
    QSignalSpy imageSpy(&source, &Source::dpImageChanged);
    QSignalSpy convertSpy(&source, &Source::convertToVideoFrame);

    // A null pointer is ignored entirely: no signal, and no current image.
    source.updateDpImage(ImagePtr());
    QCOMPARE(imageSpy.count(), 0);
    QCOMPARE(convertSpy.count(), 0);
    QVERIFY(!source.getDpImage().value<ImagePtr>().isValid());

    // An error image and one of no pixels are dropped before conversion: nothing is shown for them.
    ImagePtr const error(new Core::Image(Core::InvalidValueError("Grab failed.", Core::DateTime::now()),
                                         std::make_shared<Threading::RecursiveMutex>()));
    ImagePtr const noPixels(new Core::Image(Vantix::PixelType_Mono8, 0, 0, 0, Core::HeapBufferProvider::create(),
                                            std::make_shared<Threading::RecursiveMutex>()));
    source.updateDpImage(error);
    source.updateDpImage(noPixels);
    // Unlike the null pointer, both become the current image and are signalled; it is the
    // conversion that passes them over.
    QCOMPARE(imageSpy.count(), 2);
    QCOMPARE(convertSpy.count(), 2);
    // One reference for the error image, because the second push replaced it as the current image.
    // The other one is still current, hence two.
    convertSpy.clear();
    // Nothing waits to be converted: only the test and the current image hold them.
    QCOMPARE(error.getRefCount(), 1u);
    QCOMPARE(noPixels.getRefCount(), 2u);

    ImagePtr const good = makeImage(Vantix::PixelType_Mono8, 32, 16, 0, 5);
    source.updateDpImage(good);
    QTRY_COMPARE(surface.received.size(), size_t(1));
    QVERIFY(showsPattern(surface.received.front().picture, Vantix::PixelType_Mono8, 5));
    // Compares the wrapped objects themselves: the item returns the image it was given, not a copy
    // of equal content.
    QVERIFY(source.getDpImage().value<ImagePtr>().getObjectWrapper() == good.getObjectWrapper());
}

void tst_DPImageSource::framesArriveInOrder_data()
{
    QTest::addColumn<Vantix::EPixelType>("type");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QSize>("itemSize");

    QTest::newRow("Mono8 enlarged") << Vantix::PixelType_Mono8 << QSize(64, 48) << 0 << QSize(320, 240);
    QTest::newRow("Mono8 1000x800 stretched") << Vantix::PixelType_Mono8 << QSize(1000, 800) << 0 << QSize(320, 240);
    QTest::newRow("Mono8 item size, padded") << Vantix::PixelType_Mono8 << QSize(320, 240) << 5 << QSize(320, 240);
    QTest::newRow("RGB8 odd width, padded") << Vantix::PixelType_RGB8 << QSize(333, 171) << 3 << QSize(200, 100);
    QTest::newRow("RGB8 item size") << Vantix::PixelType_RGB8 << QSize(160, 120) << 0 << QSize(160, 120);
    // An item of 77 x 33 divides evenly by neither the image nor the cells of the pattern.
    QTest::newRow("RGB8 shrunk, odd item") << Vantix::PixelType_RGB8 << QSize(800, 600) << 1 << QSize(77, 33);
    // Lines that do not convert on their own: the whole picture is converted, then scaled.
    QTest::newRow("RGB8_Planar shrunk") << Vantix::PixelType_RGB8_Planar << QSize(640, 480) << 0 << QSize(100, 70);
}

void tst_DPImageSource::framesArriveInOrder()
{
    QFETCH(Vantix::EPixelType, type);
    QFETCH(QSize, imageSize);
    QFETCH(int, padding);
    QFETCH(QSize, itemSize);
    // Types the converter cannot turn into BGRa8 are skipped, since no frame would come for them.
    if (!Vantix::CImageFormatConverter::IsSupportedConversion(type, Vantix::PixelType_BGRa8))
        QSKIP("The converter has no conversion of this type to BGRa8.");

    Source source;
    RecordingSurface surface;
    // The size is set before the surface, so the surface starts once, already with the item size.
    source.setSize(itemSize);
    source.setVideoSurface(&surface);
    for (int i = 0; i < 5; ++i)
    {
        // Waiting for each frame before the next push keeps the queue from filling, so no image
        // can be passed over and frame i belongs to image i.
        source.updateDpImage(makeImage(type, imageSize.width(), imageSize.height(), padding, i));
        QTRY_COMPARE(surface.received.size(), size_t(i + 1));
    }
    for (int i = 0; i < 5; ++i)
    {
        auto const& r = surface.received[size_t(i)];
        QCOMPARE(r.size, itemSize);
        QCOMPARE(r.format, QVideoFrame::Format_ARGB32);
        // Lines of the frame are packed even when the source is padded: an item 77 wide has lines
        // of 308 bytes.
        QCOMPARE(r.bytesPerLine, itemSize.width() * 4);
        QCOMPARE(r.mappedBytes, itemSize.width() * itemSize.height() * 4);
        QString why;
        QVERIFY2(showsPattern(r.picture, type, i, &why), qPrintable(QString("frame %1: %2").arg(i).arg(why)));
    }
    QCOMPARE(surface.sizeMismatches, 0);
}

void tst_DPImageSource::writtenFrameIsNeverTheShownOne()
{
    Source source;
    RecordingSurface surface;
    surface.held = 2;
    source.setVideoSurface(&surface);
    std::vector<ImagePtr> images;
    for (int i = 0; i < 30; ++i)
        images.push_back(makeImage(Vantix::PixelType_Mono8, 320, 240, 0, i));

    // One at a time, then in bursts that overtake the GUI thread.
    for (int i = 0; i < 10; ++i)
    {
        // Each push waits for its frame, so frames are reused while the surface holds the last
        // two.
        source.updateDpImage(images[size_t(i)]);
        QTRY_COMPARE(surface.received.size(), size_t(i + 1));
    }
    for (int i = 10; i < 30; ++i)
    {
        source.updateDpImage(images[size_t(i)]);
        // Four bursts of five, ending at 14, 19, 24 and 29. Images within a burst may be passed
        // over, so the test waits for the picture of its last one instead of a number of frames.
        if (i % 5 == 4)
            QTRY_VERIFY(showsPattern(surface.received.back().picture, Vantix::PixelType_Mono8, i));
    }
    // present looks at the held frames as a new one comes in; this call covers the time since the
    // last one.
    surface.checkHeld();
    QVERIFY(!surface.changedWhileHeld);

    // The number of different addresses tells how many blocks the item used for its frames. With
    // two held frames the limit is 2 + 3 = 5, however many of the 30 images were shown.
    std::set<uchar const*> blocks;
    for (auto const& r : surface.received)
    {
        QVERIFY(!r.wasMapped);
        blocks.insert(r.bits);
    }
    // Held frames, the one the GUI thread is presenting (the surface drops its oldest only then), the
    // one waiting for the GUI thread and the one being written.
    QVERIFY2(blocks.size() <= size_t(surface.held + 3), qPrintable(QString::number(blocks.size())));
}

void tst_DPImageSource::floodIsBounded()
{
    Source source;
    RecordingSurface surface;
    source.setVideoSurface(&surface);
    int const count = 100;
    std::vector<ImagePtr> images;
    // The index starts over after 49, which keeps the values of the pattern within a byte.
    for (int i = 0; i < count; ++i)
        images.push_back(makeImage(Vantix::PixelType_Mono8, 1000, 1000, 0, i % 50));
    // Pushed far faster than they are converted.
    int mostShared = 0;
    for (auto const& image : images)
    {
        source.updateDpImage(image);
        // Looked at after each push, because the queue empties by itself and a count at the end
        // would miss its peak.
        mostShared = std::max(mostShared, sharedImages(images));
    }
    // The waiting ones, the one in conversion and the item's current image (one of the waiting).
    QVERIFY2(mostShared <= Task::MaxQueuedImages + 1, qPrintable(QString::number(mostShared)));

    // The newest is shown, and what is shown keeps the order of the images.
    QTRY_VERIFY(!surface.received.empty()
                && showsPattern(surface.received.back().picture, Vantix::PixelType_Mono8, (count - 1) % 50));
    // In the end the queue has let go of its images, and one reference stays: the item's current
    // image, the last one pushed.
    QTRY_COMPARE(sharedImages(images), 1);
    // An image gives at most one frame; fewer is fine, as waiting images may be passed over.
    QVERIFY(surface.received.size() <= size_t(count));
}

void tst_DPImageSource::showsWhatTheWidgetsShow_data()
{
    QTest::addColumn<Vantix::EPixelType>("type");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QSize>("itemSize");

    struct Type
    {
        char const* name;
        Vantix::EPixelType type;
    };
    // Every pixel type that the widgets' conversion takes.
    Type const types[] = {
        {"Mono8", Vantix::PixelType_Mono8},
        {"Mono8s", Vantix::PixelType_Mono8s},
        {"Mono10", Vantix::PixelType_Mono10},
        {"Mono10Packed", Vantix::PixelType_Mono10Packed},
        {"Mono10p", Vantix::PixelType_Mono10p},
        {"Mono12", Vantix::PixelType_Mono12},
        {"Mono12Packed", Vantix::PixelType_Mono12Packed},
        {"Mono12p", Vantix::PixelType_Mono12p},
        {"Mono16", Vantix::PixelType_Mono16},
        {"Custom_Mono1", Vantix::PixelType_Custom_Mono1},
        {"Custom_Mono2", Vantix::PixelType_Custom_Mono2},
        {"Custom_Mono4", Vantix::PixelType_Custom_Mono4},
        {"BayerGR8", Vantix::PixelType_BayerGR8},
        {"BayerRG8", Vantix::PixelType_BayerRG8},
        {"BayerGB8", Vantix::PixelType_BayerGB8},
        {"BayerBG8", Vantix::PixelType_BayerBG8},
        {"BayerGR10", Vantix::PixelType_BayerGR10},
        {"BayerRG10", Vantix::PixelType_BayerRG10},
        {"BayerGB10", Vantix::PixelType_BayerGB10},
        {"BayerBG10", Vantix::PixelType_BayerBG10},
        {"BayerGR12", Vantix::PixelType_BayerGR12},
        {"BayerRG12", Vantix::PixelType_BayerRG12},
        {"BayerGB12", Vantix::PixelType_BayerGB12},
        {"BayerBG12", Vantix::PixelType_BayerBG12},
        {"BayerGR12Packed", Vantix::PixelType_BayerGR12Packed},
        {"BayerRG12Packed", Vantix::PixelType_BayerRG12Packed},
        {"BayerGB12Packed", Vantix::PixelType_BayerGB12Packed},
        {"BayerBG12Packed", Vantix::PixelType_BayerBG12Packed},
        {"BayerBG10p", Vantix::PixelType_BayerBG10p},
        {"BayerGB10p", Vantix::PixelType_BayerGB10p},
        {"BayerGR10p", Vantix::PixelType_BayerGR10p},
        {"BayerRG10p", Vantix::PixelType_BayerRG10p},
        {"BayerBG12p", Vantix::PixelType_BayerBG12p},
        {"BayerGB12p", Vantix::PixelType_BayerGB12p},
        {"BayerGR12p", Vantix::PixelType_BayerGR12p},
        {"BayerRG12p", Vantix::PixelType_BayerRG12p},
        {"BayerGR16", Vantix::PixelType_BayerGR16},
        {"BayerRG16", Vantix::PixelType_BayerRG16},
        {"BayerGB16", Vantix::PixelType_BayerGB16},
        {"BayerBG16", Vantix::PixelType_BayerBG16},
        {"YUV411_8_UYYVYY", Vantix::PixelType_YUV411_8_UYYVYY},
        {"YUV422_8_UYVY", Vantix::PixelType_YUV422_8_UYVY},
        {"YUV8_UYV", Vantix::PixelType_YUV8_UYV},
        {"YUV422_8", Vantix::PixelType_YUV422_8},
        {"Custom_Color12", Vantix::PixelType_Custom_Color12},
        {"Custom_Color16", Vantix::PixelType_Custom_Color16},
        {"Custom_Color24", Vantix::PixelType_Custom_Color24},
        {"RGB8", Vantix::PixelType_RGB8},
        {"BGR8", Vantix::PixelType_BGR8},
        {"RGBa8", Vantix::PixelType_RGBa8},
        {"BGRa8", Vantix::PixelType_BGRa8},
        {"RGB8_Planar", Vantix::PixelType_RGB8_Planar},
        {"RGB10", Vantix::PixelType_RGB10},
        {"BGR10", Vantix::PixelType_BGR10},
        {"RGB12", Vantix::PixelType_RGB12},
        {"BGR12", Vantix::PixelType_BGR12},
        {"RGB16", Vantix::PixelType_RGB16},
        {"RGB16_Planar", Vantix::PixelType_RGB16_Planar},
    };
    // Two rows for each type, one at equal size and one scaled, as these need different work. Both
    // have padding, so a line length taken for the width shows.
    for (auto const& t : types)
    {
        // Converted straight into the frame; lines long enough for the vector code and a rest.
        QTest::addRow("%s at its size", t.name) << t.type << QSize(70, 23) << 3 << QSize(70, 23);
        // Enlarged eight times: each source pixel becomes a square of eight by eight.
        QTest::addRow("%s enlarged", t.name) << t.type << QSize(40, 30) << 5 << QSize(320, 240);
    }
}

// Each pixel type shows the pixels of the widgets' picture as Qt draws it in 8 bits per channel.
void tst_DPImageSource::showsWhatTheWidgetsShow()
{
    QFETCH(Vantix::EPixelType, type);
    QFETCH(QSize, imageSize);
    QFETCH(int, padding);
    QFETCH(QSize, itemSize);

    // Noise, unlike the smooth pattern, makes a wrong bit order, channel order or neighbouring
    // pixel visible almost anywhere.
    ImagePtr const image = makeNoiseImage(type, imageSize.width(), imageSize.height(), padding);
    // The reference takes the route of the widgets and is brought to the same format as the
    // received frames, so that pixels can be compared exactly.
    QImage const shown = VantixQt::VantixImageToQImage(image).convertToFormat(QImage::Format_ARGB32);
    // Enlarged by hand: Qt's own scaling would change the colours of pixels that are not opaque.
    QImage expected(itemSize, QImage::Format_ARGB32);
    // Takes the source pixel by whole division: from 40 to 320 columns, x 0 to 7 read column 0 and
    // x 8 reads column 1. At equal size each pixel reads itself.
    for (int y = 0; y < itemSize.height(); ++y)
        for (int x = 0; x < itemSize.width(); ++x)
            expected.setPixel(
                x, y, shown.pixel(x * shown.width() / itemSize.width(), y * shown.height() / itemSize.height()));

    Source source;
    RecordingSurface surface;
    source.setSize(itemSize);
    source.setVideoSurface(&surface);
    source.updateDpImage(image);
    QVERIFY(waitForFrames(surface, 1));
    QString const difference = firstDifference(surface.received.front().picture, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A pixel type that cannot be shown is told once for the item as a warning, and the surface keeps
// the last picture; later images show.
void tst_DPImageSource::typeNotShownIsToldOnce()
{
    Source source;
    RecordingSurface surface;
    // With one held frame, the picture checked below is exactly the one on show.
    surface.held = 1;
    source.setVideoSurface(&surface);
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 8, 8, 0, 3));
    QTRY_COMPARE(surface.received.size(), size_t(1));

    // Makes an image whose type is a bare number, so the conversion fails although the image
    // itself is valid and has pixels.
    auto const unknown = [](quint32 type) {
        return ImagePtr(new Core::Image(static_cast<Vantix::EPixelType>(type), 16, 16, 0,
                                        Core::HeapBufferProvider::create(),
                                        std::make_shared<Threading::RecursiveMutex>()));
    };
    WarningCapture warnings;
    // Three images of one type, one warning. The warning names the type in hexadecimal, which is
    // what the counts search for.
    for (int i = 0; i < 3; ++i)
        source.updateDpImage(unknown(0x010800FF));
    QTRY_COMPARE(warnings.count("Failed to convert data processing image: "), 1);
    QCOMPARE(warnings.count("0x010800FF"), 1);
    QCOMPARE(surface.received.size(), size_t(1));
    // No frame came, so present did not run and the held picture has to be compared here.
    surface.checkHeld();
    QVERIFY(!surface.changedWhileHeld);

    // Another configuration of the same item: the type is not told again, a new one is.
    source.setSize(QSize(64, 48));
    source.updateDpImage(unknown(0x010800FF));
    source.updateDpImage(unknown(0x021800FE));
    // The new type was pushed last, so once its warning is there the image before it has been
    // dealt with, and a second warning for the old type would be in the count of 2 below.
    QTRY_COMPARE(warnings.count("0x021800FE"), 1);
    QCoreApplication::processEvents();
    QCOMPARE(warnings.warnings().size(), 2);

    // A type that fails must not block the item: the next image that can be converted gives the
    // second frame.
    source.updateDpImage(makeImage(Vantix::PixelType_RGB8, 16, 16, 0, 7));
    QTRY_COMPARE(surface.received.size(), size_t(2));
    QVERIFY(showsPattern(surface.received.back().picture, Vantix::PixelType_RGB8, 7));
}

void tst_DPImageSource::refusedFrameIsReported()
{
    Source source;
    RecordingSurface surface;
    source.setVideoSurface(&surface);
    // Set after the surface has started, so the start succeeds and only presenting fails.
    surface.refuse = true;
    // Has to be announced before the image is pushed. Qt Test also fails the test if the message
    // does not come, so this checks the report as well as silencing it.
    QTest::ignoreMessage(QtDebugMsg,
                         "Could not present QVideoFrame to QAbstractVideoSurface, error: IncorrectFormatError");
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 32, 32, 0, 1));
    QTRY_COMPARE(surface.refusals, 1);

    surface.refuse = false;
    // The refusal must not leave the item stuck: the surface stays in use and takes the next
    // frame.
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 32, 32, 0, 2));
    QTRY_COMPARE(surface.received.size(), size_t(1));
    QVERIFY(showsPattern(surface.received.front().picture, Vantix::PixelType_Mono8, 2));
}

void tst_DPImageSource::surfaceThatDoesNotStart()
{
    Source source;
    RecordingSurface surface;
    surface.refuseStart = true;
    QTest::ignoreMessage(QtDebugMsg, "Could not start QAbstractVideoSurface, error: UnsupportedFormatError");
    source.setVideoSurface(&surface);
    QVERIFY(!surface.isActive());
    // Pushed while the surface is not active. It must give no frame, which the count of exactly
    // one further down confirms.
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 32, 32, 0, 1));

    // The next configuration tries again.
    surface.refuseStart = false;
    // A new size starts the surface again without it being set anew.
    source.setSize(QSize(64, 64));
    QVERIFY(surface.isActive());
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 32, 32, 0, 2));
    QTRY_COMPARE(surface.received.size(), size_t(1));
    QCOMPARE(surface.received.front().size, QSize(64, 64));
    QVERIFY(showsPattern(surface.received.front().picture, Vantix::PixelType_Mono8, 2));
}

void tst_DPImageSource::frameTooLargeIsRefused_data()
{
    QTest::addColumn<QSize>("size");
    // 65536 * 16385 * 4 is 4295229440 bytes; 32 bits keep 262144 of it, a small and believable
    // size for a far larger picture.
    QTest::newRow("int product wraps to 256 KiB") << QSize(65536, 16385);
    // 32768 * 16384 * 4 is 2147483648, one more than the largest int.
    QTest::newRow("2 GiB, one byte past int") << QSize(32768, 16384);
    // 46341 squared is 2147488281, so the number of pixels is already too large for an int before
    // the 4 bytes a pixel.
    QTest::newRow("8 GiB") << QSize(46341, 46341);
}

// A size whose frame cannot be had starts no surface and writes nothing; a later size works.
void tst_DPImageSource::frameTooLargeIsRefused()
{
    QFETCH(QSize, size);
    Source source;
    RecordingSurface surface;
    source.setVideoSurface(&surface);
    QCOMPARE(surface.startCount, 1);
    // The expected number of bytes is computed in 64 bits by widening the first factor; computed
    // as int, it would wrap like the sizes under test.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Cannot show pictures of %1 x %2 pixels: a video "
                                                           "frame of %3 bytes cannot be allocated\\.$")
                                                .arg(size.width())
                                                .arg(size.height())
                                                .arg(qint64(size.width()) * 4 * size.height())));
    source.setSize(size);
    // No new start is tried, yet the surface is no longer active: the earlier configuration must
    // not live on beside the new size.
    QCOMPARE(surface.startCount, 1);
    QVERIFY(!surface.isActive());
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 32, 32, 0, 1));
    // There is no event to wait for when nothing should happen, so events are served for a short
    // while in which a wrong frame could come.
    QTest::qWait(50);
    QVERIFY(surface.received.empty());

    source.setSize(QSize(64, 64));
    QVERIFY(surface.isActive());
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 32, 32, 0, 2));
    QTRY_COMPARE(surface.received.size(), size_t(1));
    QVERIFY(showsPattern(surface.received.front().picture, Vantix::PixelType_Mono8, 2));
}

void tst_DPImageSource::reconfigureDuringConversion()
{
    Source source;
    RecordingSurface first;
    RecordingSurface second;
    source.setVideoSurface(&first);
    std::vector<ImagePtr> images;
    // Each image has about 15 MB, so conversions are likely still running when the size or the
    // surface changes below.
    for (int i = 0; i < 4; ++i)
        images.push_back(makeImage(Vantix::PixelType_RGB8, 2592, 1944, 0, i));

    for (auto const& image : images)
        source.updateDpImage(image);
    // Each change comes right behind a batch of images, so frames of the old size may be under way
    // when the surface starts with the new one.
    source.setSize(QSize(640, 480));
    for (auto const& image : images)
        source.updateDpImage(image);
    source.setVideoSurface(&second);
    for (auto const& image : images)
        source.updateDpImage(image);
    source.setSize(QSize(200, 150));
    source.updateDpImage(images[1]);

    QTRY_VERIFY(!second.received.empty() && showsPattern(second.received.back().picture, Vantix::PixelType_RGB8, 1));
    QCOMPARE(second.received.back().size, QSize(200, 150));
    // present compares each frame with the format its surface was started with, so a late frame of
    // an earlier size would be counted here.
    QCOMPARE(first.sizeMismatches, 0);
    QCOMPARE(second.sizeMismatches, 0);
    QTRY_COMPARE(sharedImages(images), 1); // only the current image is still held
}

void tst_DPImageSource::destroyDuringConversion()
{
    // Declared outside the inner block, so the surface outlives the item that presents on it.
    RecordingSurface surface;
    std::vector<ImagePtr> images;
    for (int i = 0; i < 4; ++i)
        images.push_back(makeImage(Vantix::PixelType_RGB8, 2592, 1944, 0, i));
    {
        // The item goes out of scope straight after the pushes, with images still waiting or in
        // conversion. The counts after the block are read without waiting, so its destructor must
        // have given up all images when it returns.
        Source source;
        source.setVideoSurface(&surface);
        for (auto const& image : images)
            source.updateDpImage(image);
    }
    // Worker ended, queue freed: nobody else holds an image.
    QCOMPARE(sharedImages(images), 0);
    {
        Source source; // without surface
        for (auto const& image : images)
            source.updateDpImage(image);
    }
    QCOMPARE(sharedImages(images), 0);
    // Serves what may still be queued for this thread; none of it may reach for the destroyed
    // items.
    QCoreApplication::processEvents();
}

void tst_DPImageSource::surfaceDestroyedFirst()
{
    Source source;
    {
        RecordingSurface surface;
        source.setVideoSurface(&surface);
        source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 32, 32, 0, 1));
        // The item has really used the surface before it goes, so it holds frames and a connection
        // to it when the block ends.
        QTRY_COMPARE(surface.received.size(), size_t(1));
    }
    // The item must notice the end of the surface and forget it; a kept pointer would be used by
    // the calls that follow.
    QVERIFY(!source.getVideoSurface());
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 32, 32, 0, 2));
    // A new size without a surface has nothing to start, and images before and after it have
    // nowhere to be shown.
    source.setSize(QSize(100, 100));
    source.updateDpImage(makeImage(Vantix::PixelType_Mono8, 32, 32, 0, 3));
    QCoreApplication::processEvents();
}

// Unlike a test without an application, these need one: frames, timers and the QTRY macros depend
// on an event loop.
QTEST_MAIN(tst_DPImageSource)
#include "tst_dpimagesource.moc"
