// The calculator window TForm4 in the running kxexp: its controls, the
// calculation by Enter, the memory keys, the angle label, the comma, the
// "Termfehler" box, activation, deactivation and closing.

#include "calc/ui/calculator_window.h"
#include "support/program_fixture.h"
#include "support/prompt_answers.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace kx;

namespace {

// kxexp on a 1024 x 768 screen, the plot window shown and active.
struct CalculatorFixture {
    // The members are built before this body runs, so program.context is ready for the
    // RunningProgram. The calculator is not opened here; tests may set the state first and then
    // call open(). A failed step ends the whole program with qFatal, because no test could go on
    // without these windows.
    CalculatorFixture() {
        running = std::make_unique<RunningProgram>(kxexp_program(), program.context);
        plot = &running->plot_window();
        state = &running->state();
        // The cast gives null both when there is no such window and when it is of another class.
        calculator = qobject_cast<CalculatorWindow*>(running->window("TForm4"));
        if (!calculator)
            qFatal("TForm4 is not the calculator window");
        plot->show();
        if (!activate(plot))
            qFatal("the plot window does not become active");
    }

    // The window that has the keyboard. (Qt counts a tool window as active
    // while its parent is, so qWaitForWindowActive does not tell.)
    static bool active(QWidget* window) { return QApplication::activeWindow() == window; }
    // The window system grants activation later, so the call alone proves nothing. qWaitFor runs
    // the event loop until the window is active and returns false when its time is up.
    static bool activate(QWidget* window) {
        window->activateWindow();
        return QTest::qWaitFor([window] { return active(window); });
    }

    // A click on knopf14: the button goes down, then the calculator opens.
    bool open() {
        // The tests go through the real button, so each one also covers what the plot window does
        // on the way to the calculator.
        QTest::mouseClick(plot->findChild<kx::SpeedButton*>("knopf14"), Qt::LeftButton);
        return QTest::qWaitFor([this] { return active(calculator); });
    }

    bool activate_plot_window() { return activate(plot); }

    // Gives null for an unknown name, since findChild does.
    QToolButton* button(const char* name) const {
        return calculator->findChild<QToolButton*>(name);
    }

    // Types the term into the emptied term field and presses Enter there.
    QString calculate(const QString& term) {
        // The term is typed key by key and not set, so whatever the field does to single
        // characters, such as the comma, takes part. The key click returns when the calculation is
        // over, so the result can be read at once. A term error opens a modal box inside that
        // click; something must be set up beforehand to answer it, or the call does not return.
        calculator->term1()->clear();
        QTest::keyClicks(calculator->term1(), term);
        QTest::keyClick(calculator->term1(), Qt::Key_Return);
        return calculator->ergebnis1()->text();
    }

    // The order matters: running uses program.context, so program has to be built first and, as
    // members are destroyed in reverse, is destroyed last.
    ProgramFixture program;
    std::unique_ptr<RunningProgram> running;
    // These three point into the running program and own nothing; they are valid as long as
    // running is.
    PlotWindow* plot = nullptr;
    WorkbenchState* state = nullptr;
    CalculatorWindow* calculator = nullptr;
};

} // namespace

// Each test, and each row of a table, builds its own CalculatorFixture, so memory, angle unit and
// term start fresh every time. Tests that only look at the built controls leave the window closed;
// the others call open() first, since the term, the focus and the raised buttons only come with
// showing and activation. What the user sees is read from the controls, and what outlives the
// window from WorkbenchState.
class CalculatorWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void controls_have_places_texts_and_hints_data();
    void controls_have_places_texts_and_hints();
    void window_stands_beside_the_plot_window_and_cannot_grow();
    void result_label_ends_before_the_result_field_data();
    void result_label_ends_before_the_result_field();
    void every_control_has_an_accessible_name();
    void opening_ends_the_drawing_mode_and_shows_the_first_term();
    void showing_raises_the_buttons();
    void enter_calculates_data();
    void enter_calculates();
    void enter_calculates_from_any_control();
    void rechnen_button_calculates();
    void empty_term_leaves_the_result();
    void typed_comma_becomes_a_point();
    void large_result_shows_with_an_exponent();
    void term_error_shows_its_box();
    void term_error_box_is_built_at_the_first_error();
    void memory_keys_after_error_change_nothing();
    void memory_adds_subtracts_and_recalls();
    void angle_label_switches_twice_back();
    void angle_unit_changes_the_result();
    void cursor_keys_move_the_focus();
    void activation_takes_the_term_and_the_angle_unit();
    void deactivation_releases_knopf14_and_keeps_the_term();
    void escape_closes_and_keeps_the_term();
    void schliessen_button_closes();
    void term_and_memory_survive_hiding_and_showing();
};

