#pragma once
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <functional>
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

// Calls `visit` once for each run of that area, in the order the search
// takes them. Each row's runs are found from the whole row when the search
// first reaches it, and a run is visited only after its own row and both
// neighbour rows have been read: `visit` may repaint the run it is given
// (the pixels of the image, not the image object itself).
using SpanVisitor = std::function<void(const Span&)>;
void for_each_connected_span(const QImage& image, QPoint start, QRgb colour,
                             const SpanVisitor& visit);

} // namespace kx
