// The plot window's share of the point markers: the two dialogs and the
// options menu's switches for coordinates and guide lines.

#include "workbench/ui/plot_window.h"
#include "workbench/ui/tool_window.h"

#include <QAction>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void PlotWindow::connect_point_items() {
    connect(o_menu_->findChild<QAction*>("punkt_form"), &QAction::triggered, this,
            &PlotWindow::punktform_edit);
    connect(koord_ausgeben_, &QAction::triggered, this, &PlotWindow::ko_ausgeben);
    connect(hilfs_ausgeben_, &QAction::triggered, this, &PlotWindow::Hi_ausgeben);
}

void PlotWindow::show_point_option_marks() {
    koord_ausgeben_->setChecked(state_.show_point_coords);
    hilfs_ausgeben_->setChecked(state_.show_guide_lines);
}

void PlotWindow::ko_ausgeben() {
    state_.show_point_coords = !state_.show_point_coords;
    show_point_option_marks();
}

void PlotWindow::Hi_ausgeben() {
    state_.show_guide_lines = !state_.show_guide_lines;
    show_point_option_marks();
}

void PlotWindow::punktform_edit() {
    if (any_mode_active())
        ende();
    tool_window(WindowId::PointShape)->show_active();
}

void PlotWindow::xy_punkt_setzen() {
    if (any_mode_active())
        ende();
    tool_window(WindowId::XyPoint)->show_active();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
