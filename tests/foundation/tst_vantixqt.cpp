/*
 * Checks the conversions between Vantix images and QImage and between Vantix regions and QRegion,
 * in both directions. For images, buildCase writes a buffer in the storage layout of a pixel type
 * and returns with it a function that gives the colour expected at each position; both sides draw
 * on sampleValue, so no reference pictures are needed. For regions, the expected result is the
 * union that Qt itself builds from the runs. Further tests cover shared buffers and reference
 * counts, buffers shorter than their geometry, paddings that overflow, and coordinates at the ends
 * of int.
 */
#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/threading.h>

#include <gcbase/exceptions.h>

#include <QRandomGenerator>
#include <QtTest>

#include "runawayguard.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

using namespace Vantix;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::IImage;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Core::InvalidValueError;
using Vantix::DataProcessing::Core::Region;
using Vantix::DataProcessing::Core::RegionEntry;
using Vantix::DataProcessing::Threading::RecursiveMutex;
using VantixQt::ImagePtr;
using VantixQt::RegionPtr;

// Both types are used as test data columns, which needs them registered at global scope.
Q_DECLARE_METATYPE(Vantix::EPixelType)
Q_DECLARE_METATYPE(std::vector<Vantix::DataProcessing::Core::RegionEntry>)

namespace {
// How the values of a line are laid out in bytes: one byte each, two bytes each with the low byte
// first, a continuous bit stream filled from the lowest bit, or pairs of values sharing three
// bytes.
enum class Packing
{
    Plain8,
    Plain16,
    Lsb,
    GigE
};

// One line of values written the way the pixel type stores them.
std::vector<std::uint8_t> packLine(Packing packing, unsigned int bits, const std::vector<std::uint16_t>& values,
                                   std::size_t lineBytes)
{
    // The line must start at zero, because the Lsb and GigE branches only OR their bits in.
    std::vector<std::uint8_t> line(lineBytes, 0);
    switch (packing)
    {
    case Packing::Plain8:
        for (std::size_t i = 0; i < values.size(); ++i)
            line[i] = std::uint8_t(values[i]);
        break;
    case Packing::Plain16:
        // Written byte by byte, so the order is low byte first whatever the host's own order is.
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            line[2 * i] = std::uint8_t(values[i] & 0xFF);
            line[2 * i + 1] = std::uint8_t(values[i] >> 8);
        }
        break;
    case Packing::Lsb:
        // Value i starts at bit i * bits, counted from the lowest bit of byte 0. With 10 bits,
        // value 1 starts at bit 10, which is bit 2 of byte 1, and runs on into byte 2.
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            for (unsigned int b = 0; b < bits; ++b)
            {
                const std::size_t bit = i * bits + b;
                if ((values[i] >> b) & 1u)
                    line[bit / 8] |= std::uint8_t(1u << (bit % 8));
            }
        }
        break;
    case Packing::GigE:
    {
        // The number of low bits that go to the shared middle byte: 4 for 12-bit values, 2 for
        // 10-bit ones. The upper 8 bits get a byte of their own.
        const unsigned int low = bits - 8;
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            // Each pair takes three bytes. The 12-bit values 0xABC and 0x123 become AB 3C 12: the
            // even value has the low half of the middle byte, the odd one the high half. An odd
            // value count leaves the third byte of the last group unwritten.
            const std::size_t at = i / 2 * 3;
            const unsigned int v = values[i];
            if (i % 2 == 0)
            {
                line[at] = std::uint8_t(v >> low);
                line[at + 1] |= std::uint8_t(v & ((1u << low) - 1u));
            }
            else
            {
                line[at + 2] = std::uint8_t(v >> low);
                line[at + 1] |= std::uint8_t((v & ((1u << low) - 1u)) << 4);
            }
        }
        break;
    }
    }
    return line;
}

// Widens a value to 16 bits by repeating its top bits below it, so that zero stays zero and the
// maximum becomes 0xFFFF. For 10 bits, 0x3FF gives 0xFFC0 | 0x3F = 0xFFFF and 0x200 gives 0x8020.
// It needs 8 to 16 bits, since the right shift would be negative below 8.
std::uint16_t scale16(unsigned int v, unsigned int bits)
{
    if (bits == 16)
        return std::uint16_t(v);
    return std::uint16_t((v << (16 - bits)) | (v >> (2 * bits - 16)));
}

