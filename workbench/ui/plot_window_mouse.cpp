// The plot box's mouse events and cursor: the window only passes them on to
// the dispatcher.

#include "workbench/plot_box_input.h"
#include "workbench/ui/cursors.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/plot_window.h"

#include <QMouseEvent>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Qt keeps the mouse grabbed by the box while a button is held, so moves
// outside it keep coming with coordinates beyond its edges. Qt sends the
// second press of a double click as a double-click event: a press all the same.
bool PlotWindow::plot_box_mouse(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    if (event->type() == QEvent::MouseMove) {
        maus_bewegen(state_, program_.tools, *this, at);
        punkt_pos_->setText(position_text(state_, at));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (program_.release_reaches_tools)
            maus_hoch(state_, program_.tools, *this, at, mouse->button());
        else
            state_.erasing = false;
    } else {
        maus_runter(state_, program_.tools, *this, at, mouse->button());
    }
    return true;
}

void PlotWindow::set_plot_box_cursor(int slot) {
    paint_box1_->setCursor(cursor_for_slot(slot));
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
