#pragma once

#include <cstddef>
#include <cstdint>

// Vector kernels of the image format converter, chosen at run time by what the CPU offers. Each does
// the leading part of one line that it handles in whole blocks and returns how many pixels it did; the
// caller converts the rest with its scalar code, which gives the same bytes.
namespace Vantix {
namespace Kernels {

// YUV 4:2:2 into BGRa8, BT.601 full range with the converter's rounding. `uFirst`: UYVY, else YUYV.
// AVX-512 where the CPU has it (32 pixels at a time), then AVX2 (16).
// Reads only whole pixel pairs within `pixels`.
std::size_t yuv422ToBGRa(const std::uint8_t* source, std::size_t pixels, bool uFirst, std::uint8_t* target);

// Bilinear demosaic of one 8-bit Bayer line into BGRa8, from the lines above, at and below. The colour
// site of this line (red or blue) lies at even columns when `colourAtEven`. Does columns 2 to the
// returned end, reading columns 1 to end; the caller does columns 0 and 1 and from the end on.
std::size_t bayerToBGRa(const std::uint8_t* up, const std::uint8_t* centre, const std::uint8_t* down, std::size_t width,
                        bool colourAtEven, bool colourIsRed, std::uint8_t* target);

// Packed mono values scaled to 16 bits (top bits repeated in the low ones). `bits` is 10 or 12;
// `gige`: two values in three bytes with the low bits in the middle byte, else an LSB-first bit
// stream. Reads only within `lineBytes`.
std::size_t unpackTo16(const std::uint8_t* source, std::size_t lineBytes, std::size_t pixels, unsigned int bits,
                       bool gige, std::uint16_t* target);

} // namespace Kernels
} // namespace Vantix