// Places and sizes are in pixels within the calculator window. The texts are those of the window
// as built, before activation puts the stored term into term1.
void CalculatorWindowTest::controls_have_places_texts_and_hints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size"); // empty when the control takes the size of its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    // Shared by the label and its field, so both explain the input in the same words.
    const QString term_hint = "algebraischer Ausdruck, der berechnet werden soll";
    QTest::newRow("Label1") << "Label1" << QPoint(12, 6) << QSize()
                            << "Eingabe-Ausdruck:" << term_hint;
    QTest::newRow("term1") << "term1" << QPoint(12, 22) << QSize(221, 21) << "0" << term_hint;
    QTest::newRow("Label4") << "Label4" << QPoint(16, 54) << QSize() << "Ergebnis/Speicher:"
                            << "Rechenergebnis";
    QTest::newRow("ergebnis1") << "ergebnis1" << QPoint(112, 51) << QSize(121, 21) << "0"
                               << "Rechenergebnis";
    QTest::newRow("plus_knopf") << "plus_knopf" << QPoint(248, 4) << QSize(40, 24) << "M+"
                                << "Rechenergebnis zum Speicherinhalt addieren";
    QTest::newRow("minus_knopf") << "minus_knopf" << QPoint(248, 31) << QSize(40, 24) << "M-"
                                 << "Recheneregbnis vom Speicherinhalt subtrahieren";
    QTest::newRow("rcl_knopf") << "rcl_knopf" << QPoint(248, 58) << QSize(40, 24) << "RCL"
                               << "Speicherinhalt anzeigen";
    QTest::newRow("s_name") << "s_name" << QPoint(12, 92) << QSize() << "Winkel in Grad"
                            << QString();
    // The & marks the letter for the keyboard shortcut and is part of the button's text.
    QTest::newRow("abbruch_knopf")
        << "abbruch_knopf" << QPoint(131, 88) << QSize(79, 25) << QString::fromUtf8("schli&eßen")
        << QString::fromUtf8("Fenster schließen");
    QTest::newRow("ok_knopf") << "ok_knopf" << QPoint(210, 88) << QSize(79, 25) << "&rechnen"
                              << "Eingabe-Ausdruck berechnen";
    // The bevel has no text and no hint; its row checks the place, the size and that the hints are
    // empty.
    QTest::newRow("Bevel1") << "Bevel1" << QPoint(4, 4) << QSize(237, 77) << QString() << QString();
}

void CalculatorWindowTest::controls_have_places_texts_and_hints() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    CalculatorFixture f;
    auto* control = f.calculator->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), place);
    // QSize() is invalid, which marks the labels that take their size from the text. Their size
    // depends on the font and is not compared.
    if (size.isValid())
        QCOMPARE(control->size(), size);
    // The text is read through the class that has it. A control of any other class passes this
    // chain without a comparison.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        QCOMPARE(edit->text(), text);
    else if (auto* button = qobject_cast<QToolButton*>(control))
        QCOMPARE(button->text(), text);
    QCOMPARE(control->toolTip(), hint);
    // The hint has to reach screen readers as well as the mouse, so both properties carry the same
    // text.
    QCOMPARE(control->accessibleDescription(), hint);
}

