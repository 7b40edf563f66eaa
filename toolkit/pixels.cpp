#include "toolkit/pixels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && !defined(ZEDAZUD_PLAIN_PIXELS)
#define ZEDAZUD_AVX2 1
#include <immintrin.h>
#else
#define ZEDAZUD_AVX2 0
#endif

#if (defined(__x86_64__) || defined(__i386__)) && !ZEDAZUD_AVX2
#include <immintrin.h>
#endif

namespace pixels {
namespace {

// Blocks of pixels as wide as a vector unit: 16 bytes everywhere, 32 with AVX2.
using Block4 = QRgb __attribute__((vector_size(16)));
using Block8 = QRgb __attribute__((vector_size(32)));

// Long runs are the bulk of a paint's pixels: four block stores a step.
// Blocks of the vector unit's width stay in registers; wider ones than it
// has go through the stack, a stall at every call.
template<typename Block>
[[gnu::always_inline]] inline void fillBlocks(QRgb *first, int count, QRgb pixel)
{
    constexpr int N = int(sizeof(Block) / sizeof(QRgb));
    // Rows need not be aligned: the blocks are copied, not assigned.
    if (count < N) {
        for (int i = 0; i < count; ++i)
            first[i] = pixel;
        return;
    }
    Block block;
    for (int k = 0; k < N; ++k)
        block[k] = pixel;

    int i = 0;
    for (; i + 4 * N <= count; i += 4 * N) {
        std::memcpy(first + i, &block, sizeof block);
        std::memcpy(first + i + N, &block, sizeof block);
        std::memcpy(first + i + 2 * N, &block, sizeof block);
        std::memcpy(first + i + 3 * N, &block, sizeof block);
    }
    for (; i + N <= count; i += N)
        std::memcpy(first + i, &block, sizeof block);
    // The rest as the last block, overlapping what is already written.
    if (i < count)
        std::memcpy(first + count - N, &block, sizeof block);
}

// 16 bytes: what every processor the program runs on has (SSE2, NEON).
void fillPlain(QRgb *first, int count, QRgb pixel)
{
    fillBlocks<Block4>(first, count, pixel);
}

#if ZEDAZUD_AVX2
__attribute__((target("avx2"))) void fillAvx2(QRgb *first, int count, QRgb pixel)
{
    fillBlocks<Block8>(first, count, pixel);
}

bool hasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif

// dest moved toward source by a / 255, red and blue in one word, green in another.
inline QRgb blendPixel(QRgb source, QRgb dest, unsigned a)
{
    const unsigned ia = 255 - a;
    unsigned rb = (source & 0xFF00FFu) * a + (dest & 0xFF00FFu) * ia;
    unsigned g = (source & 0x00FF00u) * a + (dest & 0x00FF00u) * ia;
    rb = (rb + 0x800080u + ((rb >> 8) & 0xFF00FFu)) >> 8;
    g = (g + 0x008000u + ((g >> 8) & 0x00FF00u)) >> 8;
    return 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

void blendPlain(QRgb *__restrict target, const uchar *__restrict alpha, int count, QRgb color)
{
    for (int i = 0; i < count; ++i)
        target[i] = blendPixel(color, target[i], alpha[i]);
}

// The same blend four pixels at a time in the vector unit every processor
// has, each channel in a 16-bit lane (255 · 255 fits): blue and red in the
// even lanes, green (and alpha) in the odd.
using Lanes16 = std::uint16_t __attribute__((vector_size(16)));
using Words4 = std::uint32_t __attribute__((vector_size(16)));

inline Lanes16 blendLanes(Lanes16 source, Lanes16 dest, Lanes16 alpha)
{
    Lanes16 t = source * alpha + dest * (255 - alpha);
    t = t + 128 + (t >> 8);
    return t >> 8;
}

void blendLanesOf4(QRgb *__restrict target, const uchar *__restrict alpha, int count, QRgb color)
{
    const Words4 colour = {color, color, color, color};
    const Lanes16 sourceEven = Lanes16(colour & 0xFF00FFu), sourceOdd = Lanes16((colour >> 8) & 0xFF00FFu);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Words4 dest;
        std::memcpy(&dest, target + i, sizeof dest);
        const Words4 a = {alpha[i], alpha[i + 1], alpha[i + 2], alpha[i + 3]};
        const Lanes16 alphas = Lanes16(a | (a << 16));
        const Words4 even = Words4(blendLanes(sourceEven, Lanes16(dest & 0xFF00FFu), alphas));
        const Words4 odd = Words4(blendLanes(sourceOdd, Lanes16((dest >> 8) & 0xFF00FFu), alphas));
        const Words4 blended = even | (odd << 8) | 0xFF000000u;
        std::memcpy(target + i, &blended, sizeof blended);
    }
    blendPlain(target + i, alpha + i, count - i, color);
}

#if ZEDAZUD_AVX2
// The same blend eight pixels at a time, each channel in a 16-bit lane
// (255 · 255 fits), so the products are short multiplies.
__attribute__((target("avx2"))) inline __m256i blendChannels(__m256i source, __m256i dest, __m256i alpha)
{
    const __m256i full = _mm256_set1_epi16(255), half = _mm256_set1_epi16(128);
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(source, alpha),
                                 _mm256_mullo_epi16(dest, _mm256_sub_epi16(full, alpha)));
    t = _mm256_add_epi16(t, _mm256_add_epi16(half, _mm256_srli_epi16(t, 8)));
    return _mm256_srli_epi16(t, 8);
}

__attribute__((target("avx2"))) void blendAvx2(QRgb *__restrict target, const uchar *__restrict alpha, int count,
                                               QRgb color)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i source = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color)), zero);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    // Bytes are widened per 128-bit half: the low half of each takes
    // pixels 0, 1 and 4, 5, the high half 2, 3 and 6, 7.
    constexpr char z = char(0x80); // a zero byte
    const __m256i spreadLow =
        _mm256_setr_epi8(0, z, 0, z, 0, z, 0, z, 1, z, 1, z, 1, z, 1, z, 4, z, 4, z, 4, z, 4, z, 5, z, 5, z, 5, z, 5, z);
    const __m256i spreadHigh =
        _mm256_setr_epi8(2, z, 2, z, 2, z, 2, z, 3, z, 3, z, 3, z, 3, z, 6, z, 6, z, 6, z, 6, z, 7, z, 7, z, 7, z, 7, z);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        long long eight;
        std::memcpy(&eight, alpha + i, sizeof eight);
        const __m256i alphas = _mm256_set1_epi64x(eight);
        auto *pixels = reinterpret_cast<__m256i *>(target + i);
        const __m256i dest = _mm256_loadu_si256(pixels);
        const __m256i low = blendChannels(source, _mm256_unpacklo_epi8(dest, zero), _mm256_shuffle_epi8(alphas, spreadLow));
        const __m256i high =
            blendChannels(source, _mm256_unpackhi_epi8(dest, zero), _mm256_shuffle_epi8(alphas, spreadHigh));
        _mm256_storeu_si256(pixels, _mm256_or_si256(_mm256_packus_epi16(low, high), opaque));
    }
    blendPlain(target + i, alpha + i, count - i, color);
}
#endif