// An image of `type` whose lines (or plane lines) come from `line(y, plane)`; padding bytes are garbage.
ImagePtr makeImage(EPixelType type, std::uint32_t w, std::uint32_t h, std::size_t pad,
                   const std::function<std::vector<std::uint8_t>(std::uint32_t, int)>& line)
{
    ImagePtr image(new Image(type, w, h, pad, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
    IImage& target = *image;
    auto* buffer = static_cast<std::uint8_t*>(target.getBuffer());
    // Filled with a nonzero pattern first, so that a conversion that takes padding for pixels
    // gives visibly wrong colours.
    std::memset(buffer, 0xCD, target.getBufferSize());
    const int planes = IsPlanar(type) ? 3 : 1;
    // For planar types the stride is taken to cover one line of all three planes, so a single
    // plane's line is a third of it.
    const std::size_t planeLine = ComputeStride(w, type, pad) / std::size_t(planes);
    for (int p = 0; p < planes; ++p)
    {
        for (std::uint32_t y = 0; y < h; ++y)
        {
            const std::vector<std::uint8_t> bytes = line(y, p);
            std::memcpy(buffer + std::size_t(p) * planeLine * h + planeLine * y, bytes.data(), bytes.size());
        }
    }
    return image;
}

// Bytes of one line without padding; for planar types, of one line in a single plane. The line
// writers use it as the size of their vector.
std::size_t lineBytesOf(EPixelType type, std::uint32_t w)
{
    const std::size_t all = ComputeStride(w, type, 0);
    return IsPlanar(type) ? all / 3 : all;
}

// What a conversion should give. Colours are held in 16 bits per channel, so that 8-bit and 16-bit
// results can be compared by the same code.
struct Expected
{
    QImage::Format format;
    std::function<QRgba64(std::uint32_t x, std::uint32_t y)> pixel; // channels in 16 bits
    int tolerance = 0; // in 8-bit steps
};

// Qt widens each 8-bit channel by multiplying with 257, so 200 becomes 51400 and 255 becomes
// 65535.
QRgba64 rgb8(int r, int g, int b, int a = 255)
{
    return QRgba64::fromRgba(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a));
}

struct Case
{
    ImagePtr image;
    Expected expected;
};

// A repeatable, scattered value for a position and channel. The unsigned arithmetic wraps on
// purpose, and the shift drops the lowest bits, which vary least evenly. At (0, 0) with 8 bits the
// channels 0, 1 and 2 give 96, 104 and 111. Writer and expectation must pass the same bits,
// because the mask depends on it.
unsigned int sampleValue(std::uint32_t x, std::uint32_t y, int channel, unsigned int bits)
{
    const unsigned int v = x * 2654435761u + y * 40503u + unsigned(channel) * 977u + 12345u;
    return (v >> 7) & ((1u << bits) - 1u);
}

// Builds the image and the expected colours for one pixel type. The three lambdas serve mono,
// 16-bit colour and 8-bit colour types and are picked by the switch; Bayer, YUV and the custom
// colour types are handled after it, in that order. The line writers capture by reference because
// makeImage runs them at once, while the expected.pixel functions capture by value because they
// are called after this function has returned.
Case buildCase(EPixelType type, std::uint32_t w, std::uint32_t h, std::size_t pad)
{
    const std::size_t lineBytes = lineBytesOf(type, w);
    // storedXor changes only what is stored, not what is expected. For Mono8s it flips the top
    // bit: a sample of 96 (0x60) is stored as 0xE0, which is -32 as a signed byte, and must come
    // out as grey 96.
    auto monoCase = [&](Packing packing, unsigned int bits, bool sixteen, unsigned int storedXor = 0) {
        Case c;
        c.image = makeImage(type, w, h, pad, [&](std::uint32_t y, int) {
            std::vector<std::uint16_t> values(w);
            for (std::uint32_t x = 0; x < w; ++x)
                values[x] = std::uint16_t(sampleValue(x, y, 0, bits) ^ storedXor);
            return packLine(packing, bits, values, lineBytes);
        });
        // Stretches small values over the full 8-bit range: 1 * 255, 3 * 85 and 15 * 17 all give
        // 255.
        const unsigned int scale8 = bits == 1 ? 255 : bits == 2 ? 85 : bits == 4 ? 17 : 1;
        // Types with more than 8 bits are expected in a 16-bit colour format with three equal
        // channels, so their extra precision is kept. The others become 8-bit grey.
        c.expected.format = sixteen ? QImage::Format_RGBX64 : QImage::Format_Grayscale8;
        c.expected.pixel = [=](std::uint32_t x, std::uint32_t y) {
            const unsigned int v = sampleValue(x, y, 0, bits);
            if (sixteen)
            {
                const std::uint16_t e = scale16(v, bits);
                return QRgba64::fromRgba64(e, e, e, 0xFFFF);
            }
            return rgb8(int(v * scale8), int(v * scale8), int(v * scale8));
        };
        return c;
    };
    // 16-bit colour with each value in two bytes, whatever its number of significant bits. In the
    // planar form the callback is asked for one plane at a time and writes that channel only.
    auto rgb16Case = [&](unsigned int bits, bool bgr, bool planar) {
        Case c;
        c.image = makeImage(type, w, h, pad, [&](std::uint32_t y, int plane) {
            std::vector<std::uint16_t> values;
            for (std::uint32_t x = 0; x < w; ++x)
            {
                if (planar)
                {
                    values.push_back(std::uint16_t(sampleValue(x, y, plane, bits)));
                    continue;
                }
                // For BGR types the first stored value is channel 2 (blue), while the expectation
                // below always names the channels in the order red, green, blue.
                for (int ch = 0; ch < 3; ++ch)
                    values.push_back(std::uint16_t(sampleValue(x, y, bgr ? 2 - ch : ch, bits)));
            }
            return packLine(Packing::Plain16, 16, values, lineBytes);
        });
        c.expected.format = QImage::Format_RGBX64;
        c.expected.pixel = [=](std::uint32_t x, std::uint32_t y) {
            return QRgba64::fromRgba64(scale16(sampleValue(x, y, 0, bits), bits),
                                       scale16(sampleValue(x, y, 1, bits), bits),
                                       scale16(sampleValue(x, y, 2, bits), bits), 0xFFFF);
        };
        return c;
    };
    // order[i] is the channel stored at byte i of a pixel. The parameter is really a pointer, so
    // arrays of three entries can be passed too; only the first channels entries are read, and
    // none at all for planar types.
    auto rgb8Case = [&](const int order[4], int channels, bool planar) {
        Case c;
        c.image = makeImage(type, w, h, pad, [&](std::uint32_t y, int plane) {
            std::vector<std::uint16_t> values;
            for (std::uint32_t x = 0; x < w; ++x)
            {
                if (planar)
                {
                    values.push_back(std::uint16_t(sampleValue(x, y, plane, 8)));
                    continue;
                }
                for (int ch = 0; ch < channels; ++ch)
                    values.push_back(std::uint16_t(sampleValue(x, y, order[ch], 8)));
            }
            return packLine(Packing::Plain8, 8, values, lineBytes);
        });
        c.expected.format = QImage::Format_ARGB32;
        // Alpha is sampled only for types with four channels. The others must come out opaque.
        c.expected.pixel = [=](std::uint32_t x, std::uint32_t y) {
            return rgb8(int(sampleValue(x, y, 0, 8)), int(sampleValue(x, y, 1, 8)), int(sampleValue(x, y, 2, 8)),
                        channels == 4 ? int(sampleValue(x, y, 3, 8)) : 255);
        };
        return c;
    };

    // Types not listed here leave the switch and are sorted out by the checks that follow.
    switch (type)
    {
    case PixelType_Mono8:
        return monoCase(Packing::Plain8, 8, false);
    case PixelType_Mono8s:
        return monoCase(Packing::Plain8, 8, false, 0x80);
    case PixelType_Custom_Mono1:
        return monoCase(Packing::Lsb, 1, false);
    case PixelType_Custom_Mono2:
        return monoCase(Packing::Lsb, 2, false);
    case PixelType_Custom_Mono4:
        return monoCase(Packing::Lsb, 4, false);
    case PixelType_Mono10:
        return monoCase(Packing::Plain16, 10, true);
    case PixelType_Mono12:
        return monoCase(Packing::Plain16, 12, true);
    case PixelType_Mono16:
        return monoCase(Packing::Plain16, 16, true);
    case PixelType_Mono10p:
        return monoCase(Packing::Lsb, 10, true);
    case PixelType_Mono12p:
        return monoCase(Packing::Lsb, 12, true);
    case PixelType_Mono10Packed:
        return monoCase(Packing::GigE, 10, true);
    case PixelType_Mono12Packed:
        return monoCase(Packing::GigE, 12, true);
    case PixelType_RGB10:
        return rgb16Case(10, false, false);
    case PixelType_BGR10:
        return rgb16Case(10, true, false);
    case PixelType_RGB12:
        return rgb16Case(12, false, false);
    case PixelType_BGR12:
        return rgb16Case(12, true, false);
    case PixelType_RGB16:
        return rgb16Case(16, false, false);
    case PixelType_RGB16_Planar:
        return rgb16Case(16, false, true);
    case PixelType_RGB8:
    {
        static const int o[] = {0, 1, 2};
        return rgb8Case(o, 3, false);
    }
    case PixelType_BGR8:
    {
        static const int o[] = {2, 1, 0};
        return rgb8Case(o, 3, false);
    }
    case PixelType_RGBa8:
    {
        static const int o[] = {0, 1, 2, 3};
        return rgb8Case(o, 4, false);
    }
    case PixelType_BGRa8:
    {
        static const int o[] = {2, 1, 0, 3};
        return rgb8Case(o, 4, false);
    }
    case PixelType_RGB8_Planar:
    {
        // A placeholder: the planar path never reads it. The channel count of 1 only serves to
        // keep alpha at 255.
        static const int o[] = {0};
        return rgb8Case(o, 1, true);
    }
    default:
        break;
    }

    if (IsBayer(type))
    {
        // A uniform colour survives a demosaic exactly; a wrong phase swaps its channels.
        const unsigned int bits = BitPerPixel(type) == 8 ? 8 : (BitPerPixel(type) == 16 ? 16 : 0);
        unsigned int valueBits = bits;
        Packing packing = bits == 8 ? Packing::Plain8 : Packing::Plain16;
        // The low 16 bits of the type tell apart types that take the same number of bits for each
        // pixel.
        const std::uint32_t id = std::uint32_t(type) & 0xFFFF;
        if (bits == 16)
        {
            // These types all take 16 bits for a pixel but fill only 10 or 12 of them, so the
            // value width must come from the id.
            valueBits = (id >= 0x0C && id <= 0x0F) ? 10 : (id >= 0x10 && id <= 0x13) ? 12 : 16;
        }
        else if (bits == 0)
        {
            // Neither 8 nor 16 bits for each pixel means a packed type. One id range uses the
            // three-byte groups, the others the continuous bit stream.
            valueBits = BitPerPixel(type) == 10 ? 10 : 12;
            packing = (id >= 0x2A && id <= 0x2D) ? Packing::GigE : Packing::Lsb;
        }
        const QByteArray name = QByteArray::number(uint(type), 16);
        // Colours of the first two sites in even rows, as channel numbers: 0 red, 1 green, 2 blue.
        int topLeft = 0, topRight = 1;
        switch (id)
        {
        case 0x08:
        case 0x0C:
        case 0x10:
        case 0x2A:
        case 0x56:
        case 0x57:
        case 0x2E:
            topLeft = 1;
            topRight = 0;
            break; // GR
        case 0x09:
        case 0x0D:
        case 0x11:
        case 0x2B:
        case 0x58:
        case 0x59:
        case 0x2F:
            topLeft = 0;
            topRight = 1;
            break; // RG
        case 0x0A:
        case 0x0E:
        case 0x12:
        case 0x2C:
        case 0x54:
        case 0x55:
        case 0x30:
            topLeft = 1;
            topRight = 2;
            break; // GB
        default:
            topLeft = 2;
            topRight = 1;
            break; // BG
        }
        // The lower row follows from the upper one, as green always lies on a diagonal. If green
        // is top left, it is also bottom right, and the bottom left gets the colour that top right
        // does not have. For GR (1, 0) this gives 2, 1; for RG (0, 1) it gives 1, 2.
        const int bottomLeft = topLeft == 1 ? 2 - topRight : 1;
        const int bottomRight = topLeft == 1 ? 1 : 2 - topLeft;
        const int colour[3] = {200, 100, 40};
        Case c;
        c.image = makeImage(type, w, h, pad, [&](std::uint32_t y, int) {
            std::vector<std::uint16_t> values(w);
            for (std::uint32_t x = 0; x < w; ++x)
            {
                const int site =
                    y % 2 == 0 ? (x % 2 == 0 ? topLeft : topRight) : (x % 2 == 0 ? bottomLeft : bottomRight);
                // Moves the 8-bit colour to the top of the value: 200 becomes 800 in 10 bits and
                // 51200 in 16 bits. The bits below are zero, so cutting back to 8 bits gives
                // exactly 200 again.
                values[x] = std::uint16_t(unsigned(colour[site]) << (valueBits - 8));
            }
            return packLine(packing, valueBits, values, lineBytes);
        });
        c.expected.format = QImage::Format_ARGB32;
        c.expected.pixel = [=](std::uint32_t, std::uint32_t) { return rgb8(colour[0], colour[1], colour[2]); };
        return c;
    }

    // Layout of one YUV group: its size in bytes and pixels, the byte offset of the luma of each
    // pixel, and the offsets of the U and V that the group shares.
    struct Yuv
    {
        int groupBytes, groupPixels, y[4], u, v;
    };
    // Starts as zeros, so groupBytes stays 0 for types that are not YUV, and the block below is
    // skipped.
    Yuv yuv{};
    switch (type)
    {
    case PixelType_YUV411_8_UYYVYY:
        // Four pixels in six bytes: the luma of pixel 2 is at byte 4 because V sits at byte 3.
        yuv = {6, 4, {1, 2, 4, 5}, 0, 3};
        break;
    case PixelType_YUV422_8_UYVY:
        yuv = {4, 2, {1, 3, 0, 0}, 0, 2};
        break;
    case PixelType_YUV422_8:
        yuv = {4, 2, {0, 2, 0, 0}, 1, 3};
        break;
    case PixelType_YUV8_UYV:
        yuv = {3, 1, {1, 0, 0, 0}, 0, 2};
        break;
    default:
        break;
    }
    if (yuv.groupBytes)
    {
        // U and V are the same everywhere, so the expected colour does not depend on how chroma is
        // spread over the pixels of a group. Only luma varies.
        const int u = 90, v = 200;
        Case c;
        c.image = makeImage(type, w, h, pad, [&](std::uint32_t y, int) {
            std::vector<std::uint8_t> line(lineBytes, 0);
            for (std::uint32_t x = 0; x < w; ++x)
            {
                const std::size_t at = std::size_t(x / std::uint32_t(yuv.groupPixels)) * std::size_t(yuv.groupBytes);
                // A width that is no multiple of the group leaves the last group incomplete, so
                // writes past the end of the line are dropped.
                const auto put = [&](std::size_t i, int value) {
                    if (i < line.size())
                        line[i] = std::uint8_t(value);
                };
                put(at + std::size_t(yuv.y[x % std::uint32_t(yuv.groupPixels)]), int(sampleValue(x, y, 0, 8)));
                put(at + std::size_t(yuv.u), u);
                put(at + std::size_t(yuv.v), v);
            }
            return line;
        });
        // A group cut short by the line's end has no V: it counts as neutral.
        const std::uint32_t fullGroups =
            std::uint32_t(lineBytes / std::size_t(yuv.groupBytes)) * std::uint32_t(yuv.groupPixels);
        c.expected.format = QImage::Format_ARGB32;
        // Leaves room for a conversion that rounds its arithmetic differently from the
        // floating-point formula below.
        c.expected.tolerance = 2;
        c.expected.pixel = [=](std::uint32_t x, std::uint32_t y) {
            const double luma = sampleValue(x, y, 0, 8);
            // fullGroups counts pixels, not groups. For UYVY with 3 pixels in 6 bytes it is 6 / 4
            // * 2 = 2, so pixels 0 and 1 have a V. Pixel 2 lies in the cut group with 2 bytes
            // left, and V at offset 2 is not among them.
            const bool hasV = x < fullGroups || std::size_t(yuv.v) < lineBytes % std::size_t(yuv.groupBytes);
            const double du = u - 128, dv = (hasV ? v : 128) - 128;
            const auto clamp = [](double value) { return int(std::lround(std::min(255.0, std::max(0.0, value)))); };
            // With V present, du is -38 and dv is 72. A luma of 96 then gives red 197, green 58
            // and blue 29. A luma of 200 would give red 301, which is why the results are clamped.
            return rgb8(clamp(luma + 1.402 * dv), clamp(luma - 0.344136 * du - 0.714136 * dv),
                        clamp(luma + 1.772 * du));
        };
        return c;
    }

    // Custom colour types: 12 bits RGB444 (LSB first), 16 bits RGB565, 24 bits BGR888.
    Case c;
    // What is left is told apart by size alone, with everything that is neither 12 nor 16 bits
    // written as three bytes. A type not handled further up would also end here.
    const unsigned int bits = BitPerPixel(type);
    c.image = makeImage(type, w, h, pad, [&](std::uint32_t y, int) {
        std::vector<std::uint16_t> values;
        for (std::uint32_t x = 0; x < w; ++x)
        {
            // Sampled in 8 bits and then cut down. At (0, 0) the samples 96, 104 and 111 give
            // 0x666 in 12 bits, with red in the lowest four.
            const unsigned int r = sampleValue(x, y, 0, 8), g = sampleValue(x, y, 1, 8), b = sampleValue(x, y, 2, 8);
            if (bits == 12)
                values.push_back(std::uint16_t((r >> 4) | ((g >> 4) << 4) | ((b >> 4) << 8)));
            else if (bits == 16)
                values.push_back(std::uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)));
            else
                values.insert(values.end(), {std::uint16_t(b), std::uint16_t(g), std::uint16_t(r)});
        }
        if (bits == 12)
            return packLine(Packing::Lsb, 12, values, lineBytes);
        if (bits == 16)
            return packLine(Packing::Plain16, 16, values, lineBytes);
        return packLine(Packing::Plain8, 8, values, lineBytes);
    });
    c.expected.format = QImage::Format_ARGB32;
    c.expected.pixel = [=](std::uint32_t x, std::uint32_t y) {
        const unsigned int r = sampleValue(x, y, 0, 8), g = sampleValue(x, y, 1, 8), b = sampleValue(x, y, 2, 8);
        // Four bits widen by 17, so 6 becomes 102 and 15 becomes 255.
        if (bits == 12)
            return rgb8(int((r >> 4) * 17), int((g >> 4) * 17), int((b >> 4) * 17));
        // Five and six bits widen by repeating their top bits. The samples 96, 104 and 111 come
        // back as 99, 105 and 107, because the bits cut off are replaced and not restored.
        if (bits == 16)
            return rgb8(int(((r >> 3) << 3) | (r >> 5)), int(((g >> 2) << 2) | (g >> 6)),
                        int(((b >> 3) << 3) | (b >> 5)));
        return rgb8(int(r), int(g), int(b));
    };
    return c;
}

