// The status line, the exclusive drawing modes and the end of the program.

#include "support/program_fixture.h"
#include "support/prompt_answers.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/tool_window.h"

#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace kx;

namespace {

// A name without a branch of its own ends as AxisParallel, which is how the row "axis_parallel"
// gets its mode. A new mode needs a branch here before a data row can use it.
DrawMode mode_named(const QString& name) {
    if (name == "point")
        return DrawMode::Point;
    if (name == "line")
        return DrawMode::Line;
    if (name == "label")
        return DrawMode::Label;
    if (name == "eraser")
        return DrawMode::Eraser;
    if (name == "hatch")
        return DrawMode::Hatch;
    if (name == "dynamic_point")
        return DrawMode::DynamicPoint;
    return DrawMode::AxisParallel;
}

// A tool switched on as its tool does it: flag, button down, green message.
void switch_on(PlotWindow& plot, WorkbenchState& state, const QString& mode,
               const QString& button) {
    state.mode = mode_named(mode);
    // Dynamic point and axis parallel come with an empty name, so for them no tool button is
    // looked up or pressed.
    if (!button.isEmpty())
        plot.findChild<kx::SpeedButton*>(button)->set_down(true);
    // The end button goes down along with the tool, so that ending_a_mode() can see
    // end_active_mode() bring it up again.
    plot.findChild<kx::SpeedButton*>("knopf19")->set_down(true);
    plot.fuss_anzeige("Modus aktiv", StatusStyle::Green);
}

// Stands for a held key: every press of the watched button brings one more
// Esc to `target`, up to `limit` presses.
class EscapeOnEveryPress : public QObject {
  public:
    // The target is kept by reference and must outlive the filter. The limit bounds the chain in
    // which an Esc brings a press and the press brings the next Esc.
    EscapeOnEveryPress(QWidget& target, int limit) : target_(target), limit_(limit) {}
    int presses() const { return presses_; }

