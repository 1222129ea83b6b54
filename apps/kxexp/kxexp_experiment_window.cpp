/*
 * Builds the window's controls and moves values between the saved texts, the shared experiment
 * state and the controls. The constructor creates and connects the controls and leaves the
 * experiment stopped. A show that the program causes loads the saved texts through FormShow(),
 * activation refreshes the start fields and the sample grid, and deactivation stores the texts
 * again. The running flag in the shared state decides whether a redraw does anything, and
 * set_parameter_controls() switches the controls that are meant for a running experiment.
 * reset_after_clearing() stops the experiment until the next start.
 */
#include "apps/kxexp/kxexp_experiment_window.h"
#include "apps/kxexp/kxexp_field_rules.h"

#include "apps/kxexp/kxexp_curve.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/cp1252.h"
#include "workbench/palette.h"
#include "workbench/plot_host.h"
#include "workbench/program.h"
#include "workbench/ui/ok_icon.h"
#include "workbench/ui/tool_icons.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace kx {

namespace {

constexpr int window_help_context = 1230;
// Indexed by row like parameter_rows(): entry 3 is ScrollBar4Change, which calls slider_change(3).
// Both arrays must keep the same order.
constexpr std::array<void (ExpExperimentWindow::*)(), parameter_count> slider_handlers{
    &ExpExperimentWindow::ScrollBar1Change, &ExpExperimentWindow::ScrollBar2Change,
    &ExpExperimentWindow::ScrollBar3Change, &ExpExperimentWindow::ScrollBar4Change};
constexpr int start_help_context = 1250;

// Client area 488 x 133: the parameter rows on the left, the start-point
// group on the right, the buttons below the rows, the status bar at the bottom.
constexpr int row_top = 8;
// The row tops are 8, 28, 48 and 68, so the last slider ends at 85, just above the buttons at 88.
constexpr int row_pitch = 20;
constexpr QRect label_box(4, 0, 16, 17);
constexpr QRect slider_box(22, 0, 220, 17);
constexpr QRect edit_box(246, -1, 48, 19);
constexpr QPoint formula_place(6, 95);
constexpr int exponent_raise = 5;
constexpr QRect bevel_box(300, 4, 184, 107);
constexpr int fuss_top = 114;
// 114 + 19 gives 133, the full client height.
constexpr int fuss_height = 19;
constexpr int term_panel_width = 270;
constexpr int second_panel_width = 50;

// The value is kept as a dynamic Qt property, so whoever reads it must use exactly this name.
void set_help_context(QWidget* control, int help_context) {
    control->setProperty("help_context", help_context);
}

} // namespace

ExpExperimentWindow::ExpExperimentWindow(const WindowOutline& definition, WorkbenchState& state,
                                         PlotHost& host, QWidget* parent)
    : ExperimentWindow(definition, parent), state_(state), own_state_(kxexp_state(state)),
      host_(host) {
    setFont(control_font({}));
    describe_control(this, definition.caption.trimmed(), "Darstellung von Exponentialfunktionen");
    set_help_context(this, window_help_context);
    create_parameter_rows();
    create_formula_labels();
    create_buttons();
    create_start_point_group();
    create_status_bar();
    preview_keys_and_wheel();
    // Resets the shared state only and touches no control, so the controls are switched off
    // separately below.
    init();
    // As every activation before the start leaves them: a click that
    // activates the window must not move a parameter of a stopped experiment.
    set_parameter_controls(false);
}

void ExpExperimentWindow::create_parameter_rows() {
    for (int row = 0; row < parameter_count; ++row) {
        const ParameterRow& p = parameter_rows()[row];
        const int top = row_top + row * row_pitch;
        RowControls& controls = rows_[row];

        controls.label = new QLabel(p.label, this);
        controls.label->setObjectName(p.label_name);
        controls.label->setFont(control_font({.bold = true}));
        controls.label->setGeometry(label_box.translated(0, top));
        describe_control(controls.label, p.label, p.hint);

        controls.slider = new ScrollBar(Qt::Horizontal, this);
        controls.slider->setObjectName(p.slider_name);
        controls.slider->setGeometry(slider_box.translated(0, top));
        // The range is set before the value because Qt clamps a value to the range in force at
        // that moment.
        controls.slider->setRange(p.slider_min, p.slider_max);
        controls.slider->setSingleStep(1);
        // A page step equals a single step, so a click beside the slider's thumb also moves the
        // parameter by one hundredth.
        controls.slider->setPageStep(1);
        controls.slider->setValue(p.slider_start);
        describe_control(controls.slider, QStringLiteral("Schieberegler ") + p.label[0], p.hint);
        set_help_context(controls.slider, window_help_context);
        // Connected after setValue(), so the start position does not run the change handler while
        // the rows are still being built.
        connect(controls.slider, &QScrollBar::valueChanged, this, slider_handlers[row]);

        controls.edit = create_field(p.edit_name, QStringLiteral("Wert ") + p.label[0], *p.rule,
                                     p.edit_hint, window_help_context);
        controls.edit->setGeometry(edit_box.translated(0, top));
    }
}

