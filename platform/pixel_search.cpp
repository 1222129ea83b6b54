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

// Pixel by pixel: on processors without AVX2, and for the pixels before a
// 32-byte boundary and after the last step of eight.
int paint_one_by_one(QRgb* pixels, int from, int width, QRgb pixel, std::uint8_t pattern,
                     QRgb paint) {
    for (; from < width && pixels[from] == pixel; ++from)
        if ((pattern >> (from & 7) & 1u) != 0)
            pixels[from] = paint;
    return from;
}

#ifdef KX_PIXEL_SEARCH_AVX2
// Eight lanes, all ones for each of the eight pixels at `pixels` that has
// the RGB value.
__attribute__((target("avx2"), always_inline)) inline __m256i
matching_lanes(const QRgb* pixels, __m256i bits, __m256i wanted) {
    const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
    return _mm256_cmpeq_epi32(_mm256_and_si256(eight, bits), wanted);
}

// Whether any of the 64 pixels at `pixels` has (`matching`) or has not the
// RGB value.
__attribute__((target("avx2"), always_inline)) inline bool
any_stops_in_64(const QRgb* pixels, __m256i bits, __m256i wanted, bool matching) {
    if (matching) {
        __m256i lanes[8];
        for (int i = 0; i < 8; ++i)
            lanes[i] = matching_lanes(pixels + 8 * i, bits, wanted);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(_mm256_or_si256(lanes[0], lanes[1]),
                                                            _mm256_or_si256(lanes[2], lanes[3])),
                                            _mm256_or_si256(_mm256_or_si256(lanes[4], lanes[5]),
                                                            _mm256_or_si256(lanes[6], lanes[7])));
        return !_mm256_testz_si256(any, any);
    }
    // A pixel differs where its bits XOR the wanted ones leave an RGB bit
    // set; one test masks the OR of all 64 with the RGB bits.
    __m256i differ[8];
    for (int i = 0; i < 8; ++i)
        differ[i] = _mm256_xor_si256(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + 8 * i)), wanted);
    const __m256i any = _mm256_or_si256(_mm256_or_si256(_mm256_or_si256(differ[0], differ[1]),
                                                        _mm256_or_si256(differ[2], differ[3])),
                                        _mm256_or_si256(_mm256_or_si256(differ[4], differ[5]),
                                                        _mm256_or_si256(differ[6], differ[7])));
    return !_mm256_testz_si256(any, bits);
}

// The first of the eight pixels at `pixels` that stops the search, or 8.
__attribute__((target("avx2"), always_inline)) inline int
first_stop_in_8(const QRgb* pixels, __m256i bits, __m256i wanted, bool matching) {
    // A bit for each byte that stops the search, four per pixel.
    const unsigned stopping =
        static_cast<unsigned>(_mm256_movemask_epi8(matching_lanes(pixels, bits, wanted))) ^
        (matching ? 0u : ~0u);
    return stopping != 0 ? __builtin_ctz(stopping) / 4 : 8;
}

// The first eight pixels, then 64 per step from the next 32-byte boundary
// (loads that split cache lines slow a long run down), then eight per
// register.
__attribute__((target("avx2"))) int first_in_avx2(const QRgb* pixels, int from, int width, QRgb rgb,
                                                  bool matching) {
    const __m256i bits = _mm256_set1_epi32(static_cast<int>(rgb_bits));
    const __m256i wanted = _mm256_set1_epi32(static_cast<int>(rgb & rgb_bits));
    if (from + 8 <= width) {
        if (const int stop = first_stop_in_8(pixels + from, bits, wanted, matching); stop < 8)
            return from + stop;
        from += 8 - static_cast<int>(reinterpret_cast<std::uintptr_t>(pixels + from) % 32 / 4);
    }
    while (from + 64 <= width && !any_stops_in_64(pixels + from, bits, wanted, matching))
        from += 64;
    for (; from + 8 <= width; from += 8)
        if (const int stop = first_stop_in_8(pixels + from, bits, wanted, matching); stop < 8)
            return from + stop;
    return first_one_by_one(pixels, from, width, rgb, matching);
}

// All ones in lane j for pixel from + j when `pattern` marks it: the same
// for every eight pixels from there on, as the pattern repeats every eight.
__attribute__((target("avx2"))) inline __m256i marked_lanes(std::uint8_t pattern, int from) {
    const auto lane = [pattern, from](int j) {
        return (pattern >> ((from + j) & 7) & 1u) != 0 ? -1 : 0;
    };
    return _mm256_setr_epi32(lane(0), lane(1), lane(2), lane(3), lane(4), lane(5), lane(6),
                             lane(7));
}

// Pixel by pixel up to the next 32-byte boundary, then 64 per step while
// all of them are equal to `pixel`, each step's pixels painted while still
// in registers, then eight per step, and the last few pixel by pixel.
__attribute__((target("avx2"))) int paint_in_avx2(QRgb* pixels, int from, int width, QRgb pixel,
                                                  std::uint8_t pattern, QRgb paint) {
    const int misaligned =
        static_cast<int>(reinterpret_cast<std::uintptr_t>(pixels + from) % 32 / 4);
    const int boundary = misaligned == 0 ? from : std::min(width, from + 8 - misaligned);
    from = paint_one_by_one(pixels, from, boundary, pixel, pattern, paint);
    if (from < boundary)
        return from;
    const __m256i wanted = _mm256_set1_epi32(static_cast<int>(pixel));
    const __m256i paints = _mm256_set1_epi32(static_cast<int>(paint));
    const __m256i marked = marked_lanes(pattern, from);
    for (; from + 64 <= width; from += 64) {
        auto* const block = reinterpret_cast<__m256i*>(pixels + from);
        __m256i eight[8];
        __m256i differ = _mm256_setzero_si256();
        for (int i = 0; i < 8; ++i) {
            eight[i] = _mm256_load_si256(block + i);
            differ = _mm256_or_si256(differ, _mm256_xor_si256(eight[i], wanted));
        }
        if (!_mm256_testz_si256(differ, differ))
            break;
        for (int i = 0; i < 8; ++i)
            _mm256_store_si256(block + i, _mm256_blendv_epi8(eight[i], paints, marked));
    }
    for (; from + 8 <= width; from += 8) {
        auto* const block = reinterpret_cast<__m256i*>(pixels + from);
        const __m256i eight = _mm256_load_si256(block);
        const __m256i differ = _mm256_xor_si256(eight, wanted);
        if (!_mm256_testz_si256(differ, differ))
            break;
        _mm256_store_si256(block, _mm256_blendv_epi8(eight, paints, marked));
    }
    return paint_one_by_one(pixels, from, width, pixel, pattern, paint);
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

std::vector<EqualRunPainter> equal_run_painters() {
    std::vector<EqualRunPainter> painters;
#ifdef KX_PIXEL_SEARCH_AVX2
    if (has_avx2())
        painters.push_back(paint_in_avx2);
#endif
    painters.push_back(paint_one_by_one);
    return painters;
}

int paint_while_equal(QRgb* pixels, int from, int width, QRgb pixel, std::uint8_t pattern,
                      QRgb paint) {
    static const EqualRunPainter painter = equal_run_painters().front();
    return painter(pixels, from, width, pixel, pattern, paint);
}

} // namespace kx
