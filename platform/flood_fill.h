#pragma once
#include "platform/hatch.h"

#include <QImage>
#include <QPoint>
#include <QRect>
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

// Whether that area has any pixel: `start` lies on the image and has the
// colour.
bool area_is_there(const QImage& image, QPoint start, QRgb colour);

// Paints the pixels of that area that `pattern` marks with `paint` (alpha
// byte 0xff) and returns the area's bounding box, empty when there is no
// area. Every other pixel keeps all its bytes.
QRect fill_connected_area(QImage& image, QPoint start, QRgb colour, const BrushPattern& pattern,
                          QRgb paint);

} // namespace kx
