#pragma once

#include <vantixbase/pixeltype.h>

#include <cstddef>
#include <cstdint>

namespace Vantix {

enum EImageOrientation
{
    ImageOrientation_TopDown = 0,
    ImageOrientation_BottomUp = 1
};

// Converts a pixel buffer of one pixel type into another, line by line.
// Source lines are followed by the source padding, target lines by the output padding.
// Conversions: Mono8, RGB8, BGR8, RGBa8 and BGRa8 to BGRa8; any type to itself.
class CImageFormatConverter
{
public:
    CImageFormatConverter();

    void SetOutputPixelFormat(EPixelType pixelType);
    EPixelType GetOutputPixelFormat() const;
    // Bytes after every target line.
    void SetOutputPaddingX(std::size_t paddingX);
    std::size_t GetOutputPaddingX() const;

    static bool IsSupportedConversion(EPixelType sourcePixelType, EPixelType targetPixelType);
    bool IsSupportedInputFormat(EPixelType sourcePixelType) const;

    // Bytes the output of a width x height image needs.
    std::size_t GetBufferSizeForConversion(std::uint32_t width, std::uint32_t height) const;

    // Throws InvalidArgumentException for an unsupported conversion, a null buffer, a zero size or a
    // buffer too small.
    void Convert(void* target, std::size_t targetSize, const void* source, std::size_t sourceSize,
                 EPixelType sourcePixelType, std::uint32_t width, std::uint32_t height, std::size_t sourcePaddingX,
                 EImageOrientation orientation) const;

private:
    EPixelType m_outputPixelFormat = PixelType_BGRa8;
    std::size_t m_outputPaddingX = 0;
};

} // namespace Vantix
