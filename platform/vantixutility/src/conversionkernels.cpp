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

template <bool UFirst>
VANTIX_AVX2 std::size_t yuv422Avx2(const u8* source, std::size_t pixels, u8* target)
{
    const __m256i lowByte = _mm256_set1_epi32(0xFF);
    const __m256i neutral = _mm256_set1_epi16(128);
    std::size_t x = 0;
    for (; x + 32 <= pixels; x += 32) {
        const __m256i first = load(source + 2 * x); // pixels 0-15
        const __m256i second = load(source + 2 * x + 32); // pixels 16-31
        const int uShift = UFirst ? 0 : 8, vShift = UFirst ? 16 : 24;
        const __m256i y0 = UFirst ? _mm256_srli_epi16(first, 8) : _mm256_and_si256(first, _mm256_set1_epi16(0xFF));
        const __m256i y1 = UFirst ? _mm256_srli_epi16(second, 8) : _mm256_and_si256(second, _mm256_set1_epi16(0xFF));
        // One U and V per pair as 16-bit lanes, pairs 0-3 8-11 | 4-7 12-15.
        const __m256i du = _mm256_sub_epi16(
            _mm256_packus_epi32(_mm256_and_si256(_mm256_srli_epi32(first, uShift), lowByte),
                                _mm256_and_si256(_mm256_srli_epi32(second, uShift), lowByte)),
            neutral);
        const __m256i dv = _mm256_sub_epi16(
            _mm256_packus_epi32(_mm256_and_si256(_mm256_srli_epi32(first, vShift), lowByte),
                                _mm256_and_si256(_mm256_srli_epi32(second, vShift), lowByte)),
            neutral);
        // The converter's fixed point, 8 fractional bits: (c * d + 128) >> 8 is a rounding high multiply
        // of d << 7; green is dv + (88 du - 73 dv + 128) >> 8, which stays within 16 bits.
        const __m256i dr = _mm256_mulhrs_epi16(_mm256_slli_epi16(dv, 7), _mm256_set1_epi16(359));
        const __m256i db = _mm256_mulhrs_epi16(_mm256_slli_epi16(du, 7), _mm256_set1_epi16(454));
        const __m256i dg = _mm256_add_epi16(
            dv, _mm256_srai_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(du, _mm256_set1_epi16(88)),
                                                                    _mm256_mullo_epi16(dv, _mm256_set1_epi16(-73))),
                                                   neutral),
                                  8));
        // Each pair's term for both its pixels: the low halves go with pixels 0-15, the high with 16-31.
        const __m256i r0 = _mm256_add_epi16(y0, _mm256_unpacklo_epi16(dr, dr));
        const __m256i r1 = _mm256_add_epi16(y1, _mm256_unpackhi_epi16(dr, dr));
        const __m256i g0 = _mm256_sub_epi16(y0, _mm256_unpacklo_epi16(dg, dg));
        const __m256i g1 = _mm256_sub_epi16(y1, _mm256_unpackhi_epi16(dg, dg));
        const __m256i b0 = _mm256_add_epi16(y0, _mm256_unpacklo_epi16(db, db));
        const __m256i b1 = _mm256_add_epi16(y1, _mm256_unpackhi_epi16(db, db));
        // packus clamps to 0..255 and interleaves the halves by 64 bits; the permute restores pixel order.
        storeBGRa(_mm256_permute4x64_epi64(_mm256_packus_epi16(b0, b1), 0xD8),
                  _mm256_permute4x64_epi64(_mm256_packus_epi16(g0, g1), 0xD8),
                  _mm256_permute4x64_epi64(_mm256_packus_epi16(r0, r1), 0xD8), target + 4 * x);
    }
    return x;
}

#define VANTIX_AVX512 __attribute__((target("avx512f,avx512bw")))

bool hasAvx512()
{
    static const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return avx512;
}