// Reads one pixel without losing precision. QImage::pixel gives only 8 bits for each channel, so
// the 16-bit format is read from the scan line directly.
QRgba64 pixelOf(const QImage& image, int x, int y)
{
    switch (image.format())
    {
    case QImage::Format_Grayscale8:
    {
        const std::uint8_t v = image.constScanLine(y)[x];
        return rgb8(v, v, v);
    }
    case QImage::Format_RGBX64:
    {
        const auto* p = reinterpret_cast<const std::uint16_t*>(image.constScanLine(y)) + 4 * x;
        return QRgba64::fromRgba64(p[0], p[1], p[2], p[3]);
    }
    default:
    {
        const QRgb p = image.pixel(x, y);
        return rgb8(qRed(p), qGreen(p), qBlue(p), qAlpha(p));
    }
    }
}

// The types both image tests run through. A type added here needs its own case in buildCase, as
// otherwise it would be written in one of the custom colour layouts.
const EPixelType allTypes[] = {PixelType_Mono8,
                               PixelType_Mono8s,
                               PixelType_Mono10,
                               PixelType_Mono10Packed,
                               PixelType_Mono10p,
                               PixelType_Mono12,
                               PixelType_Mono12Packed,
                               PixelType_Mono12p,
                               PixelType_Mono16,
                               PixelType_Custom_Mono1,
                               PixelType_Custom_Mono2,
                               PixelType_Custom_Mono4,
                               PixelType_BayerGR8,
                               PixelType_BayerRG8,
                               PixelType_BayerGB8,
                               PixelType_BayerBG8,
                               PixelType_BayerGR10,
                               PixelType_BayerRG10,
                               PixelType_BayerGB10,
                               PixelType_BayerBG10,
                               PixelType_BayerGR12,
                               PixelType_BayerRG12,
                               PixelType_BayerGB12,
                               PixelType_BayerBG12,
                               PixelType_BayerGR12Packed,
                               PixelType_BayerRG12Packed,
                               PixelType_BayerGB12Packed,
                               PixelType_BayerBG12Packed,
                               PixelType_BayerBG10p,
                               PixelType_BayerGB10p,
                               PixelType_BayerGR10p,
                               PixelType_BayerRG10p,
                               PixelType_BayerBG12p,
                               PixelType_BayerGB12p,
                               PixelType_BayerGR12p,
                               PixelType_BayerRG12p,
                               PixelType_BayerGR16,
                               PixelType_BayerRG16,
                               PixelType_BayerGB16,
                               PixelType_BayerBG16,
                               PixelType_YUV411_8_UYYVYY,
                               PixelType_YUV422_8_UYVY,
                               PixelType_YUV8_UYV,
                               PixelType_YUV422_8,
                               PixelType_Custom_Color12,
                               PixelType_Custom_Color16,
                               PixelType_Custom_Color24,
                               PixelType_RGB8,
                               PixelType_BGR8,
                               PixelType_RGBa8,
                               PixelType_BGRa8,
                               PixelType_RGB8_Planar,
                               PixelType_RGB10,
                               PixelType_BGR10,
                               PixelType_RGB12,
                               PixelType_BGR12,
                               PixelType_RGB16_Planar,
                               PixelType_RGB16};

