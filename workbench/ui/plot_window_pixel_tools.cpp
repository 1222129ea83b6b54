// The plot window's busy cursor, and the colour and hatch dialogs.

#include "platform/controls/system.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/tool_window.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void PlotWindow::set_busy_cursor() {
    set_app_cursor(AppCursor::Hourglass);
}

void PlotWindow::farb_paramClick() {
    tool_window(WindowId::Colours)->show_active();
}

void PlotWindow::schraff_paramClick() {
    if (any_mode_active())
        ende();
    tool_window(WindowId::HatchParameters)->show_active();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
