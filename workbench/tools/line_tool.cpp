#include "workbench/tools/line_tool.h"

#include "platform/screen_overlay.h"
#include "workbench/marker_preview.h"
#include "workbench/palette.h"
#include "workbench/point_marker.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

// The pen of finished lines: line colour, width and style, copy mode.
Pen line_pen(const WorkbenchState& state) {
    return Pen{palette16(state.line_colour_index), state.line_width,
               pen_style_for(state.line_style), PenMode::Copy};
}

} // namespace

// The line goes over the markers of its ends.
void LineTool::press(WorkbenchState& state, PlotHost& host, QPoint at, Qt::MouseButton) const {
    draw_marker_preview(state, host, at);
    if (!state.line_in_progress) {
        state.line_in_progress = true;
        state.line_start = state.line_end = at;
        return;
    }
    state.line_in_progress = false;
    draw_marker_at_pixel(state, state.line_start);
    draw_marker_at_pixel(state, state.line_end);
    Canvas& surface = *state.plot.surface;
    const QPoint scroll(state.plot.scroll_x, state.plot.scroll_y);
    const QPoint from = state.line_start + scroll, to = state.line_end + scroll;
    surface.pen = line_pen(state);
    surface.move_to(from.x(), from.y());
    surface.line_to(to.x(), to.y());
    host.show_surface();
}

// The band is one pixel wide whatever the line width.
void LineTool::move(WorkbenchState& state, PlotHost& host, QPoint at) const {
    if (!state.line_in_progress)
        return;
    state.line_end = at;
    host.screen_overlay().set_band(state.line_start, state.line_end,
                                   palette16(state.line_colour_index),
                                   pen_style_for(state.line_style));
}

void LineTool::begin(WorkbenchState&, PlotHost& host) const {
    host.enable_scroll_bars(false);
}

void LineTool::end(WorkbenchState& state, PlotHost& host) const {
    if (state.line_in_progress) { // removes the rubber band
        state.line_in_progress = false;
        host.show_surface();
    }
}

// A line in progress goes with the showing of the surface.
void LineTool::switch_off(WorkbenchState& state, PlotHost& host) const {
    state.line_in_progress = false;
    Tool::switch_off(state, host);
    host.enable_scroll_bars(true);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