#if defined(__x86_64__) || defined(__i386__)
// Qt's AVX2 fill (QImage::fill, a raster fill) returns with the upper halves
// of the vector registers in use, and until they are cleared every SSE
// instruction after it waits on them: the plain blend measured 6 times
// slower a pixel after a QImage::fill, the whole plain paint 1.45 times.
// The AVX2 loops clear them on their way out; the plain ones here, on the
// way in. Processors without AVX have no upper halves.
__attribute__((target("avx"))) void clearUpperHalves()
{
    _mm256_zeroupper();
}

void leaveAvxState()
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        clearUpperHalves();
}
#else
void leaveAvxState() {}
#endif

} // namespace

void fill(QRgb *first, int count, QRgb pixel, bool vector)
{
    leaveAvxState();
    if (!vector) {
        std::fill_n(first, count, pixel);
        return;
    }
#if ZEDAZUD_AVX2
    if (hasAvx2()) {
        fillAvx2(first, count, pixel);
        return;
    }
#endif
    fillPlain(first, count, pixel);
}

void blend(QRgb *target, const uchar *alpha, int count, QRgb color, bool vector)
{
    leaveAvxState();
#if ZEDAZUD_AVX2
    if (hasAvx2() && vector) {
        blendAvx2(target, alpha, count, color);
        return;
    }
#endif
    if (vector)
        blendLanesOf4(target, alpha, count, color);
    else
        blendPlain(target, alpha, count, color);
}

const char *vectorLoops()
{
#if ZEDAZUD_AVX2
    if (hasAvx2())
        return "AVX2";
#endif
    return "16-byte blocks";
}

} // namespace pixels
