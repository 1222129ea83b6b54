#pragma once
// The pixels of the canvas's figures, limited to `bounds` (the bitmap's
// rectangle). Figures given by a box leave out its right and bottom edge.

#include "platform/figure_mask.h"
#include "platform/pen.h"

#include <span>

namespace kx {

// Start pixel painted, end pixel not.
FigureMask line_mask(QPoint from, QPoint to, const Pen& pen, QRect bounds);
FigureMask rectangle_mask(QPoint corner, QPoint opposite, const Pen& pen, QRect bounds);
FigureMask ellipse_mask(QPoint corner, QPoint opposite, const Pen& pen, QRect bounds);
// Closed outline through the points, inside by the odd-even rule.
FigureMask polygon_mask(std::span<const QPoint> points, const Pen& pen, QRect bounds);

} // namespace kx