void CalculatorWindowTest::result_label_ends_before_the_result_field_data() {
    QTest::addColumn<int>("pixel_size"); // of the label's font; 0: as built
    QTest::addColumn<int>("left");       // -1: left of 16, within the bevel
    QTest::addColumn<bool>("whole_text");
    // 0 keeps the font that the window was built with, so this row shows the normal place.
    QTest::newRow("as built: at 16") << 0 << 16 << true;
    // -1 stands for a place that depends on the font's widths: the test then accepts 7 to 15.
    QTest::newRow("a wider font: moved left") << 12 << -1 << true;
    // From 7 to the field at 112 there are 105 pixels. At this font size the text needs more, so
    // the label stops at 7 and is cut.
    QTest::newRow("wider than the bevel's room: at its left") << 30 << 7 << false;
}

// The label stands at (16, 54) and ends before the result field at 112; a
// font that makes it wider (another family, another machine) moves it left
// within the bevel rather than hiding its colon under the field.
void CalculatorWindowTest::result_label_ends_before_the_result_field() {
    QFETCH(int, pixel_size);
    QFETCH(int, left);
    QFETCH(bool, whole_text);
    CalculatorFixture f;
    auto* label = f.calculator->findChild<QLabel*>("Label4");
    // The font changes before the window opens and the place is read afterwards, so the label must
    // have been fitted to its new font by then.
    if (pixel_size > 0) {
        QFont font = label->font();
        font.setPixelSize(pixel_size);
        label->setFont(font);
    }
    QVERIFY(f.open());
    const QRect place = label->geometry();
    // right() is the last pixel that the label covers, x + width - 1, so the strict comparison
    // keeps the two from overlapping.
    QVERIFY2(place.right() < f.calculator->ergebnis1()->x(),
             qPrintable(QString::number(place.right())));
    QCOMPARE(place.y(), 54);
    if (left >= 0)
        QCOMPARE(place.x(), left);
    else
        QVERIFY(place.x() >= 7 && place.x() < 16);
    // The width of the text in the label's own font tells whether the label shows all of it. The
    // last row expects that it does not.
    const int text_width = label->fontMetrics().horizontalAdvance(label->text());
    QCOMPARE(place.width() >= text_width, whole_text);
}

void CalculatorWindowTest::window_stands_beside_the_plot_window_and_cannot_grow() {
    CalculatorFixture f;
    QVERIFY(f.open());
    const QRect plot = f.plot->frameGeometry();
    QCOMPARE(f.calculator->windowTitle(), QString(" Rechenknecht"));
    // Both sides are frame positions, so the offset of 500 to the right and 80 down holds whatever
    // the height of the title bar.
    QCOMPARE(f.calculator->frameGeometry().topLeft(), plot.topLeft() + QPoint(500, 80));
    QCOMPARE(f.calculator->size(), QSize(292, 116));
    // A maximum equal to the size is what keeps the window from growing; the missing maximize
    // button below goes with it.
    QCOMPARE(f.calculator->maximumSize(), QSize(292, 116));
    const Qt::WindowFlags flags = f.calculator->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The field takes 80 characters, fewer than the 100 that kx::calculate reads, so a typed term
    // is never cut by the calculation.
    QCOMPARE(qobject_cast<QLineEdit*>(f.calculator->findChild<QWidget*>("term1"))->maxLength(), 80);
    QCOMPARE(f.calculator->ergebnis1()->maxLength(), 20);
}

void CalculatorWindowTest::every_control_has_an_accessible_name() {
    CalculatorFixture f;
    QVERIFY(!f.calculator->accessibleName().isEmpty());
    // The box has to exist before the children are listed, or the count below would be one short.
    QVERIFY(f.calculator->term_error_box()); // built when first asked for
    // Direct children only: the parts inside a control, such as the buttons of the box, would
    // upset the count.
    const QList<QWidget*> controls =
        f.calculator->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 12); // ten controls, the bevel and the "Termfehler" box
    for (QWidget* control : controls)
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    // The accessible name is the button's text without the & of the shortcut.
    QCOMPARE(f.button("ok_knopf")->accessibleName(), QString("rechnen"));
    QCOMPARE(f.button("abbruch_knopf")->accessibleName(), QString::fromUtf8("schließen"));
}

