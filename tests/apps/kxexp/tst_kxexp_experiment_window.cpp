// The experiment window TForm7 as the user meets it: its controls, showing
// and activation, the sliders and the checks of the edits, the keys, the
// mouse wheel and the close request.

#include "apps/kxexp/kxexp_curve.h"
#include "base/number_text.h"
#include "platform/controls/speed_button.h"
#include "support/experiment_fixture.h"
#include "workbench/palette.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

using namespace kx;

namespace {

// Controls of other kinds, such as the scroll bars, give a null string, which Qt compares equal to
// the empty caption in their rows. Check boxes and radio buttons share the QAbstractButton branch,
// and text() keeps a mnemonic's ampersand, so "&Punkt" is expected with it.
QString caption_of(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    return {};
}

// Gives an expected number by parsing its decimal text, so that it is not first rounded to a
// double literal. The result is dereferenced unchecked: pass only text that to_number accepts.
Real value_of(const char* text) {
    return *to_number(text);
}

// Sends one wheel event straight to target, whatever widget lies at the global point. Qt counts
// 120 units of angle per notch, positive for up, so two notches arrive as a single event of 240
// and not as two events.
void wheel(QWidget* target, QPoint global, int notches) {
    QWheelEvent event(target->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack
    // and callers can check the result on the next line.
    QApplication::sendEvent(target, &event);
}

// Leaving a field by Tab runs its check.
void type_and_leave(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    // setText sends no key events, so what is tested here is the check on leaving the field and
    // not the filtering of single keys, which key_filter covers.
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Tab);
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot named with _data first to fill the
// table that QFETCH reads. Each test function builds its own fixture, and so does each row of a
// table, so nothing set in one case reaches the next. In the fixture, activate() makes a window
// active, while after start() the parameter controls are enabled as well.
class ExperimentWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void controls_have_captions_hints_and_help_contexts_data();
    void controls_have_captions_hints_and_help_contexts();
    void sliders_have_ranges_and_steps_of_one_data();
    void sliders_have_ranges_and_steps_of_one();
    void exponent_is_raised_after_the_prototype();
    void window_floats_and_ignores_the_close_request();
    void showing_raises_the_buttons_and_disables_the_start_point_group();
    void showing_takes_the_saved_texts_through_the_sliders();
    void parameters_stay_disabled_until_ok();
    void parameters_are_disabled_before_the_first_activation();
    void activation_takes_the_start_texts_and_the_view();
    void activation_ends_the_plot_windows_drawing_mode();
    void deactivation_keeps_the_texts_unchecked();

    void slider_change_writes_value_and_texts_data();
    void slider_change_writes_value_and_texts();
    void slider_change_waits_for_the_rubber_band();
    void leaving_an_edit_checks_it_data();
    void leaving_an_edit_checks_it();
    void key_filter_data();
    void key_filter();
    void start_point_checks_data();
    void start_point_checks();

    void enter_moves_the_focus_and_starts();
    void cursor_keys_move_the_focus();
    void escape_ends_the_drawing_action();

    void wheel_moves_a_slider_by_five_data();
    void wheel_moves_a_slider_by_five();
    void wheel_hit_box_has_a_three_pixel_margin_data();
    void wheel_hit_box_has_a_three_pixel_margin();
    void wheel_leaves_disabled_sliders_alone();
    void slider_at_is_the_plain_slider_box_data();
    void slider_at_is_the_plain_slider_box();
};

void ExperimentWindowTest::controls_have_captions_hints_and_help_contexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("help_context");
    // The row tag is the control's object name, so a failure names the control. The texts hold
    // umlauts and are therefore decoded as UTF-8. A help context of 0 also stands for a control
    // without that property, because toInt() of an invalid QVariant is 0.
    const auto row = [](const char* name, const char* caption, const char* hint, int help = 0) {
        QTest::newRow(name) << QString(name) << QString::fromUtf8(caption)
                            << QString::fromUtf8(hint) << help;
    };
    row("Label2", "k:", "Koeffizient a bei x^4 verändern");
    row("Label3", "a:", "Koeffizient b bei x^3 verändern");
    row("Label4", "b:", "Koeffizient c bei x^2 verändern");
    row("Label8", "c:", "Koeffizient d bei x verändern");
    row("ScrollBar1", "", "Koeffizient a bei x^4 verändern", 1230);
    row("ScrollBar4", "", "Koeffizient d bei x verändern", 1230);
    row("spoti_1", "1", "aktueller Wert des Koeffizienten a", 1230);
    row("spoti_2", "1", "aktueller Wert des Koeffizienten b", 1230);
    row("spoti_3", "1", "aktueller Wert des Koeffizienten c", 1230);
    row("spoti_4", "1", "aktueller Wert des Koeffizienten d", 1230);
    row("Label1", "f(x)=k*a", "Prototyp der dargestellten Kurve");
    row("Label6", "b*(x+c)", "");
    // After start-up the window has been active once: the start fields hold
    // the saved texts and the labels follow the x0 mode.
    row("Label5", "Stelle x0:", "");
    row("Label7", "Schrittweite:", "");
    row("s_x0", "1.0", "Startstelle x0", 1250);
    row("s_schritt", "0.0",
        "Schrittweite für die Bewegung von x0 bzw. y0 / 0.0 für direktes Folgen der Maus", 1250);
    row("x_achse", "Abszisse", "Achse für Schieberichtung");
    row("y_achse", "Ordinate", "Achse für Schieberichtung");
    row("dyn_punkt", "dynamische Punktmarkierung", "");
    row("genau_knopf", "genaue Werte", "genaue Werte für Argument(e) und Funktionswert anzeigen");
    row("loesch_knopf", "", "aktuelle Graphik löschen");
    row("punkt_knopf", "&Punkt",
        "Punktmarkierung an aktueller Position festnageln/oder rechte Maustaste");
    row("kurven_knopf", "&Graph", "aktuellen Graph dauerhaft darstellen");
    row("ok_knopf", "", "Eingabewerte übernehmen und Experiment starten");
    row("fuss_panel0", "f(x) = ", "aktuelle Funktionsgleichung");
}

