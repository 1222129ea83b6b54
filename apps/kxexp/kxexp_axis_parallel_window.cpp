/*
 * Lets the user type or drag the value of an axis parallel, choose its axis and fix the line. The
 * text, the axis (x0_mode) and parallel_idle live in own_state_, where the axis-parallel mode
 * shares them. OK runs zeichnen, which tidies up, restores the inputs, switches the mode on and
 * only then clears parallel_idle and draws. Typing and dragging both reach x0_aktion, because each
 * changes the text of s_x0_. The controls are built late, so methods that may run early call
 * build_contents first.
 */
#include "apps/kxexp/kxexp_axis_parallel_window.h"

#include "apps/kxexp/kxexp_field_rules.h"
#include "apps/kxexp/kxexp_marker.h"
#include "apps/kxexp/kxexp_parallels.h"
#include "base/number_text.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/cp1252.h"
#include "workbench/mode_control.h"
#include "workbench/plot_host.h"
#include "workbench/program.h"
#include "workbench/ui/field_keys.h"
#include "workbench/ui/ok_icon.h"
#include "workbench/ui/tool_icons.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kx {

namespace {

constexpr int window_help_context = 310;
constexpr int axis_help_context = 311;
constexpr int field_help_context = 312;
// Characters of the field's text that parallel_text keeps; a longer text is cut.
constexpr std::size_t saved_length = 10;

void set_help_context(QWidget* control, int help_context) {
    control->setProperty("help_context", help_context);
}

} // namespace

AxisParallelWindow::AxisParallelWindow(const WindowContext& context)
    : ToolWindow(context.definition, context.parent), state_(context.state),
      own_state_(kxexp_state(context.state)), host_(context.host), program_(context.program) {
    setFont(control_font({}));
    describe_control(this, context.definition.caption.trimmed(), "Achsenparallelen zeichnen");
    set_help_context(this, window_help_context);
    // findChildren also reaches the radio buttons inside the group box. The filter can only go on
    // once the controls exist, and a control added after this loop would bypass eventFilter.
    build_contents_at_first_show([this] {
        create_controls();
        for (QWidget* control : findChildren<QWidget*>())
            control->installEventFilter(this);
    });
    // The mode can use the field from here on, even before the controls exist: value_text and
    // set_value_text build them on demand.
    own_state_.parallel_field = this;
}

// Builds the controls if need be, since the pointer is null until then.
QLineEdit* AxisParallelWindow::s_x0() {
    build_contents();
    return s_x0_;
}

void AxisParallelWindow::create_controls() {
    auto* bevel1 = new QFrame(this);
    bevel1->setObjectName("Bevel1");
    bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel1->setGeometry(4, 4, 100, 48);
    describe_control(bevel1, "Wert", {});

    stelle_ = new QLabel("Stelle x0:", this);
    stelle_->setObjectName("stelle");
    stelle_->setGeometry(10, 8, 90, 15);
    describe_control(stelle_, stelle_->text(), {});

    s_x0_ = new QLineEdit(this);
    s_x0_->setObjectName("s_x0");
    s_x0_->setFont(control_font({.bold = true}));
    s_x0_->setMaxLength(tform10_s_x0.max_length);
    s_x0_->setText(from_cp1252(tform10_s_x0.initial_text));
    s_x0_->setGeometry(10, 26, 88, 20);
    describe_control(s_x0_, "Wert der Parallelen", "Stelle x0 oder y0 festlegen");
    set_help_context(s_x0_, field_help_context);
    // Connected only after the initial text is in, so that filling the field does not run
    // x0_aktion halfway through the building.
    connect(s_x0_, &QLineEdit::textChanged, this, &AxisParallelWindow::x0_aktion);

    s_achse_ = new QGroupBox("Achse", this);
    s_achse_->setObjectName("s_achse");
    s_achse_->setGeometry(108, 0, 148, 52);
    describe_control(s_achse_, "Achse", QString::fromUtf8("Art der Achsenparallelen wählen"));
    set_help_context(s_achse_, axis_help_context);
    y_parallel_ = new QRadioButton("Parallele zur y-Achse", s_achse_);
    y_parallel_->setObjectName("s_achse_0");
    y_parallel_->setGeometry(6, 14, 140, 17);
    x_parallel_ = new QRadioButton("Parallele zur x-Achse", s_achse_);
    x_parallel_->setObjectName("s_achse_1");
    x_parallel_->setGeometry(6, 32, 140, 17);
    // Only a start value: show_axis later checks the button that x0_mode asks for.
    x_parallel_->setChecked(true);
    for (QRadioButton* item : {y_parallel_, x_parallel_}) {
        describe_control(item, item->text(), QString::fromUtf8("Art der Achsenparallelen wählen"));
        // clicked is not emitted by setChecked, so show_axis can set the buttons without running
        // s_achseClick again.
        connect(item, &QRadioButton::clicked, this, &AxisParallelWindow::s_achseClick);
    }

    const auto make = [this](const char* name, const QString& accessible_name, const QString& hint,
                             QRect place) {
        auto* button = new SpeedButton(this);
        button->setObjectName(name);
        button->setGeometry(place);
        button->set_flat(true);
        button->setIconSize(QSize(20, 20));
        describe_control(button, accessible_name, hint);
        return button;
    };
    parallelen_knopf_ =
        make("parallelen_knopf", "Parallele festhalten",
             "aktuelle Parallele dauerhaft darstellen/oder rechte Maustaste", QRect(4, 57, 28, 24));
    parallelen_knopf_->setIcon(tool_icon("parallels"));
    abbruch_knopf_ = make("abbruch_knopf", QString::fromUtf8("schließen"),
                          QString::fromUtf8("Fenster schließen"), QRect(108, 57, 72, 24));
    abbruch_knopf_->setText(QString::fromUtf8("schli&eßen"));
    abbruch_knopf_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ok_knopf_ = make("ok_knopf", "Parallele darstellen",
                     QString::fromUtf8("Werte übernehmen und Parallele darstellen"),
                     QRect(228, 57, 28, 24));
    ok_knopf_->setIcon(ok_icon());

    connect(parallelen_knopf_, &QToolButton::clicked, this, &AxisParallelWindow::parallele_setzen);
    connect(abbruch_knopf_, &QToolButton::clicked, this, &AxisParallelWindow::zurueck);
    connect(ok_knopf_, &QToolButton::clicked, this, &AxisParallelWindow::zeichnen);
}

void AxisParallelWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. It must not put a running tool back to waiting, so only a show by the program
    // does.
    if (!event->spontaneous())
        FormShow();
}

// Puts the tool into its waiting state: no parallel counts as shown, and parallel_idle makes
// x0_aktion return until zeichnen clears it.
void AxisParallelWindow::FormShow() {
    build_contents();
    for (SpeedButton* button : {parallelen_knopf_, abbruch_knopf_, ok_knopf_})
        button->set_flat(false);
    state_.parallel_shown = false;
    own_state_.parallel_idle = true;
}

// The counterpart of store_parallel_inputs: brings the stored text and axis back into the
// controls. If the text differs from the field's, textChanged runs x0_aktion, which draws unless
// parallel_idle is set.
void AxisParallelWindow::aktiv() {
    build_contents();
    host_.set_button_down(ToolRole::AxisParallels, true);
    parallelen_knopf_->setEnabled(state_.parallel_shown);
    s_x0_->setText(from_cp1252(own_state_.parallel_text));
    show_axis();
}

// Saves the inputs for the next aktiv. With dragging cleared, the next press on the plot has to
// grab the line anew instead of ending or fixing an old drag.
void AxisParallelWindow::inaktiv() {
    store_parallel_inputs();
    state_.dragging = false;
    host_.ok_anzeige();
}

// The mode ends the regular way, so that its status and a drag go with it.
void AxisParallelWindow::schliessen() {
    host_.set_button_down(ToolRole::AxisParallels, false);
    erase_temporary_parallel(state_);
    host_.show_surface();
    store_parallel_inputs();
    host_.set_default_cursor();
    // zeichnen and s_achseClick come through here too, when another mode may be active; that one
    // must go on.
    if (state_.mode == DrawMode::AxisParallel)
        host_.end_active_mode();
    // FormShow sets this again, on the next show or later in zeichnen and s_achseClick.
    own_state_.parallel_idle = false;
}

void AxisParallelWindow::closeEvent(QCloseEvent* event) {
    schliessen();
    ToolWindow::closeEvent(event);
}

// close leads to closeEvent and so to schliessen, which means that Esc, the button and the window
// frame tidy up the same way.
void AxisParallelWindow::zurueck() {
    store_parallel_inputs();
    close();
}

// The window stays open: a temporary parallel goes and the tool starts anew.
void AxisParallelWindow::zeichnen() {
    build_contents();
    // The order counts: schliessen stores the field and the axis, aktiv reads them back, and
    // FormShow then sets parallel_idle, so that the mode is switched on before the new line is
    // drawn.
    schliessen();
    aktiv();
    FormShow();
    switch_mode_on(state_, tool_of(program_.tools, DrawMode::AxisParallel), host_, {});
    host_.fuss_anzeige(own_state_.x0_mode ? "Stelle x0 anklicken" : "Wert y0 anklicken",
                       StatusStyle::Red);
    // Has to precede x0_aktion, which would otherwise return at once and leave the start without a
    // line.
    own_state_.parallel_idle = false;
    parallelen_knopf_->setEnabled(true);
    x0_aktion();
}