    bool eventFilter(QObject*, QEvent* event) override {
        // The count goes up only for presses, and before it is compared: with a limit of 20,
        // presses 1 to 19 each post an Esc and the twentieth posts none.
        if (event->type() == QEvent::MouseButtonPress && ++presses_ < limit_)
            QCoreApplication::postEvent(
                &target_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        // Returning false lets the event go on to the button, which still has to react to the
        // press being counted.
        return false;
    }

  private:
    QWidget& target_;
    int limit_;
    int presses_ = 0;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test builds its own ProgramFixture, once per row where there are
// rows, so no mode, button or window carries over from one to the next.
class ModesTest : public QObject {
    Q_OBJECT
  private slots:
    void message_styles_data();
    void message_styles();
    void message_is_cut_to_80_characters();
    void ok_state_is_plain_black();
    void ending_a_mode_data();
    void ending_a_mode();
    void ending_with_no_mode_reports_nothing_active();
    void ending_a_line_removes_its_rubber_band();
    void tool_group_keeps_at_most_one_button_down();
    void escape_ends_the_tool_and_only_a_second_escape_asks();
    void escape_held_down_asks_after_the_first_press();
    void end_action_button_never_asks();
    void no_closes_the_listed_windows_and_keeps_running();
    void yes_ends_the_program_and_writes_the_settings();
    void close_request_asks_first();
    void options_menu_has_its_items_and_check_marks();
    void background_press_ends_the_mode_and_a_click_shows_the_about_box();
    void clicks_on_the_plot_box_and_status_line_are_not_the_background();
};

void ModesTest::message_styles_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0 black") << 0 << QColor(0, 0, 0);
    QTest::newRow("1 red") << 1 << QColor(255, 0, 0);
    QTest::newRow("2 blue") << 2 << QColor(0, 0, 255);
    QTest::newRow("3 green") << 3 << QColor(0, 128, 0);
    QTest::newRow("4 teal") << 4 << QColor(0, 128, 128);
    QTest::newRow("5 maroon") << 5 << QColor(128, 0, 0);
    // Style 9 lies beyond the coloured styles 1 to 5 and has to come out black like style 0, so
    // the choice of colour needs a fallback.
    QTest::newRow("9 black") << 9 << QColor(0, 0, 0);
}

void ModesTest::message_styles() {
    QFETCH(int, style);
    QFETCH(QColor, colour);
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    plot.fuss_anzeige("Stelle x0 anklicken", static_cast<StatusStyle>(style));
    QCOMPARE(plot.fuss()->text(), QString(" Stelle x0 anklicken"));
    QCOMPARE(plot.fuss()->palette().color(QPalette::WindowText), colour);
    // Bold and underline are expected in every row, black included. They set a message apart from
    // the ok state even where the colour is the same.
    QVERIFY(plot.fuss()->font().bold());
    QVERIFY(plot.fuss()->font().underline());
}

void ModesTest::message_is_cut_to_80_characters() {
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    // The text has 81 characters: 79 times a, then b as the 80th and c as the 81st. The b must
    // survive and the c must go. The space put in front does not count towards the 80, so the
    // label ends up with 81 characters.
    const QString text = QString(79, 'a') + "bc";
    plot.fuss_anzeige(text, StatusStyle::Green);
    QCOMPARE(plot.fuss()->text(), ' ' + QString(79, 'a') + 'b');
}

void ModesTest::ok_state_is_plain_black() {
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    // The green message comes first so that ok_anzeige() has a colour, bold type and an underline
    // to undo. On a fresh label the checks below would not show that it resets them.
    plot.fuss_anzeige("Modus Punkt setzen aktiv", StatusStyle::Green);
    plot.ok_anzeige();
    QCOMPARE(plot.fuss()->text(), QString(" Status: ok"));
    QVERIFY(!plot.fuss()->font().bold());
    QVERIFY(!plot.fuss()->font().underline());
    QCOMPARE(plot.fuss()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// The first column has to be a name that mode_named() knows, and the second is the button
// switch_on() presses. An empty button also skips the check that the tool button came up.
void ModesTest::ending_a_mode_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("button");
    QTest::newRow("point") << "point"
                           << "knopf07";
    QTest::newRow("line") << "line"
                          << "knopf09";
    QTest::newRow("label") << "label"
                           << "knopf11";
    QTest::newRow("eraser") << "eraser"
                            << "knopf06";
    QTest::newRow("hatch") << "hatch"
                           << "knopf12";
    QTest::newRow("dynamic point") << "dynamic_point"
                                   << "";
    QTest::newRow("axis parallel") << "axis_parallel"
                                   << "";
}

void ModesTest::ending_a_mode() {
    QFETCH(QString, mode);
    QFETCH(QString, button);
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    plot.zoom_2(); // disables the scroll bars
    switch_on(plot, program.state(), mode, button);
    // The flag is set in every row, although only the eraser's end may clear it. After the row
    // "point" it must still be true, after the row "eraser" false.
    program.state().erasing = true;
    QVERIFY(plot.any_mode_active());
    // The result is false when a mode was there to be ended and true when nothing was active, as
    // ending_with_no_mode_reports_nothing_active() checks.
    QVERIFY(!plot.end_active_mode());
    QVERIFY(!plot.any_mode_active());
    QCOMPARE(program.state().mode, DrawMode::None);
    if (!button.isEmpty())
        QVERIFY(!plot.findChild<kx::SpeedButton*>(button)->down());
    // Axis parallel is left out here: the test makes no demand on the end button after that mode.
    if (mode != "axis_parallel")
        QVERIFY(!plot.findChild<kx::SpeedButton*>("knopf19")->down());
    QCOMPARE(program.state().erasing, mode != "eraser");
    QCOMPARE(plot.fuss()->text(), QString(" Status: ok"));
    QVERIFY(plot.scroll_bar1()->isEnabled());
    QVERIFY(plot.scroll_bar2()->isEnabled());
}

void ModesTest::ending_with_no_mode_reports_nothing_active() {
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    plot.zoom_2();
    QVERIFY(!plot.scroll_bar1()->isEnabled());
    // Even with nothing to end, the call has to enable the scroll bars that zoom_2() switched off,
    // so an early return for "no mode" must not skip that step.
    QVERIFY(plot.end_active_mode());
    QVERIFY(plot.scroll_bar1()->isEnabled());
}

void ModesTest::ending_a_line_removes_its_rubber_band() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    switch_on(program.plot_window(), program.state(), "line", "knopf09");
    // The flag is set by hand, without a click that starts a line, so this test covers the state
    // alone. What the screen shows after the band is gone is checked in tst_line_mode.cpp.
    program.state().line_in_progress = true;
    QVERIFY(!program.plot_window().end_active_mode());
    QVERIFY(!program.state().line_in_progress);
}

void ModesTest::tool_group_keeps_at_most_one_button_down() {
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    plot.findChild<kx::SpeedButton*>("knopf07")->set_down(true);
    plot.findChild<kx::SpeedButton*>("knopf09")->set_down(true);
    QVERIFY(!plot.findChild<kx::SpeedButton*>("knopf07")->down());
    QVERIFY(plot.findChild<kx::SpeedButton*>("knopf09")->down());
    // Releasing the pressed button must leave the whole group up. A group that insists on one
    // pressed button would fail here.
    plot.findChild<kx::SpeedButton*>("knopf09")->set_down(false);
    for (const char* name : {"knopf06", "knopf07", "knopf08", "knopf09", "knopf10", "knopf11",
                             "knopf12", "knopf14", "knopf15", "knopf19"})
        QVERIFY2(!plot.findChild<kx::SpeedButton*>(name)->down(), name);
    // the view buttons are not in the group: pressing one leaves the tool
    // down and pops up itself
    plot.findChild<kx::SpeedButton*>("knopf07")->set_down(true);
    QTest::mouseClick(plot.findChild<kx::SpeedButton*>("knopf02"), Qt::LeftButton);
    QVERIFY(!plot.findChild<kx::SpeedButton*>("knopf02")->down());
    QVERIFY(plot.findChild<kx::SpeedButton*>("knopf07")->down());
}

void ModesTest::escape_ends_the_tool_and_only_a_second_escape_asks() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    plot.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&plot));
    switch_on(plot, program.state(), "eraser", "knopf06");
    // The answerer is set up before the first Esc, so that a question coming too early would be
    // counted as well.
    PromptAnswerer no(program.window("TForm92"), "nein_knopf");
    QTest::keyClick(&plot, Qt::Key_Escape);
    QVERIFY(program.state().mode != DrawMode::Eraser);
    QCOMPARE(plot.fuss()->text(), QString(" Status: ok"));
    QCOMPARE(no.count(), 0);
    QTest::keyClick(&plot, Qt::Key_Escape);
    // The question need not be there when keyClick() returns, so QTRY_COMPARE keeps the event loop
    // running until the count is 1 or the time is up.
    QTRY_COMPARE(no.count(), 1);
    QCOMPARE(no.title(), QString(" Programmende Kalix Exponentialfunktion"));
    QVERIFY(plot.isVisible());
}

