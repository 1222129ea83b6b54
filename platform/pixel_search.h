#pragma once
// Searching a row of 32-bit pixels for the first one that has, or has not,
// a given RGB value, and painting a run while searching for its end: the
// inner loops of the flood fill's row scan.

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

// The first x of from .. width - 1 whose pixel is not exactly `pixel`
// (alpha byte included), width when none; on its way it sets the pixels of
// from .. x - 1 that `pattern` marks (bit x & 7 for pixel x) to `paint`.
// The wide way reads, compares and writes 64 pixels per step, which takes
// hardly longer than reading them.
int paint_while_equal(QRgb* pixels, int from, int width, QRgb pixel, std::uint8_t pattern,
                      QRgb paint);

// Every way of that painting this processor can run, the one
// paint_while_equal uses first, so that each can be checked against the
// others.
using EqualRunPainter = int (*)(QRgb* pixels, int from, int width, QRgb pixel, std::uint8_t pattern,
                                QRgb paint);
std::vector<EqualRunPainter> equal_run_painters();

} // namespace kx
