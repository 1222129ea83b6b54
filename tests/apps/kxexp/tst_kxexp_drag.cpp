// The experiment's two dragging modes driven without windows: a recording
// host stands in for the plot window and a plain field for the window that
// holds the value.

#include "apps/kxexp/kxexp_axis_parallel_tool.h"
#include "apps/kxexp/kxexp_dynamic_point_tool.h"
#include "apps/kxexp/kxexp_program.h"
#include "apps/kxexp/kxexp_state.h"
#include "support/quiet_plot_host.h"
#include "workbench/mapping.h"

#include <QStringList>
#include <QtTest>

using namespace kx;

namespace {

// Cursor changes go into the two optionals and not into the call list, so a test can compare the
// last call, or an empty list, without cursors getting in the way.
class RecordingHost : public QuietPlotHost {
  public:
    QStringList calls;
    std::optional<int> box_cursor;
    std::optional<int> app_cursor; // the slot, until set back to the arrow

    void show_surface() override { calls << "show"; }
    // The entry is the style as a number, a blank and the text, so a text shown in style 3 is
    // compared as "3 Modus ...".
    void fuss_anzeige(const QString& text, StatusStyle style) override {
        calls << QString("%1 %2").arg(static_cast<int>(style)).arg(text);
    }
    void ok_anzeige() override { calls << "ok"; }
    // Emptying the optional makes "no slot" mean the arrow, and a test asks for the arrow by
    // checking that app_cursor holds nothing.
    void set_default_cursor() override { app_cursor.reset(); }
    void set_plot_box_cursor(int slot) override { box_cursor = slot; }
    void set_application_cursor(int slot) override { app_cursor = slot; }
};

// The field of the window: its text, and the fixes asked for.
class Field : public DragTarget {
  public:
    // The start text has to agree with line_column and line_row, which are worked out for the
    // value 1.
    Text text = "1.0";
    int fixes = 0;
    Text value_text() const override { return text; }
    void set_value_text(const Text& t) override { text = t; }
    void fix() override { ++fixes; }
};

// Standard view on a 1000 x 635 surface (10 pixels per unit would do as
// well; these are the figures of the real program), scrolled by (30, 20).
struct DragBench {
    WorkbenchState state;
    RecordingHost host;
    Field field;
    DynamicPointTool dynamic_point;
    AxisParallelTool axis_parallel;

    explicit DragBench(bool x0_mode) {
        // Initialisation comes first, so that the view figures and the mode set below are the ones
        // that remain.
        init_workbench_state(kxexp_program(), state);
        state.plot.ppu_x = 50;
        state.plot.ppu_y = 50;
        state.plot.origin_x = 500;
        state.plot.origin_y = 300;
        state.plot.scroll_x = 30;
        state.plot.scroll_y = 20;
        kxexp_state(state).x0_mode = x0_mode;
        // Both pointers lead to the bench's own field, so a bench must not be copied or moved: the
        // copy's state would still point at the old field.
        kxexp_state(state).start_point_field = &field;
        kxexp_state(state).parallel_field = &field;
    }
    // One branch is cast to the base class because the two tools have no common type that the
    // conditional operator could find by itself. The reference is to a member and is valid only as
    // long as the bench.
    const Tool& tool(bool parallel) const {
        return parallel ? static_cast<const Tool&>(axis_parallel) : dynamic_point;
    }
};

// The plot-box column of x = 1 and the row of y = 1 after scrolling.
constexpr int line_column = 500 + 50 - 30;
// Rows count downwards, so y = 1 lies above the origin and its 50 pixels are subtracted: row 230,
// while x = 1 lies in column 520.
constexpr int line_row = 300 - 50 - 20;

} // namespace

// Each test builds a fresh bench, so no dragging state or field text passes from one data row to
// the next.
class DragTest : public QObject {
    Q_OBJECT
  private slots:
    void hover_finds_the_line_within_6_pixels_data();
    void hover_finds_the_line_within_6_pixels();
    void press_beside_the_line_beeps_and_starts_nothing_data();
    void press_beside_the_line_beeps_and_starts_nothing();
    void drag_moves_the_value_and_a_second_press_ends_it_data();
    void drag_moves_the_value_and_a_second_press_ends_it();
    void right_press_fixes_and_the_drag_goes_on_data();
    void right_press_fixes_and_the_drag_goes_on();
    void dragged_text_data();
    void dragged_text();
    void step_snaps_the_start_value_in_x0_mode_only();
    void ending_a_drag_shows_the_surface();
};

