// The start-point group of the experiment window: start value, step, axis
// and the switch of the dynamic point marker.

#include "apps/kxexp/kxexp_experiment_window.h"
#include "base/number_text.h"
#include "workbench/cp1252.h"
#include "workbench/plot_host.h"
#include "workbench/program.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace kx {

namespace {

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

void ExpExperimentWindow::read_start_fields() {
    set_mode(state_.mode, DrawMode::DynamicPoint, dyn_punkt_->isChecked());
    own_state_.experiment.x0 = read_field(s_x0_, own_state_.x0_text, "2.0");
    own_state_.experiment.step = read_field(s_schritt_, own_state_.step_text, "0.0");
}

void ExpExperimentWindow::set_start_group_enabled(bool enabled) {
    for (QLineEdit* field : {s_x0_, s_schritt_})
        set_field_enabled(field, enabled);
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
    if (own_state_.experiment.marker_shown && own_state_.x0_mode)
        update_marker(true, false, own_state_.experiment.marker_x, own_state_.experiment.marker_y);
    host_.show_surface();
    set_mode(state_.mode, DrawMode::DynamicPoint, false);
    own_state_.experiment.running = false;
}

// The marker with its value box is drawn on the curve only in x0 mode.
bool ExpExperimentWindow::live_marker() const {
    return state_.mode == DrawMode::DynamicPoint && own_state_.x0_mode;
}

// Removes the live marker with its value box and draws it at (x, y). The
// marker's drawing belongs to the dynamic point, which dyn_punkt cannot
// switch on yet; until then there is no marker on the surface to change.
void ExpExperimentWindow::update_marker(bool, bool, Real, Real) {}

} // namespace kx
