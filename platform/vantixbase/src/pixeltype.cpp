/*
 * Derives the memory layout of an image from its pixel type. Bits per pixel are read out of the
 * type's value, while planar layout, bit depth and the mono and Bayer families come from switch
 * tables, so a new type needs an entry in each table it belongs to. ComputeStride is the base for
 * the padding and buffer size calculations, and arithmetic that could overflow goes through
 * checked helpers that throw.
 */
#include <vantixbase/pixeltype.h>

#include <gcbase/exceptions.h>

namespace Vantix {

namespace {

// The line is passed in from the place of the calculation, so the exception points there and not
// at this helper.
[[noreturn]] void tooLarge(unsigned int line)
{
    throw GenICam::InvalidArgumentException("Image size is too large.", "pixeltype", line);
}

std::size_t checkedAdd(std::size_t a, std::size_t b, unsigned int line)
{
    std::size_t sum;
    // The builtin returns true when the exact result does not fit, so sum is used only when it is
    // correct.
    if (__builtin_add_overflow(a, b, &sum))
        tooLarge(line);
    return sum;
}

std::size_t checkedMul(std::size_t a, std::size_t b, unsigned int line)
{
    std::size_t product;
    if (__builtin_mul_overflow(a, b, &product))
        tooLarge(line);
    return product;
}

} // namespace

// Gives storage bits, not significant ones: Mono12p (0x010C0047) yields 0x0C = 12, but Mono10
// (0x01100003) yields 0x10 = 16, where BitDepth says 10.
unsigned int BitPerPixel(EPixelType pixelType)
{
    return (static_cast<std::uint32_t>(pixelType) >> 16) & 0xFFu;
}

// Zero doubles as the answer "not planar", which ComputeStride, ComputePaddingX and IsPlanar rely
// on.
unsigned int PlanarBytesPerChannel(EPixelType pixelType)
{
    switch (pixelType)
    {
    case PixelType_RGB8_Planar:
        return 1;
    case PixelType_RGB10_Planar:
    case PixelType_RGB12_Planar:
    case PixelType_RGB16_Planar:
        return 2;
    default:
        return 0;
    }
}

// Planar example: RGB8_Planar, width 100, padding 4 gives 3 x (100 x 1 + 4) = 312. The padding
// counts once per plane, so it is added before the multiplication by three.
std::size_t ComputeStride(std::uint32_t width, EPixelType pixelType, std::size_t paddingX)
{
    // width x bits per pixel fits: at most 2^32 x 2^8.
    if (const unsigned int bytes = PlanarBytesPerChannel(pixelType))
        return checkedMul(3, checkedAdd(static_cast<std::size_t>(width) * bytes, paddingX, __LINE__), __LINE__);
    // The cast must come before the multiplication, which would otherwise wrap in 32 bits for very
    // wide images.
    const std::size_t bits = static_cast<std::size_t>(width) * BitPerPixel(pixelType);
    // Adding 7 rounds a partly filled last byte up: 5 pixels of Mono12p are 60 bits, and (60 + 7)
    // / 8 gives 8 bytes.
    return checkedAdd((bits + 7) / 8, paddingX, __LINE__);
}

std::size_t ComputePaddingX(std::uint32_t width, EPixelType pixelType, std::size_t stride)
{
    const std::size_t line = ComputeStride(width, pixelType);
    // Also keeps the unsigned subtraction below from wrapping round to a huge padding.
    if (stride <= line)
        return 0;
    // Undoes the planar formula of ComputeStride: for RGB8_Planar of width 100 and stride 312,
    // (312 - 300) / 3 gives 4. A remainder is dropped by the integer division.
    return PlanarBytesPerChannel(pixelType) ? (stride - line) / 3 : stride - line;
}

// Padding follows the last line too: Mono8 with 10 x 4 pixels and padding 2 takes 12 x 4 = 48
// bytes. A height of zero gives 0.
std::size_t ComputeBufferSize(EPixelType pixelType, std::uint32_t width, std::uint32_t height, std::size_t paddingX)
{
    return checkedMul(ComputeStride(width, pixelType, paddingX), height, __LINE__);
}

// Custom mono types count as mono too, so this can be true together with IsCustom.
bool IsMono(EPixelType pixelType)
{
    switch (pixelType)
    {
    case PixelType_Mono1p:
    case PixelType_Mono2p:
    case PixelType_Mono4p:
    case PixelType_Mono8:
    case PixelType_Mono8s:
    case PixelType_Mono10:
    case PixelType_Mono10Packed:
    case PixelType_Mono10p:
    case PixelType_Mono12:
    case PixelType_Mono12Packed:
    case PixelType_Mono12p:
    case PixelType_Mono14:
    case PixelType_Mono16:
    case PixelType_Custom_Mono1:
    case PixelType_Custom_Mono2:
    case PixelType_Custom_Mono4:
        return true;
    default:
        return false;
    }
}

bool IsBayer(EPixelType pixelType)
{
    switch (pixelType)
    {
    case PixelType_BayerGR8:
    case PixelType_BayerRG8:
    case PixelType_BayerGB8:
    case PixelType_BayerBG8:
    case PixelType_BayerGR10:
    case PixelType_BayerRG10:
    case PixelType_BayerGB10:
    case PixelType_BayerBG10:
    case PixelType_BayerGR12:
    case PixelType_BayerRG12:
    case PixelType_BayerGB12:
    case PixelType_BayerBG12:
    case PixelType_BayerGR12Packed:
    case PixelType_BayerRG12Packed:
    case PixelType_BayerGB12Packed:
    case PixelType_BayerBG12Packed:
    case PixelType_BayerGR10p:
    case PixelType_BayerRG10p:
    case PixelType_BayerGB10p:
    case PixelType_BayerBG10p:
    case PixelType_BayerGR12p:
    case PixelType_BayerRG12p:
    case PixelType_BayerGB12p:
    case PixelType_BayerBG12p:
    case PixelType_BayerGR16:
    case PixelType_BayerRG16:
    case PixelType_BayerGB16:
    case PixelType_BayerBG16:
        return true;
    default:
        return false;
    }
}

bool IsPlanar(EPixelType pixelType)
{
    return PlanarBytesPerChannel(pixelType) != 0;
}

// Tests only bit 31, so it also answers for values that the enum does not list.
bool IsCustom(EPixelType pixelType)
{
    return (static_cast<std::uint32_t>(pixelType) & 0x80000000u) != 0;
}

unsigned int BitDepth(EPixelType pixelType)
{
    switch (pixelType)
    {
    // Needs its own case, as the default below would report 8.
    case PixelType_Undefined:
        return 0;
    case PixelType_Mono1p:
    case PixelType_Custom_Mono1:
        return 1;
    case PixelType_Mono2p:
    case PixelType_Custom_Mono2:
        return 2;
    case PixelType_Mono4p:
    case PixelType_Custom_Mono4:
        return 4;
    case PixelType_Mono10:
    case PixelType_Mono10Packed:
    case PixelType_Mono10p:
    case PixelType_BayerGR10:
    case PixelType_BayerRG10:
    case PixelType_BayerGB10:
    case PixelType_BayerBG10:
    case PixelType_BayerGR10p:
    case PixelType_BayerRG10p:
    case PixelType_BayerGB10p:
    case PixelType_BayerBG10p:
    case PixelType_RGB10:
    case PixelType_BGR10:
    case PixelType_RGB10_Planar:
        return 10;
    case PixelType_Mono12:
    case PixelType_Mono12Packed:
    case PixelType_Mono12p:
    case PixelType_BayerGR12:
    case PixelType_BayerRG12:
    case PixelType_BayerGB12:
    case PixelType_BayerBG12:
    case PixelType_BayerGR12Packed:
    case PixelType_BayerRG12Packed:
    case PixelType_BayerGB12Packed:
    case PixelType_BayerBG12Packed:
    case PixelType_BayerGR12p:
    case PixelType_BayerRG12p:
    case PixelType_BayerGB12p:
    case PixelType_BayerBG12p:
    case PixelType_RGB12:
    case PixelType_BGR12:
    case PixelType_RGB12_Planar:
    case PixelType_Custom_Color12:
        return 12;
    case PixelType_Mono14:
        return 14;
    case PixelType_Mono16:
    case PixelType_BayerGR16:
    case PixelType_BayerRG16:
    case PixelType_BayerGB16:
    case PixelType_BayerBG16:
    case PixelType_RGB16:
    case PixelType_RGB16_Planar:
    case PixelType_Custom_Color16:
        return 16;
    // Covers the 8-bit mono, Bayer, RGB and YUV types, but also any value without a case above, so
    // a deeper new type must be listed explicitly.
    default:
        return 8;
    }
}

} // namespace Vantix