void ExperimentWindowTest::controls_have_captions_hints_and_help_contexts() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(int, help_context);
    ExperimentFixture f;
    // Controls are found by object name, so renaming one in the window breaks its row here.
    QWidget* control = f.window().findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(caption_of(control), caption);
    // One hint serves twice, as tool tip and as accessible description; both must change together.
    QCOMPARE(control->toolTip(), hint);
    QCOMPARE(control->accessibleDescription(), hint);
    // The accessible name is required even where the caption is empty, as for the scroll bars and
    // the delete button.
    QVERIFY(!control->accessibleName().isEmpty());
    QCOMPARE(control->property("help_context").toInt(), help_context);
}

// Slider positions are hundredths of the parameter: -1000 .. 1000 stands for -10 .. 10.
void ExperimentWindowTest::sliders_have_ranges_and_steps_of_one_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("k") << "ScrollBar1" << -1000 << 1000;
    // Only a, the base of the power, has no negative half: its slider ends at 0, which later cases
    // rely on when a negative a is entered.
    QTest::newRow("a") << "ScrollBar2" << 0 << 1000;
    QTest::newRow("b") << "ScrollBar3" << -1000 << 1000;
    QTest::newRow("c") << "ScrollBar4" << -1000 << 1000;
}

void ExperimentWindowTest::sliders_have_ranges_and_steps_of_one() {
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    ExperimentFixture f;
    auto* slider = f.window().findChild<QScrollBar*>(name);
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    // Both steps are one position, that is 0.01 of the parameter. The step of five for the mouse
    // wheel does not come from these properties.
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 1);
    QCOMPARE(slider->width(), 220);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
}

void ExperimentWindowTest::exponent_is_raised_after_the_prototype() {
    ExperimentFixture f;
    auto* label1 = f.control<QLabel>("Label1");
    auto* label6 = f.control<QLabel>("Label6");
    // QRect::right() is the last column inside the label, so + 1 is the first column after it: the
    // exponent follows the prototype without gap or overlap.
    QCOMPARE(label6->x(), label1->geometry().right() + 1);
    // Widget y grows downwards, so the smaller y is the higher position.
    QVERIFY(label6->y() < label1->y());
    QVERIFY(label6->font().pixelSize() < label1->font().pixelSize());
}

void ExperimentWindowTest::window_floats_and_ignores_the_close_request() {
    ExperimentFixture f;
    ExpExperimentWindow& window = f.window();
    QCOMPARE(window.windowTitle(), QString(" Experiment mit Exponentialfunktionen"));
    QCOMPARE(window.toolTip(), QString("Darstellung von Exponentialfunktionen"));
    QCOMPARE(window.property("help_context").toInt(), 1230);
    QCOMPARE(window.size(), QSize(488, 133));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(window.isVisible());
    // close() returns false when the window refuses the close event; the next line makes sure that
    // it was not hidden all the same.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
}

