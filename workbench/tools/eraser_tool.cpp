#include "workbench/tools/eraser_tool.h"

namespace kx {

void EraserTool::end(WorkbenchState& state, PlotHost& host) const {
    host.show_surface();
    state.erasing = false;
}

} // namespace kx
