#include "conversionkernels.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define VANTIX_KERNELS_X86 1
#endif

namespace Vantix {
namespace Kernels {

namespace {

using u8 = std::uint8_t;
using u16 = std::uint16_t;

#ifdef VANTIX_KERNELS_X86

bool hasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

#define VANTIX_AVX2 __attribute__((target("avx2")))

VANTIX_AVX2 inline __m256i load(const u8* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

VANTIX_AVX2 inline void store(u8* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The two 128-bit lanes of v, the second 64 bytes after the first (an extract into memory is a plain store).
VANTIX_AVX2 inline void storeHalves(u8* p, __m256i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(v));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 64), _mm256_extracti128_si256(v, 1));
}

// B, G and R bytes of 32 pixels in pixel order into 32 BGRa8 pixels (128 bytes).
VANTIX_AVX2 inline void storeBGRa(__m256i b, __m256i g, __m256i r, u8* target)
{
    const __m256i a = _mm256_set1_epi8(-1);
    const __m256i bgLow = _mm256_unpacklo_epi8(b, g); // pixels 0-7 | 16-23
    const __m256i bgHigh = _mm256_unpackhi_epi8(b, g); // pixels 8-15 | 24-31
    const __m256i raLow = _mm256_unpacklo_epi8(r, a);
    const __m256i raHigh = _mm256_unpackhi_epi8(r, a);
    const __m256i p0 = _mm256_unpacklo_epi16(bgLow, raLow); // 0-3 | 16-19
    const __m256i p1 = _mm256_unpackhi_epi16(bgLow, raLow); // 4-7 | 20-23
    const __m256i p2 = _mm256_unpacklo_epi16(bgHigh, raHigh); // 8-11 | 24-27
    const __m256i p3 = _mm256_unpackhi_epi16(bgHigh, raHigh); // 12-15 | 28-31
    storeHalves(target, p0);
    storeHalves(target + 16, p1);
    storeHalves(target + 32, p2);
    storeHalves(target + 48, p3);
}

// YUV 4:2:2, one 16-bit lane per pixel: a pixel's own word of the source holds its luma in one byte
// and, for an even pixel, the pair's U, for an odd one its V in the other. With du and dv in the even
// and odd words, one rounding high multiply gives the blue term (454 du + 128) >> 8 in the even words
// and the red term (359 dv + 128) >> 8 in the odd ones (the converter's fixed point: (c d + 128) >> 8
// is the rounding high multiply of d << 7 by c), and one multiply-add gives 88 du + 183 dv per pair,
// whose bits 8 to 23 after adding 128 are the green term. Byte shuffles copy each term into both words
// of its pair.
template <bool UFirst>
VANTIX_AVX2 inline void yuv422Block(__m256i source, __m256i& first, __m256i& second)
{
    const __m256i lowByte = _mm256_set1_epi16(0xFF);
    const __m256i y = UFirst ? _mm256_srli_epi16(source, 8) : _mm256_and_si256(source, lowByte);
    const __m256i d = _mm256_sub_epi16(UFirst ? _mm256_and_si256(source, lowByte) : _mm256_srli_epi16(source, 8),
                                       _mm256_set1_epi16(128));
    const __m256i blueRed = _mm256_mulhrs_epi16(_mm256_slli_epi16(d, 7), _mm256_set1_epi32((359 << 16) | 454));
    const __m256i green =
        _mm256_add_epi32(_mm256_madd_epi16(d, _mm256_set1_epi32((183 << 16) | 88)), _mm256_set1_epi32(128));
    const __m256i evenWord =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13));
    const __m256i oddWord =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15));
    const __m256i middle =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(1, 2, 1, 2, 5, 6, 5, 6, 9, 10, 9, 10, 13, 14, 13, 14));
    const __m256i b = _mm256_add_epi16(y, _mm256_shuffle_epi8(blueRed, evenWord));
    const __m256i r = _mm256_add_epi16(y, _mm256_shuffle_epi8(blueRed, oddWord));
    const __m256i g = _mm256_sub_epi16(y, _mm256_shuffle_epi8(green, middle));
    // packus clamps to 0..255; each 128-bit lane then holds its 8 pixels as B..., R... and G..., A...
    const __m256i br = _mm256_packus_epi16(b, r);
    const __m256i ga = _mm256_packus_epi16(g, _mm256_set1_epi16(255));
    const __m256i bg = _mm256_unpacklo_epi8(br, ga);
    const __m256i ra = _mm256_unpackhi_epi8(br, ga);
    const __m256i low = _mm256_unpacklo_epi16(bg, ra); // pixels 0-3 | 8-11
    const __m256i high = _mm256_unpackhi_epi16(bg, ra); // pixels 4-7 | 12-15
    first = _mm256_permute2x128_si256(low, high, 0x20);
    second = _mm256_permute2x128_si256(low, high, 0x31);
}