void CalculatorWindowTest::opening_ends_the_drawing_mode_and_shows_the_first_term() {
    CalculatorFixture f;
    // Three traces of a drawing mode are set by hand: the mode itself, its pressed button and the
    // status line. Opening the calculator has to undo all of them.
    f.state->mode = DrawMode::Point;
    f.plot->findChild<kx::SpeedButton*>("knopf07")->set_down(true);
    f.plot->fuss_anzeige("Modus Punkt setzen aktiv", StatusStyle::Green);
    QVERIFY(f.open());
    QVERIFY(!f.plot->any_mode_active());
    QVERIFY(!f.plot->findChild<kx::SpeedButton*>("knopf07")->down());
    QCOMPARE(f.plot->fuss()->text(), QString(" Status: ok"));
    QVERIFY(f.calculator->isVisible());
    // The field is built with 0; the stored first term replaces it when the window becomes active.
    QCOMPARE(f.calculator->term1()->text(), QString("sin(180)"));
    QCOMPARE(QApplication::focusWidget(), f.calculator->term1());
    QCOMPARE(f.calculator->s_name()->text(), QString("Winkel in Grad"));
    // knopf14 stays down as long as the calculator is the active window.
    QVERIFY(f.plot->findChild<kx::SpeedButton*>("knopf14")->down());
    QTest::keyClick(f.calculator->term1(), Qt::Key_Return);
    QCOMPARE(f.calculator->ergebnis1()->text(), QString("0"));
}

void CalculatorWindowTest::showing_raises_the_buttons() {
    CalculatorFixture f;
    const char* names[] = {"plus_knopf", "minus_knopf", "rcl_knopf", "abbruch_knopf", "ok_knopf"};
    // The buttons are flat until the first showing. Without this check the second loop would also
    // pass for buttons that had never been flat.
    for (const char* name : names)
        QVERIFY2(f.button(name)->autoRaise(), name);
    QVERIFY(f.open());
    for (const char* name : names)
        QVERIFY2(!f.button(name)->autoRaise(), name);
}

// A small choice of the terms from the calculator's own test, here to show that the typed text
// gets there and the result comes back into the field.
void CalculatorWindowTest::enter_calculates_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one third") << "1/3"
                               << "0.33333333333";
    QTest::newRow("two thirds") << "2/3"
                                << "0.66666666667";
    QTest::newRow("ten quarters") << "10/4"
                                  << "2.5";
    QTest::newRow("snaps to 6") << "5.9985"
                                << "6";
    // The character arrives as Unicode from the keyboard and has to survive the way to the
    // evaluator.
    QTest::newRow("superscript two") << QString::fromUtf8("3²") << "9";
    QTest::newRow("above 1e100") << "10^101"
                                 << "ERROR";
    QTest::newRow("ln(0)") << "ln(0)"
                           << "ERROR";
    QTest::newRow("1/0") << "1/0"
                         << "ERROR";
}

void CalculatorWindowTest::enter_calculates() {
    QFETCH(QString, term);
    QFETCH(QString, shown);
    CalculatorFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.calculate(term), shown);
    // The focus stays in the term field, so the next term can be typed straight away.
    QCOMPARE(QApplication::focusWidget(), f.calculator->term1());
}

void CalculatorWindowTest::enter_calculates_from_any_control() {
    CalculatorFixture f;
    QVERIFY(f.open());
    f.calculator->term1()->setText("7*6");
    // The focus is moved away from the term so that Enter is pressed in another control. Key_Enter
    // is the key of the number pad, where the other tests use Key_Return.
    f.calculator->ergebnis1()->setFocus();
    QTest::keyClick(f.calculator->ergebnis1(), Qt::Key_Enter);
    QCOMPARE(f.calculator->ergebnis1()->text(), QString("42"));
    QCOMPARE(QApplication::focusWidget(), f.calculator->term1());
}

