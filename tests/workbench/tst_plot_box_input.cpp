// The plot box's dispatcher without windows: recording tools stand in for the
// drawing tools, a recording host for the plot window.

#include "apps/kxexp/kxexp_program.h"
#include "support/quiet_plot_host.h"
#include "support/workbench_strings.h"
#include "workbench/plot_box_input.h"

#include <QStringList>
#include <QTest>

using namespace kx;

namespace {

// Gives a point as "x,y", so (-15, 2000) becomes "-15,2000". The expected traces in the tests are
// typed by hand in this form, so a change here breaks them.
QString at_text(QPoint at) {
    return QString("%1,%2").arg(at.x()).arg(at.y());
}

// Writes down every event it gets as one word, in order, into a shared list.
class RecordingTool : public Tool {
  public:
    // Keeps a reference to the list, not a copy: several tools and the host append to the same
    // one, and it has to outlive them.
    RecordingTool(DrawMode mode, std::optional<int> slot, QStringList& calls)
        : mode_(mode), slot_(slot), calls_(calls) {}

    DrawMode mode() const override { return mode_; }
    std::optional<ToolRole> button() const override { return std::nullopt; }
    std::optional<int> cursor_slot() const override { return slot_; }
    // The count is read from the state at the moment of the call. That shows whether the
    // dispatcher had changed move_count before it called the tool: a press is expected to see 0,
    // the first move after it 1.
    void press(WorkbenchState& state, PlotHost&, QPoint at, Qt::MouseButton b) const override {
        calls_ << QString("press %1 %2 count %3")
                      .arg(at_text(at), b == Qt::LeftButton ? "left" : "right")
                      .arg(state.move_count);
    }
    void move(WorkbenchState& state, PlotHost&, QPoint at) const override {
        calls_ << QString("move %1 count %2").arg(at_text(at)).arg(state.move_count);
    }
    // Neither the button nor the count goes into the word, so a release trace says nothing about
    // them.
    void release(WorkbenchState&, PlotHost&, QPoint at, Qt::MouseButton) const override {
        calls_ << QString("release %1").arg(at_text(at));
    }
    // Leaves no word in the list, so a trace cannot show whether the tool was ended.
    void end(WorkbenchState&, PlotHost&) const override {}

  private:
    DrawMode mode_;
    std::optional<int> slot_;
    QStringList& calls_;
};

// Writes the calls that a test may want to see into the same list as the tools, which keeps their
// order relative to the tool calls. Calls that are not overridden here fall to QuietPlotHost and
// leave no word.
class RecordingHost : public QuietPlotHost {
  public:
    explicit RecordingHost(QStringList& calls) : calls_(calls) {}
    void show_surface() override { calls_ << "show"; }
    void ende() override { calls_ << "ende"; }
    void fuss_anzeige(const QString&, StatusStyle) override { calls_ << "message"; }
    void ok_anzeige() override { calls_ << "ok"; }
    void set_default_cursor() override { calls_ << "arrow"; }
    void set_busy_cursor() override { calls_ << "busy"; }
    void set_plot_box_cursor(int slot) override { calls_ << QString("cursor %1").arg(slot); }

  private:
    QStringList& calls_;
};

// One recording tool per mode, the point tool with its cursor, the
// experiment's without one.
struct Dispatch {
    // Has to stay the first member. Members are built in the order of declaration, and the tools
    // and the host below bind a reference to this list. For the same reason a copied Dispatch
    // would still write into the list of the original.
    QStringList calls;
    RecordingTool point{DrawMode::Point, 13, calls};
    RecordingTool line{DrawMode::Line, 14, calls};
    RecordingTool dynamic_point{DrawMode::DynamicPoint, std::nullopt, calls};
    // Holds the addresses of the three members above, so they must live as long as the set. Modes
    // without an entry here, such as None, have no tool to call.
    ToolSet tools{&point, &line, &dynamic_point};
    RecordingHost host{calls};
    WorkbenchState state;

    void press(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        maus_runter(state, tools, host, at, b);
    }
    void move(QPoint at) { maus_bewegen(state, tools, host, at); }
    // Sends the left button even if the press came from another one.
    void release(QPoint at) { maus_hoch(state, tools, host, at, Qt::LeftButton); }
    // The tool's own calls only, without the cursor settings.
    QStringList tool_calls() const {
        // Picks by the first letters of the word. The host's words (show, ende, message, ok,
        // arrow, busy, cursor) start differently, so they drop out. A new host word that begins
        // with "press", "move" or "release" would slip in.
        QStringList own;
        for (const QString& call : calls)
            if (call.startsWith("press") || call.startsWith("move") || call.startsWith("release"))
                own << call;
        return own;
    }
};

} // namespace

class PlotBoxInputTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
    // slot of the same name then runs once per row of it.
    void a_drag_of_more_than_five_moves_adds_one_click_data();
    void a_drag_of_more_than_five_moves_adds_one_click();
    void only_moves_since_the_press_count();
    void the_tool_gets_the_button_and_outside_coordinates();
    void cursor_per_mode_data();
    void cursor_per_mode();
    void no_mode_counts_moves_and_still_clicks_after_a_drag();
    void position_text_data();
    void position_text();
};

// The rows sit on both sides of the limit: five moves are still a plain click, the sixth makes it
// a drag.
void PlotBoxInputTest::a_drag_of_more_than_five_moves_adds_one_click_data() {
    QTest::addColumn<int>("moves");
    QTest::addColumn<bool>("synthetic");
    QTest::newRow("no move") << 0 << false;
    QTest::newRow("five moves") << 5 << false;
    QTest::newRow("six moves") << 6 << true;
    QTest::newRow("forty moves") << 40 << true;
}

// Builds the expected trace in step with the calls. With six moves from (30, 40) the moves reach
// (36, 40) with counts 1 to 6, the release follows there, and then a press and a release at (0, 0)
// are expected on top.
void PlotBoxInputTest::a_drag_of_more_than_five_moves_adds_one_click() {
    QFETCH(int, moves);
    QFETCH(bool, synthetic);
    Dispatch d;
    d.state.mode = DrawMode::Line;
    d.press({30, 40});
    QStringList expected{"press 30,40 left count 0"};
    for (int i = 1; i <= moves; ++i) {
        d.move({30 + i, 40});
        expected << QString("move %1,40 count %2").arg(30 + i).arg(i);
    }
    d.release({30 + moves, 40});
    expected << QString("release %1,40").arg(30 + moves);
    // The extra click comes after the real release, and its press already sees count 0, so the
    // counter is cleared before that press reaches the tool.
    if (synthetic)
        expected << "press 0,0 left count 0"
                 << "release 0,0";
    QCOMPARE(d.tool_calls(), expected);
    // A release without the extra click leaves the counter as it is: after five moves it still
    // holds 5, and the next press clears it.
    QCOMPARE(d.state.move_count, synthetic ? 0u : std::uint32_t(moves));
}

// Moves between a release and the next press are counted but cleared by the
// press, so a quick click after a long hover is no drag.
void PlotBoxInputTest::only_moves_since_the_press_count() {
    Dispatch d;
    d.state.mode = DrawMode::Point;
    for (int i = 0; i < 20; ++i)
        d.move({i, i});
    QCOMPARE(d.state.move_count, 20u);
    // Drops the twenty hover moves from the trace but leaves state.move_count at 20, so the press
    // below has something to clear.
    d.calls.clear();
    d.press({5, 5});
    d.move({6, 5});
    d.release({6, 5});
    // The move reports 1 and not 21, and no second press follows the release.
    QCOMPARE(d.tool_calls(),
             (QStringList{"press 5,5 left count 0", "move 6,5 count 1", "release 6,5"}));
}

// Points outside the box, even negative ones, must reach the tool unclamped, and the right button
// must not turn into the left one.
void PlotBoxInputTest::the_tool_gets_the_button_and_outside_coordinates() {
    Dispatch d;
    d.state.mode = DrawMode::DynamicPoint;
    d.press({7, 8}, Qt::RightButton);
    d.move({-15, 2000});
    QCOMPARE(d.tool_calls(), (QStringList{"press 7,8 right count 0", "move -15,2000 count 1"}));
}

