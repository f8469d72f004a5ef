#include <vantixutility/imageformatconverter.h>

#include <gcbase/exceptions.h>

#include <QtTest>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VANTIX_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define VANTIX_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define VANTIX_POISON(address, size) ((void)(address), (void)(size))
#define VANTIX_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Vantix;

namespace {

// A buffer of exactly the size asked for, between two guard zones of a known byte: a write past
// either end changes a guard, and a read past it sees the guard's byte. The sanitizer build
// poisons the guards as well, so that it reports the access where it happens.
class GuardedBuffer
{
public:
    static constexpr std::size_t guardBytes = 64;

    GuardedBuffer(std::size_t size, std::uint8_t fill, std::uint8_t guard)
        : m_bytes(size + 2 * guardBytes, guard)
        , m_size(size)
        , m_guard(guard)
    {
        std::fill(data(), data() + size, fill);
        poison();
    }
    ~GuardedBuffer() { unpoison(); }
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    std::uint8_t* data() { return m_bytes.data() + guardBytes; }
    std::size_t size() const { return m_size; }
    std::vector<std::uint8_t> contents() { return {data(), data() + m_size}; }
    bool guardsIntact()
    {
        unpoison();
        const auto isGuard = [this](std::uint8_t byte) { return byte == m_guard; };
        const bool intact = std::all_of(m_bytes.begin(), m_bytes.begin() + guardBytes, isGuard)
            && std::all_of(m_bytes.end() - guardBytes, m_bytes.end(), isGuard);
        poison();
        return intact;
    }

private:
    void poison()
    {
        VANTIX_POISON(m_bytes.data(), guardBytes);
        VANTIX_POISON(data() + m_size, guardBytes);
    }
    void unpoison() { VANTIX_UNPOISON(m_bytes.data(), m_bytes.size()); }

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_size;
    std::uint8_t m_guard;
};

} // namespace

class tst_ImageFormatConverter : public QObject
{
    Q_OBJECT

private slots:
    void refusesBadCalls_data();
    void refusesBadCalls();
    void bottomUpReversesLines();
    void bilinearDemosaic();
    void outputPaddingIsLeftAlone();
    void bgraHasTheValuesOfTheOtherOutputs_data();
    void bgraHasTheValuesOfTheOtherOutputs();
    void sixteenBitValuesRoundToNearest();
    void sixteenBitLinesAtAnyAlignment_data();
    void sixteenBitLinesAtAnyAlignment();
    void exactBuffersForAnyGeometry();
    void refusesSizesPastSizeT_data();
    void refusesSizesPastSizeT();
    void bufferSizesPastSizeTThrow();
    void wideLinesAgreeWithNarrowOnes_data();
    void wideLinesAgreeWithNarrowOnes();
    void wideBayerLinesAgreeWithCrops_data();
    void wideBayerLinesAgreeWithCrops();
    void fourGigapixelBayerLine();
    void vectorKernelsGiveKnownPixels_data();
    void vectorKernelsGiveKnownPixels();
};

void tst_ImageFormatConverter::refusesBadCalls_data()
{
    QTest::addColumn<uint>("source");
    QTest::addColumn<uint>("target");
    QTest::addColumn<int>("sourceSize");
    QTest::addColumn<int>("targetSize");
    QTest::addColumn<QString>("message");
    QTest::newRow("unsupported") << uint(PixelType_Mono8) << uint(PixelType_RGB16) << 64 << 64
                                 << "Conversion between these pixel types is not supported.";
    QTest::newRow("source short") << uint(PixelType_RGB8) << uint(PixelType_BGRa8) << 3 * 4 * 3 - 1 << 64
                                  << "Source buffer is too small.";
    QTest::newRow("target short") << uint(PixelType_RGB8) << uint(PixelType_BGRa8) << 64 << 4 * 4 * 3 - 1
                                  << "Target buffer is too small.";
    QTest::newRow("planar target short") << uint(PixelType_BayerRG8) << uint(PixelType_RGB8_Planar) << 64
                                         << 3 * 4 * 3 - 1 << "Target buffer is too small.";
}

void tst_ImageFormatConverter::refusesBadCalls()
{
    QFETCH(uint, source);
    QFETCH(uint, target);
    QFETCH(int, sourceSize);
    QFETCH(int, targetSize);
    QFETCH(QString, message);
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(EPixelType(target));
    std::vector<std::uint8_t> in(256, 1), out(256, 0);
    try
    {
        converter.Convert(out.data(), std::size_t(targetSize), in.data(), std::size_t(sourceSize), EPixelType(source),
                          4, 3, 0, ImageOrientation_TopDown);
        QFAIL("no exception");
    }
    catch (const GenICam::InvalidArgumentException& e)
    {
        QCOMPARE(QString(e.getDescription()), message);
    }
    QCOMPARE(out[0], std::uint8_t(0));
}

void tst_ImageFormatConverter::bottomUpReversesLines()
{
    const std::vector<std::uint8_t> in = {1, 2, 3, 4, 5, 6};
    std::vector<std::uint8_t> out(6);
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_Mono8);
    converter.Convert(out.data(), out.size(), in.data(), in.size(), PixelType_Mono8, 2, 3, 0,
                      ImageOrientation_BottomUp);
    QCOMPARE(out, (std::vector<std::uint8_t>{5, 6, 3, 4, 1, 2}));
}