void CalculatorWindowTest::rechnen_button_calculates() {
    CalculatorFixture f;
    QVERIFY(f.open());
    // The term is set directly, so only the button can have started the calculation.
    f.calculator->term1()->setText("2^10");
    QTest::mouseClick(f.button("ok_knopf"), Qt::LeftButton);
    QCOMPARE(f.calculator->ergebnis1()->text(), QString("1024"));
}

void CalculatorWindowTest::empty_term_leaves_the_result() {
    CalculatorFixture f;
    QVERIFY(f.open());
    // A result that differs from the initial 0 is needed first; otherwise a cleared or
    // recalculated field could not be told from an untouched one.
    QCOMPARE(f.calculate("1/4"), QString("0.25"));
    QCOMPARE(f.calculate(""), QString("0.25"));
}

void CalculatorWindowTest::typed_comma_becomes_a_point() {
    CalculatorFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.calculate("1,5*2"), QString("3"));
    // The comma is replaced in the field itself, so the user sees the term as it is calculated.
    QCOMPARE(f.calculator->term1()->text(), QString("1.5*2"));
    // Only the term field turns commas into points.
    f.calculator->ergebnis1()->clear();
    // The typed comma stays a comma here, which also means that the replacement is not a property
    // of the whole window.
    QTest::keyClicks(f.calculator->ergebnis1(), "1,5");
    QCOMPARE(f.calculator->ergebnis1()->text(), QString("1,5"));
}

void CalculatorWindowTest::large_result_shows_with_an_exponent() {
    CalculatorFixture f;
    QVERIFY(f.open());
    // Fifteen digits are the longest whole number shown in full.
    QCOMPARE(f.calculate("999999999999999"), QString("999999999999999"));
    QCOMPARE(f.calculate("2/3*10^20"), QString("6.6666666667E19"));
    // 2^50 = 1125899906842624 has 16 digits and needs the exponent form. The minus takes one of
    // the 15 characters, so nine decimals remain instead of ten: 1.1258999068... becomes
    // 1.125899907.
    QCOMPARE(f.calculate("-2^50"), QString("-1.125899907E15"));
}

void CalculatorWindowTest::term_error_shows_its_box() {
    CalculatorFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.calculate("1/4"), QString("0.25"));
    // Asking for the box builds it, so the answerer can be attached before the error happens.
    QMessageBox* box = f.calculator->term_error_box();
    // The box is modal and blocks inside calculate(); the answerer has to be in place before that
    // call to press Return in it.
    PromptAnswerer answerer(box, Qt::Key_Return);
    // The text returned is the old 0.25: a term error leaves the result field alone.
    QCOMPARE(f.calculate("(1+2"), QString("0.25"));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.title(), QString("Termfehler"));
    QCOMPARE(box->text(), QString("Eingabe-Ausdruck kann nicht bewertet werden"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QVERIFY(!box->isVisible());
    // The calculator gets the keyboard back only after the box has closed, and the window system
    // may take a moment, so the test waits before it looks at the focus.
    QVERIFY(QTest::qWaitFor([&f] { return f.active(f.calculator); }));
    QCOMPARE(f.calculator->term1()->text(), QString("(1+2"));
    QCOMPARE(QApplication::focusWidget(), f.calculator->term1());
}

// Its icon costs more than the rest of the window, so the start does not
// build it; the first term error does, the same box as asked for.
void CalculatorWindowTest::term_error_box_is_built_at_the_first_error() {
    CalculatorFixture f;
    QVERIFY(!f.calculator->findChild<QMessageBox*>());
    QVERIFY(f.open());
    QCOMPARE(f.calculate("1/4"), QString("0.25"));
    // A calculation without an error must not build the box either.
    QVERIFY(!f.calculator->findChild<QMessageBox*>());
    int shown = 0;
    QTimer answer;
    // The timer also fires in the event loop of the modal box, so it can find and close the box
    // while calculate() is still waiting. It searches with findChild because term_error_box()
    // would build the box and spoil the test.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = f.calculator->findChild<QMessageBox*>("termfehler");
        if (box && box->isVisible()) {
            ++shown;
            box->accept();
        }
    });
    answer.start(10);
    QCOMPARE(f.calculate("(1+2"), QString("0.25"));
    // Exactly one showing: the box did appear, and it did not come back after it was accepted.
    QCOMPARE(shown, 1);
    QCOMPARE(f.calculator->findChildren<QMessageBox*>().size(), 1);
    // The accessor returns the box that the error has built and makes no second one.
    QCOMPARE(f.calculator->term_error_box(), f.calculator->findChild<QMessageBox*>());
}