// An image whose buffer is shorter than its geometry says.
class ShortImage : public IImage
{
public:
    // The buffer size is given separately from the geometry, so the two can disagree. The fill is
    // nonzero, which lets a test tell pixels that were read from lines left black.
    ShortImage(EPixelType type, std::uint32_t w, std::uint32_t h, std::size_t pad, std::size_t size)
        : m_type(type)
        , m_width(w)
        , m_height(h)
        , m_pad(pad)
        , m_buffer(size, 0x7F)
    { }
    // Makes a new buffer instead of copying the bytes. As the fill is constant, the contents are
    // the same unless somebody has written to the other image. The lock is ignored, in line with
    // getLock returning null.
    ShortImage(const ShortImage& other, const std::shared_ptr<RecursiveMutex>&)
        : ShortImage(other.m_type, other.m_width, other.m_height, other.m_pad, other.m_buffer.size())
    { }
    Vantix::DataProcessing::Utils::TypeInfo getTypeInfo(bool) const override { return {}; }
    void* getRawPointer() override { return this; }
    const void* getRawPointer() const override { return this; }
    bool isEmpty(bool) const override { return false; }
    bool hasError() const override { return false; }
    InvalidValueError getError() const override { return {}; }
    EPixelType getPixelType() const override { return m_type; }
    std::uint32_t getWidth() const override { return m_width; }
    std::uint32_t getHeight() const override { return m_height; }
    std::size_t getPaddingX() const override { return m_pad; }
    // Worked out from the padding without a check, so a huge padding wraps around here too.
    std::size_t getStride() const override { return ComputeStride(m_width, m_type, m_pad); }
    // The true size of the buffer, not the one that width, height and padding suggest.
    std::size_t getBufferSize() const override { return m_buffer.size(); }
    void* getBuffer() override { return m_buffer.data(); }
    const void* getConstBuffer() const override { return m_buffer.data(); }
    std::shared_ptr<RecursiveMutex> getLock() const override { return nullptr; }

private:
    EPixelType m_type;
    std::uint32_t m_width, m_height;
    std::size_t m_pad;
    std::vector<std::uint8_t> m_buffer;
};

