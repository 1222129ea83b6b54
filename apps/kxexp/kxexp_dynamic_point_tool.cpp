#include "apps/kxexp/kxexp_dynamic_point_tool.h"

namespace kx {

void DynamicPointTool::end(WorkbenchState& state, PlotHost& host) const {
    if (state.dragging) {
        state.dragging = false;
        host.show_surface();
    }
}

} // namespace kx
