#include <vantixutility/imageformatconverter.h>

#include "conversionkernels.h"

#include <gcbase/exceptions.h>
#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <type_traits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Vantix {

namespace {

using u8 = std::uint8_t;
using u16 = std::uint16_t;

[[noreturn]] void refuse(const char* message, unsigned int line)
{
    throw GenICam::InvalidArgumentException(message, "imageformatconverter", line);
}

std::size_t checkedAdd(std::size_t a, std::size_t b)
{
    std::size_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        refuse("Image size is too large.", __LINE__);
    return sum;
}

std::size_t checkedMul(std::size_t a, std::size_t b)
{
    std::size_t product;
    if (__builtin_mul_overflow(a, b, &product))
        refuse("Image size is too large.", __LINE__);
    return product;
}

// Where the lines of one image lie in its buffer. A geometry whose bytes do not fit in size_t is
// refused, so that every line address below stays inside the size that required() checked.
struct Layout
{
    std::size_t lineBytes = 0; // pixel bytes of one line (of one plane for planar types)
    std::size_t lineStride = 0; // lineBytes + padding
    std::size_t planeSize = 0; // planar types: bytes of one plane
    std::size_t requiredBytes = 0; // every line with its padding, but the very last line's padding
    int planes = 1;

    Layout(EPixelType type, std::uint32_t width, std::uint32_t height, std::size_t paddingX)
    {
        // width x bits per pixel fits: at most 2^32 x 2^8.
        if (const unsigned int bytes = PlanarBytesPerChannel(type))
        {
            planes = 3;
            lineBytes = std::size_t(width) * bytes;
        }
        else
        {
            lineBytes = (std::size_t(width) * BitPerPixel(type) + 7) / 8;
        }
        if (height == 0 || lineBytes == 0)
            return;
        lineStride = checkedAdd(lineBytes, paddingX);
        const std::size_t lastLine = checkedAdd(checkedMul(lineStride, height - 1), lineBytes);
        if (planes > 1)
        {
            planeSize = checkedMul(lineStride, height);
            requiredBytes = checkedAdd(checkedMul(planeSize, std::size_t(planes - 1)), lastLine);
        }
        else
        {
            requiredBytes = lastLine;
        }
    }

    std::size_t required() const { return requiredBytes; }

    const u8* line(const u8* buffer, std::uint32_t y, int plane = 0) const
    {
        return buffer + planeSize * std::size_t(plane) + lineStride * y;
    }
    u8* line(u8* buffer, std::uint32_t y, int plane = 0) const
    {
        return buffer + planeSize * std::size_t(plane) + lineStride * y;
    }
};

// ---- unpacking of one line into 16-bit values ------------------------------------------------

// Little-endian 16-bit values of a line whose start may be unaligned.
inline void load16(const u8* src, std::uint32_t count, u16* out)
{
    std::memcpy(out, src, std::size_t(count) * 2);
}

// LSB-first bit stream of `bits` bits per value (the PFNC "p" packing), bounded by lineBytes.
void unpackLsb(const u8* src, std::size_t lineBytes, std::uint32_t count, unsigned int bits, u16* out)
{
    const u16 mask = u16((1u << bits) - 1u);
    std::uint32_t x = 0;
    if (bits == 12)
    {
        const std::size_t pairs = std::min<std::size_t>(count / 2, lineBytes / 3);
        for (std::size_t i = 0; i < pairs; ++i)
        {
            const u8* p = src + i * 3;
            out[2 * i] = u16(p[0] | ((p[1] & 0x0F) << 8));
            out[2 * i + 1] = u16((p[1] >> 4) | (p[2] << 4));
        }
        x = std::uint32_t(pairs * 2);
    }
    else if (bits == 10)
    {
        const std::size_t quads = std::min<std::size_t>(count / 4, lineBytes / 5);
        for (std::size_t i = 0; i < quads; ++i)
        {
            const u8* p = src + i * 5;
            out[4 * i] = u16(p[0] | ((p[1] & 0x03) << 8));
            out[4 * i + 1] = u16((p[1] >> 2) | ((p[2] & 0x0F) << 6));
            out[4 * i + 2] = u16((p[2] >> 4) | ((p[3] & 0x3F) << 4));
            out[4 * i + 3] = u16((p[3] >> 6) | (p[4] << 2));
        }
        x = std::uint32_t(quads * 4);
    }
    for (; x < count; ++x)
    {
        const std::size_t bit = std::size_t(x) * bits;
        std::uint32_t value = 0;
        for (std::size_t b = bit / 8, shift = 0; b <= (bit + bits - 1) / 8; ++b, shift += 8)
            value |= std::uint32_t(b < lineBytes ? src[b] : 0) << shift;
        out[x] = u16((value >> (bit % 8)) & mask);
    }
}

// GigE Vision packing: two values in three bytes, the middle byte holding the low bits of both.
void unpackGigE(const u8* src, std::size_t lineBytes, std::uint32_t count, unsigned int bits, u16* out)
{
    const unsigned int low = bits - 8; // 2 for 10 bits, 4 for 12 bits
    const unsigned int lowMask = (1u << low) - 1u;
    const std::size_t pairs = std::min<std::size_t>(count / 2, lineBytes / 3);
    for (std::size_t i = 0; i < pairs; ++i)
    {
        const u8* p = src + i * 3;
        out[2 * i] = u16((p[0] << low) | (p[1] & lowMask));
        out[2 * i + 1] = u16((p[2] << low) | ((p[1] >> 4) & lowMask));
    }
    std::uint32_t x = std::uint32_t(pairs * 2);
    if (x < count)
    {
        const std::size_t at = std::size_t(x / 2) * 3;
        const u8 b0 = at < lineBytes ? src[at] : 0;
        const u8 b1 = at + 1 < lineBytes ? src[at + 1] : 0;
        out[x] = u16((b0 << low) | (b1 & lowMask));
    }
}

// Scales `bits`-bit values to 16 bits, repeating the top bits in the low ones (max stays max).
inline void scaleTo16(u16* values, std::size_t count, unsigned int bits)
{
    if (bits >= 16)
        return;
    const unsigned int up = 16 - bits;
    const unsigned int down = bits > up ? bits - up : bits;
    const u16 mask = u16((1u << bits) - 1u);
    for (std::size_t i = 0; i < count; ++i)
    {
        const unsigned int v = values[i] & mask;
        values[i] = u16((v << up) | (v >> down));
    }
}

// Values of `bits` bits down to 8 bits.
inline void narrowTo8(const u16* values, std::size_t count, unsigned int bits, u8* out)
{
    const unsigned int shift = bits > 8 ? bits - 8 : 0;
    const u16 mask = u16(bits >= 16 ? 0xFFFF : (1u << bits) - 1u);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = u8((values[i] & mask) >> shift);
}

// Plain 16-bit values of `bits` bits (unaligned bytes) scaled to 16 bits, as scaleTo16.
void scaleLine16(const u8* src, std::size_t count, unsigned int bits, u16* out)
{
    const unsigned int up = 16 - bits;
    const unsigned int down = bits > up ? bits - up : bits;
    const u16 mask = u16((1u << bits) - 1u);
    std::size_t x = 0;
#ifdef __SSE2__
    const __m128i lanes = _mm_set1_epi16(short(mask));
    const __m128i left = _mm_cvtsi32_si128(int(up)), right = _mm_cvtsi32_si128(int(down));
    for (; x + 8 <= count; x += 8)
    {
        const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 2 * x)), lanes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_sll_epi16(v, left), _mm_srl_epi16(v, right)));
    }
