// Zoom, the standard view, clearing, scroll bars and the mouse wheel.

#include "support/program_fixture.h"
#include "support/prompt_answers.h"
#include "workbench/settings_layout.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/tool_window.h"

#include <QFile>
#include <QWheelEvent>
#include <QtTest>

using namespace kx;

namespace {

// Opening with WriteOnly replaces an existing file. Without the Text flag the bytes go out as
// given, so the \r\n line ends stay. The destructor of `file` flushes and closes it, so the
// content is on disk when the caller goes on to start the program.
void write_file(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A settings file with the given view lines and defaults for the rest.
QByteArray settings_with_view(const char* xmin, const char* xmax, const char* ymin,
                              const char* ymax) {
    return QByteArray("KXEXP_V1.52\r\n\r\n\r\n") + xmin + "\r\n" + xmax + "\r\n" + ymin + "\r\n" +
           ymax + "\r\n";
}

// One notch of the wheel with the pointer over `target`.
void turn_wheel(QWidget* target, bool down) {
    // The centre is in the target's own coordinates; the event also needs the same point in screen
    // coordinates.
    const QPointF local = QRectF(target->rect()).center();
    // The angle is counted in eighths of a degree, so 120 is one 15 degree notch, and a negative
    // value turns the wheel towards the user. The pixel delta stays null, which leaves the angle
    // as the only measure of the turn.
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so a caller can check the scroll bars on the
    // next line without waiting.
    QApplication::sendEvent(target, &event);
}

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name. Each test builds its own ProgramFixture, so a changed view or
// mode does not reach the next test.
class NavigationTest : public QObject {
    Q_OBJECT
  private slots:
    void zoom_in_works_three_times_then_refuses();
    void zoom_out_works_once_then_refuses();
    void small_view_from_the_settings_refuses_zoom_in_at_once();
    void zoom_keeps_the_world_origin_in_place();
    void standard_view_resets_view_and_display();
    void standard_view_is_the_settings_tables_default();
    void clearing_redraws_the_empty_picture();
    void wheel_moves_the_scroll_bars_data();
    void wheel_moves_the_scroll_bars();
    void wheel_is_ignored_while_a_line_is_drawn();
};

void NavigationTest::zoom_in_works_three_times_then_refuses() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    PromptAnswerer ok(program.window("TForm91"), Qt::Key_Return);
    // The right edge starts at 8.2 and is halved by each click: 4.1, 2.05, 1.025. A smaller part
    // of the plane is then shown, and the horizontal scroll bar must be usable after each step.
    for (Real expected : {Real(4.1L), Real(2.05L), Real(1.025L)}) {
        QTest::mouseClick(plot.findChild<kx::SpeedButton*>("knopf02"), Qt::LeftButton);
        QCOMPARE(program.state().view.xmax, expected);
        QVERIFY(plot.scroll_bar1()->isEnabled());
    }
    QCOMPARE(ok.count(), 0);
    // The grid step is halved along with the view: 1, 0.5, 0.25, 0.125.
    QCOMPARE(program.state().view.grid_step_x, Real(0.125L));
    // The fourth click is the refused one. It must bring up exactly one prompt, leave xmax at
    // 1.025 and release the button again.
    QTest::mouseClick(plot.findChild<kx::SpeedButton*>("knopf02"), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(ok.title(), QString(" Hinweis"));
    QCOMPARE(program.state().view.xmax, Real(1.025L));
    QVERIFY(!plot.findChild<kx::SpeedButton*>("knopf02")->down());
}

void NavigationTest::zoom_out_works_once_then_refuses() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    PromptAnswerer ok(program.window("TForm91"), Qt::Key_Return);
    // Zooming out doubles the edges, 8.2 to 16.4 and -5 to -10, and disables both scroll bars. The
    // second call must only show the prompt and keep 16.4.
    plot.zoom_2();
    QCOMPARE(program.state().view.xmax, Real(16.4L));
    QCOMPARE(program.state().view.ymin, Real(-10));
    QVERIFY(!plot.scroll_bar1()->isEnabled());
    QVERIFY(!plot.scroll_bar2()->isEnabled());
    QCOMPARE(ok.count(), 0);
    plot.zoom_2();
    QCOMPARE(ok.count(), 1);
    QCOMPARE(program.state().view.xmax, Real(16.4L));
}

void NavigationTest::small_view_from_the_settings_refuses_zoom_in_at_once() {
    ProgramFixture fixture;
    // The file has to exist before start(), which takes the view from it. The x range is small
    // while the y range is large, so a small x range is enough for the refusal. As no zoom came
    // before, the limit depends on the view and not on a count of clicks.
    write_file(fixture.settings_file(), settings_with_view("-1.000", "1.500", "-400.0", "400.0"));
    RunningProgram& program = fixture.start();
    program.plot_window().show();
    PromptAnswerer ok(program.window("TForm91"), Qt::Key_Return);
    program.plot_window().zoom_1();
    QCOMPARE(ok.count(), 1);
    QCOMPARE(program.state().view.xmax, Real(1.5L));
}

void NavigationTest::zoom_keeps_the_world_origin_in_place() {
    ProgramFixture fixture;
    write_file(fixture.settings_file(), settings_with_view("2.000", "12.000", "-5.000", "5.000"));
    RunningProgram& program = fixture.start();
    program.plot_window().zoom_1();
    // Both edges are halved towards world 0 and not towards the middle of the view: 2 to 12
    // becomes 1 to 6. Halving around the middle, 7, would give 4.5 to 9.5.
    QCOMPARE(program.state().view.xmin, Real(1));
    QCOMPARE(program.state().view.xmax, Real(6));
    // World 0 lies one unit left of the view, at 200 pixels per unit, so its column is negative.
    // Truncation goes towards zero: -199.5 becomes -199, where rounding down would give -200.
    QCOMPARE(program.state().plot.origin_x, -199); // trunc(-1 * 200 + 0.5)
}

// A program with other defaults (the parabola programs' grid) gets its own
// standard view from its settings table alone.
void NavigationTest::standard_view_is_the_settings_tables_default() {
    // A copy, so that the changed default stays out of the table kxexp_program() points to. The
    // description below holds only a pointer to it, so `layout` must outlive the running program;
    // it is declared first and therefore destroyed last.
    SettingsLayout layout = *kxexp_program().settings;
    for (SettingsLine& line : layout.lines)
        if (line.line == 10)
            std::get<FixedPointLine>(line.content).default_value = 0.785L;
    ProgramDescription program = kxexp_program();
    program.settings = &layout;
    ProgramFixture fixture;
    RunningProgram running(program, fixture.context);
    QCOMPARE(running.state().view.grid_step_x, Real(0.785L));
    // Moves the step away from its start value; otherwise the next comparison would hold even if
    // std_koord_werte() did nothing.
    running.state().view.grid_step_x = 2;
    running.plot_window().std_koord_werte();
    QCOMPARE(running.state().view.grid_step_x, Real(0.785L));
    // The entries left alone in the copied table still give the usual view.
    QCOMPARE(running.state().view.xmin, Real(-8.2L));
}

void NavigationTest::standard_view_resets_view_and_display() {
    ProgramFixture fixture;
    write_file(fixture.settings_file(), settings_with_view("2.000", "12.000", "-1.000", "9.000") +
                                            "1\r\n3\r\n0.500\r\n0.250\r\nAUS\r\n2\r\n");
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    // Moves both bars off their resting places, so the positions checked after the click come from
    // the reset.
    plot.scroll_bar1()->setValue(10);
    plot.scroll_bar2()->setValue(20);
    QTest::mouseClick(plot.findChild<kx::SpeedButton*>("knopf01"), Qt::LeftButton);
    const WorkbenchState& state = program.state();
    QCOMPARE(state.view.xmin, Real(-8.2L));
    QCOMPARE(state.view.ymax, Real(5));
    QCOMPARE(state.view.grid_step_x, Real(1));
    QCOMPARE(state.view.grid_step_y, Real(1));
    QCOMPARE(state.scale_mode, 3);
    QCOMPARE(state.number_size, 2);
    QCOMPARE(state.grid_style, 5);
    QVERIFY(state.grid_on);
    // The standard view rests with the horizontal bar at its maximum and the vertical one at 0,
    // both disabled.
    QCOMPARE(plot.scroll_bar1()->value(), plot.scroll_bar1()->maximum());
    QCOMPARE(plot.scroll_bar2()->value(), 0);
    QVERIFY(!plot.scroll_bar1()->isEnabled());
    QVERIFY(!plot.scroll_bar2()->isEnabled());
    // The x range is symmetrical, -8.2 to 8.2, so world 0 lies in the middle of the picture, at
    // column 500.
    QCOMPARE(state.plot.origin_x, 500);
}

void NavigationTest::clearing_redraws_the_empty_picture() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    Canvas& surface = *program.state().plot.surface;
    // Taken before anything is drawn, as the picture that clearing must restore pixel by pixel.
    const QImage empty = surface.image();
    // One red pixel stands for a drawing. Together with the changed colour index it makes sure
    // that the click has something to undo: the pixel must vanish and the index return to 4.
    surface.set_pixel(700, 100, qRgb(255, 0, 0));
    program.state().curve_colour_index = 9;
    QTest::mouseClick(plot.findChild<kx::SpeedButton*>("knopf05"), Qt::LeftButton);
    QCOMPARE(surface.image(), empty);
    QCOMPARE(program.state().curve_colour_index, 4);
    QVERIFY(!plot.findChild<kx::SpeedButton*>("knopf05")->down());
}

