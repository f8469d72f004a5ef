#include <vantixutility/imageformatconverter.h>

#include <gcbase/exceptions.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace Vantix {

namespace {

const char* const File = "imageformatconverter";

// Converts `width` pixels of one line. `gamma` is null when values stay unchanged.
using LineFunction = void (*)(std::uint8_t* out, const std::uint8_t* in, std::uint32_t width, const std::uint8_t* gamma);

inline std::uint8_t apply(const std::uint8_t* gamma, std::uint8_t v) { return gamma ? gamma[v] : v; }

inline void storeBgra(std::uint8_t* out, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    const std::uint32_t px = (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    std::memcpy(out, &px, 4); // little-endian: B, G, R, A in memory
}

void mono8ToBgra8(std::uint8_t* out, const std::uint8_t* in, std::uint32_t width, const std::uint8_t* gamma)
{
    if (gamma) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t v = gamma[in[x]];
            storeBgra(out + 4 * x, v, v, v, 0xFF);
        }
        return;
    }
    for (std::uint32_t x = 0; x < width; ++x) {
        const std::uint32_t v = in[x];
        const std::uint32_t px = 0xFF000000u | (v << 16) | (v << 8) | v;
        std::memcpy(out + 4 * x, &px, 4);
    }
}

template <int R, int G, int B, int Step>
void colour8ToBgra8(std::uint8_t* out, const std::uint8_t* in, std::uint32_t width, const std::uint8_t* gamma)
{
    if (gamma) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = in + Step * x;
            storeBgra(out + 4 * x, gamma[p[R]], gamma[p[G]], gamma[p[B]], 0xFF);
        }
        return;
    }
    for (std::uint32_t x = 0; x < width; ++x) {
        const std::uint8_t* p = in + Step * x;
        storeBgra(out + 4 * x, p[R], p[G], p[B], 0xFF);
    }
}

// Alpha is kept for the types that carry it.
template <int R, int G, int B>
void colourAlpha8ToBgra8(std::uint8_t* out, const std::uint8_t* in, std::uint32_t width, const std::uint8_t* gamma)
{
    for (std::uint32_t x = 0; x < width; ++x) {
        const std::uint8_t* p = in + 4 * x;
        storeBgra(out + 4 * x, apply(gamma, p[R]), apply(gamma, p[G]), apply(gamma, p[B]), p[3]);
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

CImageFormatConverter::CImageFormatConverter()
{
    SetGamma(1.0);
}

CImageFormatConverter::~CImageFormatConverter() = default;

void CImageFormatConverter::SetOutputPixelFormat(EPixelType pixelType) { m_outputPixelFormat = pixelType; }
EPixelType CImageFormatConverter::GetOutputPixelFormat() const { return m_outputPixelFormat; }
void CImageFormatConverter::SetOutputPaddingX(std::size_t paddingX) { m_outputPaddingX = paddingX; }
std::size_t CImageFormatConverter::GetOutputPaddingX() const { return m_outputPaddingX; }

void CImageFormatConverter::SetMaxNumThreads(unsigned int count)
{
    if (count == 0)
        throw GenICam::InvalidArgumentException("At least one thread is needed.", File, __LINE__);
    m_maxNumThreads = count;
}

unsigned int CImageFormatConverter::GetMaxNumThreads() const { return m_maxNumThreads; }

void CImageFormatConverter::SetGamma(double gamma)
{
    if (!(gamma > 0.0) || !std::isfinite(gamma))
        throw GenICam::InvalidArgumentException("Invalid gamma value.", File, __LINE__);
    m_gamma = gamma;
    for (int v = 0; v < 256; ++v)
        m_gammaTable[v] = static_cast<std::uint8_t>(std::lround(255.0 * std::pow(v / 255.0, 1.0 / gamma)));
}

double CImageFormatConverter::GetGamma() const { return m_gamma; }

bool CImageFormatConverter::IsSupportedInputFormat(EPixelType sourceType) const
{
    return sourceType == m_outputPixelFormat || lineFunction(sourceType, m_outputPixelFormat) != nullptr;
}

bool CImageFormatConverter::IsSupportedOutputFormat(EPixelType targetType) const
{
    return targetType == PixelType_BGRa8;
}

std::size_t CImageFormatConverter::GetBufferSizeForConversion(std::uint32_t width, std::uint32_t height) const
{
    return ComputeBufferSize(m_outputPixelFormat, width, height, m_outputPaddingX);
}

void CImageFormatConverter::Convert(void* target, std::size_t targetSize, const void* source, std::size_t sourceSize,
                                    EPixelType sourceType, std::uint32_t width, std::uint32_t height,
                                    std::size_t sourcePaddingX, EImageOrientation orientation)
{
    if (!target || !source)
        throw GenICam::InvalidArgumentException("No buffer passed.", File, __LINE__);
    if (width == 0 || height == 0)
        throw GenICam::InvalidArgumentException("Invalid image size.", File, __LINE__);
    if (BitPerPixel(sourceType) == 0)
        throw GenICam::InvalidArgumentException("Invalid source pixel type.", File, __LINE__);
    const std::size_t inStride = ComputeStride(width, sourceType, sourcePaddingX);
    const std::size_t outStride = ComputeStride(width, m_outputPixelFormat, m_outputPaddingX);
    if (sourceSize < ComputeBufferSize(sourceType, width, height, sourcePaddingX))
        throw GenICam::InvalidArgumentException("Source buffer too small.", File, __LINE__);
    if (targetSize < outStride * height)
        throw GenICam::InvalidArgumentException("Target buffer too small.", File, __LINE__);

    const LineFunction convertLine = lineFunction(sourceType, m_outputPixelFormat);
    const bool copy = !convertLine && sourceType == m_outputPixelFormat && m_gamma == 1.0;
    if (!convertLine && !copy)
        throw GenICam::RuntimeException("Pixel format conversion not supported.", File, __LINE__);
    const std::uint8_t* gamma = m_gamma == 1.0 ? nullptr : m_gammaTable;
    const std::size_t lineBytes = ComputeStride(width, sourceType);

    auto* out = static_cast<std::uint8_t*>(target);
    const auto* in = static_cast<const std::uint8_t*>(source);
    auto rows = [&](std::uint32_t first, std::uint32_t last) {
        for (std::uint32_t y = first; y < last; ++y) {
            const std::uint32_t outRow = orientation == ImageOrientation_BottomUp ? height - 1 - y : y;
            std::uint8_t* o = out + outRow * outStride;
            const std::uint8_t* i = in + y * inStride;
            if (copy)
                std::memcpy(o, i, lineBytes);
            else
                convertLine(o, i, width, gamma);
        }
    };

    const unsigned int threads = std::min<unsigned int>(m_maxNumThreads, std::max<std::uint32_t>(1, height / 64));
    if (threads <= 1) {
        rows(0, height);
        return;
    }
    std::vector<std::thread> workers;
    const std::uint32_t chunk = (height + threads - 1) / threads;
    std::uint32_t done = height; // rows from here on are left to the workers
    for (unsigned int t = threads - 1; t >= 1; --t) {
        const std::uint32_t first = std::min<std::uint32_t>(height, t * chunk);
        try {
            workers.emplace_back(rows, first, done);
        } catch (...) {
            break; // no thread to be had: the calling thread does the rest
        }
        done = first;
    }
    rows(0, done);
    for (auto& worker : workers)
        worker.join();
}

} // namespace Vantix