#endif
    for (; x < count; ++x)
    {
        u16 v;
        std::memcpy(&v, src + 2 * x, 2);
        v &= mask;
        out[x] = u16((v << up) | (v >> down));
    }
}

// Plain 16-bit values of `bits` bits (unaligned bytes) down to 8 bits, as narrowTo8.
void narrowLine8(const u8* src, std::size_t count, unsigned int bits, u8* out)
{
    const unsigned int shift = bits > 8 ? bits - 8 : 0;
    const u16 mask = u16(bits >= 16 ? 0xFFFF : (1u << bits) - 1u);
    std::size_t x = 0;
#ifdef __SSE2__
    const __m128i lanes = _mm_set1_epi16(short(mask));
    const __m128i right = _mm_cvtsi32_si128(int(shift));
    for (; x + 16 <= count; x += 16)
    {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 2 * x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 2 * x + 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packus_epi16(_mm_srl_epi16(_mm_and_si128(a, lanes), right),
                                          _mm_srl_epi16(_mm_and_si128(b, lanes), right)));
    }
#endif
    for (; x < count; ++x)
    {
        u16 v;
        std::memcpy(&v, src + 2 * x, 2);
        out[x] = u8((v & mask) >> shift);
    }
}

// A 16-bit value rounded to 8 bits: round(v / 257), the nearest of the 256 levels.
inline u8 roundTo8(unsigned int v)
{
    const unsigned int t = v + 128u;
    return u8((t - (t >> 8)) >> 8);
}

// A value of Bits bits scaled to 16 bits as scaleTo16, then rounded to 8 bits.
template <unsigned int Bits>
inline u8 scaleRoundTo8(unsigned int v)
{
    v &= (1u << Bits) - 1u;
    if (Bits < 16)
        v = (v << (16 - Bits)) | (v >> (Bits > 16 - Bits ? Bits - (16 - Bits) : Bits));
    return roundTo8(v);
}

// Plain 16-bit values of Bits bits (unaligned bytes) scaled and rounded to 8 bits (scaleRoundTo8),
// each written as one byte, or with Grey as a BGRa8 grey pixel; in a loop that the compiler
// vectorises for the CPU at hand.
template <unsigned int Bits, bool Grey>
__attribute__((target_clones("avx2", "default"))) void roundLine8(const u8* __restrict src, std::size_t count,
                                                                  u8* __restrict out)
{
    for (std::size_t x = 0; x < count; ++x)
    {
        u16 v;
        std::memcpy(&v, src + 2 * x, 2);
        const u8 value = scaleRoundTo8<Bits>(v);
        if (Grey)
        {
            const std::uint32_t pixel = 0xFF000000u | std::uint32_t(value) * 0x010101u;
            std::memcpy(out + 4 * x, &pixel, 4);
        }
        else
        {
            out[x] = value;
        }
    }
}

// Calls `line` with 10, 12 or 16 (any other `bits`) as a compile-time constant.
template <typename Line>
void withBits(unsigned int bits, const Line& line)
{
    if (bits == 10)
        line(std::integral_constant<unsigned int, 10>());
    else if (bits == 12)
        line(std::integral_constant<unsigned int, 12>());
    else
        line(std::integral_constant<unsigned int, 16>());
}

void roundLine8(const u8* src, std::size_t count, unsigned int bits, u8* out)
{
    withBits(bits, [&](auto b) { roundLine8<decltype(b)::value, false>(src, count, out); });
}

// Plain 16-bit grey values of `bits` bits, scaled and rounded as roundLine8, into BGRa8 pixels.
void greyLine16ToBGRa(const u8* src, std::size_t count, unsigned int bits, u8* dst)
{
    withBits(bits, [&](auto b) { roundLine8<decltype(b)::value, true>(src, count, dst); });
}

// One source line as 16-bit mono values of `bits` bits (not yet scaled).
struct MonoSource
{
    unsigned int bits = 0;
    enum Packing
    {
        Plain16,
        Lsb,
        GigE
    } packing = Plain16;
};

bool monoSource(EPixelType type, MonoSource& source)
{
    switch (type)
    {
    case PixelType_Mono10:
        source = {10, MonoSource::Plain16};
        return true;
    case PixelType_Mono12:
        source = {12, MonoSource::Plain16};
        return true;
    case PixelType_Mono16:
        source = {16, MonoSource::Plain16};
        return true;
    case PixelType_Mono10p:
        source = {10, MonoSource::Lsb};
        return true;
    case PixelType_Mono12p:
        source = {12, MonoSource::Lsb};
        return true;
    case PixelType_Mono10Packed:
        source = {10, MonoSource::GigE};
        return true;
    case PixelType_Mono12Packed:
        source = {12, MonoSource::GigE};
        return true;
    default:
        return false;
    }
}

void readMono16(const MonoSource& source, const u8* src, std::size_t lineBytes, std::uint32_t width, u16* out)
{
    switch (source.packing)
    {
    case MonoSource::Plain16:
        load16(src, width, out);
        break;
    case MonoSource::Lsb:
        unpackLsb(src, lineBytes, width, source.bits, out);
        break;
    case MonoSource::GigE:
        unpackGigE(src, lineBytes, width, source.bits, out);
        break;
    }
}

// ---- Bayer ------------------------------------------------------------------------------------

enum Colour
{
    Red = 0,
    Green = 1,
    Blue = 2
};

struct BayerSource
{
    Colour topLeft = Red; // colour of pixel (0, 0)
    Colour topRight = Green; // colour of pixel (1, 0)
    MonoSource mono; // bits 8 with Plain16 means plain 8-bit values
    bool eightBit = false;
};

