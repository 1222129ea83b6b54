#pragma once
// The coordinate system on the plot surface: white background, grid, frame,
// axes with arrow heads and letters, ticks and their numbers.

#include "workbench/state.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct AxesDrawn {
    bool y_axis_visible = false; // the plot window then shows a white background
    bool x_axis_visible = false;
};

// Computes the scale and redraws the whole surface for the view; everything
// drawn on it before is lost. The next curve takes the graph colour again.
// The caller shows the surface.
AxesDrawn koordinaten_zeichnen(WorkbenchState& state);

// Loads the fonts the coordinate system writes in for the calling thread,
// which keeps its own loaded fonts: the first text in a font opens its file
// and runs its hinting, about a millisecond each.
void load_coordinate_system_fonts(const WorkbenchState& state);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
