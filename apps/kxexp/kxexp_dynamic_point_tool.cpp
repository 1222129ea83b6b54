#include "apps/kxexp/kxexp_dynamic_point_tool.h"

#include "apps/kxexp/kxexp_drag.h"

namespace kx {

void DynamicPointTool::end(WorkbenchState& state, PlotHost& host) const {
    end_drag(state, host);
}

} // namespace kx