void tst_ImageFormatConverter::bilinearDemosaic()
{
    // RGGB 4 x 4: R sites hold 100, B sites 20, G sites 60 except one G of 160.
    std::vector<std::uint8_t> in = {100, 60, 100, 60, //
                                    60,  20, 160, 20, //
                                    100, 60, 100, 60, //
                                    60,  20, 60,  20};
    std::vector<std::uint8_t> out(3 * 16);
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_RGB8_Planar);
    converter.Convert(out.data(), out.size(), in.data(), in.size(), PixelType_BayerRG8, 4, 4, 0,
                      ImageOrientation_TopDown);
    const auto r = [&](int x, int y) { return int(out[std::size_t(y * 4 + x)]); };
    const auto g = [&](int x, int y) { return int(out[std::size_t(16 + y * 4 + x)]); };
    const auto b = [&](int x, int y) { return int(out[std::size_t(32 + y * 4 + x)]); };
    // Red site (2, 2): green from its four neighbours (160 above, 60 elsewhere), blue from the diagonals.
    QCOMPARE(r(2, 2), 100);
    QCOMPARE(g(2, 2), (160 + 60 + 60 + 60 + 2) / 4);
    QCOMPARE(b(2, 2), 20);
    // Blue site (1, 1): green cross, red diagonals.
    QCOMPARE(b(1, 1), 20);
    QCOMPARE(g(1, 1), (60 + 60 + 60 + 160 + 2) / 4);
    QCOMPARE(r(1, 1), 100);
    // Green site (2, 1) in a blue row: blue left and right, red above and below.
    QCOMPARE(g(2, 1), 160);
    QCOMPARE(b(2, 1), 20);
    QCOMPARE(r(2, 1), 100);
    // The border mirrors: site (0, 0) sees row 1 above and column 1 to its left.
    QCOMPARE(g(0, 0), 60);
    QCOMPARE(b(0, 0), 20);
}

void tst_ImageFormatConverter::outputPaddingIsLeftAlone()
{
    const std::vector<std::uint8_t> in = {10, 20, 30, 40, 50, 60}; // RGB8, 2 x 1
    std::vector<std::uint8_t> out(2 * 4 + 3, 0xEE);
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    converter.SetOutputPaddingX(3);
    QCOMPARE(converter.GetBufferSizeForConversion(2, 1), std::size_t(11));
    converter.Convert(out.data(), out.size(), in.data(), in.size(), PixelType_RGB8, 2, 1, 0, ImageOrientation_TopDown);
    QCOMPARE(out, (std::vector<std::uint8_t>{30, 20, 10, 255, 60, 50, 40, 255, 0xEE, 0xEE, 0xEE}));
}

