#include <vantixutility/imageformatconverter.h>

#include <gcbase/exceptions.h>

#include <cstring>

namespace Vantix {

namespace {

const char* const File = "imageformatconverter";

// Converts `width` pixels of one line.
using LineFunction = void (*)(std::uint8_t* out, const std::uint8_t* in, std::uint32_t width);

inline void storeBgra(std::uint8_t* out, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    const std::uint32_t px = (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    std::memcpy(out, &px, 4); // little-endian: B, G, R, A in memory
}

void mono8ToBgra8(std::uint8_t* __restrict out, const std::uint8_t* __restrict in, std::uint32_t width)
{
    for (std::uint32_t x = 0; x < width; ++x) {
        const std::uint32_t v = in[x];
        const std::uint32_t px = 0xFF000000u | (v << 16) | (v << 8) | v;
        std::memcpy(out + 4 * x, &px, 4);
    }
}

template <int R, int G, int B, int Step>
void colour8ToBgra8(std::uint8_t* __restrict out, const std::uint8_t* __restrict in, std::uint32_t width)
{
    for (std::uint32_t x = 0; x < width; ++x) {
        const std::uint8_t* p = in + Step * x;
        storeBgra(out + 4 * x, p[R], p[G], p[B], 0xFF);
    }
}

// Alpha is kept for the types that carry it.
template <int R, int G, int B>
void colourAlpha8ToBgra8(std::uint8_t* __restrict out, const std::uint8_t* __restrict in, std::uint32_t width)
{
    for (std::uint32_t x = 0; x < width; ++x) {
        const std::uint8_t* p = in + 4 * x;
        storeBgra(out + 4 * x, p[R], p[G], p[B], p[3]);
    }
}

LineFunction lineFunction(EPixelType sourceType, EPixelType targetType)
{
    if (targetType != PixelType_BGRa8)
        return nullptr;
    switch (sourceType) {
    case PixelType_Mono8: return &mono8ToBgra8;
    case PixelType_RGB8: return &colour8ToBgra8<0, 1, 2, 3>;
    case PixelType_BGR8: return &colour8ToBgra8<2, 1, 0, 3>;
    case PixelType_RGBa8: return &colourAlpha8ToBgra8<0, 1, 2>;
    case PixelType_BGRa8: return &colourAlpha8ToBgra8<2, 1, 0>;
    default: return nullptr;
    }
}

} // namespace

CImageFormatConverter::CImageFormatConverter() = default;

void CImageFormatConverter::SetOutputPixelFormat(EPixelType pixelType) { m_outputPixelFormat = pixelType; }
EPixelType CImageFormatConverter::GetOutputPixelFormat() const { return m_outputPixelFormat; }
void CImageFormatConverter::SetOutputPaddingX(std::size_t paddingX) { m_outputPaddingX = paddingX; }
std::size_t CImageFormatConverter::GetOutputPaddingX() const { return m_outputPaddingX; }

bool CImageFormatConverter::IsSupportedConversion(EPixelType sourcePixelType, EPixelType targetPixelType)
{
    return lineFunction(sourcePixelType, targetPixelType) != nullptr
           || (sourcePixelType == targetPixelType && BitPerPixel(sourcePixelType) != 0);
}

bool CImageFormatConverter::IsSupportedInputFormat(EPixelType sourcePixelType) const
{
    return IsSupportedConversion(sourcePixelType, m_outputPixelFormat);
}

std::size_t CImageFormatConverter::GetBufferSizeForConversion(std::uint32_t width, std::uint32_t height) const
{
    return ComputeBufferSize(m_outputPixelFormat, width, height, m_outputPaddingX);
}

void CImageFormatConverter::Convert(void* target, std::size_t targetSize, const void* source, std::size_t sourceSize,
                                    EPixelType sourcePixelType, std::uint32_t width, std::uint32_t height,
                                    std::size_t sourcePaddingX, EImageOrientation orientation) const
{
    if (!target || !source)
        throw GenICam::InvalidArgumentException("No buffer passed.", File, __LINE__);
    if (width == 0 || height == 0)
        throw GenICam::InvalidArgumentException("Invalid image size.", File, __LINE__);
    if (!IsSupportedConversion(sourcePixelType, m_outputPixelFormat))
        throw GenICam::InvalidArgumentException("Pixel format conversion not supported.", File, __LINE__);
    const std::size_t inStride = ComputeStride(width, sourcePixelType, sourcePaddingX);
    const std::size_t outStride = ComputeStride(width, m_outputPixelFormat, m_outputPaddingX);
    const std::size_t lineBytes = ComputeStride(width, sourcePixelType);
    // The last source line's padding may be missing.
    if (sourceSize < inStride * (height - 1) + lineBytes)
        throw GenICam::InvalidArgumentException("Source buffer too small.", File, __LINE__);
    if (targetSize < outStride * (height - 1) + ComputeStride(width, m_outputPixelFormat))
        throw GenICam::InvalidArgumentException("Target buffer too small.", File, __LINE__);

    const LineFunction convertLine = lineFunction(sourcePixelType, m_outputPixelFormat);
    const auto* in = static_cast<const std::uint8_t*>(source);
    auto* out = static_cast<std::uint8_t*>(target);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::size_t outRow = orientation == ImageOrientation_BottomUp ? height - 1 - y : y;
        std::uint8_t* o = out + outRow * outStride;
        const std::uint8_t* i = in + y * inStride;
        if (convertLine)
            convertLine(o, i, width);
        else
            std::memcpy(o, i, lineBytes);
    }
}

} // namespace Vantix