void ExperimentWindowTest::showing_raises_the_buttons_and_disables_the_start_point_group() {
    ExperimentFixture f;
    for (const char* name : {"ok_knopf", "kurven_knopf", "punkt_knopf", "loesch_knopf"})
        QVERIFY2(!f.control<SpeedButton>(name)->flat(), name);
    // Before the start only OK and the delete button's raised look are of interest: drawing a
    // permanent graph or a point needs more than a shown window, so those two buttons begin
    // disabled.
    QVERIFY(!f.control<SpeedButton>("kurven_knopf")->isEnabled());
    QVERIFY(!f.control<SpeedButton>("punkt_knopf")->isEnabled());
    QVERIFY(f.control<SpeedButton>("ok_knopf")->isEnabled());
    for (const char* name : {"s_x0", "s_schritt", "x_achse", "y_achse", "genau_knopf"})
        QVERIFY2(!f.control<QWidget>(name)->isEnabled(), name);
    QVERIFY(f.control<QCheckBox>("dyn_punkt")->isEnabled());
    QVERIFY(!f.control<QCheckBox>("dyn_punkt")->isChecked());
    QVERIFY(f.control<QCheckBox>("genau_knopf")->isChecked());
    QVERIFY(f.control<QRadioButton>("x_achse")->isChecked());
    const QPalette field = f.control<QLineEdit>("s_x0")->palette();
    // The disabled start field shows the button colour as its background instead of the usual
    // white of an input field.
    QCOMPARE(field.color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    QVERIFY(!f.experiment().running);
    QCOMPARE(f.state().curve_colour, palette16(f.state().curve_colour_index));
}

// A text that is no number or lies beyond -10 .. 10 gives k = 0, a = b = c = 1;
// the slider positions follow, and a slider that moves rewrites its text.
void ExperimentWindowTest::showing_takes_the_saved_texts_through_the_sliders() {
    ExperimentFixture f;
    // The saved texts are changed after the fixture has started the program, so they have no
    // effect until the window is shown again below.
    kxexp_state(f.state()).k_text = "abc";
    kxexp_state(f.state()).a_text = "-3";
    kxexp_state(f.state()).b_text = "12";
    kxexp_state(f.state()).c_text = "2.345";
    // The window is already visible, and a second show() alone would do nothing; hiding it first
    // makes the showing code run again.
    f.window().hide();
    f.window().show();
    // In the order k, a, b, c: "abc" is no number and gives 0. "-3" is within -10 .. 10, but its
    // position -300 is held at a's minimum 0, and the moved slider writes "0". "12" is out of
    // range and gives 1, position 100. "2.345" would be 234.5, lands on 234 and is rewritten as
    // "2.34".
    const char* texts[] = {"0", "0", "1", "2.34"};
    const int positions[] = {0, 0, 100, 234};
    for (int row = 0; row < parameter_count; ++row) {
        QCOMPARE(f.window().edit(row)->text(), QString(texts[row]));
        QCOMPARE(f.window().slider(row)->value(), positions[row]);
    }
    QCOMPARE(double(f.experiment().k), 0.0);
    QCOMPARE(double(f.experiment().a), 0.0);
    QCOMPARE(double(f.experiment().b), 1.0);
    // 0 and 1 are exact in any floating type, but 2.34 is not, so this expected value is parsed as
    // a Real instead of being compared as a double.
    QCOMPARE(f.experiment().c, value_of("2.34"));
    // The shortened text also replaces the saved one, so the next showing starts from "2.34".
    QCOMPARE(kxexp_state(f.state()).c_text, std::string("2.34"));
}

// A click into the not yet active window lands on its controls before the
// activation disables them: they must be disabled from the start.
void ExperimentWindowTest::parameters_are_disabled_before_the_first_activation() {
    // ExperimentFixture cannot be used here, because it has already had the window active once.
    // The program is built directly instead. base is declared first and so outlives the program
    // that uses its context.
    ProgramFixture base;
    kx::RunningProgram program(kx::kxexp_program(), base.context);
    auto* window = qobject_cast<kx::ExpExperimentWindow*>(program.window("TForm7"));
    QVERIFY(window);
    for (int row = 0; row < parameter_count; ++row) {
        QVERIFY(!window->slider(row)->isEnabled());
        QVERIFY(!window->edit(row)->isEnabled());
    }
}

void ExperimentWindowTest::parameters_stay_disabled_until_ok() {
    ExperimentFixture f;
    // Activation alone must not enable the parameters; only the click on OK below does.
    QVERIFY(f.activate());
    for (int row = 0; row < parameter_count; ++row) {
        QVERIFY(!f.window().slider(row)->isEnabled());
        QVERIFY(!f.window().edit(row)->isEnabled());
    }
    QVERIFY(!f.control<SpeedButton>("kurven_knopf")->isEnabled());
    QTest::mouseClick(f.control<SpeedButton>("ok_knopf"), Qt::LeftButton);
    QVERIFY(f.experiment().running);
    for (int row = 0; row < parameter_count; ++row) {
        QVERIFY(f.window().slider(row)->isEnabled());
        QVERIFY(f.window().edit(row)->isEnabled());
    }
    QVERIFY(f.control<SpeedButton>("kurven_knopf")->isEnabled());
    // The point button stays disabled even while the experiment runs; running is not enough to
    // enable it.
    QVERIFY(!f.control<SpeedButton>("punkt_knopf")->isEnabled());
}

void ExperimentWindowTest::activation_takes_the_start_texts_and_the_view() {
    ExperimentFixture f;
    // All values are set before activate(), since it is the activation that reads them.
    kxexp_state(f.state()).x0_text = "-1.5";
    kxexp_state(f.state()).step_text = "0.5";
    f.state().view.ymin = -2;
    f.state().view.ymax = 6;
    f.state().view.xmin = -1;
    f.state().view.xmax = 40.9L;
    f.state().curve_colour_index = 9;
    QVERIFY(f.activate());
    QCOMPARE(f.control<QLineEdit>("s_x0")->text(), QString("-1.5"));
    QCOMPARE(f.control<QLineEdit>("s_schritt")->text(), QString("0.5"));
    QCOMPARE(f.control<QLineEdit>("s_x0")->toolTip(), QString("Startstelle x0"));
    QCOMPARE(f.control<QLabel>("Label5")->text(), QString("Stelle x0:"));
    // The expected limits are five times the view's: 5 * -2 = -10 and 5 * 6 = 30.
    QCOMPARE(double(f.experiment().clip_low), -10.0);
    QCOMPARE(double(f.experiment().clip_high), 30.0);
    // The step is the width of the view divided by 419, here 41.9 / 419, about 0.1. The comparison
    // needs the L suffix in both places: a double 40.9 would be rounded differently from the long
    // double stored in the view.
    QCOMPARE(f.experiment().sample_step, (40.9L + 1) / 419);
    // Only the index was changed above, so this shows that activation derives the colour from it
    // again.
    QCOMPARE(f.state().curve_colour, palette16(9));
}

void ExperimentWindowTest::activation_ends_the_plot_windows_drawing_mode() {
    ExperimentFixture f;
    // The mode is set directly, without the plot window's own controls. Activating the experiment
    // window must both leave the mode and reset the status line.
    f.state().mode = DrawMode::Eraser;
    QVERIFY(f.activate());
    QVERIFY(f.state().mode != DrawMode::Eraser);
    QCOMPARE(f.plot().fuss()->text(), QString(" Status: ok"));
}

// The saved texts take over what the edits hold, checked or not.
void ExperimentWindowTest::deactivation_keeps_the_texts_unchecked() {
    ExperimentFixture f;
    QVERIFY(f.start());
    // The text is set without leaving the field, so its check has not run. "1.2.3" is no number
    // and a check would replace it, which makes it a good witness that the text is saved as it
    // stands.
    f.window().edit(0)->setText("1.2.3");
    f.state().dragging = true;
    f.plot().fuss_anzeige("Stelle x0 anklicken", StatusStyle::Red);
    // Activating the plot window is what deactivates the experiment window. The drag flag and the
    // red prompt set above must be gone afterwards.
    QVERIFY(f.activate(&f.plot()));
    QCOMPARE(kxexp_state(f.state()).k_text, std::string("1.2.3"));
    QCOMPARE(kxexp_state(f.state()).x0_text, std::string("1.0"));
    QCOMPARE(kxexp_state(f.state()).step_text, std::string("0.0"));
    QVERIFY(!f.state().dragging);
    QCOMPARE(f.plot().fuss()->text(), QString(" Status: ok"));
}

// The texts carry no trailing zeros: 1000 gives "10" and -50 gives "-0.5". No row may use position
// 100, where the sliders already stand, because a slider that does not move reports no change.
void ExperimentWindowTest::slider_change_writes_value_and_texts_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("b one step right of 100") << 2 << 101 << "1.01";
    QTest::newRow("b at 0") << 2 << 0 << "0";
    QTest::newRow("k at -50") << 0 << -50 << "-0.5";
    QTest::newRow("a at its maximum") << 1 << 1000 << "10";
    QTest::newRow("c at its minimum") << 3 << -1000 << "-10";
    QTest::newRow("c at -998") << 3 << -998 << "-9.98";
}