void CalculatorWindowTest::memory_keys_after_error_change_nothing() {
    CalculatorFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.calculate("1/0"), QString("ERROR"));
    // ERROR is no number, so neither key may touch the memory or the display.
    QTest::mouseClick(f.button("plus_knopf"), Qt::LeftButton);
    QTest::mouseClick(f.button("minus_knopf"), Qt::LeftButton);
    // The memory keeps its initial spelling 0.0. Had a sum been formed and written, the text would
    // have changed to the result format.
    QCOMPARE(QByteArray::fromStdString(f.state->calc_memory), QByteArray("0.0"));
    QCOMPARE(f.calculator->ergebnis1()->text(), QString("ERROR"));
    // RCL copies the memory text as it stands, without formatting it anew.
    QTest::mouseClick(f.button("rcl_knopf"), Qt::LeftButton);
    QCOMPARE(f.calculator->ergebnis1()->text(), QString("0.0"));
}

void CalculatorWindowTest::memory_adds_subtracts_and_recalls() {
    CalculatorFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.calculate("10/4"), QString("2.5"));
    // The first M+ makes the memory 2.5, the second 5.
    QTest::mouseClick(f.button("plus_knopf"), Qt::LeftButton);
    QTest::mouseClick(f.button("plus_knopf"), Qt::LeftButton);
    QCOMPARE(f.calculator->ergebnis1()->text(), QString("2.5")); // the display stays
    QCOMPARE(f.calculate("1/3"), QString("0.33333333333"));
    // 5 - 0.33333333333 = 4.66666666667, which RCL then brings into the result field.
    QTest::mouseClick(f.button("minus_knopf"), Qt::LeftButton);
    QTest::mouseClick(f.button("rcl_knopf"), Qt::LeftButton);
    QCOMPARE(f.calculator->ergebnis1()->text(), QString("4.66666666667"));
    QCOMPARE(QByteArray::fromStdString(f.state->calc_memory), QByteArray("4.66666666667"));
}

void CalculatorWindowTest::angle_label_switches_twice_back() {
    CalculatorFixture f;
    QVERIFY(f.open());
    QLabel* label = f.calculator->s_name();
    // The label acts as a switch: a click turns the unit in the state and the label's text
    // together, and a second click turns both back.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(f.state->angle_in_radians);
    QCOMPARE(label->text(), QString::fromUtf8("Winkel im Bogenmaß"));
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!f.state->angle_in_radians);
    QCOMPARE(label->text(), QString("Winkel in Grad"));
}

void CalculatorWindowTest::angle_unit_changes_the_result() {
    CalculatorFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.calculate("sin(30)"), QString("0.5"));
    QTest::mouseClick(f.calculator->s_name(), Qt::LeftButton);
    QCOMPARE(f.calculate("sin(pi/6)"), QString("0.5"));
    // The unit also applies to angles that come out of a function: arcsin(1) is pi/2 here and
    // would be 90 in degrees.
    QCOMPARE(f.calculate("arcsin(1)"), QString("1.57079632679"));
}

void CalculatorWindowTest::cursor_keys_move_the_focus() {
    CalculatorFixture f;
    QVERIFY(f.open());
    QCOMPARE(QApplication::focusWidget(), f.calculator->term1());
    // Down leads from the term to the result and Up leads back, so neither key is left to the text
    // field.
    QTest::keyClick(f.calculator->term1(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), f.calculator->ergebnis1());
    QTest::keyClick(f.calculator->ergebnis1(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), f.calculator->term1());
}