void tst_ImageFormatConverter::bgraHasTheValuesOfTheOtherOutputs_data()
{
    QTest::addColumn<uint>("source");
    QTest::addColumn<uint>("values"); // the output whose values BGRa8 shows
    const struct
    {
        const char* name;
        EPixelType source;
        EPixelType values;
    } rows[] = {
        {"Mono8s", PixelType_Mono8s, PixelType_Mono8},
        {"Custom_Mono1", PixelType_Custom_Mono1, PixelType_Mono8},
        {"Custom_Mono2", PixelType_Custom_Mono2, PixelType_Mono8},
        {"Custom_Mono4", PixelType_Custom_Mono4, PixelType_Mono8},
        {"Mono10", PixelType_Mono10, PixelType_Mono16},
        {"Mono10Packed", PixelType_Mono10Packed, PixelType_Mono16},
        {"Mono10p", PixelType_Mono10p, PixelType_Mono16},
        {"Mono12", PixelType_Mono12, PixelType_Mono16},
        {"Mono12Packed", PixelType_Mono12Packed, PixelType_Mono16},
        {"Mono12p", PixelType_Mono12p, PixelType_Mono16},
        {"Mono16", PixelType_Mono16, PixelType_Mono16},
        {"RGB10", PixelType_RGB10, PixelType_RGB16},
        {"BGR10", PixelType_BGR10, PixelType_RGB16},
        {"RGB12", PixelType_RGB12, PixelType_RGB16},
        {"BGR12", PixelType_BGR12, PixelType_RGB16},
        {"RGB16", PixelType_RGB16, PixelType_RGB16},
        {"RGB16_Planar", PixelType_RGB16_Planar, PixelType_RGB16},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << uint(row.source) << uint(row.values);
}

// BGRa8 from the mono and deeper colour types shows the values of their Mono8, Mono16 or RGB16
// output, 16-bit ones rounded to the nearest 8-bit value, top-down and bottom-up.
void tst_ImageFormatConverter::bgraHasTheValuesOfTheOtherOutputs()
{
    QFETCH(uint, source);
    QFETCH(uint, values);
    const EPixelType type = EPixelType(source);
    // 32- and 16-pixel blocks and a rest; padded lines.
    const std::uint32_t width = 53, height = 3;
    const std::size_t padding = 3;
    std::vector<std::uint8_t> in(ComputeBufferSize(type, width, height, padding));
    QRandomGenerator random(source);
    for (std::uint8_t& byte : in)
        byte = std::uint8_t(random.bounded(256));

    CImageFormatConverter reference;
    reference.SetOutputPixelFormat(EPixelType(values));
    std::vector<std::uint8_t> expected(reference.GetBufferSizeForConversion(width, height));
    reference.Convert(expected.data(), expected.size(), in.data(), in.size(), type, width, height, padding,
                      ImageOrientation_TopDown);
    const bool deep = values != PixelType_Mono8;
    const int channels = values == PixelType_RGB16 ? 3 : 1;
    const auto channel = [&](std::uint32_t x, std::uint32_t y, int c) {
        const std::size_t at = (std::size_t(y) * width + x) * std::size_t(channels) + std::size_t(c);
        if (!deep)
            return int(expected[at]);
        std::uint16_t v;
        std::memcpy(&v, expected.data() + 2 * at, 2);
        return qRound(v / 257.0);
    };

    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    for (EImageOrientation orientation : {ImageOrientation_TopDown, ImageOrientation_BottomUp})
    {
        std::vector<std::uint8_t> out(converter.GetBufferSizeForConversion(width, height));
        converter.Convert(out.data(), out.size(), in.data(), in.size(), type, width, height, padding, orientation);
        for (std::uint32_t y = 0; y < height; ++y)
        {
            const std::uint32_t row = orientation == ImageOrientation_BottomUp ? height - 1 - y : y;
            for (std::uint32_t x = 0; x < width; ++x)
            {
                const std::uint8_t* p = out.data() + (std::size_t(row) * width + x) * 4;
                const int r = channel(x, y, 0), g = channel(x, y, channels == 3 ? 1 : 0),
                          b = channel(x, y, channels == 3 ? 2 : 0);
                if (p[0] != b || p[1] != g || p[2] != r || p[3] != 255)
                    QFAIL(qPrintable(QString::asprintf("pixel (%u, %u) of output line %u is B %d G %d R %d A %d, "
                                                       "expected %d %d %d 255",
                                                       x, y, row, p[0], p[1], p[2], p[3], b, g, r)));
            }
        }
    }
}

void tst_ImageFormatConverter::sixteenBitValuesRoundToNearest()
{
    // The ends, and pairs either side of a half step of v / 257.
    const std::uint16_t in[] = {0, 128, 129, 385, 386, 32767, 32768, 65406, 65407, 65535};
    const std::uint8_t grey[] = {0, 0, 1, 1, 2, 127, 128, 254, 255, 255};
    const std::uint32_t width = std::uint32_t(std::size(in));
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    std::vector<std::uint8_t> out(converter.GetBufferSizeForConversion(width, 1));
    converter.Convert(out.data(), out.size(), in, sizeof(in), PixelType_Mono16, width, 1, 0, ImageOrientation_TopDown);
    for (std::uint32_t x = 0; x < width; ++x)
    {
        QCOMPARE(out[4 * x], grey[x]);
        QCOMPARE(out[4 * x + 2], grey[x]);
    }
}

void tst_ImageFormatConverter::sixteenBitLinesAtAnyAlignment_data()
{
    QTest::addColumn<int>("offset");
    // An odd output padding puts every other line on an odd address; the offset picks which ones.
    QTest::newRow("first line aligned") << 0;
    QTest::newRow("first line odd") << 1;
}

void tst_ImageFormatConverter::sixteenBitLinesAtAnyAlignment()
{
    QFETCH(int, offset);
    const auto to16 = [](unsigned v) { return std::uint16_t((v << 4) | (v >> 8)); };
    const auto read16 = [](const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); };
    const std::size_t pad = 1;

    // Mono12, 3 x 2, into Mono16.
    const unsigned mono[] = {0x001, 0xABC, 0xFFF, 0x123, 0x800, 0x000};
    std::vector<std::uint8_t> in;
    for (unsigned v : mono)
        in.insert(in.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_Mono16);
    converter.SetOutputPaddingX(pad);
    std::vector<std::uint8_t> buffer(std::size_t(offset) + converter.GetBufferSizeForConversion(3, 2), 0xEE);
    std::uint8_t* out = buffer.data() + offset;
    converter.Convert(out, buffer.size() - std::size_t(offset), in.data(), in.size(), PixelType_Mono12, 3, 2, 0,
                      ImageOrientation_TopDown);
    for (std::size_t y = 0; y < 2; ++y)
    {
        for (std::size_t x = 0; x < 3; ++x)
            QCOMPARE(read16(out + y * (6 + pad) + 2 * x), to16(mono[y * 3 + x]));
        QCOMPARE(out[y * (6 + pad) + 6], std::uint8_t(0xEE));
    }

    // BGR12, 1 x 2, into RGB16: the channels swap as well.
    const unsigned bgr[] = {0x010, 0x020, 0x030, 0xFFF, 0x000, 0x800};
    in.clear();
    for (unsigned v : bgr)
        in.insert(in.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
    converter.SetOutputPixelFormat(PixelType_RGB16);
    buffer.assign(std::size_t(offset) + converter.GetBufferSizeForConversion(1, 2), 0xEE);
    out = buffer.data() + offset;
    converter.Convert(out, buffer.size() - std::size_t(offset), in.data(), in.size(), PixelType_BGR12, 1, 2, 0,
                      ImageOrientation_TopDown);
    for (std::size_t y = 0; y < 2; ++y)
    {
        const std::uint8_t* line = out + y * (6 + pad);
        QCOMPARE(read16(line), to16(bgr[y * 3 + 2]));
        QCOMPARE(read16(line + 2), to16(bgr[y * 3 + 1]));
        QCOMPARE(read16(line + 4), to16(bgr[y * 3]));
    }
}

void tst_ImageFormatConverter::exactBuffersForAnyGeometry()
{
    // Buffers of exactly the size the geometry needs (the last line without its padding), each
    // between guards: no write may reach the target's guards, and the output may not depend on the
    // bytes around the source.
    const EPixelType outputs[] = {PixelType_Mono8, PixelType_Mono16, PixelType_RGB16, PixelType_RGB8_Planar,
                                  PixelType_BGRa8};
    // Every value of the mono, colour and custom ranges: the converter takes what it supports.
    std::vector<EPixelType> sources;
    for (std::uint32_t group : {0x01000000u, 0x02000000u, 0x81000000u, 0x82000000u})
        for (std::uint32_t bits : {1u, 2u, 4u, 8u, 10u, 12u, 16u, 24u, 32u, 48u})
            for (std::uint32_t id = 0; id <= 0x70; ++id)
                sources.push_back(EPixelType(group | (bits << 16) | id));
    const struct
    {
        std::uint32_t w, h;
        std::size_t pad;
    } geometries[] = {{1, 1, 0}, {1, 2, 1}, {2, 1, 0}, {3, 3, 3}, {5, 2, 1}};
    int conversions = 0;
    for (EPixelType output : outputs)
    {
        for (EPixelType source : sources)
        {
            if (!CImageFormatConverter::IsSupportedConversion(source, output))
                continue;
            for (const auto& g : geometries)
            {
                CImageFormatConverter converter;
                converter.SetOutputPixelFormat(output);
                converter.SetOutputPaddingX(g.pad);
                const std::size_t sourceSize = ComputeStride(g.w, source, g.pad) * g.h - g.pad;
                const std::size_t targetSize = converter.GetBufferSizeForConversion(g.w, g.h) - g.pad;
                std::vector<std::uint8_t> firstOutput;
                for (std::uint8_t around : {std::uint8_t(0x00), std::uint8_t(0xFF)})
                {
                    GuardedBuffer in(sourceSize, 0xA5, around);
                    GuardedBuffer out(targetSize, 0x00, 0x5A);
                    converter.Convert(out.data(), out.size(), in.data(), in.size(), source, g.w, g.h, g.pad,
                                      ImageOrientation_TopDown);
                    const QString where = QString("0x%1 to 0x%2, %3 x %4, padding %5")
                                              .arg(std::uint32_t(source), 8, 16, QChar('0'))
                                              .arg(std::uint32_t(output), 8, 16, QChar('0'))
                                              .arg(g.w)
                                              .arg(g.h)
                                              .arg(g.pad);
                    QVERIFY2(out.guardsIntact(), qPrintable("written past the target: " + where));
                    if (firstOutput.empty())
                        firstOutput = out.contents();
                    else
                        QVERIFY2(out.contents() == firstOutput, qPrintable("read past the source: " + where));
                }
                ++conversions;
            }
        }
    }
    QVERIFY(conversions > 300);
}

void tst_ImageFormatConverter::refusesSizesPastSizeT_data()
{
    // Paddings whose line offsets wrap around size_t to a few bytes, so that a 64-byte buffer would pass.
    QTest::addColumn<uint>("source");
    QTest::addColumn<uint>("target");
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<quint64>("sourcePadding");
    QTest::addColumn<quint64>("targetPadding");
    const quint64 p62 = quint64(1) << 62, p63 = quint64(1) << 63;
    QTest::newRow("source lines 2^62 apart")
        << uint(PixelType_BGR8) << uint(PixelType_BGRa8) << 1u << 5u << p62 - 3 << quint64(0);
    QTest::newRow("target lines 2^62 apart")
        << uint(PixelType_Mono8) << uint(PixelType_BGRa8) << 1u << 5u << quint64(0) << p62 - 4;
    QTest::newRow("16-bit target lines 2^63 apart")
        << uint(PixelType_Mono12p) << uint(PixelType_Mono16) << 2u << 3u << quint64(0) << p63 - 4;
    QTest::newRow("source planes 2^63 apart")
        << uint(PixelType_RGB8_Planar) << uint(PixelType_BGRa8) << 1u << 3u << p63 - 1 << quint64(0);
    QTest::newRow("target planes 2^63 apart")
        << uint(PixelType_BayerRG8) << uint(PixelType_RGB8_Planar) << 1u << 3u << quint64(0) << p63 - 1;
    QTest::newRow("padding past size_t") << uint(PixelType_RGB8) << uint(PixelType_BGRa8) << 2u << 2u << ~quint64(0)
                                         << quint64(0);
}

void tst_ImageFormatConverter::refusesSizesPastSizeT()
{
    QFETCH(uint, source);
    QFETCH(uint, target);
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(quint64, sourcePadding);
    QFETCH(quint64, targetPadding);
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(EPixelType(target));
    converter.SetOutputPaddingX(std::size_t(targetPadding));
    std::vector<std::uint8_t> in(64, 1), out(64, 0);
    try
    {
        converter.Convert(out.data(), out.size(), in.data(), in.size(), EPixelType(source), width, height,
                          std::size_t(sourcePadding), ImageOrientation_TopDown);
        QFAIL("no exception");
    }
    catch (const GenICam::InvalidArgumentException& e)
    {
        QCOMPARE(QString(e.getDescription()), QString("Image size is too large."));
    }
    QCOMPARE(out, std::vector<std::uint8_t>(64, 0));
}

void tst_ImageFormatConverter::bufferSizesPastSizeTThrow()
{
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    converter.SetOutputPaddingX(std::size_t(1) << 62);
    QCOMPARE(converter.GetBufferSizeForConversion(1, 3), 3 * ((std::size_t(1) << 62) + 4));
    QVERIFY_EXCEPTION_THROWN(converter.GetBufferSizeForConversion(1, 4), GenICam::InvalidArgumentException);
    QVERIFY_EXCEPTION_THROWN(ComputeStride(1, PixelType_RGB8_Planar, std::size_t(1) << 63),
                             GenICam::InvalidArgumentException);
    QVERIFY_EXCEPTION_THROWN(ComputeStride(1, PixelType_Mono8, SIZE_MAX), GenICam::InvalidArgumentException);
    QCOMPARE(ComputeStride(1, PixelType_Mono8, SIZE_MAX - 1), SIZE_MAX);
}

// Wide lines take the vector paths, a few pixels the plain ones: each group of pixels converted on its
// own gives the bytes that the whole line gives there.
void tst_ImageFormatConverter::wideLinesAgreeWithNarrowOnes_data()
{
    QTest::addColumn<uint>("source");
    QTest::addColumn<uint>("target");
    QTest::addColumn<uint>("groupPixels");
    QTest::addColumn<uint>("groupBytes");
    // Random bytes, or for YUV 4:2:2 every pair of U and V with black and white luma and more.
    QTest::addColumn<bool>("everyChroma");
    QTest::newRow("UYVY") << uint(PixelType_YUV422_8_UYVY) << uint(PixelType_BGRa8) << 2u << 4u << false;
    QTest::newRow("YUYV") << uint(PixelType_YUV422_8) << uint(PixelType_BGRa8) << 2u << 4u << false;
    QTest::newRow("UYVY, every chroma") << uint(PixelType_YUV422_8_UYVY) << uint(PixelType_BGRa8) << 2u << 4u << true;
    QTest::newRow("YUYV, every chroma") << uint(PixelType_YUV422_8) << uint(PixelType_BGRa8) << 2u << 4u << true;
    QTest::newRow("RGB8") << uint(PixelType_RGB8) << uint(PixelType_BGRa8) << 1u << 3u << false;
    QTest::newRow("BGR8") << uint(PixelType_BGR8) << uint(PixelType_BGRa8) << 1u << 3u << false;
    QTest::newRow("RGBa8") << uint(PixelType_RGBa8) << uint(PixelType_BGRa8) << 1u << 4u << false;
    QTest::newRow("Mono8") << uint(PixelType_Mono8) << uint(PixelType_BGRa8) << 1u << 1u << false;
    QTest::newRow("Mono12p") << uint(PixelType_Mono12p) << uint(PixelType_Mono16) << 2u << 3u << false;
    QTest::newRow("Mono10p") << uint(PixelType_Mono10p) << uint(PixelType_Mono16) << 4u << 5u << false;
    QTest::newRow("Mono12Packed") << uint(PixelType_Mono12Packed) << uint(PixelType_Mono16) << 2u << 3u << false;
    QTest::newRow("Mono10Packed") << uint(PixelType_Mono10Packed) << uint(PixelType_Mono16) << 2u << 3u << false;
}

void tst_ImageFormatConverter::wideLinesAgreeWithNarrowOnes()
{
    QFETCH(uint, source);
    QFETCH(uint, target);
    QFETCH(uint, groupPixels);
    QFETCH(uint, groupBytes);
    QFETCH(bool, everyChroma);
    // 32- and 16-pixel blocks and a rest; every chroma: 256 pairs a line, U the pair, V the line / 2.
    const std::uint32_t width = everyChroma ? 512 : 435, height = everyChroma ? 512 : 3;
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(EPixelType(target));
    std::vector<std::uint8_t> in(ComputeBufferSize(EPixelType(source), width, height));
    QRandomGenerator random(7);
    for (std::uint8_t& byte : in)
        byte = std::uint8_t(random.bounded(256));
    if (everyChroma)
    {
        const bool uFirst = source == PixelType_YUV422_8_UYVY;
        for (std::uint32_t y = 0; y < height; ++y)
        {
            for (std::uint32_t pair = 0; pair < width / 2; ++pair)
            {
                std::uint8_t* p = in.data() + (std::size_t(y) * width + 2 * pair) * 2;
                p[uFirst ? 0 : 1] = std::uint8_t(pair);
                p[uFirst ? 2 : 3] = std::uint8_t(y / 2);
                p[uFirst ? 1 : 0] = y % 2 ? 255 : 0;
            }
        }
    }
    std::vector<std::uint8_t> out(converter.GetBufferSizeForConversion(width, height));
    converter.Convert(out.data(), out.size(), in.data(), in.size(), EPixelType(source), width, height, 0,
                      ImageOrientation_TopDown);
    const std::size_t inLine = ComputeStride(width, EPixelType(source)), outLine = out.size() / height;
    const std::size_t outGroup = converter.GetBufferSizeForConversion(groupPixels, 1);
    std::vector<std::uint8_t> group(outGroup);
    for (std::uint32_t y = 0; y < height; ++y)
    {
        for (std::uint32_t g = 0; g < width / groupPixels; ++g)
        {
            converter.Convert(group.data(), group.size(), in.data() + y * inLine + g * groupBytes, groupBytes,
                              EPixelType(source), groupPixels, 1, 0, ImageOrientation_TopDown);
            const auto* whole = out.data() + y * outLine + g * outGroup;
            if (!std::equal(group.begin(), group.end(), whole))
                QFAIL(qPrintable(QString("line %1, group %2 differs").arg(y).arg(g)));
        }
    }
}

// An interior pixel of a wide mosaic has the value of the centre of its 3 x 3 neighbourhood converted
// alone (a crop one column to the right of an even column starts on the row's other colour).
void tst_ImageFormatConverter::wideBayerLinesAgreeWithCrops_data()
{
    QTest::addColumn<uint>("even");
    QTest::addColumn<uint>("odd");
    QTest::newRow("RG") << uint(PixelType_BayerRG8) << uint(PixelType_BayerGR8);
    QTest::newRow("GR") << uint(PixelType_BayerGR8) << uint(PixelType_BayerRG8);
    QTest::newRow("GB") << uint(PixelType_BayerGB8) << uint(PixelType_BayerBG8);
    QTest::newRow("BG") << uint(PixelType_BayerBG8) << uint(PixelType_BayerGB8);
}

void tst_ImageFormatConverter::wideBayerLinesAgreeWithCrops()
{
    QFETCH(uint, even);
    QFETCH(uint, odd);
    const std::uint32_t width = 203, height = 4;
    std::vector<std::uint8_t> in(std::size_t(width) * height);
    QRandomGenerator random(11);
    for (std::uint8_t& byte : in)
        byte = std::uint8_t(random.bounded(256));
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    std::vector<std::uint32_t> out(std::size_t(width) * height);
    converter.Convert(out.data(), out.size() * 4, in.data(), in.size(), EPixelType(even), width, height, 0,
                      ImageOrientation_TopDown);
    std::uint8_t crop[9];
    std::uint32_t centre[9];
    for (std::uint32_t y = 1; y + 1 < height; ++y)
    {
        for (std::uint32_t x = 1; x + 1 < width; ++x)
        {
            // The crop's first line is line y - 1: shifting by one line swaps the rows, not the columns,
            // so the crop's type follows the first line's parity too.
            for (int r = 0; r < 3; ++r)
                std::memcpy(crop + 3 * r, in.data() + std::size_t(y - 1 + std::uint32_t(r)) * width + x - 1, 3);
            EPixelType type = EPixelType((x - 1) % 2 == 0 ? even : odd);
            if ((y - 1) % 2 == 1)
            {
                // One line down: RG <-> GB, GR <-> BG.
                switch (type)
                {
                case PixelType_BayerRG8:
                    type = PixelType_BayerGB8;
                    break;
                case PixelType_BayerGB8:
                    type = PixelType_BayerRG8;
                    break;
                case PixelType_BayerGR8:
                    type = PixelType_BayerBG8;
                    break;
                default:
                    type = PixelType_BayerGR8;
                    break;
                }
            }
            converter.Convert(centre, sizeof centre, crop, sizeof crop, type, 3, 3, 0, ImageOrientation_TopDown);
            if (centre[4] != out[std::size_t(y) * width + x])
                QFAIL(qPrintable(QString("pixel (%1, %2): %3, alone %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(out[std::size_t(y) * width + x], 8, 16)
                                     .arg(centre[4], 8, 16)));
        }
    }
}

// A Bayer line of 2^32 - 1 pixels: 4 GiB of zeros to read (untouched pages) and 16 GiB to write, into
// one 64 MiB memory file mapped again and again, so that the test needs little real memory.
void tst_ImageFormatConverter::fourGigapixelBayerLine()
{
#if defined(Q_OS_LINUX) && Q_PROCESSOR_WORDSIZE == 8
    const std::uint32_t width = 0xFFFFFFFFu;
    const std::size_t sourceSize = width, targetSize = std::size_t(width) * 4;
    void* source = mmap(nullptr, sourceSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (source == MAP_FAILED)
        QSKIP("no address space for the source");
    const std::size_t chunk = std::size_t(64) << 20;
    const std::size_t span = (targetSize + chunk - 1) / chunk * chunk;
    void* target = mmap(nullptr, span, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    const int file = memfd_create("bayer-target", 0);
    if (target == MAP_FAILED || file < 0 || ftruncate(file, off_t(chunk)) != 0)
    {
        munmap(source, sourceSize);
        QSKIP("no address space or memory file for the target");
    }
    auto* bytes = static_cast<std::uint8_t*>(target);
    for (std::size_t at = 0; at < span; at += chunk)
        QVERIFY(mmap(bytes + at, chunk, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, file, 0) != MAP_FAILED);
    std::memset(bytes, 0x11, chunk);

    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(PixelType_BGRa8);
    converter.Convert(target, targetSize, source, sourceSize, PixelType_BayerRG8, width, 1, 0,
                      ImageOrientation_TopDown);
    // Every 64 MiB of the line wrote the same file: every pixel there is opaque black.
    std::vector<std::uint32_t> pixels(chunk / 4);
    std::memcpy(pixels.data(), bytes, chunk);
    QCOMPARE(std::count(pixels.begin(), pixels.end(), 0xFF000000u), std::ptrdiff_t(pixels.size()));
    munmap(target, span);
    munmap(source, sourceSize);
    close(file);
#else
    QSKIP("needs a 64-bit Linux address space");
#endif
}

namespace {

// The kernel levels a row is meant for; a row whose level the CPU lacks is skipped.
enum class Level
{
    Scalar,
    Avx2,
    Avx512
};

// YUV 4:2:2 pixel pairs and their BGRa8 pixels, worked out by hand from BT.601 full range in fixed
// point: blue Y + (454 du + 128) >> 8, green Y - (88 du + 183 dv + 128) >> 8, red Y + (359 dv + 128) >> 8
// (du = U - 128, dv = V - 128, arithmetic shifts), each clamped to 0..255. Every channel reaches both
// clamps, and the two pixels of a pair differ.
struct YuvPair
{
    std::uint8_t y0, y1, u, v;
    std::uint8_t first[4], second[4];
};
const YuvPair kYuvPairs[] = {
    {10, 200, 255, 128, {235, 0, 10, 255}, {255, 156, 200, 255}}, // +225 blue, -44 green
    {60, 250, 0, 128, {0, 104, 60, 255}, {23, 255, 250, 255}}, // -227 blue, +44 green
    {100, 30, 128, 255, {100, 9, 255, 255}, {30, 0, 208, 255}}, // -91 green, +178 red
    {200, 90, 128, 0, {200, 255, 21, 255}, {90, 181, 0, 255}}, // +91 green, -179 red
    {128, 129, 64, 192, {15, 104, 218, 255}, {16, 105, 219, 255}}, // -113, -24, +90
    {0, 255, 128, 128, {0, 0, 0, 255}, {255, 255, 255, 255}}, // grey
    {50, 180, 200, 40, {178, 88, 0, 255}, {255, 218, 57, 255}}, // +128, +38, -123
    {240, 16, 20, 230, {48, 204, 255, 255}, {0, 0, 159, 255}}, // -192, -36, +143
};

// Packed mono values and the 16-bit values they become (the top bits repeated in the low ones).
struct MonoValue
{
    std::uint16_t value, scaled;
};
const MonoValue kMono12[] = {{0x000, 0x0000}, {0xFFF, 0xFFFF}, {0x800, 0x8008}, {0x123, 0x1231},
                             {0xABC, 0xABCA}, {0x001, 0x0010}, {0x7FF, 0x7FF7}, {0x555, 0x5555}};
const MonoValue kMono10[] = {{0x000, 0x0000}, {0x3FF, 0xFFFF}, {0x200, 0x8020}, {0x123, 0x48D2},
                             {0x2AA, 0xAAAA}, {0x001, 0x0040}, {0x1FF, 0x7FDF}, {0x155, 0x5555}};

// Which of the eight cases stands at each place of a line: no two 128-bit lanes of a kernel's block
// see the same cases, so that a lane or an element put in the wrong place changes the output.
std::vector<int> caseOrder(std::size_t count)
{
    static const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 1, 3, 5, 7, 0, 2, 4, 6, 7, 6, 5, 4, 3, 2, 1, 0, 5};
    std::vector<int> cases;
    for (std::size_t i = 0; i < count; ++i)
        cases.push_back(order[i % (sizeof order / sizeof order[0])]);
    return cases;
}

void addYuvRow(const char* level, Level kernels, bool uFirst, std::uint32_t width)
{
    QByteArray in, out;
    for (int c : caseOrder(width / 2))
    {
        const YuvPair& p = kYuvPairs[c];
        const char bytes[] = {char(uFirst ? p.u : p.y0), char(uFirst ? p.y0 : p.u), char(uFirst ? p.v : p.y1),
                              char(uFirst ? p.y1 : p.v)};
        in.append(bytes, 4);
        out.append(reinterpret_cast<const char*>(p.first), 4).append(reinterpret_cast<const char*>(p.second), 4);
    }
    QTest::addRow("%s, %s, %u pixels", uFirst ? "UYVY" : "YUYV", level, width)
        << uint(uFirst ? PixelType_YUV422_8_UYVY : PixelType_YUV422_8) << uint(PixelType_BGRa8) << width << 1u
        << int(kernels) << in << out << 0u;
}

// Packs values as the PFNC "p" types (an LSB-first bit stream) or the GigE Vision "Packed" types (two
// values in three bytes, the middle one holding the low bits of both, the first value's in its low
// nibble).
QByteArray packMono(const std::vector<std::uint16_t>& values, unsigned int bits, bool gige)
{
    QByteArray bytes;
    if (gige)
    {
        const unsigned int low = bits - 8;
        for (std::size_t i = 0; i < values.size(); i += 2)
        {
            const std::uint16_t a = values[i], b = values[i + 1];
            bytes.append(char(a >> low));
            bytes.append(char((a & ((1u << low) - 1)) | ((b & ((1u << low) - 1)) << 4)));
            bytes.append(char(b >> low));
        }
        return bytes;
    }
    bytes.fill(0, int((values.size() * bits + 7) / 8));
    for (std::size_t i = 0; i < values.size(); ++i)
        for (unsigned int bit = 0; bit < bits; ++bit)
            if (values[i] >> bit & 1u)
                bytes[int((i * bits + bit) / 8)] =
                    char(bytes[int((i * bits + bit) / 8)] | (1 << ((i * bits + bit) % 8)));
    return bytes;
}

void addMonoRow(const char* name, EPixelType type, unsigned int bits, bool gige, const char* level, Level kernels,
                std::uint32_t width)
{
    const MonoValue* table = bits == 12 ? kMono12 : kMono10;
    std::vector<std::uint16_t> values;
    QByteArray out;
    for (int c : caseOrder(width))
    {
        values.push_back(table[c].value);
        out.append(char(table[c].scaled & 0xFF)).append(char(table[c].scaled >> 8));
    }
    QTest::addRow("%s, %s, %u pixels", name, level, width) << uint(type) << uint(PixelType_Mono16) << width << 1u
                                                           << int(kernels) << packMono(values, bits, gige) << out << 0u;
}

// A mosaic sampled from three ramps along the line, the same in every line: bilinear interpolation of
// a ramp gives the ramp, so every pixel away from the left and right border is (r(x), g(x), b(x)).
// The first line holds red (else blue) and, at its even columns, green (else the colour).
void addBayerRow(const char* name, EPixelType type, bool redAtEvenRow0, bool greenAtEven, const char* level,
                 Level kernels, std::uint32_t width)
{
    const std::uint32_t height = 4;
    const auto r = [](std::uint32_t x) { return char(20 + 3 * x); };
    const auto g = [](std::uint32_t x) { return char(200 - 2 * x); };
    const auto b = [](std::uint32_t x) { return char(5 + 3 * x); };
    QByteArray in, out;
    for (std::uint32_t y = 0; y < height; ++y)
    {
        const bool redLine = (y % 2 == 0) == redAtEvenRow0;
        for (std::uint32_t x = 0; x < width; ++x)
        {
            const bool green = (x % 2 == 0) == (greenAtEven == (y % 2 == 0));
            in.append(green ? g(x) : redLine ? r(x) : b(x));
            const char pixel[] = {b(x), g(x), r(x), char(255)};
            out.append(pixel, 4);
        }
    }
    QTest::addRow("%s, %s, %u pixels", name, level, width)
        << uint(type) << uint(PixelType_BGRa8) << width << height << int(kernels) << in << out << 1u;
}

// One site of a flat mosaic (red 100, green 60, blue 20) set apart, and what its colour becomes around
// it: rounded halves and quarters of the neighbours, so that an average cut off instead of rounded
// shows. Green is not interpolated at the diagonal neighbours, which are green sites themselves.
struct Spike
{
    int channel; // 0 blue, 1 green, 2 red
    std::uint32_t x, y;
    std::uint8_t value, beside, diagonal;
};

void addBayerSpikeRow(const char* name, EPixelType type, bool redAtEvenRow0, bool greenAtEven, const char* level,
                      Level kernels, std::uint32_t width, const std::vector<Spike>& spikes)
{
    const std::uint32_t height = 6;
    const std::uint8_t flat[] = {20, 60, 100};
    QByteArray in(int(width * height), 0), out;
    for (std::uint32_t y = 0; y < height; ++y)
    {
        const bool redLine = (y % 2 == 0) == redAtEvenRow0;
        for (std::uint32_t x = 0; x < width; ++x)
        {
            const bool green = (x % 2 == 0) == (greenAtEven == (y % 2 == 0));
            in[int(y * width + x)] = char(flat[green ? 1 : redLine ? 2 : 0]);
            const char pixel[] = {char(flat[0]), char(flat[1]), char(flat[2]), char(255)};
            out.append(pixel, 4);
        }
    }
    const auto set = [&](std::uint32_t x, std::uint32_t y, int channel, std::uint8_t value) {
        out[int((y * width + x) * 4) + channel] = char(value);
    };
    for (const Spike& s : spikes)
    {
        in[int(s.y * width + s.x)] = char(s.value);
        set(s.x, s.y, s.channel, s.value);
        for (const auto& d : {std::make_pair(-1, 0), std::make_pair(1, 0), std::make_pair(0, -1), std::make_pair(0, 1)})
            set(s.x + std::uint32_t(d.first), s.y + std::uint32_t(d.second), s.channel, s.beside);
        if (s.channel != 1)
            for (int dy : {-1, 1})
                for (int dx : {-1, 1})
                    set(s.x + std::uint32_t(dx), s.y + std::uint32_t(dy), s.channel, s.diagonal);
    }
    QTest::addRow("%s, rounding, %s, %u pixels", name, level, width)
        << uint(type) << uint(PixelType_BGRa8) << width << height << int(kernels) << in << out << 0u;
}

bool cpuHas(Level level)
{
#if defined(__x86_64__)
    switch (level)
    {
    case Level::Avx2:
        return __builtin_cpu_supports("avx2");
    case Level::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    default:
        return true;
    }
#else
    return level == Level::Scalar;
#endif
}

} // namespace

// Lines whose pixels were worked out by hand, each as wide as one kernel level of the CPU takes: YUV
// 4:2:2 32 pixels at a time with AVX-512, 16 with AVX2; Bayer 32 columns from column 2 with AVX2;
// packed mono 16 values with AVX2. Narrower lines take the scalar code alone; the widest run every
// level the CPU has one after the other.
void tst_ImageFormatConverter::vectorKernelsGiveKnownPixels_data()
{
    QTest::addColumn<uint>("source");
    QTest::addColumn<uint>("target");
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<uint>("border"); // columns at the left and right not compared
    for (bool uFirst : {true, false})
    {
        addYuvRow("scalar", Level::Scalar, uFirst, 14);
        addYuvRow("AVX2", Level::Avx2, uFirst, 16);
        addYuvRow("AVX-512", Level::Avx512, uFirst, 32);
        addYuvRow("AVX-512, AVX2 and scalar", Level::Avx512, uFirst, 50);
    }
    const struct
    {
        const char* name;
        EPixelType type;
        unsigned int bits;
        bool gige;
    } packed[] = {{"Mono12p", PixelType_Mono12p, 12, false},
                  {"Mono10p", PixelType_Mono10p, 10, false},
                  {"Mono12Packed", PixelType_Mono12Packed, 12, true},
                  {"Mono10Packed", PixelType_Mono10Packed, 10, true}};
    for (const auto& p : packed)
    {
        addMonoRow(p.name, p.type, p.bits, p.gige, "scalar", Level::Scalar, 14);
        addMonoRow(p.name, p.type, p.bits, p.gige, "AVX2 and scalar", Level::Avx2, 48);
    }
    const struct
    {
        const char* name;
        EPixelType type;
        bool redAtEvenRow0, greenAtEven;
    } mosaics[] = {{"BayerRG8", PixelType_BayerRG8, true, false},
                   {"BayerGR8", PixelType_BayerGR8, true, true},
                   {"BayerGB8", PixelType_BayerGB8, false, true},
                   {"BayerBG8", PixelType_BayerBG8, false, false}};
    for (const auto& m : mosaics)
    {
        addBayerRow(m.name, m.type, m.redAtEvenRow0, m.greenAtEven, "scalar", Level::Scalar, 34);
        addBayerRow(m.name, m.type, m.redAtEvenRow0, m.greenAtEven, "AVX2 and scalar", Level::Avx2, 67);
    }
    // Green 159: (159 + 3 * 60 + 2) / 4 = 85 beside it. Red 103: (103 + 100 + 1) / 2 = 102 beside it,
    // (103 + 3 * 100 + 2) / 4 = 101 on the diagonals. Blue 23: 22 beside it, 21 on the diagonals.
    // Red and green rows of both kinds: colour at even columns (RG) and at odd ones (GR).
    const auto spikes = [](std::uint32_t g, std::uint32_t r, std::uint32_t b) {
        return std::vector<Spike>{{1, g, 3, 159, 85, 0}, {2, r, 2, 103, 102, 101}, {0, b, 3, 23, 22, 21}};
    };
    addBayerSpikeRow("BayerRG8", PixelType_BayerRG8, true, false, "scalar", Level::Scalar, 34, spikes(12, 20, 27));
    addBayerSpikeRow("BayerGR8", PixelType_BayerGR8, true, true, "scalar", Level::Scalar, 34, spikes(13, 21, 26));
    addBayerSpikeRow("BayerRG8", PixelType_BayerRG8, true, false, "AVX2 and scalar", Level::Avx2, 67,
                     spikes(12, 40, 55));
    addBayerSpikeRow("BayerGR8", PixelType_BayerGR8, true, true, "AVX2 and scalar", Level::Avx2, 67,
                     spikes(13, 41, 54));
}

void tst_ImageFormatConverter::vectorKernelsGiveKnownPixels()
{
    QFETCH(uint, source);
    QFETCH(uint, target);
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(int, level);
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, expected);
    QFETCH(uint, border);
    if (!cpuHas(Level(level)))
        QSKIP(Level(level) == Level::Avx512 ? "this CPU has no AVX-512 (F and BW): its kernels cannot run here"
                                            : "this CPU has no AVX2: its kernels cannot run here");
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(EPixelType(target));
    QCOMPARE(std::size_t(in.size()), ComputeBufferSize(EPixelType(source), width, height));
    QByteArray out(int(converter.GetBufferSizeForConversion(width, height)), char(0x5A));
    QCOMPARE(out.size(), expected.size());
    converter.Convert(out.data(), std::size_t(out.size()), in.constData(), std::size_t(in.size()), EPixelType(source),
                      width, height, 0, ImageOrientation_TopDown);
    const int pixelBytes = out.size() / int(width * height);
    for (uint y = 0; y < height; ++y)
    {
        for (uint x = border; x + border < width; ++x)
        {
            const int at = int(y * width + x) * pixelBytes;
            if (out.mid(at, pixelBytes) != expected.mid(at, pixelBytes))
                QFAIL(qPrintable(QString("pixel (%1, %2): %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QString(out.mid(at, pixelBytes).toHex(' ')))
                                     .arg(QString(expected.mid(at, pixelBytes).toHex(' ')))));
        }
    }
}

QTEST_APPLESS_MAIN(tst_ImageFormatConverter)
#include "tst_imageformatconverter.moc"