bool bayerSource(EPixelType type, BayerSource& source)
{
    switch (type)
    {
    case PixelType_BayerRG8:
    case PixelType_BayerRG10:
    case PixelType_BayerRG12:
    case PixelType_BayerRG16:
    case PixelType_BayerRG12Packed:
    case PixelType_BayerRG10p:
    case PixelType_BayerRG12p:
        source.topLeft = Red;
        source.topRight = Green;
        break;
    case PixelType_BayerGR8:
    case PixelType_BayerGR10:
    case PixelType_BayerGR12:
    case PixelType_BayerGR16:
    case PixelType_BayerGR12Packed:
    case PixelType_BayerGR10p:
    case PixelType_BayerGR12p:
        source.topLeft = Green;
        source.topRight = Red;
        break;
    case PixelType_BayerGB8:
    case PixelType_BayerGB10:
    case PixelType_BayerGB12:
    case PixelType_BayerGB16:
    case PixelType_BayerGB12Packed:
    case PixelType_BayerGB10p:
    case PixelType_BayerGB12p:
        source.topLeft = Green;
        source.topRight = Blue;
        break;
    case PixelType_BayerBG8:
    case PixelType_BayerBG10:
    case PixelType_BayerBG12:
    case PixelType_BayerBG16:
    case PixelType_BayerBG12Packed:
    case PixelType_BayerBG10p:
    case PixelType_BayerBG12p:
        source.topLeft = Blue;
        source.topRight = Green;
        break;
    default:
        return false;
    }
    switch (type)
    {
    case PixelType_BayerRG8:
    case PixelType_BayerGR8:
    case PixelType_BayerGB8:
    case PixelType_BayerBG8:
        source.eightBit = true;
        source.mono = {8, MonoSource::Plain16};
        break;
    case PixelType_BayerRG10:
    case PixelType_BayerGR10:
    case PixelType_BayerGB10:
    case PixelType_BayerBG10:
        source.mono = {10, MonoSource::Plain16};
        break;
    case PixelType_BayerRG12:
    case PixelType_BayerGR12:
    case PixelType_BayerGB12:
    case PixelType_BayerBG12:
        source.mono = {12, MonoSource::Plain16};
        break;
    case PixelType_BayerRG16:
    case PixelType_BayerGR16:
    case PixelType_BayerGB16:
    case PixelType_BayerBG16:
        source.mono = {16, MonoSource::Plain16};
        break;
    case PixelType_BayerRG12Packed:
    case PixelType_BayerGR12Packed:
    case PixelType_BayerGB12Packed:
    case PixelType_BayerBG12Packed:
        source.mono = {12, MonoSource::GigE};
        break;
    case PixelType_BayerRG10p:
    case PixelType_BayerGR10p:
    case PixelType_BayerGB10p:
    case PixelType_BayerBG10p:
        source.mono = {10, MonoSource::Lsb};
        break;
    default:
        source.mono = {12, MonoSource::Lsb};
        break;
    }
    return true;
}

// Kinds of Bayer sites: red, blue, green in a red row, green in a blue row.
enum Site
{
    SiteR,
    SiteB,
    SiteGR,
    SiteGB
};

// Value of one channel at a site, from the centre and the four neighbour averages.
template <Site S, Colour C>
inline unsigned int siteChannel(unsigned int centre, unsigned int cross, unsigned int diagonal, unsigned int horizontal,
                                unsigned int vertical)
{
    if (S == SiteR)
        return C == Red ? centre : C == Green ? cross : diagonal;
    if (S == SiteB)
        return C == Blue ? centre : C == Green ? cross : diagonal;
    if (S == SiteGR) // green in a red row: red left and right, blue above and below
        return C == Green ? centre : C == Red ? horizontal : vertical;
    return C == Green ? centre : C == Blue ? horizontal : vertical; // green in a blue row
}

constexpr Site partner(Site s)
{
    return s == SiteR ? SiteGR : s == SiteGR ? SiteR : s == SiteB ? SiteGB : SiteB;
}

// Bilinear demosaic of one line. u, c and d are the lines above, at and below, each with one mirrored
// pixel on either side; Even is the site at even columns. Branch-free per pixel (the column parity
// selects through a mask), so that the compiler vectorises it.
template <Site Even>
void demosaicLine(const u8* __restrict u, const u8* __restrict c, const u8* __restrict d, std::uint32_t width,
                  const u8* __restrict evenMask, u8* __restrict r, u8* __restrict g, u8* __restrict b)
{
    constexpr Site Odd = partner(Even);
    const std::size_t n = width;
    for (std::size_t x = 0; x < n; ++x)
    {
        const unsigned int centre = c[x + 1];
        const unsigned int cross = (unsigned(u[x + 1]) + d[x + 1] + c[x] + c[x + 2] + 2u) >> 2;
        const unsigned int diagonal = (unsigned(u[x]) + u[x + 2] + d[x] + d[x + 2] + 2u) >> 2;
        const unsigned int horizontal = (unsigned(c[x]) + c[x + 2] + 1u) >> 1;
        const unsigned int vertical = (unsigned(u[x + 1]) + d[x + 1] + 1u) >> 1;
        const unsigned int m = evenMask[x];
        r[x] = u8((siteChannel<Even, Red>(centre, cross, diagonal, horizontal, vertical) & m)
                  | (siteChannel<Odd, Red>(centre, cross, diagonal, horizontal, vertical) & ~m));
        g[x] = u8((siteChannel<Even, Green>(centre, cross, diagonal, horizontal, vertical) & m)
                  | (siteChannel<Odd, Green>(centre, cross, diagonal, horizontal, vertical) & ~m));
        b[x] = u8((siteChannel<Even, Blue>(centre, cross, diagonal, horizontal, vertical) & m)
                  | (siteChannel<Odd, Blue>(centre, cross, diagonal, horizontal, vertical) & ~m));
    }
}

Site siteOf(Colour colour, bool redRow)
{
    if (colour == Red)
        return SiteR;
    if (colour == Blue)
        return SiteB;
    return redRow ? SiteGR : SiteGB;
}

void demosaicDispatch(Site even, const u8* u, const u8* c, const u8* d, std::uint32_t width, const u8* evenMask, u8* r,
                      u8* g, u8* b)
{
    switch (even)
    {
    case SiteR:
        demosaicLine<SiteR>(u, c, d, width, evenMask, r, g, b);
        break;
    case SiteGR:
        demosaicLine<SiteGR>(u, c, d, width, evenMask, r, g, b);
        break;
    case SiteB:
        demosaicLine<SiteB>(u, c, d, width, evenMask, r, g, b);
        break;
    case SiteGB:
        demosaicLine<SiteGB>(u, c, d, width, evenMask, r, g, b);
        break;
    }
}

// ---- YUV --------------------------------------------------------------------------------------

