/*
 * The marker is drawn through the state alone, without the host, so show_surface must follow to
 * bring it to the screen.
 */
#include "workbench/tools/point_tool.h"

#include "workbench/point_marker.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void PointTool::press(WorkbenchState& state, PlotHost& host, QPoint at, Qt::MouseButton) const {
    draw_marker_at_pixel(state, at);
    host.show_surface();
}

void PointTool::end(WorkbenchState&, PlotHost& host) const {
    host.show_surface();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
