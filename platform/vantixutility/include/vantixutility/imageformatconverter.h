#pragma once

#include <vantixbase/pixeltype.h>

#include <cstddef>
#include <cstdint>

namespace Vantix {

enum EImageOrientation
{
    ImageOrientation_TopDown,
    ImageOrientation_BottomUp
};

// Converts a pixel buffer of one pixel type into another, line by line.
// Source lines are followed by the source padding, target lines by the output padding.
// Conversions: Mono8, RGB8, BGR8, RGBa8 and BGRa8 to BGRa8; any type to itself.
class CImageFormatConverter
{
public:
    CImageFormatConverter();
    ~CImageFormatConverter();
    CImageFormatConverter(const CImageFormatConverter&) = delete;
    CImageFormatConverter& operator=(const CImageFormatConverter&) = delete;

    void SetOutputPixelFormat(EPixelType pixelType);
    EPixelType GetOutputPixelFormat() const;

    // Bytes after every target line.
    void SetOutputPaddingX(std::size_t paddingX);
    std::size_t GetOutputPaddingX() const;

    // Threads one conversion may use; 1 converts on the calling thread only (default 1).
    void SetMaxNumThreads(unsigned int count);
    unsigned int GetMaxNumThreads() const;

    // Gamma applied to 8-bit channel values (default 1: values unchanged).
    void SetGamma(double gamma);
    double GetGamma() const;

    bool IsSupportedInputFormat(EPixelType sourceType) const;
    bool IsSupportedOutputFormat(EPixelType targetType) const;

    // Bytes the target of a conversion of width x height pixels needs.
    std::size_t GetBufferSizeForConversion(std::uint32_t width, std::uint32_t height) const;

    // Throws InvalidArgumentException for null or too small buffers and a zero size,
    // RuntimeException for a conversion it does not offer.
    void Convert(void* target, std::size_t targetSize, const void* source, std::size_t sourceSize,
                 EPixelType sourceType, std::uint32_t width, std::uint32_t height, std::size_t sourcePaddingX,
                 EImageOrientation orientation);

private:
    EPixelType m_outputPixelFormat = PixelType_BGRa8;
    std::size_t m_outputPaddingX = 0;
    unsigned int m_maxNumThreads = 1;
    double m_gamma = 1.0;
    std::uint8_t m_gammaTable[256];
};

} // namespace Vantix
