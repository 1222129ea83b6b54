/*
 * Holds the default switch-off, which the eraser and line tools extend by calling it from their
 * overrides.
 */
#include "workbench/tools/tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void Tool::switch_off(WorkbenchState& state, PlotHost& host) const {
    host.show_surface();
    host.ok_anzeige();
    set_mode(state.mode, mode(), false);
    // Tools without a button skip this.
    if (const std::optional<ToolRole> own = button())
        host.set_button_down(*own, false);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