// A held Esc repeats faster than the end button shows pressed: a repeat that
// comes while the button is down must not start a press of its own, else
// every repeat puts the question off again and it only comes once the key is
// let go.
void ModesTest::escape_held_down_asks_after_the_first_press() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    PromptAnswerer no(program.window("TForm92"), "nein_knopf");
    SpeedButton* end_button = plot.button(ToolRole::ProgramEnd);
    EscapeOnEveryPress repeat(plot, 20);
    end_button->installEventFilter(&repeat);
    // No press count can be -1, so the comparison with 1 also fails if the button is never
    // clicked.
    int presses_before_question = -1;
    connect(end_button, &QAbstractButton::clicked, &repeat,
            [&] { presses_before_question = repeat.presses(); });
    // No tool is on, so this first Esc goes straight to the end button. Its press makes the count
    // 1 and posts another Esc, which arrives while the button is still down and must not press it
    // again. The click then follows with the count still at 1, and the question comes.
    QTest::keyClick(&plot, Qt::Key_Escape);
    QTRY_COMPARE(no.count(), 1);
    QCOMPARE(presses_before_question, 1);
    QCOMPARE(repeat.presses(), 1);
    QVERIFY(!end_button->down());
    QVERIFY(plot.isVisible());
}

void ModesTest::end_action_button_never_asks() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    PromptAnswerer no(program.window("TForm92"), "nein_knopf");
    // No tool is on here, the very case in which Esc would ask. The click on this button must
    // still bring no question, and must leave exit_allowed set.
    QTest::mouseClick(plot.findChild<kx::SpeedButton*>("knopf15"), Qt::LeftButton);
    QCOMPARE(no.count(), 0);
    QVERIFY(!plot.findChild<kx::SpeedButton*>("knopf15")->down());
    QVERIFY(program.state().exit_allowed);
    QVERIFY(plot.isVisible());
}

