#include "workbench/tools/label_tool.h"

#include "workbench/mode_control.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void LabelTool::end(WorkbenchState&, PlotHost& host) const {
    host.close_window(WindowId::Label);
    host.show_surface();
}

void LabelTool::press(WorkbenchState& state, PlotHost& host, QPoint at, Qt::MouseButton) const {
    state.label_anchor = at;
    host.open_window(WindowId::Label);
}

void LabelTool::switch_mode(WorkbenchState& state, PlotHost& host) const {
    if (state.mode == DrawMode::Label) {
        host.show_surface();
        host.ok_anzeige();
        set_mode(state.mode, DrawMode::Label, false);
        host.set_button_down(ToolRole::Label, false);
        return;
    }
    switch_mode_on(state, *this, host, "Modus Grafik beschriften aktiv");
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