void DragTest::hover_finds_the_line_within_6_pixels_data() {
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<bool>("x0_mode");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("near");
    for (const bool parallel : {false, true})
        for (const bool x0_mode : {true, false})
            for (const int distance : {0, 6, -6, 7, -7}) {
                // The limit itself still counts as near: 6 and -6 hit, 7 and -7 miss, on both
                // sides of the line.
                const bool near = std::abs(distance) <= 6;
                // The sign is always printed, which keeps the row names for 6 and -6 apart.
                QTest::addRow("%s %s %+d", parallel ? "parallel" : "marker", x0_mode ? "x0" : "y0",
                              distance)
                    << parallel << x0_mode << distance << near;
            }
}

void DragTest::hover_finds_the_line_within_6_pixels() {
    QFETCH(bool, parallel);
    QFETCH(bool, x0_mode);
    QFETCH(int, distance);
    QFETCH(bool, near);
    DragBench b(x0_mode);
    // Only the coordinate across the line decides. The x0 line is vertical, so its row is
    // arbitrary (7), and the y0 line is horizontal, so its column is (9).
    const QPoint at = x0_mode ? QPoint(line_column + distance, 7) : QPoint(9, line_row + distance);
    b.tool(parallel).move(b.state, b.host, at);
    QCOMPARE(b.state.near_line, near);
    QCOMPARE(*b.host.box_cursor, near ? (x0_mode ? 20 : 23) : 22);
    // The free function gets the value 1 as a number and must agree with what the tool found
    // through the state.
    QCOMPARE(near_movable_line(b.state.plot, x0_mode, 1, at), near);
}

void DragTest::press_beside_the_line_beeps_and_starts_nothing_data() {
    QTest::addColumn<bool>("parallel");
    QTest::newRow("marker") << false;
    QTest::newRow("parallel") << true;
}

void DragTest::press_beside_the_line_beeps_and_starts_nothing() {
    QFETCH(bool, parallel);
    DragBench b(true);
    // The pointer has to hover first, because a press goes by the nearness that the last move left
    // in the state.
    b.tool(parallel).move(b.state, b.host, {line_column + 7, 50});
    // Whatever the move reported is dropped, so the check below judges the press alone.
    b.host.calls.clear();
    b.tool(parallel).press(b.state, b.host, {line_column + 7, 50}, Qt::LeftButton);
    QVERIFY(!b.state.dragging);
    QVERIFY(b.host.calls.isEmpty());
    QVERIFY(!b.host.app_cursor);
    QCOMPARE(b.field.text, Text("1.0"));
}

// Press near the line, move: the field follows the pointer; a second left
// or middle press ends the drag. Only the marker's drag takes the
// application's cursor.
void DragTest::drag_moves_the_value_and_a_second_press_ends_it_data() {
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<bool>("x0_mode");
    // The button travels as an int and is cast back to the Qt type where it is used.
    QTest::addColumn<int>("end_button");
    QTest::addColumn<QString>("dragging");
    QTest::addColumn<QString>("idle");
    QTest::newRow("marker x0") << false << true << int(Qt::LeftButton)
                               << "3 Modus Stelle x0 bzw. Wert y0 schieben aktiv"
                               << "1 Stelle x0 bzw. Wert y0 anklicken";
    QTest::newRow("marker y0, middle") << false << false << int(Qt::MiddleButton)
                                       << "3 Modus Stelle x0 bzw. Wert y0 schieben aktiv"
                                       << "1 Stelle x0 bzw. Wert y0 anklicken";
    QTest::newRow("parallel x0") << true << true << int(Qt::LeftButton)
                                 << "3 Modus Stelle x0 schieben aktiv"
                                 << "1 Stelle x0 anklicken";
    QTest::newRow("parallel y0") << true << false << int(Qt::LeftButton)
                                 << "3 Modus Wert y0 schieben aktiv"
                                 << "1 Wert y0 anklicken";
}

void DragTest::drag_moves_the_value_and_a_second_press_ends_it() {
    QFETCH(bool, parallel);
    QFETCH(bool, x0_mode);
    QFETCH(int, end_button);
    QFETCH(QString, dragging);
    QFETCH(QString, idle);
    DragBench b(x0_mode);
    const Tool& tool = b.tool(parallel);
    // The point is 6 pixels off in both directions, so it is near the vertical line in x0 mode and
    // near the horizontal one in y0 mode.
    tool.move(b.state, b.host, {line_column + 6, line_row + 6});
    // The press is at (0, 0), far from either line, and still starts the drag: the hover before it
    // decides, not the position of the press.
    tool.press(b.state, b.host, {0, 0}, Qt::LeftButton);
    QVERIFY(b.state.dragging);
    QCOMPARE(b.host.calls.last(), dragging);
    QCOMPARE(b.host.app_cursor, parallel ? std::nullopt : std::optional<int>(17));
    // 2.5 units right of and 1.5 units below the origin.
    tool.move(b.state, b.host, {500 + 125 - 30, 300 + 75 - 20});
    QCOMPARE(*b.host.box_cursor, 17);
    // With the scroll added back the pointer is at (625, 375) on the surface, which gives (625 -
    // 500) / 50 = 2.5 and (300 - 375) / 50 = -1.5.
    QCOMPARE(b.field.text, x0_mode ? Text("2.500") : Text("-1.500"));
    tool.press(b.state, b.host, {0, 0}, static_cast<Qt::MouseButton>(end_button));
    QVERIFY(!b.state.dragging);
    QCOMPARE(b.host.calls.last(), idle);
    QVERIFY(!b.host.app_cursor);
    // Ending a drag leaves the value in the field but does not fix it.
    QCOMPARE(b.field.fixes, 0);
}