inline u8 clamp8(int v)
{
    return u8(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// BT.601 (full range), fixed point with 8 fractional bits: the terms that red, green and blue add to
// or take from the luma.
inline void colourTerms(int u, int v, int& dr, int& dg, int& db)
{
    const int du = u - 128;
    const int dv = v - 128;
    dr = (359 * dv + 128) >> 8;
    dg = (88 * du + 183 * dv + 128) >> 8;
    db = (454 * du + 128) >> 8;
}

inline void yuvToRgb(int y, int u, int v, u8& r, u8& g, u8& b)
{
    int dr, dg, db;
    colourTerms(u, v, dr, dg, db);
    r = clamp8(y + dr);
    g = clamp8(y - dg);
    b = clamp8(y + db);
}

// One YUV line to three planes. Group layouts: bytes per group, pixels per group, and for each pixel
// the offsets of Y, U and V inside the group. A group cut short by the line's end reads neutral chroma.
struct YuvLayout
{
    int groupBytes;
    int groupPixels;
    int y[4];
    int u;
    int v;
};

bool yuvLayout(EPixelType type, YuvLayout& layout)
{
    switch (type)
    {
    case PixelType_YUV411_8_UYYVYY:
        layout = {6, 4, {1, 2, 4, 5}, 0, 3};
        return true;
    case PixelType_YUV422_8_UYVY:
        layout = {4, 2, {1, 3, 0, 0}, 0, 2};
        return true;
    case PixelType_YUV422_8:
        layout = {4, 2, {0, 2, 0, 0}, 1, 3};
        return true;
    case PixelType_YUV8_UYV:
        layout = {3, 1, {1, 0, 0, 0}, 0, 2};
        return true;
    default:
        return false;
    }
}

// Whole groups of one layout, with the offsets known at compile time.
template <int GroupBytes, int GroupPixels, int Y0, int Y1, int Y2, int Y3, int U, int V>
std::uint32_t yuvGroups(const u8* src, std::size_t lineBytes, std::uint32_t width, u8* r, u8* g, u8* b)
{
    const std::uint32_t groups = std::uint32_t(std::min<std::size_t>(width / GroupPixels, lineBytes / GroupBytes));
    const int ys[4] = {Y0, Y1, Y2, Y3};
    for (std::uint32_t i = 0; i < groups; ++i)
    {
        const u8* p = src + std::size_t(i) * GroupBytes;
        int dr, dg, db;
        colourTerms(p[U], p[V], dr, dg, db);
        for (int k = 0; k < GroupPixels; ++k)
        {
            const int y = p[ys[k]];
            const std::size_t x = std::size_t(i) * GroupPixels + std::size_t(k);
            r[x] = clamp8(y + dr);
            g[x] = clamp8(y - dg);
            b[x] = clamp8(y + db);
        }
    }
    return groups * GroupPixels;
}

void yuvLine(EPixelType type, const YuvLayout& layout, const u8* src, std::size_t lineBytes, std::uint32_t width, u8* r,
             u8* g, u8* b)
{
    std::uint32_t x = 0;
    switch (type)
    {
    case PixelType_YUV411_8_UYYVYY:
        x = yuvGroups<6, 4, 1, 2, 4, 5, 0, 3>(src, lineBytes, width, r, g, b);
        break;
    case PixelType_YUV422_8_UYVY:
        x = yuvGroups<4, 2, 1, 3, 0, 0, 0, 2>(src, lineBytes, width, r, g, b);
        break;
    case PixelType_YUV422_8:
        x = yuvGroups<4, 2, 0, 2, 0, 0, 1, 3>(src, lineBytes, width, r, g, b);
        break;
    case PixelType_YUV8_UYV:
        x = yuvGroups<3, 1, 1, 0, 0, 0, 0, 2>(src, lineBytes, width, r, g, b);
        break;
    default:
        break;
    }
    const std::size_t groupBytes = std::size_t(layout.groupBytes);
    const std::uint32_t groupPixels = std::uint32_t(layout.groupPixels);
    // A group cut short by the line's end: missing bytes read as neutral chroma and black luma.
    for (std::size_t at = std::size_t(x / groupPixels) * groupBytes; x < width; x += groupPixels, at += groupBytes)
    {
        u8 group[6] = {0, 0, 0, 0, 0, 0};
        group[layout.u] = 128;
        group[layout.v] = 128;
        for (std::size_t k = 0; k < groupBytes && at + k < lineBytes; ++k)
            group[k] = src[at + k];
        for (std::uint32_t k = 0; x + k < width && k < groupPixels; ++k)
            yuvToRgb(group[layout.y[k]], group[layout.u], group[layout.v], r[x + k], g[x + k], b[x + k]);
    }
}

// ---- conversions, one function per output format ------------------------------------------------

struct Job
{
    u8* target;
    const u8* source;
    EPixelType sourceType;
    std::uint32_t width;
    std::uint32_t height;
    Layout in;
    Layout out;
    bool bottomUp;

    std::uint32_t outRow(std::uint32_t y) const { return bottomUp ? height - 1 - y : y; }
};

// Where a 16-bit conversion writes one output line: straight into it when it is aligned for 16-bit
// values, else into a scratch line (made on first need) that end() copies out.
class Line16
{
public:
    u16* begin(u8* target, std::size_t count)
    {
        m_target = target;
        m_count = count;
        if (reinterpret_cast<std::uintptr_t>(target) % alignof(u16) == 0)
            return m_values = reinterpret_cast<u16*>(target);
        m_scratch.resize(count);
        return m_values = m_scratch.data();
    }
    void end()
    {
        if (static_cast<void*>(m_values) != static_cast<void*>(m_target))
            std::memcpy(m_target, m_values, m_count * 2);
    }

private:
    std::vector<u16> m_scratch;
    u8* m_target = nullptr;
    u16* m_values = nullptr;
    std::size_t m_count = 0;
};

// Values of 1, 2 or 4 bits, LSB first, scaled to 8 bits; whole bytes first, then the rest.
template <unsigned int Bits>
void unpackSmall(const u8* src, std::uint32_t width, u8* dst)
{
    constexpr unsigned int perByte = 8 / Bits;
    constexpr unsigned int mask = (1u << Bits) - 1u;
    constexpr unsigned int scale = 255u / mask;
    const std::uint32_t whole = width / perByte;
    for (std::uint32_t i = 0; i < whole; ++i)
    {
        const unsigned int byte = src[i];
        for (unsigned int k = 0; k < perByte; ++k)
            dst[i * perByte + k] = u8(((byte >> (k * Bits)) & mask) * scale);
    }
    for (std::uint32_t x = whole * perByte; x < width; ++x)
        dst[x] = u8(((src[x / perByte] >> ((x % perByte) * Bits)) & mask) * scale);
}

bool isMono8Source(EPixelType type)
{
    return type == PixelType_Mono8 || type == PixelType_Mono8s || type == PixelType_Custom_Mono1
        || type == PixelType_Custom_Mono2 || type == PixelType_Custom_Mono4;
}

// One line of a source that the Mono8 output takes (isMono8Source): Mono8 copied, Mono8s offset by
// 128, the custom mono types scaled up.
void mono8Line(EPixelType type, const u8* src, std::uint32_t width, u8* dst)
{
    switch (type)
    {
    case PixelType_Mono8:
        std::memcpy(dst, src, width);
        break;
    case PixelType_Mono8s:
        for (std::size_t x = 0; x < width; ++x)
            dst[x] = u8(src[x] ^ 0x80u);
        break;
    case PixelType_Custom_Mono1:
        unpackSmall<1>(src, width, dst);
        break;
    case PixelType_Custom_Mono2:
        unpackSmall<2>(src, width, dst);
        break;
    default:
        unpackSmall<4>(src, width, dst);
        break;
    }
}

bool toMono8(const Job& job)
{
    if (!isMono8Source(job.sourceType))
        return false;
    for (std::uint32_t y = 0; y < job.height; ++y)
        mono8Line(job.sourceType, job.in.line(job.source, y), job.width, job.out.line(job.target, job.outRow(y)));
    return true;
}

// One line of a mono source deeper than 8 bits as 16-bit values, scaled to 16 bits.
void mono16Line(const MonoSource& mono, const u8* src, std::size_t lineBytes, std::uint32_t width, u16* values)
{
    if (mono.packing == MonoSource::Plain16)
    {
        scaleLine16(src, width, mono.bits, values);
        return;
    }
    const std::size_t x =
        Kernels::unpackTo16(src, lineBytes, width, mono.bits, mono.packing == MonoSource::GigE, values);
    // Whole bytes: x is a multiple of 16.
    const std::size_t at = mono.packing == MonoSource::GigE ? x / 2 * 3 : x * mono.bits / 8;
    readMono16(mono, src + at, lineBytes - at, std::uint32_t(width - x), values + x);
    scaleTo16(values + x, width - x, mono.bits);
}

bool toMono16(const Job& job)
{
    const std::uint32_t w = job.width;
    MonoSource mono;
    const bool eightBit = job.sourceType == PixelType_Mono8;
    if (!eightBit && !monoSource(job.sourceType, mono))
        return false;
    Line16 line;
    for (std::uint32_t y = 0; y < job.height; ++y)
    {
        const u8* src = job.in.line(job.source, y);
        u16* values = line.begin(job.out.line(job.target, job.outRow(y)), w);
        if (eightBit)
        {
            for (std::size_t x = 0; x < w; ++x)
                values[x] = u16(src[x] * 257u);
        }
        else
        {
            mono16Line(mono, src, job.in.lineBytes, w, values);
        }
        line.end();
    }
    return true;
}

// A colour source of more than 8 bits a channel, as the RGB16 output takes it.
struct ColourSource
{
    unsigned int bits = 16;
    bool swap = false; // B, G, R in memory
    bool planar = false;
};

bool colourSource(EPixelType type, ColourSource& source)
{
    switch (type)
    {
    case PixelType_RGB10:
        source = {10, false, false};
        return true;
    case PixelType_BGR10:
        source = {10, true, false};
        return true;
    case PixelType_RGB12:
        source = {12, false, false};
        return true;
    case PixelType_BGR12:
        source = {12, true, false};
        return true;
    case PixelType_RGB16:
        source = {16, false, false};
        return true;
    case PixelType_RGB16_Planar:
        source = {16, false, true};
        return true;
    default:
        return false;
    }
}

bool toRGB16(const Job& job)
{
    const std::uint32_t w = job.width;
    ColourSource colour;
    if (!colourSource(job.sourceType, colour))
        return false;
    const unsigned int bits = colour.bits;
    const bool swap = colour.swap;
    const bool planar = colour.planar;
    const std::size_t count = std::size_t(w) * 3;
    Line16 line;
    std::vector<u16> plane(planar ? w : 0);
    for (std::uint32_t y = 0; y < job.height; ++y)
    {
        u16* values = line.begin(job.out.line(job.target, job.outRow(y)), count);
        if (planar)
        {
            for (int p = 0; p < 3; ++p)
            {
                load16(job.in.line(job.source, y, p), w, plane.data());
                for (std::size_t x = 0; x < w; ++x)
                    values[std::size_t(x) * 3 + std::size_t(p)] = plane[x];
            }
        }
        else
        {
            load16(job.in.line(job.source, y), w * 3, values);
            scaleTo16(values, count, bits);
            if (swap)
            {
                for (std::size_t x = 0; x < w; ++x)
                    std::swap(values[std::size_t(x) * 3], values[std::size_t(x) * 3 + 2]);
            }
        }
        line.end();
    }
    return true;
}

// Three channel lines into one BGRa8 line (the byte order of a little-endian 0xAARRGGBB).
inline void interleaveBGRa(const u8* __restrict r, const u8* __restrict g, const u8* __restrict b, std::uint32_t width,
                           u8* __restrict dst)
{
    const std::size_t n = width;
    for (std::size_t x = 0; x < n; ++x)
    {
        const std::uint32_t v = 0xFF000000u | (std::uint32_t(r[x]) << 16) | (std::uint32_t(g[x]) << 8) | b[x];
        std::memcpy(dst + 4 * x, &v, 4);
    }
}

// Where a colour conversion puts a line: straight into the three planes of RGB8_Planar, or into
// three scratch lines that are then interleaved into one BGRa8 line.
class ColourSink
{
public:
    ColourSink(const Job& job, bool interleave)
        : m_job(job)
        , m_interleave(interleave)
        , m_scratch(interleave ? std::size_t(job.width) * 3 : 0)
    { }
    void begin(std::uint32_t y, u8*& r, u8*& g, u8*& b)
    {
        m_row = m_job.outRow(y);
        if (m_interleave)
        {
            r = m_scratch.data();
            g = r + m_job.width;
            b = g + m_job.width;
        }
        else
        {
            r = m_job.out.line(m_job.target, m_row, 0);
            g = m_job.out.line(m_job.target, m_row, 1);
            b = m_job.out.line(m_job.target, m_row, 2);
        }
    }
    void end()
    {
        if (m_interleave)
        {
            const u8* r = m_scratch.data();
            interleaveBGRa(r, r + m_job.width, r + 2 * std::size_t(m_job.width), m_job.width,
                           m_job.out.line(m_job.target, m_row));
        }
    }

private:
    const Job& m_job;
    bool m_interleave;
    std::vector<u8> m_scratch;
    std::uint32_t m_row = 0;
};

bool bayerToPlanar(const Job& job, const BayerSource& bayer, bool interleave)
{
    ColourSink sink(job, interleave);
    const std::uint32_t w = job.width;
    const std::uint32_t h = job.height;
    // Three extended lines (one mirrored pixel each side) in a ring; each source line is read once.
    const std::size_t extendedBytes = std::size_t(w) + 2;
    std::vector<u8> ring(extendedBytes * 3);
    std::vector<u16> values(bayer.eightBit ? 0 : w);
    std::int64_t ringLine[3] = {-1, -1, -1};
    std::vector<u8> evenMask(w);
    for (std::size_t x = 0; x < w; ++x)
        evenMask[x] = x % 2 == 0 ? 0xFF : 0x00;

    auto mirrorRow = [h](std::int64_t y) -> std::uint32_t {
        if (y < 0)
            y = h > 1 ? 1 : 0;
        else if (y >= std::int64_t(h))
            y = h > 1 ? std::int64_t(h) - 2 : 0;
        return std::uint32_t(y);
    };
    auto extended = [&](std::uint32_t y) -> const u8* {
        const int slot = int(y % 3);
        u8* line = ring.data() + std::size_t(slot) * extendedBytes;
        if (ringLine[slot] != std::int64_t(y))
        {
            const u8* src = job.in.line(job.source, y);
            if (bayer.eightBit)
            {
                std::memcpy(line + 1, src, w);
            }
            else
            {
                readMono16(bayer.mono, src, job.in.lineBytes, w, values.data());
                narrowTo8(values.data(), w, bayer.mono.bits, line + 1);
            }
            line[0] = w > 1 ? line[2] : line[1];
            line[extendedBytes - 1] = w > 1 ? line[w - 1] : line[w];
            ringLine[slot] = y;
        }
        return line;
    };

    const Colour bottomLeft = bayer.topLeft == Green ? (bayer.topRight == Red ? Blue : Red) : Green;
    const bool topIsRedRow = bayer.topLeft == Red || bayer.topRight == Red;

    for (std::uint32_t y = 0; y < h; ++y)
    {
        const std::uint32_t yu = mirrorRow(std::int64_t(y) - 1);
        const std::uint32_t yd = mirrorRow(std::int64_t(y) + 1);
        // Lines y - 1, y and y + 1 fall into different ring slots, so the three pointers stay valid.
        const u8* u = extended(yu);
        const u8* c = extended(y);
        const u8* d = extended(yd);
        const bool even = (y % 2) == 0;
        const Colour first = even ? bayer.topLeft : bottomLeft;
        const bool redRow = even ? topIsRedRow : !topIsRedRow;
        u8 *r, *g, *b;
        sink.begin(y, r, g, b);
        demosaicDispatch(siteOf(first, redRow), u, c, d, w, evenMask.data(), r, g, b);
        sink.end();
    }
    return true;
}

// Bilinear demosaic of columns [from, to) of one 8-bit Bayer line into BGRa8, the lines mirrored at
// their ends; the same values as demosaicLine.
void bayerPixelsBGRa(const u8* u, const u8* c, const u8* d, std::uint32_t width, std::size_t from, std::size_t to,
                     bool colourAtEven, bool colourIsRed, u8* dst)
{
    const auto at = [width](const u8* line, std::int64_t x) -> unsigned int {
        if (x < 0)
            x = width > 1 ? 1 : 0;
        else if (x >= std::int64_t(width))
            x = width > 1 ? std::int64_t(width) - 2 : 0;
        return line[x];
    };
    for (std::size_t x = from; x < to; ++x)
    {
        const std::int64_t i = std::int64_t(x);
        const unsigned int left = at(c, i - 1), right = at(c, i + 1);
        unsigned int colour, green, other;
        if ((x % 2 == 0) == colourAtEven)
        {
            colour = c[x];
            green = (unsigned(u[x]) + d[x] + left + right + 2u) >> 2;
            other = (at(u, i - 1) + at(u, i + 1) + at(d, i - 1) + at(d, i + 1) + 2u) >> 2;
        }
        else
        {
            colour = (left + right + 1u) >> 1;
            green = c[x];
            other = (unsigned(u[x]) + d[x] + 1u) >> 1;
        }
        const std::uint32_t red = colourIsRed ? colour : other, blue = colourIsRed ? other : colour;
        const std::uint32_t v = 0xFF000000u | (red << 16) | (green << 8) | blue;
        std::memcpy(dst + 4 * x, &v, 4);
    }
}

// Bayer straight into BGRa8: 8-bit lines are read in place, deeper ones narrowed once each into a
// ring of three lines.
bool bayerToBGRa(const Job& job, const BayerSource& bayer)
{
    const std::uint32_t w = job.width;
    const std::uint32_t h = job.height;
    std::vector<u8> ring(bayer.eightBit ? 0 : std::size_t(w) * 3);
    std::vector<u16> values(bayer.eightBit ? 0 : w);
    std::int64_t ringLine[3] = {-1, -1, -1};
    const auto line = [&](std::int64_t y) -> const u8* {
        if (y < 0)
            y = h > 1 ? 1 : 0;
        else if (y >= std::int64_t(h))
            y = h > 1 ? std::int64_t(h) - 2 : 0;
        const u8* src = job.in.line(job.source, std::uint32_t(y));
        if (bayer.eightBit)
            return src;
        const int slot = int(y % 3);
        u8* narrowed = ring.data() + std::size_t(slot) * w;
        if (ringLine[slot] != y)
        {
            const MonoSource& mono = bayer.mono;
            if (mono.packing == MonoSource::Plain16)
            {
                narrowLine8(src, w, mono.bits, narrowed);
            }
            else
            {
                // Unpacked and scaled to 16 bits: their top 8 bits are the narrowed values.
                const std::size_t x = Kernels::unpackTo16(src, job.in.lineBytes, w, mono.bits,
                                                          mono.packing == MonoSource::GigE, values.data());
                narrowLine8(reinterpret_cast<const u8*>(values.data()), x, 16, narrowed);
                const std::size_t at = mono.packing == MonoSource::GigE ? x / 2 * 3 : x * mono.bits / 8;
                readMono16(mono, src + at, job.in.lineBytes - at, std::uint32_t(w - x), values.data());
                narrowTo8(values.data(), w - x, mono.bits, narrowed + x);
            }
            ringLine[slot] = y;
        }
        return narrowed;
    };
    const bool topColourAtEven = bayer.topLeft != Green;
    const bool topIsRedRow = bayer.topLeft == Red || bayer.topRight == Red;
    for (std::uint32_t y = 0; y < h; ++y)
    {
        // Lines y - 1, y and y + 1 fall into different ring slots, so the three pointers stay valid.
        const u8* u = line(std::int64_t(y) - 1);
        const u8* c = line(y);
        const u8* d = line(std::int64_t(y) + 1);
        const bool even = y % 2 == 0;
        const bool colourAtEven = even == topColourAtEven;
        const bool colourIsRed = even == topIsRedRow;
        u8* dst = job.out.line(job.target, job.outRow(y));
        const std::size_t end = Kernels::bayerToBGRa(u, c, d, w, colourAtEven, colourIsRed, dst);
        bayerPixelsBGRa(u, c, d, w, 0, std::min<std::size_t>(2, w), colourAtEven, colourIsRed, dst);
        bayerPixelsBGRa(u, c, d, w, end, w, colourAtEven, colourIsRed, dst);
    }
    return true;
}

// One BGRa8 pixel from luma and the colour difference terms, clamped without branches.
inline std::uint32_t bgraOf(int y, int dr, int dg, int db)
{
    const auto clamp = [](int v) { return std::uint32_t(std::min(std::max(v, 0), 255)); };
    return 0xFF000000u | (clamp(y + dr) << 16) | (clamp(y - dg) << 8) | clamp(y + db);
}

// YUV 4:4:4 (U, Y, V) and 4:1:1 (U, Y, Y, V, Y, Y) whole groups into BGRa8, one pixel per store, in
// loops that the compiler vectorises for the CPU at hand.
__attribute__((target_clones("avx2", "default"))) void uyvToBGRa(const u8* __restrict src, std::size_t pixels,
                                                                 u8* __restrict dst)
{
    for (std::size_t x = 0; x < pixels; ++x)
    {
        const u8* p = src + 3 * x;
        int dr, dg, db;
        colourTerms(p[0], p[2], dr, dg, db);
        const std::uint32_t v = bgraOf(p[1], dr, dg, db);
        std::memcpy(dst + 4 * x, &v, 4);
    }
}

__attribute__((target_clones("avx2", "default"))) void uyyvyyToBGRa(const u8* __restrict src, std::size_t groups,
                                                                    u8* __restrict dst)
{
    for (std::size_t i = 0; i < groups; ++i)
    {
        const u8* p = src + 6 * i;
        int dr, dg, db;
        colourTerms(p[0], p[3], dr, dg, db);
        const std::uint32_t v[4] = {bgraOf(p[1], dr, dg, db), bgraOf(p[2], dr, dg, db), bgraOf(p[4], dr, dg, db),
                                    bgraOf(p[5], dr, dg, db)};
        std::memcpy(dst + 16 * i, v, 16);
    }
}

// YUV into BGRa8: whole groups by the vector kernels, the rest through scratch planes.
bool yuvToBGRa(const Job& job, const YuvLayout& layout)
{
    const std::uint32_t w = job.width;
    const std::size_t groups =
        std::min<std::size_t>(w / std::uint32_t(layout.groupPixels), job.in.lineBytes / std::size_t(layout.groupBytes));
    u8 scratch[3 * 64];
    for (std::uint32_t y = 0; y < job.height; ++y)
    {
        const u8* src = job.in.line(job.source, y);
        u8* dst = job.out.line(job.target, job.outRow(y));
        std::size_t x = 0; // a whole number of groups
        switch (job.sourceType)
        {
        case PixelType_YUV422_8_UYVY:
            x = Kernels::yuv422ToBGRa(src, w, true, dst);
            break;
        case PixelType_YUV422_8:
            x = Kernels::yuv422ToBGRa(src, w, false, dst);
            break;
        case PixelType_YUV8_UYV:
            uyvToBGRa(src, groups, dst);
            x = groups;
            break;
        default:
            uyyvyyToBGRa(src, groups, dst);
            x = groups * 4;
            break;
        }
        while (x < w)
        {
            const std::uint32_t n = std::uint32_t(std::min<std::size_t>(64, w - x));
            const std::size_t at = x / std::uint32_t(layout.groupPixels) * std::size_t(layout.groupBytes);
            yuvLine(job.sourceType, layout, src + at, job.in.lineBytes - at, n, scratch, scratch + 64, scratch + 128);
            interleaveBGRa(scratch, scratch + 64, scratch + 128, n, dst + 4 * x);
            x += n;
        }
    }
    return true;
}

bool toRGB8Planar(const Job& job, bool interleave = false)
{
    const std::uint32_t w = job.width;
    BayerSource bayer;
    if (bayerSource(job.sourceType, bayer))
        return interleave ? bayerToBGRa(job, bayer) : bayerToPlanar(job, bayer, false);
    YuvLayout yuv{};
    const bool isYuv = yuvLayout(job.sourceType, yuv);
    if (interleave && isYuv)
        return yuvToBGRa(job, yuv);
    ColourSink sink(job, interleave);

    std::vector<u16> values(job.sourceType == PixelType_Custom_Color12 ? w : 0);
    if (!isYuv && job.sourceType != PixelType_Custom_Color12 && job.sourceType != PixelType_Custom_Color16
        && job.sourceType != PixelType_Custom_Color24)
        return false;

    for (std::uint32_t y = 0; y < job.height; ++y)
    {
        const u8* src = job.in.line(job.source, y);
        u8 *r, *g, *b;
        sink.begin(y, r, g, b);
        if (isYuv)
        {
            yuvLine(job.sourceType, yuv, src, job.in.lineBytes, w, r, g, b);
        }
        else if (job.sourceType == PixelType_Custom_Color12)
        {
            unpackLsb(src, job.in.lineBytes, w, 12, values.data());
            for (std::size_t x = 0; x < w; ++x)
            {
                const unsigned int v = values[x];
                r[x] = u8((v & 0xF) * 17u);
                g[x] = u8(((v >> 4) & 0xF) * 17u);
                b[x] = u8(((v >> 8) & 0xF) * 17u);
            }
        }
        else if (job.sourceType == PixelType_Custom_Color16)
        {
            for (std::size_t x = 0; x < w; ++x)
            {
                const unsigned int v = unsigned(src[2 * x]) | (unsigned(src[2 * x + 1]) << 8);
                const unsigned int r5 = (v >> 11) & 0x1F, g6 = (v >> 5) & 0x3F, b5 = v & 0x1F;
                r[x] = u8((r5 << 3) | (r5 >> 2));
                g[x] = u8((g6 << 2) | (g6 >> 4));
                b[x] = u8((b5 << 3) | (b5 >> 2));
            }
        }
        else
        {
            for (std::size_t x = 0; x < w; ++x)
            {
                b[x] = src[3 * x];
                g[x] = src[3 * x + 1];
                r[x] = src[3 * x + 2];
            }
        }
        sink.end();
    }
    return true;
}

// Packed 8-bit lines into BGRa8, a whole pixel per store. Source and target never overlap; saying
// so (restrict) spares the reload of the source after every store and lets the 1- and 4-byte
// sources vectorise.
template <int RedAt> // 0 for RGB8, 2 for BGR8
inline void rgb8ToBGRa(const u8* __restrict src, std::uint32_t width, u8* __restrict dst)
{
    const std::size_t n = width;
    for (std::size_t x = 0; x < n; ++x)
    {
        const u8* p = src + 3 * x;
        const std::uint32_t v =
            0xFF000000u | (std::uint32_t(p[RedAt]) << 16) | (std::uint32_t(p[1]) << 8) | std::uint32_t(p[2 - RedAt]);
        std::memcpy(dst + 4 * x, &v, 4);
    }
}

inline void rgba8ToBGRa(const u8* __restrict src, std::uint32_t width, u8* __restrict dst)
{
    const std::size_t n = width;
    for (std::size_t x = 0; x < n; ++x)
    {
        std::uint32_t v;
        std::memcpy(&v, src + 4 * x, 4);
        v = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu); // swap red and blue
        std::memcpy(dst + 4 * x, &v, 4);
    }
}

inline void mono8ToBGRa(const u8* __restrict src, std::uint32_t width, u8* __restrict dst)
{
    const std::size_t n = width;
    for (std::size_t x = 0; x < n; ++x)
    {
        const std::uint32_t v = 0xFF000000u | std::uint32_t(src[x]) * 0x010101u;
        std::memcpy(dst + 4 * x, &v, 4);
    }
}

// The byte shuffles into BGRa8 that libyuv does with the same output: RAW is R, G, B in memory,
// RGB24 is B, G, R, ABGR is R, G, B, A, ARGB is B, G, R, A. Its sizes are int: larger images take
// the loops below.
bool libyuvToBGRa(const Job& job)
{
    const std::size_t limit = INT_MAX;
    if (job.width > limit / 4 || job.height > limit || job.in.lineStride > limit || job.out.lineStride > limit)
        return false;
    const int w = int(job.width);
    const int h = int(job.height);
    const int in = int(job.in.lineStride);
    // Bottom-up: the first source line goes to the last target line, then upwards.
    const int out = job.bottomUp ? -int(job.out.lineStride) : int(job.out.lineStride);
    u8* dst = job.out.line(job.target, job.outRow(0));
    const u8* src = job.source;
    switch (job.sourceType)
    {
    case PixelType_RGB8:
        return libyuv::RAWToARGB(src, in, dst, out, w, h) == 0;
    case PixelType_BGR8:
        return libyuv::RGB24ToARGB(src, in, dst, out, w, h) == 0;
    case PixelType_RGBa8:
        return libyuv::ABGRToARGB(src, in, dst, out, w, h) == 0;
    case PixelType_Mono8:
        return libyuv::J400ToARGB(src, in, dst, out, w, h) == 0;
    case PixelType_RGB8_Planar:
        libyuv::MergeARGBPlane(job.in.line(src, 0, 0), in, job.in.line(src, 0, 1), in, job.in.line(src, 0, 2), in,
                               nullptr, 0, dst, out, w, h);
        return true;
    default:
        return false;
    }
}

// Three 8-bit channels a pixel, R, G, B in memory (or B, G, R), into BGRa8; libyuv's row
// functions where its int sizes hold the line.
void rgb8LineToBGRa(const u8* src, std::uint32_t width, bool bgr, u8* dst)
{
    if (width <= std::uint32_t(INT_MAX / 4))
    {
        if (bgr)
            libyuv::RGB24ToARGB(src, 0, dst, 0, int(width), 1);
        else
            libyuv::RAWToARGB(src, 0, dst, 0, int(width), 1);
    }
    else if (bgr)
    {
        rgb8ToBGRa<2>(src, width, dst);
    }
    else
    {
        rgb8ToBGRa<0>(src, width, dst);
    }
}

// Mono8s, the custom mono types, and the mono and colour types of more than 8 bits into BGRa8: the
// values that the Mono8, Mono16 or RGB16 output has, 16-bit ones rounded to 8 bits (roundTo8).
bool deepToBGRa(const Job& job)
{
    const std::uint32_t w = job.width;
    const EPixelType type = job.sourceType;
    MonoSource mono;
    ColourSource colour;
    const bool deepMono = monoSource(type, mono);
    const bool deepColour = colourSource(type, colour);
    if (!deepMono && !deepColour && !isMono8Source(type))
        return false;
    const bool packedMono = deepMono && mono.packing != MonoSource::Plain16;
    std::vector<u8> scratch(deepColour ? std::size_t(w) * 3 : deepMono ? 0 : w);
    std::vector<u16> values(packedMono ? w : 0);
    for (std::uint32_t y = 0; y < job.height; ++y)
    {
        const u8* src = job.in.line(job.source, y);
        u8* dst = job.out.line(job.target, job.outRow(y));
        if (packedMono)
        {
            mono16Line(mono, src, job.in.lineBytes, w, values.data());
            greyLine16ToBGRa(reinterpret_cast<const u8*>(values.data()), w, 16, dst);
        }
        else if (deepMono)
        {
            greyLine16ToBGRa(src, w, mono.bits, dst);
        }
        else if (deepColour && colour.planar)
        {
            u8* r = scratch.data();
            for (int p = 0; p < 3; ++p)
                roundLine8(job.in.line(job.source, y, p), w, colour.bits, r + std::size_t(p) * w);
            interleaveBGRa(r, r + w, r + 2 * std::size_t(w), w, dst);
        }
        else if (deepColour)
        {
            roundLine8(src, std::size_t(w) * 3, colour.bits, scratch.data());
            rgb8LineToBGRa(scratch.data(), w, colour.swap, dst);
        }
        else
        {
            mono8Line(type, src, w, scratch.data());
            mono8ToBGRa(scratch.data(), w, dst);
        }
    }
    return true;
}

bool toBGRa8(const Job& job)
{
    const std::uint32_t w = job.width;
    switch (job.sourceType)
    {
    case PixelType_RGB8:
    case PixelType_BGR8:
    case PixelType_RGBa8:
    case PixelType_BGRa8:
    case PixelType_RGB8_Planar:
    case PixelType_Mono8:
        break;
    default:
        if (deepToBGRa(job))
            return true;
        // Bayer, YUV and the custom colour types: one pass, line by line through scratch planes.
        return toRGB8Planar(job, true);
    }
    if (libyuvToBGRa(job))
        return true;
    for (std::uint32_t y = 0; y < job.height; ++y)
    {
        const u8* src = job.in.line(job.source, y);
        u8* dst = job.out.line(job.target, job.outRow(y));
        switch (job.sourceType)
        {
        case PixelType_RGB8:
            rgb8ToBGRa<0>(src, w, dst);
            break;
        case PixelType_BGR8:
            rgb8ToBGRa<2>(src, w, dst);
            break;
        case PixelType_RGBa8:
            rgba8ToBGRa(src, w, dst);
            break;
        case PixelType_BGRa8:
            std::memcpy(dst, src, std::size_t(w) * 4);
            break;
        case PixelType_Mono8:
            mono8ToBGRa(src, w, dst);
            break;
        default: // RGB8_Planar
            interleaveBGRa(job.in.line(job.source, y, 0), job.in.line(job.source, y, 1), job.in.line(job.source, y, 2),
                           w, dst);
            break;
        }
    }
    return true;
}

bool isSupported(EPixelType source, EPixelType target)
{
    switch (target)
    {
    case PixelType_Mono8:
        return isMono8Source(source);
    case PixelType_Mono16:
    {
        MonoSource mono;
        return source == PixelType_Mono8 || monoSource(source, mono);
    }
    case PixelType_RGB16:
    {
        ColourSource colour;
        return colourSource(source, colour);
    }
    case PixelType_RGB8_Planar:
    {
        BayerSource bayer;
        YuvLayout yuv;
        return bayerSource(source, bayer) || yuvLayout(source, yuv) || source == PixelType_Custom_Color12
            || source == PixelType_Custom_Color16 || source == PixelType_Custom_Color24;
    }
    case PixelType_BGRa8:
        return source == PixelType_RGB8 || source == PixelType_BGR8 || source == PixelType_RGBa8
            || source == PixelType_BGRa8 || source == PixelType_RGB8_Planar || isSupported(source, PixelType_Mono8)
            || isSupported(source, PixelType_Mono16) || isSupported(source, PixelType_RGB16)
            || isSupported(source, PixelType_RGB8_Planar);
    default:
        return false;
    }
}

} // namespace

