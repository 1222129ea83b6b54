/*
 * Runs the calculator window: it builds the controls, carries texts between them and the program's
 * state, and turns keys and clicks into calculations. The controls are made on the first show or
 * by the first accessor call, whichever comes first, so code that uses the pointers directly must
 * run after that. Activation loads the term from the state, deactivation and closing store it
 * back. Key events of the controls pass through the window's event filter before the controls get
 * them. Texts are Windows-1252 in the state and the calculation, and QString in the controls.
 */
#include "calc/ui/calculator_window.h"

#include "calc/calculator.h"
#include "platform/controls/label_place.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/cp1252.h"
#include "workbench/plot_host.h"
#include "workbench/ui/prompt_pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

namespace kx {

namespace {

constexpr QColor navy(0, 0, 128);
constexpr QColor grey(128, 128, 128);
constexpr QRect bevel_place(4, 4, 237, 77);
constexpr int bevel_border = 3; // the bevel's frame and one pixel of room
constexpr int term_max_length = 80;
// Calculated texts need at most 15 characters, but the field can also be typed into.
constexpr int result_max_length = 20;

QLabel* create_label(QWidget* window, const char* name, const QString& text, QColor colour,
                     QPoint place) {
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(place);
    label->adjustSize();
    return label;
}

QLineEdit* create_edit(QWidget* window, const char* name, int max_length, const QRect& place) {
    auto* edit = new QLineEdit(QStringLiteral("0"), window);
    edit->setObjectName(name);
    edit->setFont(control_font({.bold = true}));
    edit->setMaxLength(max_length);
    edit->setGeometry(place);
    return edit;
}

// A caption without its mnemonic marks, for screen readers.
QString plain_caption(const QString& caption) {
    // "schli&eßen" becomes "schließen".
    return QString(caption).remove(QLatin1Char('&'));
}

} // namespace

// The fields are references into the program's state: a change here is a change there, and the
// state must outlive the window.
CalculatorWindow::CalculatorWindow(const WindowOutline& definition, CalculatorFields fields,
                                   PlotHost& host, QWidget* parent, Dialect dialect,
                                   const CalculatorLook& look)
    : ToolWindow(definition, parent), fields_(fields), host_(host), dialect_(dialect),
      label4_place_(look.label4) {
    setFont(control_font({}));
    // look is captured by copy because the controls may be built long after the constructor has
    // returned, when the caller's object, such as the default argument, no longer exists.
    build_contents_at_first_show([this, look] { create_controls(look); });
}

QLineEdit* CalculatorWindow::term1() {
    build_contents();
    return term1_;
}

QLineEdit* CalculatorWindow::ergebnis1() {
    build_contents();
    return ergebnis1_;
}

QLabel* CalculatorWindow::s_name() {
    build_contents();
    return s_name_;
}

// The order counts in two places: the result field must exist before its label is fitted to it,
// and the event filters go on last, so that they reach all controls made here.
void CalculatorWindow::create_controls(const CalculatorLook& look) {
    auto* bevel1 = new QFrame(this);
    bevel1->setObjectName("Bevel1");
    bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel1->setGeometry(bevel_place);
    describe_control(bevel1, "Eingabe und Ergebnis", {});

    const QString term_hint = "algebraischer Ausdruck, der berechnet werden soll";
    QLabel* label1 = create_label(this, "Label1", "Eingabe-Ausdruck:", navy, {12, 6});
    describe_control(label1, label1->text(), term_hint);
    term1_ = create_edit(this, "term1", term_max_length, look.term1);
    describe_control(term1_, "Eingabe-Ausdruck", term_hint);

    const QString result_hint = "Rechenergebnis";
    label4_ = create_label(this, "Label4", "Ergebnis/Speicher:", navy, look.label4);
    describe_control(label4_, label4_->text(), result_hint);
    ergebnis1_ = create_edit(this, "ergebnis1", result_max_length, look.ergebnis1);
    // Reads the left edge of ergebnis1_, so it cannot run before that field is placed.
    fit_result_label(look.label4);
    describe_control(ergebnis1_, "Ergebnis", result_hint);

    const DialogButtonKind kind = look.buttons;
    QAbstractButton* plus_knopf = create_button(
        "plus_knopf", "M+", "Rechenergebnis zum Speicherinhalt addieren", {248, 4, 40, 24}, kind);
    QAbstractButton* minus_knopf =
        create_button("minus_knopf", "M-", "Recheneregbnis vom Speicherinhalt subtrahieren",
                      {248, 31, 40, 24}, kind);
    QAbstractButton* rcl_knopf =
        create_button("rcl_knopf", "RCL", "Speicherinhalt anzeigen", {248, 58, 40, 24}, kind);
    if (look.green_plus) {
        QPalette palette = plus_knopf->palette();
        palette.setColor(QPalette::ButtonText, QColor(0, 128, 0));
        plus_knopf->setPalette(palette);
    }

    s_name_ = create_label(this, "s_name", {}, grey, {12, 92});
    describe_control(s_name_, "Winkeleinheit", {});
    // Reaches the label through s_name(), which calls build_contents again during the build.
    // s_name_ must therefore be set already, and the nested call must not start a second build.
    show_angle_unit();

    QAbstractButton* abbruch_knopf =
        create_button("abbruch_knopf", look.close_caption, QString::fromUtf8("Fenster schließen"),
                      look.close_place, kind);
    abbruch_knopf->setIcon(QIcon(QPixmap::fromImage(close_picture())));
    QAbstractButton* ok_knopf =
        create_button("ok_knopf", "&rechnen", "Eingabe-Ausdruck berechnen", look.ok_place, kind);
    ok_knopf->setIcon(QIcon(QPixmap::fromImage(yes_picture())));
    // Speed buttons are made to show text only; these two carry a picture and must be switched to
    // show both. The cast gives null for push buttons, which are left as they are.
    for (QAbstractButton* button : {abbruch_knopf, ok_knopf})
        if (auto* speed = qobject_cast<SpeedButton*>(button))
            speed->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    connect(plus_knopf, &QAbstractButton::clicked, this, &CalculatorWindow::plus);
    connect(minus_knopf, &QAbstractButton::clicked, this, &CalculatorWindow::minus);
    connect(rcl_knopf, &QAbstractButton::clicked, this, &CalculatorWindow::recall);
    connect(abbruch_knopf, &QAbstractButton::clicked, this, &CalculatorWindow::zurueck);
    connect(ok_knopf, &QAbstractButton::clicked, this, &CalculatorWindow::berechnen);

    // The window sees the keys of its controls first, and the label's clicks.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

QAbstractButton* CalculatorWindow::create_button(const char* name, const QString& caption,
                                                 const QString& hint, const QRect& place,
                                                 DialogButtonKind kind) {
    QAbstractButton* button = nullptr;
    if (kind == DialogButtonKind::Push) {
        auto* push = new QPushButton(this);
        // In a dialog, Enter clicks an auto-default button that has the focus; here Enter is to
        // calculate instead.
        push->setAutoDefault(false);
        button = push;
    } else {
        auto* speed = new SpeedButton(this);
        speed->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Kept for showEvent, which raises these buttons. The list stays empty when the look asks
        // for push buttons.
        buttons_.push_back(speed);
        button = speed;
    }
    button->setObjectName(name);
    button->setFont(control_font({.bold = true}));
    button->setText(caption);
    button->setGeometry(place);
    describe_control(button, plain_caption(caption), hint);
    return button;
}

// A font wider than the one the layout was made for must not hide the colon
// under the result field; the label moves left within the bevel instead.
void CalculatorWindow::fit_result_label(QPoint place) {
    place_label_before(*label4_, place, ergebnis1_->x(), bevel_place.left() + bevel_border);
}

QMessageBox* CalculatorWindow::term_error_box() {
    if (term_error_box_)
        return term_error_box_;
    // The window is the parent and owns the box, which is kept for later errors. When berechnen
    // asks for it the controls are built already, so it has no event filter and its keys do not go
    // through eventFilter.
    term_error_box_ =
        new QMessageBox(QMessageBox::Critical, "Termfehler",
                        "Eingabe-Ausdruck kann nicht bewertet werden", QMessageBox::Ok, this);
    term_error_box_->setObjectName("termfehler");
    term_error_box_->setWindowModality(Qt::ApplicationModal);
    term_error_box_->setWindowFlag(Qt::WindowStaysOnTopHint);
    describe_control(term_error_box_, "Termfehler", {});
    return term_error_box_;
}

void CalculatorWindow::berechnen() {
    // term1() builds the controls if need be, so the pointers can be used directly below.
    const Calculation calculation =
        calculate(to_cp1252(term1()->text()), fields_.angle_in_radians, dialect_);
    if (calculation.outcome == Calculation::Outcome::nothing)
        return;
    // Sounds before the error box opens, because exec returns only when the box is closed.
    if (calculation.beep())
        beep();
    if (calculation.outcome == Calculation::Outcome::term_error) {
        term_error_box()->exec();
        activateWindow(); // not every window system gives the keyboard back
    } else {
        // Reached only without a term error; after one, the result field keeps its earlier text.
        ergebnis1_->setText(from_cp1252(calculation.shown));
    }
    term1_->setFocus();
}

void CalculatorWindow::change_memory(int sign) {
    // The operand is the text in the result field, so a number typed there counts as well as a
    // calculated one. sign is 1 to add and -1 to subtract.
    const std::optional<std::string> memory =
        memory_after(fields_.memory, to_cp1252(ergebnis1()->text()), sign);
    // Without a new value the memory stays as it was, and the beep is the only sign of it.
    if (!memory) {
        beep();
        return;
    }
    fields_.memory = *memory;
}

void CalculatorWindow::recall() {
    ergebnis1()->setText(from_cp1252(fields_.memory));
}

void CalculatorWindow::s_nameClick() {
    // A result already shown is not recalculated; the new unit counts from the next calculation
    // on.
    fields_.angle_in_radians = !fields_.angle_in_radians;
    show_angle_unit();
}

void CalculatorWindow::show_angle_unit() {
    s_name()->setText(fields_.angle_in_radians ? QString::fromUtf8("Winkel im Bogenmaß")
                                               : "Winkel in Grad");
    // The two texts differ in width, and the label's rectangle is also the area in which
    // eventFilter accepts a click.
    s_name_->adjustSize();
}

void CalculatorWindow::keep_term() {
    // The cut is made after the conversion, so it counts Windows-1252 bytes.
    fields_.term = to_cp1252(term1()->text()).substr(0, calc_term_length);
}

void CalculatorWindow::aktiv() {
    // Replaces whatever the field holds. Typed text survives because inaktiv and closeEvent have
    // stored it, and a term changed in the state meanwhile appears here.
    term1()->setText(from_cp1252(fields_.term));
    term1_->setFocus();
    show_angle_unit();
}

void CalculatorWindow::inaktiv() {
    host_.set_button_down(ToolRole::Calculator, false);
    keep_term();
}

// The plot window's shortcuts reach into this tool window; the window's own
// keys are taken before them.
bool CalculatorWindow::takes_own_key(QEvent* event) {
    // The type is tested first, as only then is the cast to a key event valid.
    if (event->type() != QEvent::ShortcutOverride ||
        !own_key(static_cast<QKeyEvent*>(event)->key()))
        return false;
    // An accepted ShortcutOverride makes Qt deliver the key as an ordinary key press instead of
    // triggering the shortcut; that press then arrives in eventFilter or keyPressEvent.
    event->accept();
    return true;
}

bool CalculatorWindow::event(QEvent* event) {
    // Covers overrides sent to the window itself; those sent to a control are caught in
    // eventFilter.
    return takes_own_key(event) || ToolWindow::event(event);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (takes_own_key(event))
        return true;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // True keeps the key from the control; with false the control handles it as usual. The
        // comma is replaced only in the input field, not in the result field.
        return key_down(key->key()) || (watched == term1_ && filter_typed_key(key));
    }
    // A label has no clicked signal, so a left release counts as the click, provided the pointer
    // is still over the label. Dragging off before letting go cancels it.
    if (watched == s_name_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        s_name_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        s_nameClick();
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    // For keys sent to the window itself, which do not pass through the filter on its controls.
    if (!key_down(event->key()))
        ToolWindow::keyPressEvent(event);
}

bool CalculatorWindow::own_key(int key) {
    // Must list the same keys as key_down. One missing here could be lost to a shortcut of the
    // plot window before key_down sees it.
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
           key == Qt::Key_Up || key == Qt::Key_Down;
}

// Enter calculates and Esc closes, whichever control has the focus; the
// cursor keys up and down move it to the previous and the next control.
bool CalculatorWindow::key_down(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        berechnen();
        return true;
    case Qt::Key_Escape:
        // Closing goes through closeEvent, which stores the term.
        zurueck();
        return true;
    case Qt::Key_Up:
        focusPreviousChild();
        return true;
    case Qt::Key_Down:
        focusNextChild();
        return true;
    default:
        return false;
    }
}

// A typed comma enters the decimal point.
bool CalculatorWindow::filter_typed_key(QKeyEvent* event) {
    if (event->text() != QLatin1String(","))
        return false;
    // insert puts the point at the cursor and replaces a selection, as typing would. Pasted text
    // does not come this way and keeps its commas.
    term1_->insert(QStringLiteral("."));
    return true;
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    // Comes first because the fitting below needs the label and the result field to exist.
    ToolWindow::showEvent(event);
    if (event->spontaneous()) // restored after being minimised
        return;
    for (SpeedButton* button : buttons_)
        button->set_flat(false);
    // Starts from the place the look gave, not from where the label is now, so a shift from an
    // earlier show does not add up.
    fit_result_label(label4_place_);
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    // Stores the term before the base class deals with the closing.
    keep_term();
    ToolWindow::closeEvent(event);
}

} // namespace kx