void DragTest::right_press_fixes_and_the_drag_goes_on_data() {
    // The columns and rows go into the table of the test now running, so another test's data
    // function can be called as it is.
    press_beside_the_line_beeps_and_starts_nothing_data();
}

void DragTest::right_press_fixes_and_the_drag_goes_on() {
    QFETCH(bool, parallel);
    DragBench b(true);
    const Tool& tool = b.tool(parallel);
    tool.move(b.state, b.host, {line_column, 100});
    tool.press(b.state, b.host, {line_column, 100}, Qt::LeftButton);
    tool.press(b.state, b.host, {line_column, 100}, Qt::RightButton);
    QCOMPARE(b.field.fixes, 1);
    QVERIFY(b.state.dragging);
    // Column 420 plus the scroll of 30 is 450, one unit left of the origin, so the field must
    // still follow after the fix.
    tool.move(b.state, b.host, {500 - 30 - 50, 100});
    QCOMPARE(b.field.text, Text("-1.000"));
    tool.press(b.state, b.host, {0, 0}, Qt::LeftButton); // the synthetic click
    QVERIFY(!b.state.dragging);
}

// Three decimals, at least 4 wide, cut to 10 characters, no cleanup.
void DragTest::dragged_text_data() {
    QTest::addColumn<int>("ppu");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("origin") << 50 << 500 << "0.000";
    QTest::newRow("fraction") << 50 << 501 << "0.020";
    // At one pixel per unit the text would be "1234567.000", 11 characters, and the cut takes the
    // last zero.
    QTest::newRow("far, cut to 10") << 1 << 500 + 1234567 << "1234567.00";
    QTest::newRow("negative") << 3 << 499 << "-0.333";
}

void DragTest::dragged_text() {
    QFETCH(int, ppu);
    QFETCH(int, column);
    QFETCH(QString, text);
    DragBench b(true);
    b.state.plot.ppu_x = ppu;
    // Without scrolling, the columns of the table count from the surface's left edge and can be
    // set against the origin at 500.
    b.state.plot.scroll_x = 0;
    QCOMPARE(QString::fromStdString(dragged_value_text(b.state.plot, true, {column, 0}, 0)), text);
}

// A step of 0.5 snaps the dragged start value to the next multiple; in y0
// mode, where the step field is off, it follows the pointer.
void DragTest::step_snaps_the_start_value_in_x0_mode_only() {
    for (const bool x0_mode : {true, false}) {
        DragBench b(x0_mode);
        kxexp_state(b.state).experiment.step = 0.5L;
        // This point lies on both lines, so the same hover serves either mode.
        b.dynamic_point.move(b.state, b.host, {line_column, line_row});
        b.dynamic_point.press(b.state, b.host, {0, 0}, Qt::LeftButton);
        // 64 pixels at 50 per unit are 1.28, which lies between the multiples 1.0 and 1.5.
        b.dynamic_point.move(b.state, b.host, {500 + 64 - 30, 300 - 64 - 20}); // 1.28
        QCOMPARE(b.field.text, x0_mode ? Text("1.500") : Text("1.280"));
        // No press is needed here: the drag begun with the other tool is still on in the shared
        // state, and both tools write to the same field.
        b.axis_parallel.move(b.state, b.host, {500 + 64 - 30, 300 - 64 - 20});
        QCOMPARE(b.field.text, Text("1.280")); // the parallel has no step
    }
}

void DragTest::ending_a_drag_shows_the_surface() {
    DragBench b(true);
    // With no drag running, ending must not touch the host.
    b.dynamic_point.end(b.state, b.host);
    QVERIFY(b.host.calls.isEmpty());
    b.state.dragging = true;
    b.axis_parallel.end(b.state, b.host);
    QVERIFY(!b.state.dragging);
    QCOMPARE(b.host.calls, QStringList{"show"});
}

// The generated moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(DragTest)
#include "tst_kxexp_drag.moc"
