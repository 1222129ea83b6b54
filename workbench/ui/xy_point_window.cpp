/*
 * Turns two typed texts into a point marker on the plot surface. WorkbenchState keeps the texts
 * and two display flags: aktiv() copies them into the controls on activation, store_xy_dialog()
 * copies them back on deactivation and on closing. In between, eventFilter() watches the four
 * input controls, sends their keys through key_down() and runs pruefe() or check_box_left() when
 * one loses the focus. berechnen() reads the coordinates from the fields but the flags from the
 * state, so a changed box counts once it has been left.
 */
#include "workbench/ui/xy_point_window.h"

#include "base/number_text.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/cp1252.h"
#include "workbench/plot_host.h"
#include "workbench/point_marker.h"
#include "workbench/program.h"
#include "workbench/state.h"
#include "workbench/ui/dialog_buttons.h"
#include "workbench/ui/dialog_look.h"
#include "workbench/ui/field_keys.h"
#include "workbench/ui/prompt_pictures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

// Limits what the state keeps, not what can be typed or drawn: of a 12-character text the first 10
// come back at the next activation.
constexpr int saved_text_length = 10;
constexpr int window_help_context = 170;
constexpr int field_help_context = 171;

QLineEdit* create_field(QWidget* window, const char* name, const QRect& place) {
    auto* field = new QLineEdit(window);
    field->setObjectName(name);
    field->setFont(control_font({.bold = true}));
    field->setMaxLength(tform2_x_wert.max_length);
    field->setGeometry(place);
    field->setProperty("help_context", field_help_context);
    return field;
}

// The caption stands left of the box, as "Koordinaten:" asks.
QCheckBox* create_check_box(QWidget* window, const char* name, const QString& caption,
                            const QString& hint, const QRect& place) {
    auto* box = new QCheckBox(caption, window);
    box->setObjectName(name);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setGeometry(place);
    describe_control(box, caption, hint);
    return box;
}

// The form button shows the square marker, twice as large.
QImage shape_picture() {
    // scaled() with its default arguments ignores the aspect ratio and does not smooth, so the
    // result is exactly 18 x 14 with hard pixel edges.
    return marker_shape_image(4).scaled(18, 14);
}

} // namespace

XyPointWindow::XyPointWindow(const WindowOutline& definition, WorkbenchState& state, PlotHost& host,
                             QWidget* parent, DialogButtonKind button_kind,
                             const QString& draw_caption)
    : ToolWindow(definition, parent), state_(state), host_(host) {
    setFont(control_font({}));
    describe_control(this, definition.caption.trimmed(),
                     "Punkte durch Eingabe ihrer Koordinaten darstellen");
    setProperty("help_context", window_help_context);
    // The builder can run long after the constructor has returned, so it holds its own copy of the
    // caption, not the reference.
    build_contents_at_first_show(
        [this, button_kind, draw_caption] { create_controls(button_kind, draw_caption); });
}

// The member is null until create_controls() has run, hence the build before the return; the other
// three accessors follow the same pattern.
QLineEdit* XyPointWindow::x_wert() {
    build_contents();
    return x_wert_;
}

QLineEdit* XyPointWindow::y_wert() {
    build_contents();
    return y_wert_;
}

QCheckBox* XyPointWindow::koord_knopf() {
    build_contents();
    return koord_knopf_;
}

QCheckBox* XyPointWindow::hili_knopf() {
    build_contents();
    return hili_knopf_;
}

void XyPointWindow::create_controls(DialogButtonKind button_kind, const QString& draw_caption) {
    auto* x_label = new QLabel("x-Koordinate:", this);
    x_label->setGeometry(6, 7, 72, 17);
    x_wert_ = create_field(this, "x_wert", {78, 4, 62, 22});
    describe_control(x_wert_, "x-Koordinate", "x-Koordinate des Punktes ");
    x_label->setBuddy(x_wert_);
    auto* y_label = new QLabel("y-Koordinate:", this);
    y_label->setGeometry(6, 39, 72, 17);
    y_wert_ = create_field(this, "y_wert", {78, 36, 62, 22});
    describe_control(y_wert_, "y-Koordinate", "y-Koordinate des Punktes");
    y_label->setBuddy(y_wert_);

    koord_knopf_ =
        create_check_box(this, "koord_knopf",
                         "Koordinaten:", "Koordinatenwerte beim Punkt ausgeben", {146, 4, 88, 20});
    hili_knopf_ = create_check_box(
        this, "hili_knopf", "Hilfslinien:", "Hilfslinien beim Punkt anzeigen", {146, 24, 88, 20});
    QAbstractButton* form_knopf =
        dialog_button(this, "form_knopf", {}, QString::fromUtf8("aktuelle Punktform ändern"),
                      {146, 45, 30, 24}, shape_picture(), button_kind);
    describe_control(form_knopf, "Punktform", QString::fromUtf8("aktuelle Punktform ändern"));
    QAbstractButton* ok_knopf = dialog_button(this, "ok_knopf", draw_caption,
                                              "Punkt an den angegebenen Koordinaten darstellen",
                                              {238, 4, 68, 25}, yes_picture(), button_kind);
    QAbstractButton* abbruch_knopf = dialog_button(
        this, "abbruch_knopf", QString::fromUtf8("schli&eßen"),
        QString::fromUtf8("Fenster schließen"), {238, 40, 68, 25}, close_picture(), button_kind);

    // move_focus_by_key() walks this chain, so Enter goes from x to y, then to the two boxes. The
    // calls go in chain order because each one places its second control right after its first.
    setTabOrder(x_wert_, y_wert_);
    setTabOrder(y_wert_, koord_knopf_);
    setTabOrder(koord_knopf_, hili_knopf_);

    connect(ok_knopf, &QAbstractButton::clicked, this, &XyPointWindow::berechnen);
    connect(abbruch_knopf, &QAbstractButton::clicked, this, &XyPointWindow::zurueck);
    connect(form_knopf, &QAbstractButton::clicked, this, [this] { host_.punktform_edit(); });

    // The filter sees a key before the control does; without it a line edit or check box could use
    // up the key before the window's keyPressEvent() gets it.
    for (QWidget* control :
         {static_cast<QWidget*>(x_wert_), static_cast<QWidget*>(y_wert_),
          static_cast<QWidget*>(koord_knopf_), static_cast<QWidget*>(hili_knopf_)})
        control->installEventFilter(this);
}