template <bool UFirst>
VANTIX_AVX2 std::size_t yuv422Avx2(const u8* source, std::size_t pixels, u8* target)
{
    std::size_t x = 0;
    for (; x + 16 <= pixels; x += 16)
    {
        __m256i first, second;
        yuv422Block<UFirst>(load(source + 2 * x), first, second);
        store(target + 4 * x, first);
        store(target + 4 * x + 32, second);
    }
    return x;
}

#define VANTIX_AVX512 __attribute__((target("avx512f,avx512bw")))

bool hasAvx512()
{
    static const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return avx512;
}

// yuv422Block on 32 pixels. (GCC 12 takes the intrinsics' undefined start values for uninitialised
// reads.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <bool UFirst>
VANTIX_AVX512 inline void yuv422Block(__m512i source, __m512i& first, __m512i& second)
{
    const __m512i lowByte = _mm512_set1_epi16(0xFF);
    const __m512i y = UFirst ? _mm512_srli_epi16(source, 8) : _mm512_and_si512(source, lowByte);
    const __m512i d = _mm512_sub_epi16(UFirst ? _mm512_and_si512(source, lowByte) : _mm512_srli_epi16(source, 8),
                                       _mm512_set1_epi16(128));
    const __m512i blueRed = _mm512_mulhrs_epi16(_mm512_slli_epi16(d, 7), _mm512_set1_epi32((359 << 16) | 454));
    const __m512i green =
        _mm512_add_epi32(_mm512_madd_epi16(d, _mm512_set1_epi32((183 << 16) | 88)), _mm512_set1_epi32(128));
    const __m512i evenWord = _mm512_broadcast_i32x4(_mm_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13));
    const __m512i oddWord =
        _mm512_broadcast_i32x4(_mm_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15));
    const __m512i middle = _mm512_broadcast_i32x4(_mm_setr_epi8(1, 2, 1, 2, 5, 6, 5, 6, 9, 10, 9, 10, 13, 14, 13, 14));
    const __m512i b = _mm512_add_epi16(y, _mm512_shuffle_epi8(blueRed, evenWord));
    const __m512i r = _mm512_add_epi16(y, _mm512_shuffle_epi8(blueRed, oddWord));
    const __m512i g = _mm512_sub_epi16(y, _mm512_shuffle_epi8(green, middle));
    const __m512i br = _mm512_packus_epi16(b, r);
    const __m512i ga = _mm512_packus_epi16(g, _mm512_set1_epi16(255));
    const __m512i bg = _mm512_unpacklo_epi8(br, ga);
    const __m512i ra = _mm512_unpackhi_epi8(br, ga);
    const __m512i low = _mm512_unpacklo_epi16(bg, ra); // lane k: pixels 8k + 0-3
    const __m512i high = _mm512_unpackhi_epi16(bg, ra); // lane k: pixels 8k + 4-7
    first = _mm512_permutex2var_epi64(low, _mm512_setr_epi64(0, 1, 8, 9, 2, 3, 10, 11), high);
    second = _mm512_permutex2var_epi64(low, _mm512_setr_epi64(4, 5, 12, 13, 6, 7, 14, 15), high);
}

