// The start-point group of the experiment window: start value, step, axis
// and the switch of the dynamic point marker.

#include "apps/kxexp/kxexp_experiment_window.h"
#include "apps/kxexp/kxexp_marker.h"
#include "base/number_text.h"
#include "workbench/cp1252.h"
#include "workbench/plot_host.h"
#include "workbench/program.h"

#include "platform/controls/system.h"
#include <QApplication>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kx {

namespace {

constexpr Real fixed_point_advance = 0.1L; // whatever the step field says

// A field that cannot be typed into shows the button face.
void set_field_enabled(QLineEdit* field, bool enabled) {
    field->setEnabled(enabled);
    QPalette look = field->palette();
    const QPalette standard = QApplication::palette();
    look.setColor(QPalette::Base, standard.color(enabled ? QPalette::Base : QPalette::Button));
    field->setPalette(look);
}

// The value of a field's text; a text that is not a number is replaced by
// `repair` and its value. The repair does not run the field's change handler:
// the redraw that reads the field goes on with the repaired value.
Real read_field(QLineEdit* field, Text& saved_text, std::string_view repair) {
    saved_text = saved_field_text(to_cp1252(field->text()));
    if (const std::optional<long double> value = to_number(saved_text))
        return *value;
    const QSignalBlocker no_redraw(field);
    field->setText(from_cp1252(repair));
    saved_text = repair;
    return to_number(repair).value_or(0);
}

} // namespace

// Another drawing mode ends the regular way before the marker takes over:
// its own end step runs, a drag of the axis parallels among them.
void ExpExperimentWindow::read_start_fields() {
    if (dyn_punkt_->isChecked() && state_.mode != DrawMode::None &&
        state_.mode != DrawMode::DynamicPoint)
        host_.end_active_mode();
    set_mode(state_.mode, DrawMode::DynamicPoint, dyn_punkt_->isChecked());
    own_state_.experiment.x0 = read_field(s_x0_, own_state_.x0_text, "2.0");
    own_state_.experiment.step = read_field(s_schritt_, own_state_.step_text, "0.0");
}

// The step is for the movement along the abscissa only.
void ExpExperimentWindow::set_start_group_enabled(bool enabled) {
    set_field_enabled(s_x0_, enabled);
    set_field_enabled(s_schritt_, enabled && own_state_.x0_mode);
    for (QWidget* control : std::initializer_list<QWidget*>{genau_knopf_, x_achse_, y_achse_})
        control->setEnabled(enabled);
}

void ExpExperimentWindow::marker_mode_on() {
    set_start_group_enabled(true);
    set_mode(state_.mode, DrawMode::DynamicPoint, true);
    own_state_.experiment.running = false;
}

// The experiment stops; the temporary curve stays drawn.
void ExpExperimentWindow::marker_mode_off() {
    set_start_group_enabled(false);
    remove_live_marker(state_);
    host_.show_surface();
    set_mode(state_.mode, DrawMode::DynamicPoint, false);
    own_state_.experiment.running = false;
}

// Checking the box starts on an empty drawing.
void ExpExperimentWindow::dyn_punktClick() {
    set_parameter_controls(false);
    if (!dyn_punkt_->isChecked()) {
        marker_mode_off();
        return;
    }
    marker_mode_on();
    host_.loeschen();
    ok_knopfClick();
}

// The live marker goes before the axis changes: it was drawn for the old
// one, and the next start draws it for the new one.
void ExpExperimentWindow::s_achseClick() {
    const bool x0_chosen = x_achse_->isChecked();
    if (x0_chosen != own_state_.x0_mode) {
        remove_live_marker(state_);
        host_.show_surface();
        own_state_.x0_mode = x0_chosen;
        set_field_enabled(s_schritt_, x0_chosen && s_x0_->isEnabled());
    }
    show_axis_texts();
    ok_knopfClick();
}

void ExpExperimentWindow::show_axis_texts() {
    describe_control(s_x0_, s_x0_->accessibleName(),
                     own_state_.x0_mode ? "Startstelle x0" : "Startwert y0");
    label5_->setText(own_state_.x0_mode ? "Stelle x0:" : "Wert y0:");
}

void ExpExperimentWindow::genau_knopfClick() {
    if (own_state_.experiment.marker_shown)
        ok_knopfClick();
}

// The cross stays where it is as the fixed copy, only its value box goes;
// the live marker appears 0.1 further on with the redraw of the new start.
void ExpExperimentWindow::festpunkt_zeichnen() {
    ExperimentState& e = own_state_.experiment;
    if (e.marker_shown) {
        leave_marker_copy(state_);
        host_.show_surface();
    }
    e.marker_x += fixed_point_advance;
    s_x0_->setText(from_cp1252(clean_number_text(format_fixed(e.marker_x, 3, 4))));
}

Text ExpExperimentWindow::value_text() const {
    return to_cp1252(s_x0_->text());
}

void ExpExperimentWindow::set_value_text(const Text& text) {
    own_state_.x0_text = text;
    s_x0_->setText(from_cp1252(text));
}

void ExpExperimentWindow::fix() {
    festpunkt_zeichnen();
}

} // namespace kx
