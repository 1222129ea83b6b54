#pragma once
// Ellipses in a box of pixels left..right, top..bottom (all included), the
// outermost pixels of an ellipse drawn with a box whose right and bottom
// edge are excluded.

#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <optional>
#include <utility>

namespace kx {

// The pixels of the one-pixel outline, clockwise from the top, as a closed
// chain of corners; neighbouring corners are next to each other except on
// very large ellipses, where a short straight line joins them. The outline
// touches all four sides of the box.
QPolygon ellipse_outline(qint64 left, qint64 top, qint64 right, qint64 bottom);

// The ellipse through the centres of the outermost pixels as a closed line
// of short straight pieces (at most about a pixel long), for wide pens.
QPolygonF ellipse_centre_line(qint64 left, qint64 top, qint64 right, qint64 bottom);

// Columns of row y whose centres lie inside the ellipse with this centre and
// these semi-axes (in pixels between centres), if any.
std::optional<std::pair<double, double>> ellipse_row(double y, QPointF centre, double rx,
                                                     double ry);

} // namespace kx