template <bool UFirst>
VANTIX_AVX512 std::size_t yuv422Avx512(const u8* source, std::size_t pixels, u8* target)
{
    std::size_t x = 0;
    for (; x + 32 <= pixels; x += 32)
    {
        __m512i first, second;
        yuv422Block<UFirst>(_mm512_loadu_si512(source + 2 * x), first, second);
        _mm512_storeu_si512(target + 4 * x, first);
        _mm512_storeu_si512(target + 4 * x + 64, second);
    }
    return x;
}
#pragma GCC diagnostic pop

// Columns of one line around 32 pixels from an even column x: e and o are the pixels at x + 2k and
// x + 2k + 1, before the odd pixels at x + 2k - 1 and after the even pixels at x + 2k + 2 (16-bit lanes).
struct Columns
{
    __m256i e, o, before, after;
};

VANTIX_AVX2 inline Columns columns(const u8* line, std::size_t x)
{
    const __m256i lowByte = _mm256_set1_epi16(0x00FF);
    const __m256i m = load(line + x);
    return {_mm256_and_si256(m, lowByte), _mm256_srli_epi16(m, 8), _mm256_and_si256(load(line + x - 1), lowByte),
            _mm256_srli_epi16(load(line + x + 1), 8)};
}

VANTIX_AVX2 inline __m256i bytes(__m256i even, __m256i odd)
{
    return _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
}

template <bool ColourAtEven, bool ColourIsRed>
VANTIX_AVX2 std::size_t bayerAvx2(const u8* up, const u8* centre, const u8* down, std::size_t width, u8* target)
{
    const __m256i one = _mm256_set1_epi16(1);
    const __m256i two = _mm256_set1_epi16(2);
    std::size_t x = 2;
    for (; x + 33 <= width; x += 32)
    {
        const Columns u = columns(up, x);
        const Columns c = columns(centre, x);
        const Columns d = columns(down, x);
        // Sums of the lines above and below.
        const __m256i sumE = _mm256_add_epi16(u.e, d.e);
        const __m256i sumO = _mm256_add_epi16(u.o, d.o);
        __m256i colour, green, other; // the line's colour (red or blue), green, the other colour
        if (ColourAtEven)
        {
            const __m256i cross =
                _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(sumE, _mm256_add_epi16(c.before, c.o)), two), 2);
            const __m256i diagonal = _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_add_epi16(_mm256_add_epi16(u.before, d.before), sumO), two), 2);
            const __m256i horizontal = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(c.e, c.after), one), 1);
            const __m256i vertical = _mm256_srli_epi16(_mm256_add_epi16(sumO, one), 1);
            colour = bytes(c.e, horizontal);
            green = bytes(cross, c.o);
            other = bytes(diagonal, vertical);
        }
        else
        {
            const __m256i cross =
                _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(sumO, _mm256_add_epi16(c.e, c.after)), two), 2);
            const __m256i diagonal =
                _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_add_epi16(u.after, d.after), sumE), two), 2);
            const __m256i horizontal = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(c.before, c.o), one), 1);
            const __m256i vertical = _mm256_srli_epi16(_mm256_add_epi16(sumE, one), 1);
            colour = bytes(horizontal, c.o);
            green = bytes(c.e, cross);
            other = bytes(vertical, diagonal);
        }
        if (ColourIsRed)
            storeBGRa(other, green, colour, target + 4 * x);
        else
            storeBGRa(colour, green, other, target + 4 * x);
    }
    return x;
}

