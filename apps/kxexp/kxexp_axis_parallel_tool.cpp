#include "apps/kxexp/kxexp_axis_parallel_tool.h"

#include "apps/kxexp/kxexp_drag.h"

namespace kx {

void AxisParallelTool::end(WorkbenchState& state, PlotHost& host) const {
    end_drag(state, host);
}

} // namespace kx
