#include "workbench/tools/line_tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void LineTool::end(WorkbenchState& state, PlotHost& host) const {
    if (state.line_in_progress) { // removes the rubber band
        state.line_in_progress = false;
        host.show_surface();
    }
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