// The exponent b*(x+c) stands smaller and raised after f(x)=k*a.
void ExpExperimentWindow::create_formula_labels() {
    auto* label1 = new QLabel("f(x)=k*a", this);
    label1->setObjectName("Label1");
    label1->adjustSize();
    label1->move(formula_place);
    describe_control(label1, label1->text(), "Prototyp der dargestellten Kurve");

    auto* label6 = new QLabel("b*(x+c)", this);
    label6->setObjectName("Label6");
    label6->setFont(control_font({.size_pt = 6}));
    label6->adjustSize();
    // Needs the final geometry of label1, which is why that label is sized and moved first.
    // QRect::right() is the last column inside the label, so + 1 puts the exponent directly beside
    // it.
    label6->move(label1->geometry().right() + 1, formula_place.y() - exponent_raise);
    describe_control(label6, label6->text(), {});
}

QLineEdit* ExpExperimentWindow::create_field(const char* name, const QString& accessible_name,
                                             const FieldRule& rule, const QString& hint,
                                             int help_context) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setFont(control_font({.bold = true}));
    // QLineEdit also cuts texts set by the program to this length, not just typed ones.
    field->setMaxLength(rule.max_length);
    field->setText(from_cp1252(rule.initial_text));
    describe_control(field, accessible_name, hint);
    set_help_context(field, help_context);
    return field;
}

void ExpExperimentWindow::create_start_point_group() {
    auto* bevel1 = new QFrame(this);
    bevel1->setObjectName("Bevel1");
    bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel1->setGeometry(bevel_box);
    // The group's controls are children of the window, not of the frame. The frame therefore goes
    // to the bottom of the stack, and positions count from the window: left is 306 and field_left
    // is 388.
    bevel1->lower();
    describe_control(bevel1, "Startpunkt", {});
    const int left = bevel_box.left() + 6;
    const int field_left = bevel_box.left() + 88;

    label5_ = new QLabel("Startstelle:", this);
    label5_->setObjectName("Label5");
    label5_->setGeometry(left, 10, 80, 17);
    describe_control(label5_, label5_->text(), {});
    s_x0_ = create_field("s_x0", "Startstelle", tform7_s_x0, "Startstelle x0 ", start_help_context);
    s_x0_->setGeometry(field_left, 8, 90, 19);
    // textChanged also comes from setText(), so festpunkt_zeichnen() and a drag redraw simply by
    // writing the field. The handler returns at once while the experiment is stopped.
    connect(s_x0_, &QLineEdit::textChanged, this, &ExpExperimentWindow::graph_darstellen);

    auto* label7 = new QLabel("Schrittweite:", this);
    label7->setObjectName("Label7");
    label7->setGeometry(left, 31, 80, 17);
    describe_control(label7, label7->text(), {});
    s_schritt_ =
        create_field("s_schritt", "Schrittweite", tform7_s_schritt,
                     QString::fromUtf8("Schrittweite für die Bewegung von x0 bzw. y0 / 0.0 für "
                                       "direktes Folgen der Maus"),
                     start_help_context);
    // Has no change handler: a new step takes effect when read_start_fields() next runs, at a
    // start or a redraw.
    s_schritt_->setGeometry(field_left, 29, 90, 19);

    const QString axis_hint = QString::fromUtf8("Achse für Schieberichtung");
    x_achse_ = new QRadioButton("Abszisse", this);
    x_achse_->setObjectName("x_achse");
    x_achse_->setGeometry(left, 51, 80, 17);
    // Matches x0_mode, which init() sets to true. The two radio buttons exclude each other because
    // they share the window as parent.
    x_achse_->setChecked(true);
    describe_control(x_achse_, x_achse_->text(), axis_hint);
    y_achse_ = new QRadioButton("Ordinate", this);
    y_achse_->setObjectName("y_achse");
    y_achse_->setGeometry(field_left, 51, 90, 17);
    describe_control(y_achse_, y_achse_->text(), axis_hint);

    dyn_punkt_ = new QCheckBox("dynamische Punktmarkierung", this);
    dyn_punkt_->setObjectName("dyn_punkt");
    dyn_punkt_->setGeometry(left, 70, 174, 17);
    describe_control(dyn_punkt_, dyn_punkt_->text(), {});

    genau_knopf_ = new QCheckBox("genaue Werte", this);
    genau_knopf_->setObjectName("genau_knopf");
    genau_knopf_->setGeometry(left, 89, 174, 17);
    describe_control(genau_knopf_, genau_knopf_->text(),
                     "genaue Werte für Argument(e) und Funktionswert anzeigen");

    // clicked comes from the user but not from setChecked(), so code that sets one of these
    // buttons must call the handler itself if it wants its effect.
    connect(x_achse_, &QRadioButton::clicked, this, &ExpExperimentWindow::s_achseClick);
    connect(y_achse_, &QRadioButton::clicked, this, &ExpExperimentWindow::s_achseClick);
    connect(dyn_punkt_, &QCheckBox::clicked, this, &ExpExperimentWindow::dyn_punktClick);
    connect(genau_knopf_, &QCheckBox::clicked, this, &ExpExperimentWindow::genau_knopfClick);
    // Hands out the window itself as the field to drag: value_text(), set_value_text() and fix()
    // work on s_x0_ and the marker.
    own_state_.start_point_field = this;
}

