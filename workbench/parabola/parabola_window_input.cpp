// The parabola window's input: slider changes, the checks of the edits, the
// key preview with the key filter, and the mouse wheel.

#include "base/number_text.h"
#include "platform/controls/wheel.h"
#include "workbench/cp1252.h"
#include "workbench/fields.h"
#include "workbench/parabola/parabola_curve.h"
#include "workbench/parabola/parabola_window.h"
#include "workbench/plot_host.h"
#include "workbench/ui/field_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

namespace kx {

namespace {

constexpr int wheel_margin = 3; // pixels above and below a slider that still count

constexpr FieldRule coefficient_rule{
    .max_length = 6,
    .initial_text = "1.0",
    .accepted = {-10, 10},
    .not_a_number_text = "1.0",
    .below_text = "-10.0",
    .above_text = "10.0",
};

} // namespace

void ParabolaWindow::slider_change(int row) {
    if (state_.line_in_progress)
        return;
    ParabolaState& p = own_state_.experiment;
    p.coefficients[row] = coefficient_value(rows_[row].slider->value());
    rows_[row].edit->setText(from_cp1252(coefficient_text(p.coefficients[row])));
    own_state_.coefficient_texts[row] = to_cp1252(rows_[row].edit->text()).substr(0, 10);
    if (p.skip_next_change)
        p.skip_next_change = false;
    else
        redraw_parabola();
}

// Only when the slider's position changes does its change handling rewrite
// the text and redraw; otherwise the coefficient keeps the typed value.
void ParabolaWindow::pruefe_coefficient(int row) {
    QLineEdit* edit = rows_[row].edit;
    check_field_text(*edit, coefficient_rule);
    long double& value = own_state_.experiment.coefficients[row];
    value = to_number(to_cp1252(edit->text())).value_or(0);
    rows_[row].slider->setValue(coefficient_position(value));
}

void ParabolaWindow::field_left(QLineEdit& field) {
    for (int row = 0; row < 3; ++row)
        if (&field == rows_[row].edit)
            pruefe_coefficient(row);
}

// Enter and cursor-down go to the next control, cursor-up to the previous
// one (leaving an edit runs its check); Enter then presses the default
// button, OK.
bool ParabolaWindow::key_down(int key) {
    const bool moved = move_focus_by_key(key);
    if (is_enter_key(key))
        ok_knopfClick();
    return moved;
}

// A typed character goes through the signed key filter, which drops it
// (Esc among them) or turns a comma into a point.
bool ParabolaWindow::filter_typed_key(QLineEdit& field, const QKeyEvent& event) {
    return event.key() == Qt::Key_Escape ||
           kx::filter_typed_key(field, coefficient_rule.filter, event);
}

void ParabolaWindow::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    wheel_.turn(*event, [this, at](bool down) { mouse_wheel(at, down); });
    event->accept();
}

// One notch moves the slider under the pointer by one step (0.1), up to its
// ends; away from the sliders the plot window comes to the front.
void ParabolaWindow::mouse_wheel(QPoint global_position, bool down) {
    if (state_.line_in_progress)
        return;
    const int row = slider_hit(global_position, wheel_margin);
    if (row < 0) {
        host_.bring_plot_window_to_front();
        return;
    }
    step_scroll_bar(*rows_[row].slider, down, 1);
}

int ParabolaWindow::slider_hit(QPoint global_position, int margin) const {
    const std::array<QScrollBar*, 3> sliders{rows_[0].slider, rows_[1].slider, rows_[2].slider};
    return slider_under(global_position, sliders, margin);
}

bool ParabolaWindow::slider_at(QPoint global_position) const {
    return slider_hit(global_position, 0) >= 0;
}

} // namespace kx
