/*
 * A press swaps a hatch brush into the surface for one flood fill and puts the previous brush
 * back, so later drawing is not affected by the pattern.
 */
#include "workbench/tools/hatch_tool.h"

#include "workbench/palette.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void hatch_press(WorkbenchState& state, PlotHost& host, QPoint at) {
    if (!state.plot.surface)
        return;
    host.set_busy_cursor();
    Canvas& surface = *state.plot.surface;
    const Brush before = surface.brush;
    surface.brush = {palette16(state.hatch_colour_index), brush_style_for(state.hatch_style)};
    // Adding the scroll offset turns the plot-box pixel into a surface pixel.
    surface.flood_fill(at.x() + state.plot.scroll_x, at.y() + state.plot.scroll_y,
                       qRgb(255, 255, 255));
    surface.brush = before;
    host.show_surface();
    host.set_default_cursor();
}

void HatchTool::end(WorkbenchState&, PlotHost& host) const {
    host.show_surface();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
