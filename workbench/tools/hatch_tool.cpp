#include "workbench/tools/hatch_tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void HatchTool::end(WorkbenchState&, PlotHost& host) const {
    host.show_surface();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
