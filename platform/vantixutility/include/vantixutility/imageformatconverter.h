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

// Converts pixel buffers between pixel types, whole rows at a time.
//
// Output formats and the inputs each takes:
// - Mono8: Mono8, Mono8s (offset by 128), the custom 1, 2 and 4 bit mono types (LSB first, scaled up).
// - Mono16: Mono8, Mono10, Mono12, Mono16, Mono10Packed, Mono12Packed, Mono10p, Mono12p (scaled to 16 bits).
// - RGB16: RGB10, BGR10, RGB12, BGR12, RGB16, RGB16_Planar (scaled to 16 bits, channel order R, G, B).
// - RGB8_Planar: every Bayer type (bilinear demosaic after scaling to 8 bits), the four YUV types
//   (BT.601), the custom colour types (12 bits: RGB444, 16 bits: RGB565, 24 bits: BGR888).
// - BGRa8: RGB8, BGR8, RGBa8, BGRa8, RGB8_Planar, and every input of the outputs above, with the values
//   those outputs have: 16-bit ones rounded to the nearest 8-bit value (v / 257), Bayer and YUV as for
//   RGB8_Planar.
//
// Source lines are `sourcePaddingX` bytes longer than their pixels; output lines get the output
// padding. The last line's padding may be missing from the source buffer. Every read and write stays
// within the given sizes: a buffer that is too small is refused.
class CImageFormatConverter
{
public:
    CImageFormatConverter();

    void SetOutputPixelFormat(EPixelType pixelType);
    EPixelType GetOutputPixelFormat() const;
    void SetOutputPaddingX(std::size_t paddingX);
    std::size_t GetOutputPaddingX() const;

    static bool IsSupportedConversion(EPixelType sourcePixelType, EPixelType targetPixelType);
    bool IsSupportedInputFormat(EPixelType sourcePixelType) const;

    // Bytes the output of a width x height image needs.
    std::size_t GetBufferSizeForConversion(std::uint32_t width, std::uint32_t height) const;

    // Throws InvalidArgumentException for an unsupported conversion, a null buffer or a buffer too small.
    void Convert(void* target, std::size_t targetSize, const void* source, std::size_t sourceSize,
                 EPixelType sourcePixelType, std::uint32_t width, std::uint32_t height, std::size_t sourcePaddingX,
                 EImageOrientation orientation) const;

private:
    EPixelType m_outputPixelFormat = PixelType_BGRa8;
    std::size_t m_outputPaddingX = 0;
};

} // namespace Vantix
