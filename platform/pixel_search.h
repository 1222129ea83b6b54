#pragma once
// Searching a row of 32-bit pixels for the first one that has, or has not,
// a given RGB value: the inner loop of the flood fill's row scan.

#include <QRgb>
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

} // namespace kx
