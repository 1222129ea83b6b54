// Zoom, the standard view and the mouse wheel of the plot window.

#include "platform/controls/system.h"
#include "platform/controls/wheel.h"
#include "workbench/ui/experiment_window.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/plot_window.h"

#include <QWheelEvent>

namespace kx {
// Changes the visible coordinate range and turns the mouse wheel into scroll bar steps. The view
// commands share one order: end an active mode, change state_, enable or disable the scroll bars,
// release the button, call loeschen, and only then tell the experiment window, if there is one.
// Wheel events, whether sent to the window or caught by eventFilter, pass through wheelEvent to
// mouse_wheel, which picks a bar or drops the notch.
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr int wheel_step = 10;

// Limits and grid steps take the same factor, so the number of grid steps across the view stays
// the same.
void scale_view(ViewRange& view, Real factor) {
    for (Real* value :
         {&view.xmin, &view.xmax, &view.grid_step_x, &view.ymin, &view.ymax, &view.grid_step_y})
        *value *= factor;
}

// rect() is in the control's own coordinates, hence the mapping; a hidden control still has a
// rect, hence the visibility test.
bool lies_on(const QWidget* control, QPoint global_position) {
    return control->isVisible() &&
           control->rect().contains(control->mapFromGlobal(global_position));
}

} // namespace

void PlotWindow::zoom_1() {
    if (any_mode_active())
        ende();
    // Tested before halving: an xmax of 2 still becomes 1, and the next call is refused with the
    // view unchanged.
    if (state_.view.xmax < 2) {
        beep();
        prompt_warning(QString::fromUtf8("weitere Vergrößerung nicht mehr möglich"), "", " Hinweis",
                       PromptButtons::Ok, PromptEmphasis::Yes);
        return;
    }
    scale_view(state_.view, Real(0.5));
    enable_scroll_bars(true);
    release(ToolRole::ZoomIn);
    loeschen();
    if (ExperimentWindow* experiment = experiment_window())
        experiment->after_view_change();
}

void PlotWindow::zoom_2() {
    if (any_mode_active())
        ende();
    // Also tested before the change: an xmax of 10 still doubles to 20, from where the next call
    // is refused.
    if (state_.view.xmax > 10) {
        beep();
        prompt_warning("weitere Verkleinerung nicht mehr möglich", "", " Hinweis",
                       PromptButtons::Ok, PromptEmphasis::Yes);
        return;
    }
    scale_view(state_.view, Real(2));
    // Must follow ende(), which can enable the bars again through prog_ende.
    enable_scroll_bars(false);
    release(ToolRole::ZoomOut);
    loeschen();
    if (ExperimentWindow* experiment = experiment_window())
        experiment->after_view_change();
}

void PlotWindow::std_koord_werte() {
    if (any_mode_active())
        ende();
    apply_standard_view(*program_.settings, state_);
    scroll_bar1_->setValue(scroll_bar1_->maximum());
    scroll_bar2_->setValue(scroll_bar2_->minimum());
    enable_scroll_bars(false);
    release(ToolRole::StandardView);
    loeschen();
    if (ExperimentWindow* experiment = experiment_window())
        experiment->after_view_change();
}

// One notch moves the plot box's horizontal scroll bar when the pointer is on
// it, else the vertical one, by 10 pixels, up to the ends.
void PlotWindow::mouse_wheel(QPoint global_position, bool down) {
    if (state_.line_in_progress)
        return;
    if (ExperimentWindow* experiment = experiment_window();
        experiment && experiment->isVisible() && !experiment->isMinimized() &&
        experiment->frameGeometry().contains(global_position)) {
        if (experiment->slider_at(global_position)) {
            experiment->raise();
            experiment->activateWindow();
        }
        // Over the experiment window the notch is dropped even off its sliders, so the plot behind
        // it doesn't scroll.
        return;
    }
    if (state_.mode == DrawMode::Line)
        return;
    step_scroll_bar(lies_on(scroll_bar1_, global_position) ? *scroll_bar1_ : *scroll_bar2_, down,
                    wheel_step);
}

void PlotWindow::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    wheel_.turn(*event, [this, at](bool down) { mouse_wheel(at, down); });
    event->accept();
}

// The plot window handles the wheel for all its controls, the scroll bars
// included, as its own wheel handler decides which bar moves.
bool PlotWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        // Returning true keeps the event from the watched control; a scroll bar would otherwise
        // also move by itself.
        return true;
    }
    if (watched == paint_box1_ && plot_box_mouse(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
