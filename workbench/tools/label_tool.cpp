#include "workbench/tools/label_tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void LabelTool::end(WorkbenchState&, PlotHost& host) const {
    host.close_window(WindowId::Label);
    host.show_surface();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
