// The experiment window's input: slider changes, the checks of the edits,
// the key preview with the key filters, and the mouse wheel.

#include "apps/kxexp/kxexp_curve.h"
#include "apps/kxexp/kxexp_experiment_window.h"
#include "apps/kxexp/kxexp_field_rules.h"
#include "base/number_text.h"
#include "workbench/cp1252.h"
#include "workbench/plot_host.h"
#include "workbench/program.h"
#include "workbench/ui/field_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

namespace kx {

namespace {

constexpr int wheel_step = 5;
constexpr int wheel_margin = 3; // pixels above and below a slider that still count

} // namespace

void ExpExperimentWindow::slider_change(int row) {
    if (state_.line_in_progress)
        return;
    const ParameterRow& p = parameter_rows()[row];
    Real& value = own_state_.experiment.*p.value;
    value = slider_value(rows_[row].slider->value());
    rows_[row].edit->setText(from_cp1252(parameter_text(value)));
    own_state_.*p.saved_text = saved_field_text(to_cp1252(rows_[row].edit->text()));
    graph_darstellen();
}

// The slider takes the checked value; only when its position changes does
// its change handling rewrite the text and redraw. Otherwise the value keeps
// its typed digits beyond the hundredths.
void ExpExperimentWindow::pruefe_parameter(int row) {
    const ParameterRow& p = parameter_rows()[row];
    QLineEdit* edit = rows_[row].edit;
    const FieldCheck check = check_field(*p.rule, to_cp1252(edit->text()));
    if (check.text != to_cp1252(edit->text()))
        edit->setText(from_cp1252(check.text));
    Real& value = own_state_.experiment.*p.value;
    value = to_number(check.text).value_or(0);
    rows_[row].slider->setValue(slider_position(value));
}

void ExpExperimentWindow::pruefe_0(QLineEdit* field) {
    const FieldRule* rule = rule_of(field);
    if (!rule)
        return;
    check_field_text(*field, *rule);
}

const FieldRule* ExpExperimentWindow::rule_of(const QObject* control) const {
    for (int row = 0; row < parameter_count; ++row)
        if (control == rows_[row].edit)
            return parameter_rows()[row].rule;
    if (control == s_x0_)
        return &tform7_s_x0;
    if (control == s_schritt_)
        return &tform7_s_schritt;
    return nullptr;
}

void ExpExperimentWindow::field_left(QLineEdit& field) {
    constexpr std::array<void (ExpExperimentWindow::*)(), parameter_count> checks{
        &ExpExperimentWindow::pruefe_1, &ExpExperimentWindow::pruefe_2,
        &ExpExperimentWindow::pruefe_3, &ExpExperimentWindow::pruefe_4};
    for (int row = 0; row < parameter_count; ++row)
        if (&field == rows_[row].edit)
            return (this->*checks[row])();
    pruefe_0(&field);
}

// Enter and cursor-down go to the next control, cursor-up to the previous
// one (leaving an edit runs its check); Enter then starts the experiment.
// Esc ends the plot window's current drawing action.
bool ExpExperimentWindow::key_down(int key) {
    const bool moved = move_focus_by_key(key);
    if (is_enter_key(key)) {
        ok_knopfClick();
    } else if (key == Qt::Key_Escape) {
        host_.enable_plot_window();
        host_.ende();
    } else {
        return moved;
    }
    return true;
}

// A typed character goes through the field's key filter, which may drop it
// or turn a comma into a point.
bool ExpExperimentWindow::filter_typed_key(QLineEdit& field, const QKeyEvent& event) {
    const FieldRule* rule = rule_of(&field);
    return rule && kx::filter_typed_key(field, rule->filter, event);
}

void ExpExperimentWindow::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    wheel_.turn(*event, [this, at](bool down) { mouse_wheel(at, down); });
    event->accept();
}

// One notch moves the slider under the pointer by 5 hundredths, up to its
// ends; away from the sliders the plot window comes to the front. A disabled
// slider stays where it is: the experiment is stopped.
void ExpExperimentWindow::mouse_wheel(QPoint global_position, bool down) {
    if (state_.line_in_progress)
        return;
    const int row = slider_hit(global_position, wheel_margin);
    if (row < 0) {
        host_.bring_plot_window_to_front();
        return;
    }
    QScrollBar* slider = rows_[row].slider;
    if (!slider->isEnabled())
        return;
    slider->setFocus();
    step_scroll_bar(*slider, down, wheel_step);
}

int ExpExperimentWindow::slider_hit(QPoint global_position, int margin) const {
    std::array<QScrollBar*, parameter_count> sliders{};
    for (int row = 0; row < parameter_count; ++row)
        sliders[row] = rows_[row].slider;
    return slider_under(global_position, sliders, margin);
}

bool ExpExperimentWindow::slider_at(QPoint global_position) const {
    return slider_hit(global_position, 0) >= 0;
}

} // namespace kx