void ModesTest::no_closes_the_listed_windows_and_keeps_running() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    const QStringList listed = {"TForm2", "TForm3", "TForm4", "Tform5",
                                "Tform6", "TForm8", "TForm9", "TForm10"};
    for (const QString& name : listed)
        program.window(name)->show();
    // The answerer has to be in place before the click: the count is compared as soon as
    // mouseClick() returns, so the question must have been put and answered within the click.
    PromptAnswerer no(program.window("TForm92"), "nein_knopf");
    QTest::mouseClick(plot.findChild<kx::SpeedButton*>("knopf19"), Qt::LeftButton);
    QCOMPARE(no.count(), 1);
    for (const QString& name : listed)
        QVERIFY2(!program.window(name)->isVisible(), qPrintable(name));
    // TForm7 is not in the list, and the answer no must leave it open. The test does not show it
    // itself, so it relies on the program having done so.
    QVERIFY(program.window("TForm7")->isVisible());
    QVERIFY(plot.isVisible());
    QVERIFY(plot.isEnabled());
    QVERIFY(!plot.findChild<kx::SpeedButton*>("knopf19")->down());
    // Answering no must not write the settings, while yes does, as the next test checks. This
    // relies on the fixture starting without a settings file.
    QVERIFY(!QFile::exists(fixture.settings_file()));
}

void ModesTest::yes_ends_the_program_and_writes_the_settings() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    // This answer is given by the Return key instead of a button, so the test also holds the
    // prompt to taking Return as yes.
    PromptAnswerer yes(program.window("TForm92"), Qt::Key_Return);
    QTest::mouseClick(plot.findChild<kx::SpeedButton*>("knopf19"), Qt::LeftButton);
    QCOMPARE(yes.count(), 1);
    QVERIFY(!plot.isVisible());
    QVERIFY(QFile::exists(fixture.settings_file()));
}

void ModesTest::close_request_asks_first() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    PromptAnswerer no(program.window("TForm92"), "nein_knopf");
    // close() returns false when the window refuses the close event. The question may come after
    // that, hence the QTRY_COMPARE, and the answer no must leave the window open.
    QVERIFY(!plot.close());
    QTRY_COMPARE(no.count(), 1);
    QVERIFY(plot.isVisible());
}

void ModesTest::options_menu_has_its_items_and_check_marks() {
    ProgramFixture fixture;
    QFile file(fixture.settings_file());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("KXEXP_V1.52\r\n\r\n\r\n-8.200\r\n8.200\r\n-5.000\r\n5.000\r\n3\r\n2\r\n1.000\r\n1."
               "000\r\nEIN\r\n5\r\n"
               "4\r\n7\r\n1\r\n1\r\n1\r\n2\r\n12\r\nEIN\r\nAUS\r\nAUS\r\n");
    // Closing flushes the data, so the program finds the complete file when start() runs next.
    file.close();
    PlotWindow& plot = fixture.start().plot_window();
    QStringList texts;
    for (QAction* action : plot.o_menu()->actions())
        texts << action->text();
    // The comparison fixes the order as well as the texts, and the indices 1 and 2 below depend on
    // it. A separator would add an empty text and fail here. The & marks the letter used as
    // keyboard shortcut.
    QCOMPARE(texts, (QStringList{"Punkt&form", "Punkt&koordinaten ausgeben",
                                 "&Hilfslinien ausgeben", "Zeichen&farbe", "&Schraffur-Parameter",
                                 "Grafik s&peichern ...", "Grafik k&opieren"}));
    QVERIFY(plot.o_menu()->actions()[1]->isChecked());
    QVERIFY(!plot.o_menu()->actions()[2]->isChecked());
}

void ModesTest::background_press_ends_the_mode_and_a_click_shows_the_about_box() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    switch_on(plot, program.state(), "point", "knopf07");
    // the strip between the plot box and the vertical scroll bar is background
    const QPoint background(plot.paint_box1()->geometry().right() + 2, 200);
    // This guards the choice of the point: if a child widget lay there, the click would not be one
    // on the background.
    QVERIFY(!plot.childAt(background));
    QTest::mouseClick(&plot, Qt::LeftButton, {}, background);
    QVERIFY(program.state().mode != DrawMode::Point);
    QVERIFY(program.window("TForm9")->isVisible());
}

void ModesTest::clicks_on_the_plot_box_and_status_line_are_not_the_background() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    switch_on(plot, program.state(), "point", "knopf07");
    QTest::mouseClick(plot.paint_box1(), Qt::LeftButton);
    // Qt passes a mouse event that a child ignores on to its parent, so a click on the label can
    // reach the plot window. It must not be taken there for a background click, which would end
    // the mode and open TForm9.
    QTest::mouseClick(plot.fuss(), Qt::LeftButton);
    QCOMPARE(program.state().mode, DrawMode::Point);
    QVERIFY(!program.window("TForm9")->isVisible());
}

// The macro supplies main() with the application object that the widgets need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ModesTest)
#include "tst_modes.moc"
