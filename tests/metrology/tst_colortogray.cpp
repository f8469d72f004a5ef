// The gray conversion that every grabbed or loaded teach image goes through.

#include "testimages.h"

#include <vantixlumettrove/imageprocessing.h>

#include <gcbase/exceptions.h>

#include <QtTest>

#include <vector>

using namespace MetrologyTest;
using namespace Vantix::DataProcessing;
using Plugin::VantixLumetTrove::ImageProcessing::ColorToGray;

// Checks ColorToGray on small images: pixel values, resulting type, buffer sharing, empty results
// and refusals. imageOf writes the given bytes into padded lines, ColorToGray converts the image,
// and bytesOf reads the result back without padding, so the comparison sees pixels alone. converts
// runs once per row of converts_data, and the tests build their own images, so none depends on
// another.
Q_DECLARE_METATYPE(Vantix::EPixelType)

namespace {

// A 3 x 2 image of the given type, its lines padded by 5 bytes, filled from `bytes` line by line.
ImagePtr imageOf(Vantix::EPixelType type, const std::vector<std::uint8_t>& bytes)
{
    auto* image = new Core::Image(type, 3, 2, 5, Core::HeapBufferProvider::create(),
                                  std::make_shared<Threading::RecursiveMutex>());
    ImagePtr result(image);
    // `bytes` holds exactly two lines, so half of it is one: the 18 bytes of an RGB8 image give 9
    // per line.
    const std::size_t line = bytes.size() / 2;
    auto* target = static_cast<std::uint8_t*>(image->getBuffer());
    // The padding keeps 0xEE, so a conversion that took padding for pixels would miss the expected
    // values.
    std::memset(target, 0xEE, image->getBufferSize());
    for (int y = 0; y < 2; ++y)
        std::memcpy(target + y * image->getStride(), bytes.data() + y * line, line);
    return result;
}

std::vector<std::uint8_t> bytesOf(const ImagePtr& image)
{
    // The length of the pixels alone; the steps from line to line below use the image's own padded
    // stride.
    const std::size_t line = Vantix::ComputeStride(image->getWidth(), image->getPixelType());
    std::vector<std::uint8_t> bytes;
    const auto* source = static_cast<const std::uint8_t*>(image->getConstBuffer());
    for (std::uint32_t y = 0; y < image->getHeight(); ++y)
        bytes.insert(bytes.end(), source + y * image->getStride(), source + y * image->getStride() + line);
    return bytes;
}

// Low byte first, as deep pixels lie in memory on a little-endian machine: 4095 becomes 0xFF,
// 0x0F. Values must lie within 0 to 65535.
std::vector<std::uint8_t> little16(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> bytes;
    for (int v : values)
    {
        bytes.push_back(std::uint8_t(v & 0xFF));
        bytes.push_back(std::uint8_t(v >> 8));
    }
    return bytes;
}

} // namespace

class tst_ColorToGray : public QObject
{
    Q_OBJECT

private slots:
    void converts_data();
    void converts();
    void emptyGivesEmpty();
    void otherTypesAreRefused();
};

