#include "toolkit/pixels.h"

#include <algorithm>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && !defined(ZEDAZUD_PLAIN_PIXELS)
#define ZEDAZUD_AVX2 1
#include <immintrin.h>
#define ZEDAZUD_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ZEDAZUD_AVX2 0
#define ZEDAZUD_AVX2_CLONES
#endif

namespace pixels {
namespace {

// Long runs are the bulk of a paint's pixels; the wider vector units pay
// off, four stores a step.
ZEDAZUD_AVX2_CLONES void fillWide(QRgb *first, int count, QRgb pixel)
{
    // Rows need not be 32-byte aligned: the blocks are copied, not assigned.
    using Pixels8 = QRgb __attribute__((vector_size(32)));
    if (count < 8) {
        for (int i = 0; i < count; ++i)
            first[i] = pixel;
        return;
    }
    const Pixels8 eight = {pixel, pixel, pixel, pixel, pixel, pixel, pixel, pixel};
    int i = 0;
    for (; i + 32 <= count; i += 32) {
        std::memcpy(first + i, &eight, sizeof eight);
        std::memcpy(first + i + 8, &eight, sizeof eight);
        std::memcpy(first + i + 16, &eight, sizeof eight);
        std::memcpy(first + i + 24, &eight, sizeof eight);
    }
    for (; i + 8 <= count; i += 8)
        std::memcpy(first + i, &eight, sizeof eight);
    // The rest as the last eight, overlapping what is already written.
    if (i < count)
        std::memcpy(first + count - 8, &eight, sizeof eight);
}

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

} // namespace

void fill(QRgb *first, int count, QRgb pixel, bool vector)
{
    if (vector)
        fillWide(first, count, pixel);
    else
        std::fill_n(first, count, pixel);
}

void blend(QRgb *target, const uchar *alpha, int count, QRgb color, [[maybe_unused]] bool vector)
{
#if ZEDAZUD_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && vector) {
        blendAvx2(target, alpha, count, color);
        return;
    }
#endif
    blendPlain(target, alpha, count, color);
}

} // namespace pixels
