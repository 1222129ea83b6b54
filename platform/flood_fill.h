#pragma once
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <vector>

namespace kx {

// One run of pixels of a row, both ends included.
struct Span {
    int y;
    int left;
    int right;
};

// The 4-connected area around `start` whose pixels have exactly the RGB value
// of `colour`, as runs of rows, row by row from the top and left to right in
// each row; empty when `start` lies off the image or has another colour.
std::vector<Span> connected_spans(const QImage& image, QPoint start, QRgb colour);

} // namespace kx