void CalculatorWindowTest::activation_takes_the_term_and_the_angle_unit() {
    CalculatorFixture f;
    // The state is set before the window opens, because the term and the unit are taken over on
    // activation.
    f.state->calc_term = "2*\xB3"; // Windows-1252 bytes, the superscript three among them
    f.state->angle_in_radians = true;
    QVERIFY(f.open());
    QCOMPARE(f.calculator->term1()->text(), QString::fromUtf8("2*³"));
    QCOMPARE(f.calculator->s_name()->text(), QString::fromUtf8("Winkel im Bogenmaß"));
    QCOMPARE(QApplication::focusWidget(), f.calculator->term1());
}

void CalculatorWindowTest::deactivation_releases_knopf14_and_keeps_the_term() {
    CalculatorFixture f;
    QVERIFY(f.open());
    // The text is only in the field so far; nothing has been calculated that could have stored it.
    f.calculator->term1()->setText(QString::fromUtf8("wurzel(2)²"));
    // Activating the plot window is what deactivates the calculator.
    QVERIFY(f.activate_plot_window());
    QVERIFY(!f.plot->findChild<kx::SpeedButton*>("knopf14")->down());
    // The term is stored in Windows-1252, one byte for the superscript two, which is the form that
    // activation reads back.
    QCOMPARE(QByteArray::fromStdString(f.state->calc_term), QByteArray("wurzel(2)\xB2"));
    // Losing the keyboard does not hide the window; only closing does.
    QVERIFY(f.calculator->isVisible());
}

// The plot window's Esc, which asks whether to quit, does not reach through.
void CalculatorWindowTest::escape_closes_and_keeps_the_term() {
    CalculatorFixture f;
    // The answerer says no should the question appear. A key that got through then shows up as a
    // count of 1 and does not leave the test stuck in a modal box.
    PromptAnswerer quit_question(f.running->window("TForm92"), "nein_knopf");
    QVERIFY(f.open());
    f.calculator->term1()->setText("4-1");
    QTest::keyClick(f.calculator->term1(), Qt::Key_Escape);
    QVERIFY(!f.calculator->isVisible());
    QCOMPARE(quit_question.count(), 0);
    QCOMPARE(f.calculator->term1()->text(), QString("4-1")); // Esc typed no character
    // Closing stores the term as well, although it has not been calculated.
    QCOMPARE(QByteArray::fromStdString(f.state->calc_term), QByteArray("4-1"));
}

void CalculatorWindowTest::schliessen_button_closes() {
    CalculatorFixture f;
    QVERIFY(f.open());
    f.calculator->term1()->setText("5");
    // The button goes the same way as Esc: the window is hidden and the typed 5 is kept in the
    // state.
    QTest::mouseClick(f.button("abbruch_knopf"), Qt::LeftButton);
    QVERIFY(!f.calculator->isVisible());
    QCOMPARE(QByteArray::fromStdString(f.state->calc_term), QByteArray("5"));
}

void CalculatorWindowTest::term_and_memory_survive_hiding_and_showing() {
    CalculatorFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.calculate("3*3"), QString("9"));
    // The memory goes from 0.0 to 9.
    QTest::mouseClick(f.button("plus_knopf"), Qt::LeftButton);
    f.calculator->close();
    // The plot window has to be active again before knopf14 is clicked, so that the second opening
    // starts like the first.
    QVERIFY(f.activate_plot_window());
    QVERIFY(f.open());
    QCOMPARE(f.calculator->term1()->text(), QString("3*3"));
    // The result field still holds 9 from the calculation unless reopening changed it, so the term
    // above and this recall together cover what has to survive.
    QTest::mouseClick(f.button("rcl_knopf"), Qt::LeftButton);
    QCOMPARE(f.calculator->ergebnis1()->text(), QString("9"));
}

// The tests show real widgets and send keys to them, which takes a full QApplication.
QTEST_MAIN(CalculatorWindowTest)
#include "tst_calculator_window.moc"
