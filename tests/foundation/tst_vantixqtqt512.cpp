// The image conversions as a Qt 5.12 build compiles them: vantixqt.cpp itself, with QT_VERSION seen as
// 5.12 once Qt's headers are in, so that the branches for older Qt are the ones built and run here.
#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixutility/imageformatconverter.h>

#include <gcbase/exceptions.h>

#include <QtTest>

#undef QT_VERSION
#define QT_VERSION QT_VERSION_CHECK(5, 12, 0)
#include <vantixlumettroveeditor_base/vantixqt.cpp>

#include <cstring>
#include <memory>

using namespace Vantix;
using namespace Vantix::DataProcessing::Core;
using Vantix::DataProcessing::Threading::RecursiveMutex;
using ImagePtr = VantixQt::ImagePtr;

Q_DECLARE_METATYPE(Vantix::EPixelType)

class tst_VantixQtQt512 : public QObject
{
    Q_OBJECT

private slots:
    void sharedImageBeforeQt514_data();
    void sharedImageBeforeQt514();
};

void tst_VantixQtQt512::sharedImageBeforeQt514_data()
{
    QTest::addColumn<EPixelType>("type");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<int>("format");
    // BGR888 came with Qt 5.14: a BGR8 image is converted, its colours in place.
    QTest::newRow("BGR8") << PixelType_BGR8 << false << int(QImage::Format_ARGB32);
    // The layouts that Qt 5.12 has are still shown over the image's own pixels.
    QTest::newRow("RGB8") << PixelType_RGB8 << true << int(QImage::Format_RGB888);
    QTest::newRow("Mono8") << PixelType_Mono8 << true << int(QImage::Format_Grayscale8);
    QTest::newRow("BGRa8") << PixelType_BGRa8 << true << int(QImage::Format_ARGB32);
}

void tst_VantixQtQt512::sharedImageBeforeQt514()
{
    QFETCH(EPixelType, type);
    QFETCH(bool, shared);
    QFETCH(int, format);
    const std::uint32_t width = 5, height = 3;
    const std::size_t bytesPerPixel = BitPerPixel(type) / 8;
    const std::size_t padding = 4 - (width * bytesPerPixel) % 4;
    ImagePtr image(
        new Image(type, width, height, padding, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
    // Pixel (x, y) holds red 10 x + 1, green 20 y + 2, blue 3 in the type's byte order (grey: the red).
    auto* buffer = static_cast<std::uint8_t*>((*image).getBuffer());
    std::memset(buffer, 0xEE, image->getBufferSize());
    for (std::uint32_t y = 0; y < height; ++y)
    {
        for (std::uint32_t x = 0; x < width; ++x)
        {
            std::uint8_t* p = buffer + y * (width * bytesPerPixel + padding) + x * bytesPerPixel;
            const std::uint8_t r = std::uint8_t(10 * x + 1), g = std::uint8_t(20 * y + 2), b = 3;
            if (type == PixelType_Mono8)
                p[0] = r;
            else if (type == PixelType_RGB8)
                p[0] = r, p[1] = g, p[2] = b;
            else
                p[0] = b, p[1] = g, p[2] = r;
            if (bytesPerPixel == 4)
                p[3] = 0xFF;
        }
    }

    const QImage result = VantixQt::VantixImageToSharedQImage(image);
    QCOMPARE(int(result.format()), format);
    QCOMPARE(result.constBits() == static_cast<const uchar*>(image.get()->getConstBuffer()), shared);
    for (std::uint32_t y = 0; y < height; ++y)
    {
        for (std::uint32_t x = 0; x < width; ++x)
        {
            const int r = int(10 * x + 1);
            const QRgb expected = type == PixelType_Mono8 ? qRgb(r, r, r) : qRgb(r, int(20 * y + 2), 3);
            QCOMPARE(result.pixel(int(x), int(y)), expected);
        }
    }
}

QTEST_APPLESS_MAIN(tst_VantixQtQt512)
#include "tst_vantixqtqt512.moc"
