/*
 * Hands the screen overlay a figure that draws the current point shape, captured by value so the
 * figure holds no reference to the state.
 */
#include "workbench/marker_preview.h"

#include "platform/screen_overlay.h"
#include "workbench/point_marker.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void draw_marker_preview(const WorkbenchState& state, PlotHost& host, QPoint at) {
    host.screen_overlay().add_figure(at, [shape = state.point_shape](Canvas& canvas, QPoint c) {
        draw_marker_shape(canvas, shape, c);
    });
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
