#pragma once
// The background grid of the coordinate system.

#include "workbench/state.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Whether the scale maps world values to pixels at all: a view of zero width
// or height has no finite scale, and such a scale leaves the origin far out.
bool scale_is_drawable(const PlotSurface& plot);

// Grid at the multiples of sx and sy (world units; below 0.01 drawn as 0.01)
// by grid_style: 1 solid, 2 dashed, 3 dotted lines, 4 plus marks, 5 and any
// other value dots. Marks and dots leave out the points on the axes. Drawing
// dots turns grid_colour gray for the rest of the run.
void raster_zeichnen(WorkbenchState& state, Real sx, Real sy);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