CImageFormatConverter::CImageFormatConverter() = default;

void CImageFormatConverter::SetOutputPixelFormat(EPixelType pixelType)
{
    m_outputPixelFormat = pixelType;
}
EPixelType CImageFormatConverter::GetOutputPixelFormat() const
{
    return m_outputPixelFormat;
}
void CImageFormatConverter::SetOutputPaddingX(std::size_t paddingX)
{
    m_outputPaddingX = paddingX;
}
std::size_t CImageFormatConverter::GetOutputPaddingX() const
{
    return m_outputPaddingX;
}

bool CImageFormatConverter::IsSupportedConversion(EPixelType sourcePixelType, EPixelType targetPixelType)
{
    return isSupported(sourcePixelType, targetPixelType);
}

bool CImageFormatConverter::IsSupportedInputFormat(EPixelType sourcePixelType) const
{
    return isSupported(sourcePixelType, m_outputPixelFormat);
}

std::size_t CImageFormatConverter::GetBufferSizeForConversion(std::uint32_t width, std::uint32_t height) const
{
    return ComputeBufferSize(m_outputPixelFormat, width, height, m_outputPaddingX);
}

void CImageFormatConverter::Convert(void* target, std::size_t targetSize, const void* source, std::size_t sourceSize,
                                    EPixelType sourcePixelType, std::uint32_t width, std::uint32_t height,
                                    std::size_t sourcePaddingX, EImageOrientation orientation) const
{
    if (!isSupported(sourcePixelType, m_outputPixelFormat))
        refuse("Conversion between these pixel types is not supported.", __LINE__);
    if (width == 0 || height == 0)
        return;
    if (!target || !source)
        refuse("No buffer passed.", __LINE__);

    Job job{static_cast<u8*>(target),
            static_cast<const u8*>(source),
            sourcePixelType,
            width,
            height,
            Layout(sourcePixelType, width, height, sourcePaddingX),
            Layout(m_outputPixelFormat, width, height, m_outputPaddingX),
            orientation == ImageOrientation_BottomUp};
    if (sourceSize < job.in.required())
        refuse("Source buffer is too small.", __LINE__);
    if (targetSize < job.out.required())
        refuse("Target buffer is too small.", __LINE__);

    switch (m_outputPixelFormat)
    {
    case PixelType_Mono8:
        toMono8(job);
        break;
    case PixelType_Mono16:
        toMono16(job);
        break;
    case PixelType_RGB16:
        toRGB16(job);
        break;
    case PixelType_RGB8_Planar:
        toRGB8Planar(job);
        break;
    default:
        toBGRa8(job);
        break;
    }
}

} // namespace Vantix