RegionPtr regionOf(const std::vector<RegionEntry>& runs)
{
    RegionPtr region(new Region(std::make_shared<RecursiveMutex>()));
    region->setEntries(runs);
    return region;
}

// The reference for the region tests, built by Qt one run at a time. Both corners of a QRect made
// from two points are inside it, just as endColumn belongs to its run. Callers filter out runs
// that end before they start.
QRegion unionOf(const std::vector<RegionEntry>& runs)
{
    QRegion region;
    for (const RegionEntry& run : runs)
        region += QRect(QPoint(run.startColumn, run.row), QPoint(run.endColumn, run.row));
    return region;
}
} // namespace

// Qt Test runs the private slots in the order declared here. A slot with the suffix _data fills
// the rows for the slot of the same name and is not a test itself.
class tst_VantixQt : public QObject
{
    Q_OBJECT

private slots:
    void imageToQImage_data();
    void imageToQImage();
    void sharedImageToQImage_data();
    void sharedImageToQImage();
    void sharedImageOutlivesWriters();
    void emptyImages();
    void unknownPixelTypes_data();
    void unknownPixelTypes();
    void shortBuffersStayInBounds_data();
    void shortBuffersStayInBounds();
    void qImageRoundTrip_data();
    void qImageRoundTrip();
    void qImageUnknownFormat();
    void copyIntoSharedImageUnshares();
    void regionRuns();
    void regionsEqualTheCoveredArea_data();
    void regionsEqualTheCoveredArea();
    void randomRegionsRoundTrip();
    void hugePaddingStaysInBounds_data();
    void hugePaddingStaysInBounds();
    void regionsAtTheEndsOfInt_data();
    void regionsAtTheEndsOfInt();
};

void tst_VantixQt::imageToQImage_data()
{
    QTest::addColumn<EPixelType>("type");
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("padding");
    // The odd widths end in the middle of a byte or group for the packed types, and the odd
    // paddings make lines start at unaligned addresses.
    const struct
    {
        uint width, padding;
    } geometries[] = {{1, 0}, {3, 1}, {7, 3}, {17, 5}, {16, 0}};
    for (EPixelType type : allTypes)
    {
        for (const auto& g : geometries)
        {
            // A one-column mosaic has no neighbours of the other colours: start Bayer at two columns.
            const uint width = IsBayer(type) && g.width == 1 ? 2 : g.width;
            QTest::addRow("%08x w%u p%u", uint(type), width, g.padding) << type << width << g.padding;
        }
    }
}

void tst_VantixQt::imageToQImage()
{
    QFETCH(EPixelType, type);
    QFETCH(uint, width);
    QFETCH(uint, padding);
    const std::uint32_t height = 5;
    const Case c = buildCase(type, width, height, padding);
    // Converting to an independent QImage must leave no reference to the source behind.
    const std::uint64_t before = c.image.getRefCount();
    const QImage image = VantixQt::VantixImageToQImage(c.image);
    QCOMPARE(c.image.getRefCount(), before);
    QCOMPARE(image.format(), c.expected.format);
    QCOMPARE(image.size(), QSize(int(width), int(height)));
    // One 8-bit step is 257 in 16 bits, so the tolerance of 2 for YUV becomes 514. For the other
    // types it is 0 and the match must be exact.
    const int tolerance = c.expected.tolerance * 257;
    for (std::uint32_t y = 0; y < height; ++y)
    {
        for (std::uint32_t x = 0; x < width; ++x)
        {
            const QRgba64 actual = pixelOf(image, int(x), int(y));
            const QRgba64 expected = c.expected.pixel(x, y);
            const bool same = std::abs(int(actual.red()) - int(expected.red())) <= tolerance
                && std::abs(int(actual.green()) - int(expected.green())) <= tolerance
                && std::abs(int(actual.blue()) - int(expected.blue())) <= tolerance
                && actual.alpha() == expected.alpha();
            // Stops at the first wrong pixel and prints both colours in 16 bits.
            if (!same)
                QFAIL(qPrintable(QString("pixel (%1, %2): %3 %4 %5 %6, expected %7 %8 %9 %10")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual.red())
                                     .arg(actual.green())
                                     .arg(actual.blue())
                                     .arg(actual.alpha())
                                     .arg(expected.red())
                                     .arg(expected.green())
                                     .arg(expected.blue())
                                     .arg(expected.alpha())));
        }
    }
}

void tst_VantixQt::sharedImageToQImage_data()
{
    imageToQImage_data();
}

void tst_VantixQt::sharedImageToQImage()
{
    QFETCH(EPixelType, type);
    QFETCH(uint, width);
    QFETCH(uint, padding);
    const std::uint32_t height = 5;
    const Case c = buildCase(type, width, height, padding);
    const std::uint64_t before = c.image.getRefCount();
    // The plain conversion serves as the reference here.
    const QImage copy = VantixQt::VantixImageToQImage(c.image);
    {
        const QImage shared = VantixQt::VantixImageToSharedQImage(c.image);
        // The same picture as the copy, with the image's own colours wherever alpha is not shown.
        QCOMPARE(shared.size(), copy.size());
        QCOMPARE(shared.convertToFormat(QImage::Format_RGB32), copy.convertToFormat(QImage::Format_RGB32));
        // Only these types store their pixels in a way a QImage can use in place. The others are
        // converted even when sharing was asked for.
        const bool sameLayout = type == PixelType_Mono8 || type == PixelType_RGB8 || type == PixelType_BGR8
            || type == PixelType_RGBa8 || type == PixelType_BGRa8;
        // Qt needs 32-bit pixels at 4-byte boundaries. A padding of 1 would move the second line
        // off such a boundary, so that image has to be copied.
        const bool aligned = BitPerPixel(type) != 32 || padding % 4 == 0;
        const bool isShared = shared.constBits() == c.image.get()->getConstBuffer();
        QCOMPARE(isShared, sameLayout && aligned);
        // While the QImage uses the buffer it holds one reference, which keeps the memory alive.
        // The check after the block shows that it is given back.
        QCOMPARE(c.image.getRefCount(), before + (isShared ? 1 : 0));
        // Comparing whole QImages includes the format, which the RGB32 comparison above leaves
        // out.
        if (type == PixelType_Mono8 || type == PixelType_BGRa8)
            QCOMPARE(shared, copy);
    }
    QCOMPARE(c.image.getRefCount(), before);
}

