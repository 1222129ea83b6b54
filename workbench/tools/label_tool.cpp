/*
 * Ties the label window to the mode: a press opens it, and ending the mode closes it.
 */
#include "workbench/tools/label_tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void LabelTool::end(WorkbenchState&, PlotHost& host) const {
    host.close_window(WindowId::Label);
    host.show_surface();
}

void LabelTool::press(WorkbenchState& state, PlotHost& host, QPoint at, Qt::MouseButton) const {
    // Stored in plot-box pixels, without the scroll offset.
    state.label_anchor = at;
    host.open_window(WindowId::Label);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
