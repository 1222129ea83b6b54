// The experiment window's start, redraw, fixing of a curve and clearing.

#include "apps/kxexp/kxexp_curve.h"
#include "apps/kxexp/kxexp_experiment_window.h"
#include "apps/kxexp/kxexp_marker.h"
#include "platform/controls/speed_button.h"
#include "workbench/cp1252.h"
#include "workbench/plot_host.h"
#include "workbench/program.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

namespace kx {

// The sample grid and clip band are taken from the view at every activation;
// the start takes them too, so that a start without a preceding activation
// does not sample with the grid of an old view. The view only changes by
// clearing the drawing, so a temporary curve on the surface always belongs
// to the current band.
void ExpExperimentWindow::ok_knopfClick() {
    ExperimentState& e = own_state_.experiment;
    e.running = true;
    prepare_sampling(e, state_.view);
    read_start_fields();
    if (state_.mode == DrawMode::DynamicPoint) {
        host_.fuss_anzeige(own_state_.x0_mode ? "Stelle x0 anklicken" : "Wert y0 anklicken",
                           StatusStyle::Red);
        e.exact_values = genau_knopf_->isChecked();
    }
    set_parameter_controls(true);
    graph_darstellen();
}

// The old marker is removed and the surface under its value box restored
// before the old curve is erased; the new marker and box come after the new
// curve, so restoring a box never brings back or wipes curve pixels.
void ExpExperimentWindow::graph_darstellen() {
    ExperimentState& e = own_state_.experiment;
    if (!e.running)
        return;
    read_start_fields();
    remove_live_marker(state_);
    replace_temporary_curve(state_);
    e.marker_x = e.x0;
    e.marker_y = exp_value(e, e.x0);
    if (state_.mode == DrawMode::DynamicPoint)
        draw_live_marker();
    if (!e.marker_drawn) { // else the drawn point, which differs in y0 mode
        e.prev_marker_x = e.marker_x;
        e.prev_marker_y = e.marker_y;
    }
    e.marker_shown = true;
    host_.show_surface();
    fuss_panels_[0]->setText(from_cp1252(term_text(e)));
}

// In y0 mode the marker stands where the curve takes the value; where it
// never does, the status line says so until it does again.
void ExpExperimentWindow::draw_live_marker() {
    ExperimentState& e = own_state_.experiment;
    const std::optional<WorldPoint> point = live_marker_point(own_state_, e.x0);
    if (point)
        update_marker(state_, false, true, point->x, point->y);
    if (!point && !e.value_not_taken)
        host_.fuss_anzeige("Wert y0 wird nicht angenommen", StatusStyle::Red);
    else if (point && e.value_not_taken)
        host_.fuss_anzeige(state_.dragging ? "Modus Stelle x0 bzw. Wert y0 schieben aktiv"
                                           : "Wert y0 anklicken",
                           state_.dragging ? StatusStyle::Green : StatusStyle::Red);
    e.value_not_taken = !point;
}

// The fixed curve stays; the next temporary curve, for c moved by one
// hundredth, appears beside it in the next colour. The marker goes before
// the curve is painted over and comes back on it, so that its value box
// keeps the fixed curve underneath.
void ExpExperimentWindow::kurve_zeichnen() {
    ExperimentState& e = own_state_.experiment;
    if (!e.curve_shown)
        return;
    const bool marker = e.marker_drawn;
    remove_live_marker(state_);
    fix_curve(state_);
    if (marker)
        update_marker(state_, false, true, e.prev_marker_x, e.prev_marker_y);
    host_.show_surface();
    QScrollBar* c_slider = rows_[3].slider;
    c_slider->setValue(c_slider->value() < c_slider->maximum() ? c_slider->value() + 1
                                                               : c_slider->value() - 1);
    graph_darstellen();
}

void ExpExperimentWindow::loeschen() {
    host_.loeschen();
    kurven_knopf_->setEnabled(false);
    punkt_knopf_->setEnabled(false);
}

} // namespace kx
