// Data-processing images to QImage and back, from images that report any geometry over a buffer
// of exactly the bytes they hold: a conversion gives a picture of the image's size whose Mono8
// lines are the lines that lie in the buffer (the others black), or the converter's refusal.

#include "fuzzinput.h"

#include <vantixlumettroveeditor_base/vantixqt.h>

#include <gcbase/exceptions.h>

#include <QImage>

#include <iterator>
#include <vector>

using namespace Vantix;
using namespace Vantix::DataProcessing::Core;
using Vantix::DataProcessing::Threading::RecursiveMutex;
using u128 = unsigned __int128;

namespace {

const EPixelType Types[] = {
    PixelType_Mono8,        PixelType_Mono8s,         PixelType_Mono10,        PixelType_Mono10p,
    PixelType_Mono12Packed, PixelType_Mono16,         PixelType_Mono1p,        PixelType_BayerRG8,
    PixelType_BayerGB12p,   PixelType_BayerBG16,      PixelType_RGB8,          PixelType_BGR8,
    PixelType_RGBa8,        PixelType_BGRa8,          PixelType_RGB10,         PixelType_RGB16,
    PixelType_RGB8_Planar,  PixelType_RGB16_Planar,   PixelType_YUV422_8_UYVY, PixelType_YUV8_UYV,
    PixelType_Custom_Mono2, PixelType_Custom_Color16, PixelType_Undefined};

// Pictures beyond this many pixels are not made: the case is skipped.
constexpr u128 MaxPixels = u128(1) << 22;

// An image that reports what it is told over a buffer of exactly the given bytes.
class ReportedImage : public IImage
{
public:
    ReportedImage(EPixelType type, std::uint32_t width, std::uint32_t height, std::size_t padding,
                  std::vector<std::uint8_t> bytes)
        : m_type(type)
        , m_width(width)
        , m_height(height)
        , m_padding(padding)
        , m_bytes(std::move(bytes))
    { }
    ReportedImage(const ReportedImage& other, const std::shared_ptr<RecursiveMutex>&)
        : ReportedImage(other.m_type, other.m_width, other.m_height, other.m_padding, other.m_bytes)
    { }
    Vantix::DataProcessing::Utils::TypeInfo getTypeInfo(bool) const override { return {}; }
    void* getRawPointer() override { return this; }
    const void* getRawPointer() const override { return this; }
    bool isEmpty(bool) const override { return m_width == 0 || m_height == 0 || m_bytes.empty(); }
    bool hasError() const override { return false; }
    InvalidValueError getError() const override { return {}; }
    EPixelType getPixelType() const override { return m_type; }
    std::uint32_t getWidth() const override { return m_width; }
    std::uint32_t getHeight() const override { return m_height; }
    std::size_t getPaddingX() const override { return m_padding; }
    std::size_t getStride() const override { return m_width + m_padding; }
    std::size_t getBufferSize() const override { return m_bytes.size(); }
    void* getBuffer() override { return m_bytes.data(); }
    const void* getConstBuffer() const override { return m_bytes.data(); }
    std::shared_ptr<RecursiveMutex> getLock() const override { return std::make_shared<RecursiveMutex>(); }

private:
    EPixelType m_type;
    std::uint32_t m_width;
    std::uint32_t m_height;
    std::size_t m_padding;
    std::vector<std::uint8_t> m_bytes;
};

// A Mono8 picture of `bytes`: each line that lies whole in the buffer, black lines after them.
void expectMono8Lines(const QImage& picture, const std::vector<std::uint8_t>& bytes, std::uint32_t width,
                      std::uint32_t height, std::size_t padding)
{
    const u128 stride = u128(width) + padding;
    for (std::uint32_t y = 0; y < height; ++y)
    {
        const bool inBuffer = stride * y + width <= bytes.size();
        const uchar* line = picture.constScanLine(int(y));
        for (std::uint32_t x = 0; x < width; ++x)
            FUZZ_EXPECT(line[x] == (inBuffer ? bytes[std::size_t(stride * y) + x] : 0));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Input in(data, size);
    const EPixelType type = Types[in.take<std::uint8_t>() % std::size(Types)];
    const std::uint8_t mode = in.take<std::uint8_t>();
    const std::uint32_t rawWidth = in.take<std::uint32_t>();
    const std::uint32_t rawHeight = in.take<std::uint32_t>();
    const std::uint64_t rawPadding = in.take<std::uint64_t>();
    const std::uint32_t width = (mode & 1) ? rawWidth : rawWidth % 48;
    const std::uint32_t height = (mode & 2) ? rawHeight : rawHeight % 24;
    const std::size_t padding = (mode & 4) ? rawPadding : rawPadding % 8;
    if (u128(width) * height > MaxPixels)
        return 0;
    std::vector<std::uint8_t> bytes(in.rest(), in.rest() + in.restSize());

    const VantixQt::ImagePtr image(new ReportedImage(type, width, height, padding, bytes));
    QImage picture;
    try
    {
        picture = VantixQt::VantixImageToQImage(image);
    }
    catch (const GenICam::GenericException&)
    {
        return 0; // refused: unknown format, a buffer too small, a size too large
    }
    if (width == 0 || height == 0 || bytes.empty())
    {
        FUZZ_EXPECT(picture.isNull());
        return 0;
    }
    FUZZ_EXPECT(!picture.isNull());
    FUZZ_EXPECT(picture.size() == QSize(int(width), int(height)));
    FUZZ_EXPECT(picture.format() == QImage::Format_Grayscale8 || picture.format() == QImage::Format_RGBX64
                || picture.format() == QImage::Format_ARGB32);
    if (type != PixelType_Mono8)
        return 0;

    FUZZ_EXPECT(picture.format() == QImage::Format_Grayscale8);
    expectMono8Lines(picture, bytes, width, height, padding);
    // And back: a Mono8 image with the picture's pixels.
    const VantixQt::ImagePtr back = VantixQt::QImageToVantixImagePtr(picture, HeapBufferProvider::create());
    FUZZ_EXPECT(back.isValid());
    const IImage& copy = *back;
    FUZZ_EXPECT(copy.getPixelType() == PixelType_Mono8 && copy.getWidth() == width && copy.getHeight() == height);
    const auto* copied = static_cast<const std::uint8_t*>(copy.getConstBuffer());
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x)
            FUZZ_EXPECT(copied[std::size_t(y) * copy.getStride() + x] == picture.constScanLine(int(y))[x]);
    return 0;
}
