// The line tool's button on the plot window.

#include "workbench/mode_control.h"
#include "workbench/ui/plot_window.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Switching off ends the mode as every other way out does; while it is on,
// the view stays where the rubber band was started.
void PlotWindow::linien_zeichnen() {
    if (state_.mode == DrawMode::Line) {
        end_active_mode();
        return;
    }
    switch_mode_on(state_, tool_of(program_.tools, DrawMode::Line), *this,
                   "Modus Linien zeichnen aktiv");
    enable_scroll_bars(false);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