// The same as yuv422Avx2, 64 pixels at a time. (GCC 12 takes the intrinsics' undefined start values
// for uninitialised reads.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <bool UFirst>
VANTIX_AVX512 std::size_t yuv422Avx512(const u8* source, std::size_t pixels, u8* target)
{
    const __m512i lowByte = _mm512_set1_epi32(0xFF);
    const __m512i neutral = _mm512_set1_epi16(128);
    const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
    const __m512i opaque = _mm512_set1_epi8(-1);
    std::size_t x = 0;
    for (; x + 64 <= pixels; x += 64) {
        const __m512i first = _mm512_loadu_si512(source + 2 * x); // pixels 0-31
        const __m512i second = _mm512_loadu_si512(source + 2 * x + 64); // pixels 32-63
        const int uShift = UFirst ? 0 : 8, vShift = UFirst ? 16 : 24;
        const __m512i y0 = UFirst ? _mm512_srli_epi16(first, 8) : _mm512_and_si512(first, _mm512_set1_epi16(0xFF));
        const __m512i y1 = UFirst ? _mm512_srli_epi16(second, 8) : _mm512_and_si512(second, _mm512_set1_epi16(0xFF));
        const __m512i du = _mm512_sub_epi16(
            _mm512_packus_epi32(_mm512_and_si512(_mm512_srli_epi32(first, uShift), lowByte),
                                _mm512_and_si512(_mm512_srli_epi32(second, uShift), lowByte)),
            neutral);
        const __m512i dv = _mm512_sub_epi16(
            _mm512_packus_epi32(_mm512_and_si512(_mm512_srli_epi32(first, vShift), lowByte),
                                _mm512_and_si512(_mm512_srli_epi32(second, vShift), lowByte)),
            neutral);
        const __m512i dr = _mm512_mulhrs_epi16(_mm512_slli_epi16(dv, 7), _mm512_set1_epi16(359));
        const __m512i db = _mm512_mulhrs_epi16(_mm512_slli_epi16(du, 7), _mm512_set1_epi16(454));
        const __m512i dg = _mm512_add_epi16(
            dv, _mm512_srai_epi16(_mm512_add_epi16(_mm512_add_epi16(_mm512_mullo_epi16(du, _mm512_set1_epi16(88)),
                                                                    _mm512_mullo_epi16(dv, _mm512_set1_epi16(-73))),
                                                   neutral),
                                  8));
        const __m512i b = _mm512_permutexvar_epi64(
            order, _mm512_packus_epi16(_mm512_add_epi16(y0, _mm512_unpacklo_epi16(db, db)),
                                       _mm512_add_epi16(y1, _mm512_unpackhi_epi16(db, db))));
        const __m512i g = _mm512_permutexvar_epi64(
            order, _mm512_packus_epi16(_mm512_sub_epi16(y0, _mm512_unpacklo_epi16(dg, dg)),
                                       _mm512_sub_epi16(y1, _mm512_unpackhi_epi16(dg, dg))));
        const __m512i r = _mm512_permutexvar_epi64(
            order, _mm512_packus_epi16(_mm512_add_epi16(y0, _mm512_unpacklo_epi16(dr, dr)),
                                       _mm512_add_epi16(y1, _mm512_unpackhi_epi16(dr, dr))));
        // Lane k of each holds pixels 16k + 0-3, 4-7, 8-11, 12-15.
        const __m512i bgLow = _mm512_unpacklo_epi8(b, g), bgHigh = _mm512_unpackhi_epi8(b, g);
        const __m512i raLow = _mm512_unpacklo_epi8(r, opaque), raHigh = _mm512_unpackhi_epi8(r, opaque);
        const __m512i p[4] = {_mm512_unpacklo_epi16(bgLow, raLow), _mm512_unpackhi_epi16(bgLow, raLow),
                              _mm512_unpacklo_epi16(bgHigh, raHigh), _mm512_unpackhi_epi16(bgHigh, raHigh)};
        // Whole 64-byte runs of pixels: lanes k of p[0..3] side by side.
        const __m512i low01 = _mm512_shuffle_i64x2(p[0], p[1], 0x44); // p0 l0 l1, p1 l0 l1
        const __m512i low23 = _mm512_shuffle_i64x2(p[2], p[3], 0x44);
        const __m512i high01 = _mm512_shuffle_i64x2(p[0], p[1], 0xEE); // p0 l2 l3, p1 l2 l3
        const __m512i high23 = _mm512_shuffle_i64x2(p[2], p[3], 0xEE);
        u8* out = target + 4 * x;
        _mm512_storeu_si512(out, _mm512_shuffle_i64x2(low01, low23, 0x88)); // p0 l0, p1 l0, p2 l0, p3 l0
        _mm512_storeu_si512(out + 64, _mm512_shuffle_i64x2(low01, low23, 0xDD)); // lanes 1
        _mm512_storeu_si512(out + 128, _mm512_shuffle_i64x2(high01, high23, 0x88)); // lanes 2
        _mm512_storeu_si512(out + 192, _mm512_shuffle_i64x2(high01, high23, 0xDD)); // lanes 3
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
    for (; x + 33 <= width; x += 32) {
        const Columns u = columns(up, x);
        const Columns c = columns(centre, x);
        const Columns d = columns(down, x);
        // Sums of the lines above and below.
        const __m256i sumE = _mm256_add_epi16(u.e, d.e);
        const __m256i sumO = _mm256_add_epi16(u.o, d.o);
        __m256i colour, green, other; // the line's colour (red or blue), green, the other colour
        if (ColourAtEven) {
            const __m256i cross = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(sumE, _mm256_add_epi16(c.before, c.o)), two), 2);
            const __m256i diagonal = _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_add_epi16(_mm256_add_epi16(u.before, d.before), sumO), two), 2);
            const __m256i horizontal = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(c.e, c.after), one), 1);
            const __m256i vertical = _mm256_srli_epi16(_mm256_add_epi16(sumO, one), 1);
            colour = bytes(c.e, horizontal);
            green = bytes(cross, c.o);
            other = bytes(diagonal, vertical);
        } else {
            const __m256i cross = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(sumO, _mm256_add_epi16(c.e, c.after)), two), 2);
            const __m256i diagonal = _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_add_epi16(_mm256_add_epi16(u.after, d.after), sumE), two), 2);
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
    if (GigE) {
        // Even lanes (middle byte, first byte), odd lanes (middle byte, last byte) of each 3-byte pair.
        order = _mm256_broadcastsi128_si256(_mm_setr_epi8(1, 0, 1, 2, 4, 3, 4, 5, 7, 6, 7, 8, 10, 9, 10, 11));
        multiplier = _mm256_setzero_si256();
    } else if (Bits == 12) {
        order = _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 1, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 10, 10, 11));
        // Shift each value's top bit to bit 15: value k starts at bit 12k % 8 of its lane.
        multiplier = _mm256_broadcastsi128_si256(_mm_setr_epi16(16, 1, 16, 1, 16, 1, 16, 1));
    } else {
        order = _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 6, 7, 7, 8, 8, 9));
        multiplier = _mm256_broadcastsi128_si256(_mm_setr_epi16(64, 16, 4, 1, 64, 16, 4, 1));
    }
    const __m256i top = _mm256_set1_epi16(short(0xFFFF << up));
    const __m256i highByte = _mm256_set1_epi16(short(0xFF00));
    const __m256i lowBits = _mm256_set1_epi16((1 << (Bits - 8)) - 1);
    std::size_t x = 0;
    for (std::size_t at = 0; x + 16 <= pixels && at + step + 16 <= lineBytes; x += 16, at += 2 * step) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at + step));
        const __m256i lanes = _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1), order);
        __m256i value; // the value in the top Bits bits
        if (GigE) {
            const __m256i low = _mm256_blend_epi16(lanes, _mm256_srli_epi16(lanes, 4), 0xAA);
            value = _mm256_or_si256(_mm256_and_si256(lanes, highByte), _mm256_slli_epi16(_mm256_and_si256(low, lowBits), up));
        } else {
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
    // The rest, or all without AVX-512, 32 pixels at a time.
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
    if (hasAvx2()) {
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
    if (hasAvx2()) {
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