void XyPointWindow::aktiv() {
    // pass_activation() can bring an activation to a window that has not been shown, when the
    // controls do not exist yet.
    build_contents();
    host_.set_button_down(ToolRole::XyPoint, true);
    x_wert_->setText(from_cp1252(state_.xy_text_x));
    y_wert_->setText(from_cp1252(state_.xy_text_y));
    koord_knopf_->setChecked(state_.show_point_coords);
    hili_knopf_->setChecked(state_.show_guide_lines);
}

// Can run twice for one closing, from closeEvent() and again when the window loses the keyboard;
// the second run copies the same control values into the state.
void XyPointWindow::store_xy_dialog() {
    build_contents();
    state_.xy_text_x = to_cp1252(x_wert_->text().left(saved_text_length));
    state_.xy_text_y = to_cp1252(y_wert_->text().left(saved_text_length));
    state_.show_point_coords = koord_knopf_->isChecked();
    state_.show_guide_lines = hili_knopf_->isChecked();
    host_.show_point_option_marks();
    host_.set_button_down(ToolRole::XyPoint, false);
}

void XyPointWindow::pruefe(QLineEdit* field) {
    // A pointer other than x_wert_ is checked by the rules for y.
    check_field_text(*field, field == x_wert_ ? tform2_x_wert : tform2_y_wert);
}

void XyPointWindow::check_box_left(QCheckBox* box) {
    (box == koord_knopf_ ? state_.show_point_coords : state_.show_guide_lines) = box->isChecked();
    host_.show_point_option_marks();
}

// The range is the fields' check on leaving them; here any number goes.
void XyPointWindow::berechnen() {
    build_contents();
    // The texts are read in turn: an unreadable x beeps once and returns before y is looked at,
    // and nothing is drawn in either failing case.
    const std::optional<long double> x = to_number(to_cp1252(x_wert_->text()));
    if (!x) {
        beep();
        return;
    }
    const std::optional<long double> y = to_number(to_cp1252(y_wert_->text()));
    if (!y) {
        beep();
        return;
    }
    draw_marker_at_world(state_, state_.show_point_coords, state_.show_guide_lines, Real(*x),
                         Real(*y));
    host_.show_surface();
}

// Enter and cursor-down go to the next control, cursor-up to the previous
// one; leaving a field or a check box runs its exit step before Enter draws.
bool XyPointWindow::key_down(int key) {
    // The focus moves first because its FocusOut reaches eventFilter() before this call returns.
    // Untick "Koordinaten:" and press Enter: the focus goes to "Hilfslinien:", check_box_left()
    // clears show_point_coords, and only then does berechnen() draw, without coordinates.
    const bool moved = move_focus_by_key(key);
    if (is_enter_key(key))
        berechnen();
    else if (key == Qt::Key_Escape)
        zurueck();
    else
        return moved;
    return true;
}

bool XyPointWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A handled key stops here. Passed on, it could travel up from the control to
        // keyPressEvent() and run key_down() a second time, so that Enter would draw twice.
        if (key_down(key->key()))
            return true;
        auto* field = qobject_cast<QLineEdit*>(watched);
        // For a check box field is null and the result false, which leaves keys such as Space to
        // the box. Both fields share the key filter of x.
        return field && filter_typed_key(*field, tform2_x_wert.filter, *key);
    }
    case QEvent::FocusOut:
        if (!is_field_exit(*static_cast<QFocusEvent*>(event)))
            return false;
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            pruefe(field);
        else if (auto* box = qobject_cast<QCheckBox*>(watched))
            check_box_left(box);
        // False even after the check, since the control still needs the event for its own focus
        // handling, such as hiding the cursor.
        return false;
    default:
        return ToolWindow::eventFilter(watched, event);
    }
}

void XyPointWindow::keyPressEvent(QKeyEvent* event) {
    // Serves keys that arrive without passing the filter, for instance while the window itself has
    // the focus.
    if (!key_down(event->key()))
        ToolWindow::keyPressEvent(event);
}

void XyPointWindow::closeEvent(QCloseEvent* event) {
    store_xy_dialog();
    ToolWindow::closeEvent(event);
}

ToolWindow* make_xy_point_window(const WindowContext& context) {
    const ProgramDescription& program = context.program;
    // The parent passed here owns the window through Qt's parent link, so the returned pointer is
    // not the caller's to delete.
    auto* window =
        new XyPointWindow(context.definition, context.state, context.host, context.parent,
                          program.dialog_buttons, program.xy_draw_caption);
    adopt_dialog_look(window, context.program);
    return window;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
