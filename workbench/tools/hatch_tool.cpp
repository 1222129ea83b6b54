#include "workbench/tools/hatch_tool.h"

namespace kx {

void HatchTool::end(WorkbenchState&, PlotHost& host) const {
    host.show_surface();
}

} // namespace kx
