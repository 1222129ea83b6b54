// The plot window's hatch tool and eraser, and the colour and hatch dialogs.

#include "platform/controls/system.h"
#include "workbench/mode_control.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/tool_window.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void PlotWindow::set_busy_cursor() {
    set_app_cursor(AppCursor::Hourglass);
}

void PlotWindow::schraffur() {
    switch_mode(state_, tool_of(program_.tools, DrawMode::Hatch), *this,
                QString::fromUtf8("Modus Flächen schraffieren aktiv"));
}

void PlotWindow::radieren() {
    switch_mode(state_, tool_of(program_.tools, DrawMode::Eraser), *this, "Modus Radieren aktiv");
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