void ExperimentWindowTest::slider_change_writes_value_and_texts() {
    QFETCH(int, row);
    QFETCH(int, position);
    QFETCH(QString, text);
    ExperimentFixture f;
    QVERIFY(f.start());
    f.window().slider(row)->setValue(position);
    QCOMPARE(f.window().edit(row)->text(), text);
    // parameter_rows() holds pointers to members, so one test serves all four parameters: value
    // points into the experiment and saved_text into the saved state. The division is done in Real
    // to get the same rounding as the window.
    QCOMPARE(f.experiment().*parameter_rows()[row].value, Real(position) / 100);
    QCOMPARE(kxexp_state(f.state()).*parameter_rows()[row].saved_text, text.toStdString());
}

void ExperimentWindowTest::slider_change_waits_for_the_rubber_band() {
    ExperimentFixture f;
    QVERIFY(f.start());
    // A deep copy, so that later painting on the surface cannot alter the picture used for
    // comparison.
    const QImage before = f.state().plot.surface->image().copy();
    // While a line is being drawn, a slider change must leave the value, the text and the picture
    // as they were: b stays 1 although its slider is sent to 300.
    f.state().line_in_progress = true;
    f.window().slider(2)->setValue(300);
    QCOMPARE(double(f.experiment().b), 1.0);
    QCOMPARE(f.window().edit(2)->text(), QString("1"));
    QCOMPARE(f.state().plot.surface->image(), before);
}