void NavigationTest::wheel_moves_the_scroll_bars_data() {
    QTest::addColumn<bool>("over_h_bar");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("offset_from_end"); // start position: this far from the end it moves to
    QTest::addColumn<int>("expected_offset");
    // A notch moves a bar by 10 and stops at the end of its range. From 30 away it gets to 20,
    // from 5 or 10 away to 0, and from 11 away to 1, which tells a step of 10 from a jump to the
    // end.
    QTest::newRow("down, vertical, far from the maximum") << false << true << 30 << 20;
    QTest::newRow("down, vertical, maximum - 5") << false << true << 5 << 0;
    QTest::newRow("down, vertical, maximum - 10") << false << true << 10 << 0;
    QTest::newRow("up, vertical, minimum + 5") << false << false << 5 << 0;
    QTest::newRow("up, vertical, minimum + 11") << false << false << 11 << 1;
    QTest::newRow("down, horizontal bar under the pointer") << true << true << 25 << 15;
    QTest::newRow("up, horizontal bar under the pointer") << true << false << 25 << 15;
}

void NavigationTest::wheel_moves_the_scroll_bars() {
    QFETCH(bool, over_h_bar);
    QFETCH(bool, down);
    QFETCH(int, offset_from_end);
    QFETCH(int, expected_offset);
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    program.window("TForm7")->hide(); // it floats over the horizontal scroll bar
    QScrollBar* moved = over_h_bar ? plot.scroll_bar1() : plot.scroll_bar2();
    QScrollBar* other = over_h_bar ? plot.scroll_bar2() : plot.scroll_bar1();
    const int end = down ? moved->maximum() : moved->minimum();
    const int towards_end = down ? 1 : -1;
    // Offsets count back from the end the bar moves to. Going up with offset 11, the start is
    // minimum - (-1) * 11 = minimum + 11, and the expected 1 becomes minimum + 1.
    moved->setValue(end - towards_end * offset_from_end);
    const int other_before = other->value();
    // The horizontal bar moves only with the pointer on it; over the plot box the wheel moves the
    // vertical one. The cast gives both branches a common pointer type.
    turn_wheel(over_h_bar ? static_cast<QWidget*>(plot.scroll_bar1()) : plot.paint_box1(), down);
    QCOMPARE(moved->value(), end - towards_end * expected_offset);
    QCOMPARE(other->value(), other_before);
}

void NavigationTest::wheel_is_ignored_while_a_line_is_drawn() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    plot.scroll_bar2()->setValue(50);
    // The flag and the line mode are tried one after the other, as each must block the wheel by
    // itself.
    program.state().line_in_progress = true;
    turn_wheel(plot.paint_box1(), true);
    QCOMPARE(plot.scroll_bar2()->value(), 50);
    program.state().line_in_progress = false;
    program.state().mode = DrawMode::Line;
    turn_wheel(plot.paint_box1(), true);
    QCOMPARE(plot.scroll_bar2()->value(), 50);
    // With neither set, the same notch moves the bar from 50 to 60. This shows that the events
    // above did reach the box and were ignored there.
    program.state().mode = DrawMode::None;
    turn_wheel(plot.paint_box1(), true);
    QCOMPARE(plot.scroll_bar2()->value(), 60);
}

// Supplies main() with a QApplication, which the windows need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