// Packed values: each 128-bit lane takes 8 values from `Step` bytes through one byte shuffle that puts
// the two bytes holding each value into its 16-bit lane.
template <unsigned int Bits, bool GigE>
VANTIX_AVX2 std::size_t unpackAvx2(const u8* source, std::size_t lineBytes, std::size_t pixels, u16* target)
{
    constexpr std::size_t step = GigE ? 12 : Bits; // bytes of 8 values
    constexpr int up = 16 - Bits;
    __m256i order, multiplier;
    if (GigE)
    {
        // Even lanes (middle byte, first byte), odd lanes (middle byte, last byte) of each 3-byte pair.
        order = _mm256_broadcastsi128_si256(_mm_setr_epi8(1, 0, 1, 2, 4, 3, 4, 5, 7, 6, 7, 8, 10, 9, 10, 11));
        multiplier = _mm256_setzero_si256();
    }
    else if (Bits == 12)
    {
        order = _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 1, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 10, 10, 11));
        // Shift each value's top bit to bit 15: value k starts at bit 12k % 8 of its lane.
        multiplier = _mm256_broadcastsi128_si256(_mm_setr_epi16(16, 1, 16, 1, 16, 1, 16, 1));
    }
    else
    {
        order = _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 6, 7, 7, 8, 8, 9));
        multiplier = _mm256_broadcastsi128_si256(_mm_setr_epi16(64, 16, 4, 1, 64, 16, 4, 1));
    }
    const __m256i top = _mm256_set1_epi16(short(0xFFFF << up));
    const __m256i highByte = _mm256_set1_epi16(short(0xFF00));
    const __m256i lowBits = _mm256_set1_epi16((1 << (Bits - 8)) - 1);
    std::size_t x = 0;
    for (std::size_t at = 0; x + 16 <= pixels && at + step + 16 <= lineBytes; x += 16, at += 2 * step)
    {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at + step));
        const __m256i lanes =
            _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1), order);
        __m256i value; // the value in the top Bits bits
        if (GigE)
        {
            const __m256i low = _mm256_blend_epi16(lanes, _mm256_srli_epi16(lanes, 4), 0xAA);
            value = _mm256_or_si256(_mm256_and_si256(lanes, highByte),
                                    _mm256_slli_epi16(_mm256_and_si256(low, lowBits), up));
        }
        else
        {
            value = _mm256_and_si256(_mm256_mullo_epi16(lanes, multiplier), top);
        }
        store(reinterpret_cast<u8*>(target + x), _mm256_or_si256(value, _mm256_srli_epi16(value, Bits)));
    }
    return x;
}

#endif

} // namespace

std::size_t yuv422ToBGRa(const u8* source, std::size_t pixels, bool uFirst, u8* target)
{
#ifdef VANTIX_KERNELS_X86
    std::size_t x = 0;
    if (hasAvx512())
        x = uFirst ? yuv422Avx512<true>(source, pixels, target) : yuv422Avx512<false>(source, pixels, target);
    // The rest, or all without AVX-512, 16 pixels at a time.
    if (hasAvx2())
        x += uFirst ? yuv422Avx2<true>(source + 2 * x, pixels - x, target + 4 * x)
                    : yuv422Avx2<false>(source + 2 * x, pixels - x, target + 4 * x);
    return x;
#else
    (void)source, (void)pixels, (void)uFirst, (void)target;
    return 0;
#endif
}

std::size_t bayerToBGRa(const u8* up, const u8* centre, const u8* down, std::size_t width, bool colourAtEven,
                        bool colourIsRed, u8* target)
{
#ifdef VANTIX_KERNELS_X86
    if (hasAvx2())
    {
        if (colourAtEven)
            return colourIsRed ? bayerAvx2<true, true>(up, centre, down, width, target)
                               : bayerAvx2<true, false>(up, centre, down, width, target);
        return colourIsRed ? bayerAvx2<false, true>(up, centre, down, width, target)
                           : bayerAvx2<false, false>(up, centre, down, width, target);
    }
#endif
    (void)up, (void)centre, (void)down, (void)width, (void)colourAtEven, (void)colourIsRed, (void)target;
    return 2;
}

std::size_t unpackTo16(const u8* source, std::size_t lineBytes, std::size_t pixels, unsigned int bits, bool gige,
                       u16* target)
{
#ifdef VANTIX_KERNELS_X86
    if (hasAvx2())
    {
        if (bits == 12)
            return gige ? unpackAvx2<12, true>(source, lineBytes, pixels, target)
                        : unpackAvx2<12, false>(source, lineBytes, pixels, target);
        if (bits == 10)
            return gige ? unpackAvx2<10, true>(source, lineBytes, pixels, target)
                        : unpackAvx2<10, false>(source, lineBytes, pixels, target);
    }
#endif
    (void)source, (void)lineBytes, (void)pixels, (void)bits, (void)gige, (void)target;
    return 0;
}

} // namespace Kernels
} // namespace Vantix