// The outcome depends on where the slider stood. The check first corrects text and value, then
// positions the slider; if the slider moves, its change rewrites both from the position, in
// hundredths. If it already stands there, no change is reported and the corrected or typed text
// stays.
void ExperimentWindowTest::leaving_an_edit_checks_it_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("slider_before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // A QByteArray and not a QString, because it converts to the const char* that value_of takes.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("slider_after");
    QTest::newRow("k -12, slider elsewhere") << 0 << 100 << "-12"
                                             << "-10" << QByteArray("-10") << -1000;
    // With the slider already at -1000 nothing rewrites the check's own "-10.0"; in the row above
    // the move from 100 to -1000 turns it into "-10".
    QTest::newRow("k -12, slider at -1000") << 0 << -1000 << "-12"
                                            << "-10.0" << QByteArray("-10") << -1000;
    QTest::newRow("k 12") << 0 << 100 << "12"
                          << "10" << QByteArray("10") << 1000;
    QTest::newRow("a -1, slider elsewhere") << 1 << 100 << "-1"
                                            << "0" << QByteArray("0") << 0;
    QTest::newRow("a -1, slider at 0") << 1 << 0 << "-1"
                                       << "0.0" << QByteArray("0") << 0;
    // 1.234 gives position 123. The slider moves there from 100 and writes 1.23, so the third
    // decimal is lost in text and value. In the next row it already stands at 123, and 1.234
    // survives in full.
    QTest::newRow("b 1.234 becomes 1.23") << 2 << 100 << "1.234"
                                          << "1.23" << QByteArray("1.23") << 123;
    QTest::newRow("b 1.234, slider at 123") << 2 << 123 << "1.234"
                                            << "1.234" << QByteArray("1.234") << 123;
    // Position 234.5 ends at 234 and not at 235.
    QTest::newRow("c 2.345, slider elsewhere") << 3 << 100 << "2.345"
                                               << "2.34" << QByteArray("2.34") << 234;
    QTest::newRow("c 2.345, slider at 234") << 3 << 234 << "2.345"
                                            << "2.345" << QByteArray("2.345") << 234;
    // A text that is no number counts as 1. Here the slider moves from 500 to 100 and writes "1";
    // in the next row it already stands at 100, so the "1.0" of the check remains.
    QTest::newRow("c lone minus") << 3 << 500 << "-"
                                  << "1" << QByteArray("1") << 100;
    QTest::newRow("c two points") << 3 << 100 << "1.2.3"
                                  << "1.0" << QByteArray("1") << 100;
    // -9.98 has no exact binary form. Were its hundredfold to come out just short of -998 and be
    // cut off, the slider would land on -997.
    QTest::newRow("k -9.98 keeps its hundredths") << 0 << 100 << "-9.98"
                                                  << "-9.98" << QByteArray("-9.98") << -998;
}

