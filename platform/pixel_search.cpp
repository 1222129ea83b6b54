#include "platform/pixel_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#define KX_PIXEL_SEARCH_AVX2 1
#include <immintrin.h>
#endif

namespace kx {

namespace {

constexpr QRgb rgb_bits = 0x00ffffffu;

bool has_rgb(QRgb pixel, QRgb rgb) {
    return ((pixel ^ rgb) & rgb_bits) == 0;
}

// Pixel by pixel, for the last few of a row.
int first_one_by_one(const QRgb* pixels, int from, int width, QRgb rgb, bool matching) {
    while (from < width && has_rgb(pixels[from], rgb) != matching)
        ++from;
    return std::min(from, width);
}

bool has_nonzero_halves(std::uint64_t two) {
    return (two & 0xffffffffu) != 0 && (two >> 32) != 0;
}

// Eight pixels at a time in four 64-bit words: runs on any processor.
int first_in_words(const QRgb* pixels, int from, int width, QRgb rgb, bool matching) {
    constexpr std::uint64_t pair_bits = rgb_bits | std::uint64_t(rgb_bits) << 32;
    const std::uint64_t pair = (rgb & rgb_bits) | std::uint64_t(rgb & rgb_bits) << 32;
    for (std::uint64_t eight[4]; from + 8 <= width; from += 8) {
        std::memcpy(eight, pixels + from, sizeof eight);
        const std::uint64_t differ[4] = {
            (eight[0] ^ pair) & pair_bits, (eight[1] ^ pair) & pair_bits,
            (eight[2] ^ pair) & pair_bits, (eight[3] ^ pair) & pair_bits};
        // Matching: stop at eight with one match (a pixel half that is
        // zero); not matching: stop at eight with one mismatch.
        const bool stop = matching
                              ? !(has_nonzero_halves(differ[0]) && has_nonzero_halves(differ[1]) &&
                                  has_nonzero_halves(differ[2]) && has_nonzero_halves(differ[3]))
                              : (differ[0] | differ[1] | differ[2] | differ[3]) != 0;
        if (stop)
            break;
    }
    return first_one_by_one(pixels, from, width, rgb, matching);
}

#ifdef KX_PIXEL_SEARCH_AVX2
// A bit for each byte of the eight pixels at `pixels` that have the RGB
// value: four bits per pixel.
__attribute__((target("avx2"))) unsigned matching_bytes(const QRgb* pixels, __m256i bits,
                                                        __m256i wanted) {
    const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
    return static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(eight, bits), wanted)));
}

// Eight pixels per register, thirty-two per step over long runs.
__attribute__((target("avx2"))) int first_in_avx2(const QRgb* pixels, int from, int width, QRgb rgb,
                                                  bool matching) {
    const __m256i bits = _mm256_set1_epi32(static_cast<int>(rgb_bits));
    const __m256i wanted = _mm256_set1_epi32(static_cast<int>(rgb & rgb_bits));
    // The bytes that stop the search are set in `stopping`.
    const unsigned flip = matching ? 0u : ~0u;
    for (; from + 32 <= width; from += 32) {
        const unsigned stopping = (matching_bytes(pixels + from, bits, wanted) ^ flip) |
                                  (matching_bytes(pixels + from + 8, bits, wanted) ^ flip) |
                                  (matching_bytes(pixels + from + 16, bits, wanted) ^ flip) |
                                  (matching_bytes(pixels + from + 24, bits, wanted) ^ flip);
        if (stopping != 0)
            break;
    }
    for (; from + 8 <= width; from += 8) {
        const unsigned stopping = matching_bytes(pixels + from, bits, wanted) ^ flip;
        if (stopping != 0)
            return from + __builtin_ctz(stopping) / 4;
    }
    return first_one_by_one(pixels, from, width, rgb, matching);
}

bool has_avx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

} // namespace

std::vector<PixelSearch> pixel_searches() {
    std::vector<PixelSearch> searches;
#ifdef KX_PIXEL_SEARCH_AVX2
    if (has_avx2())
        searches.push_back(first_in_avx2);
#endif
    searches.push_back(first_in_words);
    return searches;
}

int first_pixel(const QRgb* pixels, int from, int width, QRgb rgb, bool matching) {
    static const PixelSearch search = pixel_searches().front();
    return search(pixels, from, width, rgb, matching);
}

} // namespace kx
