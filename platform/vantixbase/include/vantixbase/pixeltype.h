#pragma once

#include <cstddef>
#include <cstdint>

namespace Vantix {

// Pixel types with the 32-bit values of the GenICam Pixel Format Naming Convention.
// Bits 16..23 of a value hold its bits per pixel; bit 31 marks a custom (non-standard) type.
enum EPixelType : std::uint32_t
{
    PixelType_Undefined = 0,

    PixelType_Mono1p = 0x01010037,
    PixelType_Mono2p = 0x01020038,
    PixelType_Mono4p = 0x01040039,
    PixelType_Mono8 = 0x01080001,
    PixelType_Mono8s = 0x01080002,
    PixelType_Mono10 = 0x01100003,
    PixelType_Mono10Packed = 0x010C0004,
    PixelType_Mono10p = 0x010A0046,
    PixelType_Mono12 = 0x01100005,
    PixelType_Mono12Packed = 0x010C0006,
    PixelType_Mono12p = 0x010C0047,
    PixelType_Mono14 = 0x01100025,
    PixelType_Mono16 = 0x01100007,

    PixelType_BayerGR8 = 0x01080008,
    PixelType_BayerRG8 = 0x01080009,
    PixelType_BayerGB8 = 0x0108000A,
    PixelType_BayerBG8 = 0x0108000B,
    PixelType_BayerGR10 = 0x0110000C,
    PixelType_BayerRG10 = 0x0110000D,
    PixelType_BayerGB10 = 0x0110000E,
    PixelType_BayerBG10 = 0x0110000F,
    PixelType_BayerGR12 = 0x01100010,
    PixelType_BayerRG12 = 0x01100011,
    PixelType_BayerGB12 = 0x01100012,
    PixelType_BayerBG12 = 0x01100013,
    PixelType_BayerGR12Packed = 0x010C002A,
    PixelType_BayerRG12Packed = 0x010C002B,
    PixelType_BayerGB12Packed = 0x010C002C,
    PixelType_BayerBG12Packed = 0x010C002D,
    PixelType_BayerGR10p = 0x010A0056,
    PixelType_BayerRG10p = 0x010A0058,
    PixelType_BayerGB10p = 0x010A0054,
    PixelType_BayerBG10p = 0x010A0052,
    PixelType_BayerGR12p = 0x010C0057,
    PixelType_BayerRG12p = 0x010C0059,
    PixelType_BayerGB12p = 0x010C0055,
    PixelType_BayerBG12p = 0x010C0053,
    PixelType_BayerGR16 = 0x0110002E,
    PixelType_BayerRG16 = 0x0110002F,
    PixelType_BayerGB16 = 0x01100030,
    PixelType_BayerBG16 = 0x01100031,

    PixelType_RGB8 = 0x02180014,
    PixelType_BGR8 = 0x02180015,
    PixelType_RGBa8 = 0x02200016,
    PixelType_BGRa8 = 0x02200017,
    PixelType_RGB10 = 0x02300018,
    PixelType_BGR10 = 0x02300019,
    PixelType_RGB12 = 0x0230001A,
    PixelType_BGR12 = 0x0230001B,
    PixelType_RGB16 = 0x02300033,
    PixelType_RGB8_Planar = 0x02180021,
    PixelType_RGB10_Planar = 0x02300022,
    PixelType_RGB12_Planar = 0x02300023,
    PixelType_RGB16_Planar = 0x02300024,

    PixelType_YUV411_8_UYYVYY = 0x020C001E,
    PixelType_YUV422_8_UYVY = 0x0210001F,
    PixelType_YUV8_UYV = 0x02180020,
    PixelType_YUV422_8 = 0x02100032,

    // Custom types outside the standard's range.
    PixelType_Custom_Mono1 = 0x8101000C,
    PixelType_Custom_Mono2 = 0x8102000D,
    PixelType_Custom_Mono4 = 0x8104000E,
    PixelType_Custom_Color12 = 0x820C0040,
    PixelType_Custom_Color16 = 0x82100042,
    PixelType_Custom_Color24 = 0x82180044,
};

// Bits per pixel of a pixel type (0 for PixelType_Undefined).
unsigned int BitPerPixel(EPixelType pixelType);

// Bytes per channel of a planar type (1 for RGB8_Planar, 2 for the deeper ones), 0 for other types.
unsigned int PlanarBytesPerChannel(EPixelType pixelType);

// Bytes of one line of `width` pixels followed by `paddingX` bytes (the pixels rounded up to whole bytes).
// A planar image holds three planes one after the other, each of `height` lines of one channel followed
// by the padding; its stride is one line of all three planes: 3 x (width x bytes per channel + paddingX).
// Throws InvalidArgumentException when the stride does not fit in size_t.
std::size_t ComputeStride(std::uint32_t width, EPixelType pixelType, std::size_t paddingX = 0);

// Padding that makes a line of `width` pixels `stride` bytes long (0 when stride is too short).
std::size_t ComputePaddingX(std::uint32_t width, EPixelType pixelType, std::size_t stride);

// Size in bytes of a buffer of `height` lines of `width` pixels followed by `paddingX` bytes each.
// Throws InvalidArgumentException when the size does not fit in size_t.
std::size_t ComputeBufferSize(EPixelType pixelType, std::uint32_t width, std::uint32_t height,
                              std::size_t paddingX = 0);

bool IsMono(EPixelType pixelType);
bool IsBayer(EPixelType pixelType);
bool IsCustom(EPixelType pixelType);
bool IsPlanar(EPixelType pixelType);

// Bits of one colour component of a pixel type: 8 for Mono8, RGB8 and the 8-bit Bayer and YUV types,
// the significant bits of the deeper ones (10, 12, 14, 16), 0 for PixelType_Undefined.
unsigned int BitDepth(EPixelType pixelType);

} // namespace Vantix