void ExperimentWindowTest::leaving_an_edit_checks_it() {
    QFETCH(int, row);
    QFETCH(int, slider_before);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QByteArray, value);
    QFETCH(int, slider_after);
    ExperimentFixture f;
    QVERIFY(f.start());
    // The slider must be placed before the typing, because its change rewrites the edit's text.
    f.window().slider(row)->setValue(slider_before);
    type_and_leave(f.window().edit(row), typed);
    QVERIFY(!f.window().edit(row)->hasFocus());
    QCOMPARE(f.window().edit(row)->text(), text);
    QCOMPARE(f.experiment().*parameter_rows()[row].value, value_of(value));
    QCOMPARE(f.window().slider(row)->value(), slider_after);
}

void ExperimentWindowTest::key_filter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("comma becomes point") << "spoti_1"
                                         << "1,5"
                                         << "1.5";
    QTest::newRow("letters are dropped") << "spoti_2"
                                         << "a1b2"
                                         << "12";
    QTest::newRow("minus passes the signed filter") << "spoti_3"
                                                    << "-2"
                                                    << "-2";
    QTest::newRow("at most 6 characters") << "spoti_4"
                                          << "1234567"
                                          << "123456";
    // A decimal comma becomes a point here too, and the letter e is dropped, so no exponent can be
    // typed.
    QTest::newRow("start value is signed") << "s_x0"
                                           << "-1,5e"
                                           << "-1.5";
    QTest::newRow("step has no minus") << "s_schritt"
                                       << "-0,5"
                                       << "0.5";
    QTest::newRow("start value holds 10 characters") << "s_x0"
                                                     << "12345678901"
                                                     << "1234567890";
}

void ExperimentWindowTest::key_filter() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    ExperimentFixture f;
    QVERIFY(f.start());
    f.window().marker_mode_on(); // makes the start-point fields editable
    auto* edit = f.window().findChild<QLineEdit*>(field);
    edit->setFocus(Qt::OtherFocusReason);
    // The field is emptied first, so that the old text neither mixes with the typed keys nor uses
    // up part of the length limit.
    edit->clear();
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->text(), text);
    // Backspace must get through the filter although it is no digit, point or minus. Each row
    // leaves at least one character for it to delete.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), text.chopped(1));
}

void ExperimentWindowTest::start_point_checks_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // A start value beyond the limit is not held at the limit: 1800 becomes 100 and -2000 becomes
    // -100, while 1500 is still accepted unchanged.
    QTest::newRow("x0 1800") << "s_x0"
                             << "1800"
                             << "100";
    QTest::newRow("x0 -2000") << "s_x0"
                              << "-2000"
                              << "-100";
    QTest::newRow("x0 1500") << "s_x0"
                             << "1500"
                             << "1500";
    QTest::newRow("x0 lone minus") << "s_x0"
                                   << "-"
                                   << "1";
    // Steps between 0 and 0.1 are raised to 0.1, but 0 itself stays valid: it means that the point
    // follows the mouse directly. An empty field gives that same zero step.
    QTest::newRow("step 0.05") << "s_schritt"
                               << "0.05"
                               << "0.1";
    QTest::newRow("step 0") << "s_schritt"
                            << "0"
                            << "0";
    QTest::newRow("step 12") << "s_schritt"
                             << "12"
                             << "10.0";
    QTest::newRow("step empty") << "s_schritt"
                                << ""
                                << "0.0";
}

void ExperimentWindowTest::start_point_checks() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    ExperimentFixture f;
    QVERIFY(f.activate());
    // The marker mode alone opens the start-point fields; the experiment need not be started with
    // OK for this check.
    f.window().marker_mode_on();
    auto* edit = f.window().findChild<QLineEdit*>(field);
    type_and_leave(edit, typed);
    QCOMPARE(edit->text(), text);
}

