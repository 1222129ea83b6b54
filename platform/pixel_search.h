#pragma once
// Searching a row of 32-bit pixels for the first one that has, or has not,
// a given RGB value: the inner loop of the flood fill's row scan.

#include <QRgb>
#include <cstdint>
#include <vector>

namespace kx {

// The first x of from .. width - 1 whose pixel has (`matching`) or has not
// the RGB value of `rgb`, the alpha byte not counted; width when none.
// Uses the widest registers the processor offers.
int first_pixel(const QRgb* pixels, int from, int width, QRgb rgb, bool matching);

// Every way of searching this processor can run, the one first_pixel uses
// first, so that each can be checked against the others.
using PixelSearch = int (*)(const QRgb* pixels, int from, int width, QRgb rgb, bool matching);
std::vector<PixelSearch> pixel_searches();

// first_pixel(pixels, from, width, rgb, false), painting on its way the
// pixels from .. end - 1 that `pattern` marks (bit x & 7 for pixel x) with
// `paint`. One pass: each pixel is written while it is being read, which
// takes hardly longer than the search alone.
int paint_while_matching(QRgb* pixels, int from, int width, QRgb rgb, std::uint8_t pattern,
                         QRgb paint);

// Every way of painting so this processor can run, the one
// paint_while_matching uses first.
using MatchingPaint = int (*)(QRgb* pixels, int from, int width, QRgb rgb, std::uint8_t pattern,
                              QRgb paint);
std::vector<MatchingPaint> matching_paints();

} // namespace kx
