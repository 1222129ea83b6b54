#include "workbench/tools/point_tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void PointTool::end(WorkbenchState&, PlotHost& host) const {
    host.show_surface();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