void tst_VantixQt::sharedImageOutlivesWriters()
{
    ImagePtr image(
        new Image(PixelType_RGB8, 4, 2, 0, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
    std::memset((*image).getBuffer(), 7, image->getBufferSize());
    const QImage shared = VantixQt::VantixImageToSharedQImage(image);
    // Equal addresses prove that the buffer is shared. Without this the checks below would also
    // pass for a plain copy.
    QCOMPARE(shared.constBits(), static_cast<const uchar*>(image.get()->getConstBuffer()));
    // A writer unshares: the QImage keeps the pixels it was made of, also after the image is gone.
    std::memset((*image).getBuffer(), 9, image->getBufferSize());
    image.reset();
    QCOMPARE(shared.pixel(3, 1), qRgb(7, 7, 7));
    // Qt copies before a write of its own.
    QImage written = shared;
    // The assignment shares the data, and the write makes Qt detach first, so the bytes in the
    // Vantix buffer stay as they were.
    written.setPixel(0, 0, qRgb(1, 2, 3));
    QCOMPARE(shared.pixel(0, 0), qRgb(7, 7, 7));
    // A buffer without the last line's padding is converted.
    const ImagePtr shortImage(
        new ShortImage(PixelType_Mono8, 7, 4, 3, ComputeBufferSize(PixelType_Mono8, 7, 4, 3) - 3));
    const QImage converted = VantixQt::VantixImageToSharedQImage(shortImage);
    QCOMPARE(converted.format(), QImage::Format_Grayscale8);
    QVERIFY(converted.constBits() != static_cast<const uchar*>(shortImage.get()->getConstBuffer()));
    QVERIFY(VantixQt::VantixImageToSharedQImage(ImagePtr()).isNull());
}

void tst_VantixQt::emptyImages()
{
    // A null pointer, an image that carries an error and an image of zero width all give a null
    // QImage rather than an exception. The last line checks the opposite direction, where a null
    // QImage gives a null pointer.
    QVERIFY(VantixQt::VantixImageToQImage(ImagePtr()).isNull());
    const ImagePtr error(new Image(InvalidValueError("invalid file", Vantix::DataProcessing::Core::DateTime::now()),
                                   std::make_shared<RecursiveMutex>()));
    QVERIFY(VantixQt::VantixImageToQImage(error).isNull());
    const ImagePtr zero(
        new Image(PixelType_Mono8, 0, 4, 0, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
    QVERIFY(VantixQt::VantixImageToQImage(zero).isNull());
    QVERIFY(!VantixQt::QImageToVantixImagePtr(QImage(), HeapBufferProvider::create()));
}

void tst_VantixQt::unknownPixelTypes_data()
{
    // Valid pixel types that the conversion does not support. They must raise an exception, so
    // that a caller does not mistake the result for an empty image.
    QTest::addColumn<EPixelType>("type");
    QTest::newRow("Mono14") << PixelType_Mono14;
    QTest::newRow("Mono1p") << PixelType_Mono1p;
    QTest::newRow("RGB12_Planar") << PixelType_RGB12_Planar;
}

void tst_VantixQt::unknownPixelTypes()
{
    QFETCH(EPixelType, type);
    const ImagePtr image(new Image(type, 4, 2, 0, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
    try
    {
        VantixQt::VantixImageToQImage(image);
        QFAIL("no exception");
    }
    catch (const GenICam::RuntimeException& e)
    {
        QCOMPARE(QString(e.getDescription()), QString("unknown image format"));
    }
}

void tst_VantixQt::shortBuffersStayInBounds_data()
{
    // missing is the number of bytes cut from the end of the full buffer.
    QTest::addColumn<EPixelType>("type");
    QTest::addColumn<uint>("missing");
    QTest::addColumn<bool>("throws");
    // Lines of 7 pixels with 3 bytes of padding; the last line's padding may be missing.
    QTest::newRow("Mono8 last padding missing") << PixelType_Mono8 << 3u << false;
    // The full buffer is 4 * 10 = 40 bytes. With 36 left, the last line has only 6 of its 7 pixels
    // and counts as not held; with 37 it would be whole.
    QTest::newRow("Mono8 one byte short") << PixelType_Mono8 << 4u << false;
    QTest::newRow("Mono8 two lines short") << PixelType_Mono8 << 20u << false;
    QTest::newRow("Mono16 one byte short") << PixelType_Mono16 << 4u << false;
    QTest::newRow("RGB16 odd short") << PixelType_RGB16 << 7u << false;
    // RGB8 and Bayer reject the short buffer as a whole, whereas the other types here still
    // convert the lines that are complete.
    QTest::newRow("RGB8 short") << PixelType_RGB8 << 4u << true;
    QTest::newRow("Bayer short") << PixelType_BayerRG8 << 4u << true;
    QTest::newRow("Mono12p short") << PixelType_Mono12p << 4u << false;
}

void tst_VantixQt::shortBuffersStayInBounds()
{
    QFETCH(EPixelType, type);
    QFETCH(uint, missing);
    QFETCH(bool, throws);
    const std::uint32_t w = 7, h = 4;
    const std::size_t pad = 3;
    const std::size_t full = ComputeBufferSize(type, w, h, pad);
    const ImagePtr image(new ShortImage(type, w, h, pad, full - missing));
    try
    {
        const QImage result = VantixQt::VantixImageToQImage(image);
        // Reaching this point means nothing was thrown, which is wrong for the rows that expect an
        // exception.
        QVERIFY(!throws);
        QCOMPARE(result.size(), QSize(int(w), int(h)));
        // Lines the buffer does not hold whole come out black.
        QVERIFY(qRed(result.pixel(0, 0)) != 0);
        // The last line must be black exactly when more than its padding is cut off. The fill of
        // ShortImage is nonzero, so a line that was read cannot look black.
        QCOMPARE(qRed(result.pixel(0, int(h) - 1)) == 0, missing > pad);
    }
    catch (const GenICam::InvalidArgumentException& e)
    {
        QVERIFY2(throws, e.getDescription());
        QCOMPARE(QString(e.getDescription()), QString("Source buffer is too small."));
    }
}

void tst_VantixQt::qImageRoundTrip_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<EPixelType>("type");
    QTest::addColumn<uint>("padding");
    QImage grey(5, 3, QImage::Format_Grayscale8);
    QImage rgb(5, 3, QImage::Format_RGB888);
    QImage argb(6, 2, QImage::Format_ARGB32);
    QImage rgbx64(3, 3, QImage::Format_RGBX64);
    // One loop fills four images of different sizes, so each write is guarded by the bounds of its
    // own image.
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 6; ++x)
        {
            const QColor colour(x * 40, y * 90, 200 - x * 30);
            if (x < 5)
            {
                grey.setPixel(x, y, qRgb(x * 50, x * 50, x * 50));
                rgb.setPixelColor(x, y, colour);
            }
            if (y < 2)
                argb.setPixelColor(x, y, colour);
            // These channel values are not multiples of 257, so a detour through 8 bits would
            // change them and be noticed.
            if (x < 3)
                rgbx64.setPixelColor(
                    x, y,
                    QColor::fromRgba64(QRgba64::fromRgba64(quint16(x * 20001), quint16(y * 30001), 4321, 0xFFFF)));
        }
    }
    // The colours in the table differ from the indices, so the test can tell whether the index or
    // the looked-up colour was stored.
    QImage indexed(5, 2, QImage::Format_Indexed8);
    indexed.setColorCount(7);
    for (int i = 0; i < 7; ++i)
        indexed.setColor(i, qRgb(255, i, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            indexed.setPixel(x, y, uint((x + y) % 7));
    // Qt rounds lines up to 4 bytes: 5 grey pixels take 8 bytes, which leaves a padding of 3.
    QTest::newRow("Grayscale8") << grey << PixelType_Mono8 << uint(grey.bytesPerLine() - 5);
    QTest::newRow("Indexed8 keeps the indices") << indexed << PixelType_Mono8 << uint(indexed.bytesPerLine() - 5);
    QTest::newRow("RGB888 keeps its padding") << rgb << PixelType_RGB8 << uint(rgb.bytesPerLine() - 15);
    // Turned into RGB8 without alpha: 6 pixels take 18 bytes, rounded up to 20, hence the padding
    // of 2.
    QTest::newRow("ARGB32") << argb << PixelType_RGB8 << 2u;
    // Three pixels of 6 bytes make 18, and here the line is expected not to be rounded up.
    QTest::newRow("RGBX64") << rgbx64 << PixelType_RGB16 << 0u;
    QTest::newRow("RGBA64 premultiplied")
        << rgbx64.convertToFormat(QImage::Format_RGBA64_Premultiplied) << PixelType_RGB16 << 0u;
    QImage mono(9, 2, QImage::Format_Mono);
    mono.fill(1);
    // One bit becomes one byte for each pixel: 9 bytes rounded up to 12.
    QTest::newRow("Mono") << mono << PixelType_Mono8 << 3u;
}

void tst_VantixQt::qImageRoundTrip()
{
    QFETCH(QImage, image);
    QFETCH(EPixelType, type);
    QFETCH(uint, padding);
    const ImagePtr converted = VantixQt::QImageToVantixImagePtr(image, HeapBufferProvider::create());
    QVERIFY(converted);
    QCOMPARE(converted->getPixelType(), type);
    QCOMPARE(converted->getPaddingX(), std::size_t(padding));
    const QImage back = VantixQt::VantixImageToQImage(converted);
    QCOMPARE(back.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.format() == QImage::Format_Indexed8)
            {
                // Compares the stored byte with the index, since the colour table is lost on the
                // way.
                QCOMPARE(int(back.constScanLine(y)[x]), image.pixelIndex(x, y));
            }
            else if (type == PixelType_RGB16)
            {
                // Compared in 16 bits, as QImage::pixel would hide a loss in the low byte.
                const QRgba64 a = pixelOf(back, x, y), e = image.pixelColor(x, y).rgba64();
                QCOMPARE(a.red(), e.red());
                QCOMPARE(a.green(), e.green());
                QCOMPARE(a.blue(), e.blue());
                QCOMPARE(a.alpha(), quint16(0xFFFF));
            }
            else
            {
                // A QColor made from a QRgb ignores alpha, so only the colours are compared here.
                QCOMPARE(QColor(back.pixel(x, y)).rgb(), QColor(image.pixel(x, y)).rgb());
            }
        }
    }
}

void tst_VantixQt::qImageUnknownFormat()
{
    // A format with no colour has no matching pixel type and must raise an exception, unlike the
    // null image, which gives a null pointer.
    QImage alpha(4, 4, QImage::Format_Alpha8);
    alpha.fill(0);
    QVERIFY_EXCEPTION_THROWN(VantixQt::QImageToVantixImagePtr(alpha, HeapBufferProvider::create()),
                             GenICam::RuntimeException);
}

void tst_VantixQt::copyIntoSharedImageUnshares()
{
    QImage grey(4, 2, QImage::Format_Grayscale8);
    grey.fill(9);
    ImagePtr target(
        new Image(PixelType_Mono8, 4, 2, 0, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
    std::memset((*target).getBuffer(), 1, target->getBufferSize());
    // A second owner of the same buffer. The copy below must not change what this one sees.
    const ImagePtr other = target;
    VantixQt::CopyQImageBitsToVantixImage(grey, target);
    // The target now has the new pixels and the other owner still the old ones. The count of 1
    // shows that the two no longer share an image.
    QCOMPARE(static_cast<const std::uint8_t*>(target.get()->getConstBuffer())[0], std::uint8_t(9));
    QCOMPARE(static_cast<const std::uint8_t*>(other.get()->getConstBuffer())[0], std::uint8_t(1));
    QCOMPARE(other.getRefCount(), std::uint64_t(1));
}

void tst_VantixQt::regionRuns()
{
    // A run is start column, end column, row, with the end included: {2, 5, 0} covers four pixels
    // and equals a rectangle of width 4 at x = 2.
    const QRegion region = VantixQt::VantixRegionToQRegion(regionOf({{2, 5, 0}, {0, 0, 3}}));
    QCOMPARE(region.rectCount(), 2);
    QVERIFY(region == (QRegion(2, 0, 4, 1) + QRegion(0, 3, 1, 1)));
    const RegionPtr back = VantixQt::QRegionToVantixRegionPtr(region);
    QCOMPARE(back->getEntries(), (std::vector<RegionEntry>{{2, 5, 0}, {0, 0, 3}}));
    // A rectangle turns into one run for each row: columns 4 to 6 in rows 7 and 8.
    QCOMPARE(VantixQt::QRegionToVantixRegionPtr(QRegion(4, 7, 3, 2))->getEntries(),
             (std::vector<RegionEntry>{{4, 6, 7}, {4, 6, 8}}));
    QVERIFY(VantixQt::VantixRegionToQRegion(RegionPtr()).isEmpty());
    // An empty region still gives a valid object without entries, in contrast to images, where
    // empty input gives a null pointer.
    QVERIFY(VantixQt::QRegionToVantixRegionPtr(QRegion())->getEntries().empty());
}

void tst_VantixQt::regionsEqualTheCoveredArea_data()
{
    QTest::addColumn<std::vector<RegionEntry>>("runs");
    QTest::newRow("unsorted rows") << std::vector<RegionEntry>{{0, 3, 5}, {1, 2, 1}, {0, 9, 3}};
    QTest::newRow("unsorted in a row") << std::vector<RegionEntry>{{10, 12, 0}, {0, 3, 0}, {5, 6, 0}};
    QTest::newRow("overlapping") << std::vector<RegionEntry>{{0, 5, 0}, {3, 9, 0}, {4, 4, 0}};
    // Runs that touch must join into one rectangle from 0 to 9, as Qt keeps no neighbouring
    // rectangles in a band that could be one.
    QTest::newRow("touching") << std::vector<RegionEntry>{{0, 4, 2}, {5, 9, 2}};
    // Rows with equal runs merge into a single rectangle. The next two rows of data show when that
    // must not happen: a gap between the rows, or a row with a further run.
    QTest::newRow("equal runs in adjacent rows") << std::vector<RegionEntry>{{0, 4, 0}, {0, 4, 1}, {0, 4, 2}};
    QTest::newRow("equal bands split by a gap") << std::vector<RegionEntry>{{0, 4, 0}, {0, 4, 2}};
    QTest::newRow("bands that differ") << std::vector<RegionEntry>{{0, 4, 0}, {0, 4, 1}, {7, 8, 1}, {0, 4, 2}};
    QTest::newRow("duplicates") << std::vector<RegionEntry>{{1, 2, 3}, {1, 2, 3}};
    QTest::newRow("negative coordinates") << std::vector<RegionEntry>{{-5, -1, -2}, {-3, 2, -1}};
    QTest::newRow("reversed run skipped") << std::vector<RegionEntry>{{5, 1, 0}, {0, 1, 1}};
    // Very distant rows with few runs. A conversion whose time or memory grew with the distance
    // between rows instead of the number of runs would be noticed here.
    const int far = 1 << 28;
    QTest::newRow("rows far apart") << std::vector<RegionEntry>{
        {0, 3, far}, {1, 2, -far}, {5, 9, 0}, {0, 1, 1 << 20}, {2, 4, -(1 << 24)}, {0, 3, far - 1}, {1, 2, 70000}};
    // Rows close together, but the first run's row far from their middle.
    QTest::newRow("first run at one end") << std::vector<RegionEntry>{{0, 3, 1000}, {0, 3, 0}, {1, 2, 999}, {7, 8, 1},
                                                                      {0, 3, 1001}, {4, 6, 2}, {1, 1, 1020}};
    QTest::newRow("many runs in a row") << std::vector<RegionEntry>{{40, 41, 3}, {0, 1, 3},   {30, 35, 3}, {10, 12, 3},
                                                                    {2, 2, 3},   {20, 25, 3}, {13, 13, 3}, {5, 5, 2}};
    // Four runs in row 0, five in row 1 with row 2 right after it.
    QTest::newRow("four and five runs in a row") << std::vector<RegionEntry>{
        {6, 7, 1}, {0, 1, 0}, {12, 12, 1}, {4, 4, 1}, {9, 9, 0}, {0, 1, 1}, {6, 6, 0}, {2, 2, 1}, {3, 3, 0}, {5, 5, 2}};
    // The longest run may come before shorter ones with the same start, so the end of a joined run
    // must be the largest seen, not the last.
    QTest::newRow("equal starts") << std::vector<RegionEntry>{{0, 9, 1}, {0, 2, 1}, {0, 5, 0}, {0, 5, 1}};
    QTest::newRow("reversed runs among them") << std::vector<RegionEntry>{{3, 1, 9}, {0, 4, 2}, {6, 2, 0}, {1, 1, 1}};
    QTest::newRow("only reversed runs") << std::vector<RegionEntry>{{3, 1, 2}, {6, 2, 0}};
}

// However the runs arrive, the region is their union, in Qt's banded form.
void tst_VantixQt::regionsEqualTheCoveredArea()
{
    QFETCH(std::vector<RegionEntry>, runs);
    std::vector<RegionEntry> valid;
    // Runs that end before they start cover nothing, so they are left out of the expected union.
    // The conversion itself gets them all.
    for (const RegionEntry& run : runs)
        if (run.endColumn >= run.startColumn)
            valid.push_back(run);
    const QRegion expected = unionOf(valid);
    const QRegion region = VantixQt::VantixRegionToQRegion(regionOf(runs));
    // The difference checks the area alone. The comparisons after it also need the same
    // rectangles, as Qt's region operations rely on the banded form.
    QVERIFY(region.xored(expected).isEmpty());
    QVERIFY(region == expected);
    QCOMPARE(region.rectCount(), expected.rectCount());
    QCOMPARE(region.boundingRect(), expected.boundingRect());
    // And back: the runs of the area, converted again, give the same region.
    QVERIFY(VantixQt::VantixRegionToQRegion(VantixQt::QRegionToVantixRegionPtr(region)) == expected);
}

void tst_VantixQt::randomRegionsRoundTrip()
{
    // A fixed seed gives the same runs each time, so a failure can be repeated.
    QRandomGenerator random(4711);
    for (int round = 0; round < 20; ++round)
    {
        std::vector<RegionEntry> runs;
        // 300 runs in 65 rows, so rows usually hold several runs that overlap or touch. The length
        // added is never negative, so unlike the table above there are no reversed runs to filter.
        for (int i = 0; i < 300; ++i)
        {
            const int start = random.bounded(-20, 200);
            runs.emplace_back(start, start + random.bounded(0, 30), random.bounded(-5, 60));
        }
        const QRegion expected = unionOf(runs);
        const QRegion region = VantixQt::VantixRegionToQRegion(regionOf(runs));
        QVERIFY(region.xored(expected).isEmpty());
        QVERIFY(region == expected);
        const QRegion again = VantixQt::VantixRegionToQRegion(VantixQt::QRegionToVantixRegionPtr(region));
        QVERIFY(again == expected);
        QVERIFY(again.xored(region).isEmpty());
    }
}

void tst_VantixQt::hugePaddingStaysInBounds_data()
{
    QTest::addColumn<EPixelType>("type");
    QTest::addColumn<bool>("throws");
    // The line bytes plus the padding wrap around size_t to a stride shorter than a line.
    QTest::newRow("Mono8") << PixelType_Mono8 << false;
    QTest::newRow("Mono16") << PixelType_Mono16 << false;
    QTest::newRow("Mono12p") << PixelType_Mono12p << false;
    QTest::newRow("RGB16") << PixelType_RGB16 << false;
    QTest::newRow("RGB8") << PixelType_RGB8 << true;
    QTest::newRow("Bayer") << PixelType_BayerRG8 << true;
}

void tst_VantixQt::hugePaddingStaysInBounds()
{
    QFETCH(EPixelType, type);
    QFETCH(bool, throws);
    const std::uint32_t w = 7, h = 4;
    // Adding SIZE_MAX - 3 is the same as subtracting 4, so the 7 bytes of a Mono8 line give a
    // stride of 3. The 64 bytes would hold four lines at that stride, so a check of the wrapped
    // size alone would accept the image.
    const ImagePtr image(new ShortImage(type, w, h, SIZE_MAX - 3, 64));
    try
    {
        const QImage result = VantixQt::VantixImageToQImage(image);
        QVERIFY(!throws);
        QCOMPARE(result.size(), QSize(int(w), int(h)));
        // Only the first line lies in the buffer.
        QVERIFY(qRed(result.pixel(0, 0)) != 0);
        // With the wrapped stride these lines would show the nonzero fill, so black proves that
        // they were not read from there.
        for (int y = 1; y < int(h); ++y)
            QCOMPARE(qRed(result.pixel(int(w) - 1, y)), 0);
    }
    catch (const GenICam::InvalidArgumentException& e)
    {
        QVERIFY2(throws, e.getDescription());
        QCOMPARE(QString(e.getDescription()), QString("Image size is too large."));
    }
}

void tst_VantixQt::regionsAtTheEndsOfInt_data()
{
    QTest::addColumn<QRect>("rect");
    // Both corners lie inside the rectangle, so row INT_MAX itself must get a run. A loop that
    // moves on to the row after it would overflow.
    QTest::newRow("bottom at INT_MAX") << QRect(QPoint(0, INT_MAX - 2), QPoint(3, INT_MAX));
    QTest::newRow("top at INT_MIN") << QRect(QPoint(-2, INT_MIN), QPoint(1, INT_MIN + 1));
    QTest::newRow("one row at INT_MAX") << QRect(QPoint(5, INT_MAX), QPoint(5, INT_MAX));
    QTest::newRow("right at INT_MAX") << QRect(QPoint(INT_MAX - 3, 0), QPoint(INT_MAX, 1));
}

void tst_VantixQt::regionsAtTheEndsOfInt()
{
    QFETCH(QRect, rect);
    // A row counter that wraps at the end of int never stops appending runs.
    RunawayGuard guard;
    const RegionPtr runs = VantixQt::QRegionToVantixRegionPtr(QRegion(rect));
    std::vector<RegionEntry> expected;
    // Counts in 64 bits, because an int counter could never pass INT_MAX and end the loop.
    for (std::int64_t row = rect.top(); row <= rect.bottom(); ++row)
        expected.emplace_back(rect.left(), rect.right(), int(row));
    QCOMPARE(runs->getEntries(), expected);
    const QRegion back = VantixQt::VantixRegionToQRegion(runs);
    // The rows must merge again into one rectangle. This also has to hold before begin() is read
    // in the next line.
    QCOMPARE(back.rectCount(), 1);
    QCOMPARE(*back.begin(), rect);
}

QTEST_MAIN(tst_VantixQt)
#include "tst_vantixqt.moc"