void PlotBoxInputTest::cursor_per_mode_data() {
    QTest::addColumn<DrawMode>("mode");
    QTest::addColumn<QStringList>("calls");
    // the program's own tools, with their slots
    QTest::newRow("none") << DrawMode::None << QStringList{"cursor 24"};
    // Two calls in this order: the arrow first, then the tool's own slot. The row for None expects
    // no arrow.
    QTest::newRow("point") << DrawMode::Point << QStringList{"arrow", "cursor 13"};
    QTest::newRow("line") << DrawMode::Line << QStringList{"arrow", "cursor 14"};
    QTest::newRow("label") << DrawMode::Label << QStringList{"arrow", "cursor 8"};
    QTest::newRow("eraser") << DrawMode::Eraser << QStringList{"arrow", "cursor 12"};
    QTest::newRow("hatch") << DrawMode::Hatch << QStringList{"arrow", "cursor 15"};
    // the experiment's modes set the box's cursor themselves
    QTest::newRow("dynamic point") << DrawMode::DynamicPoint << QStringList{"arrow"};
    QTest::newRow("axis parallel") << DrawMode::AxisParallel << QStringList{"arrow"};
}

// With no mode on, the application's cursor stays: a busy cursor keeps showing.
void PlotBoxInputTest::cursor_per_mode() {
    QFETCH(DrawMode, mode);
    QFETCH(QStringList, calls);
    // Declared before the host, which keeps a reference to it.
    QStringList recorded;
    RecordingHost host(recorded);
    WorkbenchState state; // the program's tools work on the program's state
    init_workbench_state(kxexp_program(), state);
    state.mode = mode;
    maus_bewegen(state, kxexp_program().tools, host, {3, 4});
    // Compares the whole record, so a message or an "ok" from the host would fail the row as well.
    QCOMPARE(recorded, calls);
    QCOMPARE(state.move_count, 1u);
}

// The mode is left at its default, for which this tool set has no tool. Six moves still count to
// 6, and the release sets the counter back to 0, as after a drag with a tool, while no tool hears
// of it.
void PlotBoxInputTest::no_mode_counts_moves_and_still_clicks_after_a_drag() {
    Dispatch d;
    d.press({1, 1});
    for (int i = 0; i < 6; ++i)
        d.move({i, 1});
    QCOMPARE(d.state.move_count, 6u);
    d.release({6, 1});
    QCOMPARE(d.state.move_count, 0u);
    QVERIFY(d.tool_calls().isEmpty());
}

// The expected texts follow x = (at + scroll - origin) / ppu and y = (origin - at - scroll) / ppu.
// The y axis points up while pixel rows grow downward, hence the swapped sign.
void PlotBoxInputTest::position_text_data() {
    QTest::addColumn<double>("ppu");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    QTest::newRow("origin") << 41.0 << QPoint(336, 205) << QPoint(0, 0) << QPoint(336, 205)
                            << "0.000 / 0.000";
    // 236 + 100 = 336 and 200 + 5 = 205, which is the origin again.
    QTest::newRow("origin scrolled")
        << 41.0 << QPoint(336, 205) << QPoint(100, 5) << QPoint(236, 200) << "0.000 / 0.000";
    // (20 - 10) / 8 = 1.25 and (10 - 13) / 8 = -0.375. Eighths fit exactly into three decimals, so
    // no rounding blurs the result.
    QTest::newRow("quarter and eighths")
        << 8.0 << QPoint(10, 10) << QPoint(0, 0) << QPoint(20, 13) << "1.250 / -0.375";
    // -123456.789 has eleven characters
    QTest::newRow("long numbers cut") << 1000.0 << QPoint(123456789, -98765432) << QPoint(0, 0)
                                      << QPoint(0, 0) << "-123456.78 / -98765.432";
    QTest::newRow("outside the box")
        << 10.0 << QPoint(0, 0) << QPoint(0, 0) << QPoint(-5, 25) << "-0.500 / -2.500";
}

void PlotBoxInputTest::position_text() {
    QFETCH(double, ppu);
    QFETCH(QPoint, origin);
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    WorkbenchState state;
    // One scale serves both axes, so these rows would not notice if the two were mixed up.
    state.plot.ppu_x = state.plot.ppu_y = ppu;
    state.plot.origin_x = origin.x();
    state.plot.origin_y = origin.y();
    state.plot.scroll_x = scroll.x();
    state.plot.scroll_y = scroll.y();
    // The kx:: is needed: inside the class the plain name finds the test slot position_text, which
    // hides the free function.
    QCOMPARE(kx::position_text(state, at), text);
}

// Runs without an application object. The moc file has to be included below because the Q_OBJECT
// class is defined in this source file.
QTEST_APPLESS_MAIN(PlotBoxInputTest)
#include "tst_plot_box_input.moc"