void ExperimentWindowTest::enter_moves_the_focus_and_starts() {
    ExperimentFixture f;
    QVERIFY(f.activate());
    // Return sent to the window itself, with no field involved, acts like the OK button.
    QTest::keyClick(&f.window(), Qt::Key_Return);
    QVERIFY(f.experiment().running);
    QVERIFY(f.window().slider(0)->isEnabled());

    QLineEdit* k_edit = f.window().edit(0);
    k_edit->setFocus(Qt::OtherFocusReason);
    k_edit->setText("12");
    // The flag is cleared by hand so that the last check of it proves a second start, this time by
    // Enter in a field. The edits stay enabled, since only the flag is touched.
    f.experiment().running = false;
    QTest::keyClick(k_edit, Qt::Key_Enter);
    // Enter checks the field before the start: 12 is brought down to 10, and the formula below
    // already shows the corrected k.
    QCOMPARE(k_edit->text(), QString("10"));
    QVERIFY(!k_edit->hasFocus());
    QVERIFY(f.experiment().running);
    QCOMPARE(f.window().fuss_panel(0)->text(), QString(" f(x) = 10 * 1 ^ (1*(x+1))"));
}

void ExperimentWindowTest::cursor_keys_move_the_focus() {
    ExperimentFixture f;
    QVERIFY(f.start());
    QLineEdit* a_edit = f.window().edit(1);
    a_edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(a_edit, Qt::Key_Down);
    QWidget* next = QApplication::focusWidget();
    // Which control comes next is left open; it only has to be another one, from which Up leads
    // back.
    QVERIFY(next && next != a_edit);
    QTest::keyClick(next, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), a_edit);
    QCOMPARE(f.window().slider(2)->value(), 100); // the keys do not move the slider they pass
}

void ExperimentWindowTest::escape_ends_the_drawing_action() {
    ExperimentFixture f;
    QVERIFY(f.start());
    // The state of an unfinished hatching is set up by hand, with the plot window disabled. Escape
    // pressed in the experiment window must undo both and leave the edit's text alone.
    f.state().mode = DrawMode::Hatch;
    f.plot().setEnabled(false);
    QTest::keyClick(f.window().edit(0), Qt::Key_Escape);
    QVERIFY(f.state().mode != DrawMode::Hatch);
    QVERIFY(f.plot().isEnabled());
    QCOMPARE(f.window().edit(0)->text(), QString("1"));
}

// Down raises the value and up lowers it, by five positions per notch, and the range ends hold:
// 998 + 5 stops at 1000 and -996 - 5 at -1000. The rows with 994, 995, 5 and 6 lie on both sides
// of the point where the end is just reached. Two notches in one event count double, 0 - 2 * 5 =
// -10.
void ExperimentWindowTest::wheel_moves_a_slider_by_five_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("notches"); // negative: down
    QTest::addColumn<int>("after");
    QTest::newRow("a 998 down ends at the maximum") << 1 << 998 << -1 << 1000;
    QTest::newRow("a 500 down") << 1 << 500 << -1 << 505;
    QTest::newRow("a 994 down") << 1 << 994 << -1 << 999;
    QTest::newRow("a 995 down ends at the maximum") << 1 << 995 << -1 << 1000;
    QTest::newRow("a 3 up ends at the minimum") << 1 << 3 << 1 << 0;
    QTest::newRow("a 5 up ends at the minimum") << 1 << 5 << 1 << 0;
    QTest::newRow("a 6 up") << 1 << 6 << 1 << 1;
    QTest::newRow("k two notches up") << 0 << 0 << 2 << -10;
    QTest::newRow("c -996 up") << 3 << -996 << 1 << -1000;
}

void ExperimentWindowTest::wheel_moves_a_slider_by_five() {
    QFETCH(int, row);
    QFETCH(int, before);
    QFETCH(int, notches);
    QFETCH(int, after);
    ExperimentFixture f;
    QVERIFY(f.start());
    QScrollBar* slider = f.window().slider(row);
    slider->setValue(before);
    wheel(slider, slider->mapToGlobal(slider->rect().center()), notches);
    QCOMPARE(slider->value(), after);
    // Turning the wheel over a slider also gives it the focus.
    QVERIFY(slider->hasFocus());
    QCOMPARE(f.window().edit(row)->text(),
             QString::fromStdString(parameter_text(Real(after) / 100)));
}