// A change of the axis erases the parallel with the old orientation and
// stops the tool until OK. The experiment's live marker was drawn for the
// old axis too and goes with it.
void AxisParallelWindow::s_achseClick() {
    build_contents();
    const bool x0_chosen = y_parallel_->isChecked();
    // A click on the button that is already chosen changes nothing, so a running tool keeps its
    // line.
    if (x0_chosen != own_state_.x0_mode) {
        // Erases while x0_mode still holds the old axis; only afterwards does the
        // store_parallel_inputs inside it take the new one from the buttons.
        schliessen();
        remove_live_marker(state_);
        host_.show_surface();
        own_state_.x0_mode = x0_chosen;
        aktiv();
        FormShow();
    }
    show_axis();
}

// A parallel to the y-axis is the vertical line x = x0, so x0_mode goes with y_parallel_ and the
// y0 case with x_parallel_. The label and the field's hint follow the same choice.
void AxisParallelWindow::show_axis() {
    (own_state_.x0_mode ? y_parallel_ : x_parallel_)->setChecked(true);
    describe_control(s_x0_, s_x0_->accessibleName(),
                     own_state_.x0_mode ? "Startstelle x0" : "Startwert y0");
    stelle_->setText(own_state_.x0_mode ? "Stelle x0:" : "Wert y0:");
}

// Every keystroke moves the temporary line; a text that is no number (an
// empty field, a lone minus sign) becomes 2.0.
void AxisParallelWindow::x0_aktion() {
    build_contents();
    // While the tool waits for OK, a changed text stays in the field and draws nothing.
    if (own_state_.parallel_idle)
        return;
    own_state_.experiment.running = true;
    const std::optional<long double> value = to_number(to_cp1252(s_x0_->text()));
    if (!value) {
        // Without the blocker setText would emit textChanged and run this method again inside
        // itself. Deleting the 5 of a lone "5" thus shows 2.0 at once, and parallel_value becomes
        // 2 to match.
        const QSignalBlocker no_second_move(s_x0_);
        s_x0_->setText("2.0");
    }
    own_state_.parallel_value = value.value_or(2);
    show_temporary_parallel(state_);
    host_.show_surface();
}

// Besides the button, a right press during a drag comes here, through fix.
void AxisParallelWindow::parallele_setzen() {
    fix_parallel(state_);
    host_.show_surface();
}

// Runs when the focus leaves the field, not at each keystroke.
void AxisParallelWindow::pruefe() {
    build_contents();
    check_field_text(*s_x0_, tform10_s_x0);
}

// One button is enough to tell the axis, as the two exclude each other. substr takes a text
// shorter than saved_length whole.
void AxisParallelWindow::store_parallel_inputs() {
    build_contents();
    own_state_.x0_mode = y_parallel_->isChecked();
    own_state_.parallel_text = to_cp1252(s_x0_->text()).substr(0, saved_length);
}

// The field a drag reads may not have been made yet.
Text AxisParallelWindow::value_text() const {
    const_cast<AxisParallelWindow*>(this)->build_contents();
    return to_cp1252(s_x0_->text());
}

void AxisParallelWindow::set_value_text(const Text& text) {
    build_contents();
    // A changed text emits textChanged, so a drag moves the line through x0_aktion just as a
    // keystroke does; an unchanged text emits nothing.
    s_x0_->setText(from_cp1252(text));
    // Kept in step at once, so that the next aktiv does not bring back an older value.
    own_state_.parallel_text = text.substr(0, saved_length);
}

// The window sees every key before its controls.
bool AxisParallelWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // The key stops here: cursor-down moves the focus and does not reach the radio buttons.
        if (key_down(key->key()))
            return true;
        return watched == s_x0_ && filter_typed_key(*s_x0_, tform10_s_x0.filter, *key);
    }
    case QEvent::FocusOut:
        // The answer is false either way, so that the control still handles its own loss of focus.
        if (watched == s_x0_ && is_field_exit(*static_cast<QFocusEvent*>(event)))
            pruefe();
        return false;
    default:
        return ToolWindow::eventFilter(watched, event);
    }
}

// Serves keys that arrive at the window itself, since the filter was put on its children.
void AxisParallelWindow::keyPressEvent(QKeyEvent* event) {
    if (!key_down(event->key()))
        ToolWindow::keyPressEvent(event);
}

// Enter and cursor-down go to the next control, cursor-up to the previous
// one (leaving the field runs its check); Enter then starts the tool, Esc
// closes the window.
bool AxisParallelWindow::key_down(int key) {
    // The focus moves first, so that leaving the field has run its check before zeichnen reads the
    // text. Enter and Esc count as handled whether or not the focus moved.
    const bool moved = move_focus_by_key(key);
    if (is_enter_key(key))
        zeichnen();
    else if (key == Qt::Key_Escape)
        zurueck();
    else
        return moved;
    return true;
}

ToolWindow* make_kxexp_axis_parallel_window(const WindowContext& context) {
    return new AxisParallelWindow(context);
}

} // namespace kx
