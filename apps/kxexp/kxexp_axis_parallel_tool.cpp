#include "apps/kxexp/kxexp_axis_parallel_tool.h"

namespace kx {

void AxisParallelTool::end(WorkbenchState& state, PlotHost& host) const {
    if (state.dragging) {
        state.dragging = false;
        host.show_surface();
    }
}

} // namespace kx