void ExpExperimentWindow::create_buttons() {
    // An empty caption leaves the button without text, for an icon set afterwards; the others show
    // text only.
    const auto make = [this](const char* name, const QString& caption,
                             const QString& accessible_name, const QString& hint, QRect place) {
        auto* button = new SpeedButton(this);
        button->setObjectName(name);
        button->setGeometry(place);
        if (!caption.isEmpty()) {
            button->setText(caption);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        describe_control(button, accessible_name, hint);
        return button;
    };
    ok_knopf_ = make("ok_knopf", {}, "Experiment starten",
                     QString::fromUtf8("Eingabewerte übernehmen und Experiment starten"),
                     QRect(112, 88, 28, 24));
    ok_knopf_->setIcon(ok_icon());
    kurven_knopf_ = make("kurven_knopf", "&Graph", "Graph", "aktuellen Graph dauerhaft darstellen",
                         QRect(144, 88, 60, 24));
    punkt_knopf_ = make("punkt_knopf", "&Punkt", "Punkt",
                        "Punktmarkierung an aktueller Position festnageln/oder rechte Maustaste",
                        QRect(208, 88, 60, 24));
    punkt_knopf_->setEnabled(false); // only the dynamic-point mode enables it
    loesch_knopf_ = make("loesch_knopf", {}, QString::fromUtf8("Graphik löschen"),
                         QString::fromUtf8("aktuelle Graphik löschen"), QRect(272, 88, 24, 24));
    loesch_knopf_->setIcon(tool_icon("clear"));
    for (SpeedButton* button : {ok_knopf_, loesch_knopf_})
        button->setIconSize(QSize(20, 20));

    connect(ok_knopf_, &QToolButton::clicked, this, &ExpExperimentWindow::ok_knopfClick);
    connect(kurven_knopf_, &QToolButton::clicked, this, &ExpExperimentWindow::kurve_zeichnen);
    connect(loesch_knopf_, &QToolButton::clicked, this, &ExpExperimentWindow::loeschen);
    connect(punkt_knopf_, &QToolButton::clicked, this, &ExpExperimentWindow::festpunkt_zeichnen);
}

void ExpExperimentWindow::create_status_bar() {
    // Panel 0 is the wide one because graph_darstellen() writes the term into it.
    fuss_panels_ = create_term_bar(fuss_top, fuss_height, {term_panel_width, second_panel_width});
}

// With running false graph_darstellen() returns at once, and with curve_shown false
// kurve_zeichnen() does, so nothing is drawn before a start.
void ExpExperimentWindow::init() {
    ExperimentState& e = own_state_.experiment;
    e.running = false;
    e.curve_shown = false;
    e.marker_shown = false;
    own_state_.x0_mode = true;
    set_mode(state_.mode, DrawMode::DynamicPoint, false);
}

// FormShow() overwrites the parameters from the saved texts and ends the run, so a window that is
// merely restored has to skip it.
void ExpExperimentWindow::showEvent(QShowEvent* event) {
    ExperimentWindow::showEvent(event);
    if (!event->spontaneous()) // not when restored after being minimised
        FormShow();
}

void ExpExperimentWindow::FormShow() {
    for (SpeedButton* button : {ok_knopf_, kurven_knopf_, punkt_knopf_, loesch_knopf_})
        button->set_flat(false);
    state_.curve_colour = palette16(state_.curve_colour_index);
    ExperimentState& e = own_state_.experiment;
    // All four values are loaded before any slider moves, so a change handler finds the other
    // parameters up to date. A saved "12" is outside the limit and gives the row's fallback, 0 for
    // k and 1 for the others.
    for (const ParameterRow& p : parameter_rows())
        e.*p.value = saved_parameter(own_state_.*p.saved_text, p.fallback);
    for (int row = 0; row < parameter_count; ++row)
        rows_[row].edit->setText(from_cp1252(parameter_text(e.*parameter_rows()[row].value)));
    // A position that differs runs the slider's change handling.
    for (int row = 0; row < parameter_count; ++row)
        rows_[row].slider->setValue(slider_position(e.*parameter_rows()[row].value));
    // The start fields show their saved texts from the start on, so that a
    // run that ends before the window was ever active keeps them.
    s_x0_->setText(from_cp1252(own_state_.x0_text));
    s_schritt_->setText(from_cp1252(own_state_.step_text));
    genau_knopf_->setChecked(e.exact_values);
    // setChecked() does not run dyn_punktClick(), which would clear the drawing and start. The
    // mode functions below are called directly instead, and both leave the experiment stopped.
    dyn_punkt_->setChecked(state_.mode == DrawMode::DynamicPoint);
    if (state_.mode == DrawMode::DynamicPoint)
        marker_mode_on();
    else
        marker_mode_off();
    // There is no curve to fix yet; the next start enables the button through
    // set_parameter_controls().
    kurven_knopf_->setEnabled(false);
}

void ExpExperimentWindow::aktiv() {
    host_.end_active_mode();
    // During a run a text that differs from the field's redraws at once through textChanged; an
    // equal text has no effect.
    s_x0_->setText(from_cp1252(own_state_.x0_text));
    s_schritt_->setText(from_cp1252(own_state_.step_text));
    prepare_sampling(own_state_.experiment, state_.view);
    // Derived again from the index, which may have changed since the window was shown.
    state_.curve_colour = palette16(state_.curve_colour_index);
    // The axis may have changed in the axis-parallel tool; checking the other
    // radio button runs its click handler, which starts again.
    QRadioButton* axis = own_state_.x0_mode ? x_achse_ : y_achse_;
    if (!axis->isChecked()) {
        axis->setChecked(true);
        // Called by hand because setChecked() emits no clicked. The button now agrees with
        // x0_mode, so the handler skips its axis change and only updates the texts and starts.
        s_achseClick();
    }
    show_axis_texts();
    // Reads running after the axis step, which may just have started the experiment.
    set_parameter_controls(own_state_.experiment.running);
}

// Ends a drag and saves the fields, from which aktiv() refills the two start fields later.
void ExpExperimentWindow::inaktiv() {
    host_.ok_anzeige();
    state_.dragging = false;
    store_input_texts();
}

// The window lives as long as the program; it can only be minimised.
void ExpExperimentWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

// Enabling also takes the drawing mode from the check box; disabling leaves the mode to the
// caller.
void ExpExperimentWindow::set_parameter_controls(bool enabled) {
    if (enabled)
        set_mode(state_.mode, DrawMode::DynamicPoint, dyn_punkt_->isChecked());
    // Evaluated after set_mode() because it depends on the mode just chosen. In a run without the
    // dynamic point, the graph button is enabled and this one is not.
    punkt_knopf_->setEnabled(enabled && state_.mode == DrawMode::DynamicPoint);
    kurven_knopf_->setEnabled(enabled);
    for (RowControls& controls : rows_) {
        controls.edit->setEnabled(enabled);
        controls.slider->setEnabled(enabled);
    }
}

// Saves the texts as typed, not the numbers, so an unusable text is replaced only when it is read.
// Of "1.234567890" the first ten characters, "1.23456789", are kept.
void ExpExperimentWindow::store_input_texts() {
    for (int row = 0; row < parameter_count; ++row)
        own_state_.*parameter_rows()[row].saved_text =
            saved_field_text(to_cp1252(rows_[row].edit->text()));
    own_state_.x0_text = saved_field_text(to_cp1252(s_x0_->text()));
    own_state_.step_text = saved_field_text(to_cp1252(s_schritt_->text()));
}

// The flags describing what is on the surface must go with the drawing; a marker_drawn left set
// would make the next redraw remove a marker that is no longer there.
void ExpExperimentWindow::reset_after_clearing() {
    ExperimentState& e = own_state_.experiment;
    e.running = false;
    e.curve_shown = false;
    e.marker_shown = false;
    e.marker_drawn = false;
    // draw_live_marker() reports only a change of this flag, so clearing it lets the next missed
    // y0 value be announced again.
    e.value_not_taken = false;
    state_.parallel_shown = false;
    reset_curve_colour(state_);
    set_parameter_controls(false);
}

void ExpExperimentWindow::after_view_change() {
    setEnabled(true);
    // Runs the change handling of row 0 directly, since no slider has moved and no valueChanged
    // would arrive.
    ScrollBar1Change();
}

// The window keeps references to the state and the host, so both must outlive it.
ToolWindow* make_kxexp_experiment_window(const WindowContext& context) {
    return new ExpExperimentWindow(context.definition, context.state, context.host, context.parent);
}

} // namespace kx
