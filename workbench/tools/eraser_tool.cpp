#include "workbench/tools/eraser_tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void EraserTool::end(WorkbenchState& state, PlotHost& host) const {
    host.show_surface();
    state.erasing = false;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
