#include "workbench/tools/point_tool.h"

namespace kx {

void PointTool::end(WorkbenchState&, PlotHost& host) const {
    host.show_surface();
}

} // namespace kx