// Rows are 20 pixels apart and 17 high: ScrollBar1 covers client rows 8 .. 25
// and ScrollBar4 rows 68 .. 85, columns 22 .. 242, right and bottom edge
// included.
void ExperimentWindowTest::wheel_hit_box_has_a_three_pixel_margin_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("row"); // -1: none
    // The margin applies above and below only. ScrollBar1 begins at row 8, so row 5 still hits and
    // row 4 does not; ScrollBar4 ends at 85, so 88 hits and 89 does not. The columns 21 and 243
    // beside the sliders miss at once.
    QTest::newRow("3 above ScrollBar1") << QPoint(100, 5) << 0;
    QTest::newRow("4 above ScrollBar1") << QPoint(100, 4) << -1;
    QTest::newRow("3 below ScrollBar4") << QPoint(100, 88) << 3;
    QTest::newRow("4 below ScrollBar4") << QPoint(100, 89) << -1;
    QTest::newRow("left edge") << QPoint(22, 50) << 2;
    QTest::newRow("left of the slider") << QPoint(21, 50) << -1;
    QTest::newRow("right edge included") << QPoint(242, 50) << 2;
    QTest::newRow("right of the slider") << QPoint(243, 50) << -1;
    // Row 27 lies in two widened boxes, ScrollBar1 up to 25 + 3 = 28 and ScrollBar2 from 28 - 3 =
    // 25. The upper slider must win, and only that one may move.
    QTest::newRow("between rows goes to the upper one") << QPoint(100, 27) << 0;
}

void ExperimentWindowTest::wheel_hit_box_has_a_three_pixel_margin() {
    QFETCH(QPoint, at);
    QFETCH(int, row);
    ExperimentFixture f;
    QVERIFY(f.start());
    // 500 lies inside all four ranges with room for a step of five, so a slider that moves by
    // mistake cannot be hidden by a range end.
    for (int r = 0; r < parameter_count; ++r)
        f.window().slider(r)->setValue(500);
    // The event goes to the window and not to a slider, so the window has to find the slider from
    // the position. For row -1 the loop below expects all four to stay at 500.
    wheel(&f.window(), f.window().mapToGlobal(at), -1);
    for (int r = 0; r < parameter_count; ++r)
        QCOMPARE(f.window().slider(r)->value(), r == row ? 505 : 500);
}

// Before OK the sliders are disabled, and the wheel does not move them.
void ExperimentWindowTest::wheel_leaves_disabled_sliders_alone() {
    ExperimentFixture f;
    QVERIFY(f.activate());
    QScrollBar* slider = f.window().slider(1);
    // The same turn moves an enabled slider by five; here it must stay at 100, the position of the
    // start text "1".
    wheel(slider, slider->mapToGlobal(slider->rect().center()), -1);
    QCOMPARE(slider->value(), 100);
    QCOMPARE(f.window().edit(1)->text(), QString("1"));
}

// Unlike the wheel's hit box this one has no margin: rows 7 and 86 miss here, although the wheel
// would still reach a slider from them. Column 260 lies to the right of the sliders, which end at
// 242.
void ExperimentWindowTest::slider_at_is_the_plain_slider_box_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("on_slider");
    QTest::newRow("top edge of ScrollBar1") << QPoint(100, 8) << true;
    QTest::newRow("above ScrollBar1") << QPoint(100, 7) << false;
    QTest::newRow("bottom edge of ScrollBar4") << QPoint(100, 85) << true;
    QTest::newRow("below ScrollBar4") << QPoint(100, 86) << false;
    QTest::newRow("on an edit") << QPoint(260, 30) << false;
}

void ExperimentWindowTest::slider_at_is_the_plain_slider_box() {
    QFETCH(QPoint, at);
    QFETCH(bool, on_slider);
    // The experiment is not started, so the answer must be right for disabled sliders too.
    // slider_at takes global coordinates, hence the mapping from the window's own.
    ExperimentFixture f;
    QCOMPARE(f.window().slider_at(f.window().mapToGlobal(at)), on_slider);
}

// QTEST_MAIN supplies the main function with the application object that widgets need. The moc
// file is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(ExperimentWindowTest)
#include "tst_kxexp_experiment_window.moc"
