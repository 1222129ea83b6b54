#pragma once
// The mapping between the world window and the pixels of the plot surface.

#include "workbench/state.h"
#include "workbench/view_range.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Truncation toward zero of a real to a pixel, saturating far off the surface.
int trunc_to_int(Real value);

// Scale and origin from the view and the surface size.
void compute_scale(PlotSurface& plot, const ViewRange& view, int width, int height);
void compute_scale(WorkbenchState& state);

int to_pixel_x(const PlotSurface& plot, Real x);
int to_pixel_y(const PlotSurface& plot, Real y);
// Plot-box pixel (as a mouse event reports it) to world coordinate.
double to_world_x(const PlotSurface& plot, int col);
double to_world_y(const PlotSurface& plot, int row);

// The scroll bars of the plot box as show_surface reads them.
struct ScrollPositions {
    int h_pos = 0, h_max = 0;
    int v_pos = 0, v_max = 0;
};

// Sets the scroll offsets from the scroll bars for a plot box of
// box_width x box_height pixels.
void update_scroll_offsets(PlotSurface& plot, int box_width, int box_height,
                           const ScrollPositions& bars);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