void tst_ColorToGray::converts_data()
{
    QTest::addColumn<Vantix::EPixelType>("type");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Vantix::EPixelType>("grayType");
    QTest::addColumn<QByteArray>("gray");
    // QByteArray copies the bytes, so a temporary vector may be passed.
    auto bytes = [](const std::vector<std::uint8_t>& b) {
        return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size()));
    };
    const std::vector<std::uint8_t> mono{0, 1, 2, 253, 254, 255};
    QTest::newRow("Mono8 kept") << Vantix::PixelType_Mono8 << bytes(mono) << Vantix::PixelType_Mono8 << bytes(mono);
    // The largest value, 4095, fits into 12 bits, so the same bytes serve Mono12 and Mono16.
    const auto deepMono = little16({0, 4095, 17, 2048, 1, 4000});
    QTest::newRow("Mono12 kept") << Vantix::PixelType_Mono12 << bytes(deepMono) << Vantix::PixelType_Mono12
                                 << bytes(deepMono);
    QTest::newRow("Mono16 kept") << Vantix::PixelType_Mono16 << bytes(deepMono) << Vantix::PixelType_Mono16
                                 << bytes(deepMono);
    // Red, green, blue, white, black, gray; luma (77 R + 150 G + 29 B) / 256.
    const std::vector<std::uint8_t> rgb{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 100, 100, 100};
    // Rounded to nearest: red is 77 * 255 / 256 = 76.7, hence 77, and green 149.4, hence 149.
    // Cutting off would give 76 for red and 28 for blue.
    const std::vector<std::uint8_t> luma{77, 149, 29, 255, 0, 100};
    QTest::newRow("RGB8") << Vantix::PixelType_RGB8 << bytes(rgb) << Vantix::PixelType_Mono8 << bytes(luma);
    // The same six colours with blue first and a fourth byte of 9, which must not enter the sum.
    // Mixing up red and blue would swap 77 and 29.
    const std::vector<std::uint8_t> bgra{0,   0,   255, 9, 0, 255, 0, 9, 255, 0,   0,   9,
                                         255, 255, 255, 9, 0, 0,   0, 9, 100, 100, 100, 9};
    QTest::newRow("BGRa8") << Vantix::PixelType_BGRa8 << bytes(bgra) << Vantix::PixelType_Mono8 << bytes(luma);
    const auto rgb16 =
        little16({65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 65535, 65535, 65535, 0, 0, 0, 1000, 1000, 1000});
    // The same weights at full depth: red is 77 * 65535 / 256 = 19711.7, hence 19712. Going
    // through 8 bits would lose these values.
    QTest::newRow("RGB16 to Mono16") << Vantix::PixelType_RGB16 << bytes(rgb16) << Vantix::PixelType_Mono16
                                     << bytes(little16({19712, 38399, 7424, 65535, 0, 1000}));
}

void tst_ColorToGray::converts()
{
    QFETCH(Vantix::EPixelType, type);
    QFETCH(QByteArray, input);
    QFETCH(Vantix::EPixelType, grayType);
    QFETCH(QByteArray, gray);
    const ImagePtr source = imageOf(type, std::vector<std::uint8_t>(input.begin(), input.end()));
    const ImagePtr result = ColorToGray(source, Core::HeapBufferProvider::create());
    QVERIFY(result);
    QCOMPARE(result->getPixelType(), grayType);
    QCOMPARE(result->getWidth(), 3u);
    QCOMPARE(result->getHeight(), 2u);
    const std::vector<std::uint8_t> out = bytesOf(result);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), int(out.size())), gray);
    // A gray image is not copied until one of the two is written; a colour one has pixels of its own.
    const bool mono = type == grayType;
    // One comparison covers both cases: the buffers must be equal for gray input and must differ
    // for colour.
    QCOMPARE(result->getConstBuffer() == source->getConstBuffer(), mono);
    ImagePtr written = result;
    // Asking for a writable buffer must separate this handle from the source. The XOR changes the
    // byte whatever it held, so a write that reached the source would show in the last check.
    static_cast<std::uint8_t*>(written->getBuffer())[0] ^= 0xFF;
    QVERIFY(written->getConstBuffer() != source->getConstBuffer());
    QCOMPARE(bytesOf(source), std::vector<std::uint8_t>(input.begin(), input.end()));
}

// An empty pointer, an error image and a 0 x 0 image give an empty result, not an exception, as
// long as the provider is valid.
void tst_ColorToGray::emptyGivesEmpty()
{
    const auto provider = Core::HeapBufferProvider::create();
    QVERIFY(!ColorToGray(ImagePtr(), provider));
    const ImagePtr error(new Core::Image(Core::InvalidValueError("invalid file", Core::DateTime::now()),
                                         std::make_shared<Threading::RecursiveMutex>()));
    QVERIFY(!ColorToGray(error, provider));
    const ImagePtr zeroSize(
        new Core::Image(Vantix::PixelType_RGB8, 0, 0, 0, provider, std::make_shared<Threading::RecursiveMutex>()));
    QVERIFY(!ColorToGray(zeroSize, provider));
}

void tst_ColorToGray::otherTypesAreRefused()
{
    const ImagePtr bayer = imageOf(Vantix::PixelType_BayerRG8, std::vector<std::uint8_t>(6, 7));
    QVERIFY_EXCEPTION_THROWN(ColorToGray(bayer, Core::HeapBufferProvider::create()), GenICam::InvalidArgumentException);
    // A null provider is refused even for Mono8, whose pixels would be shared and need no new
    // buffer.
    QVERIFY_EXCEPTION_THROWN(ColorToGray(stepImage(3, 4, 4), nullptr), GenICam::InvalidArgumentException);
}

QTEST_GUILESS_MAIN(tst_ColorToGray)
#include "tst_colortogray.moc"
