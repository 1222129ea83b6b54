// The plot box's mouse events through the plot window: real mouse events to
// a recording point tool, the tool buttons, the cursors and the position
// panel.

#include "platform/controls/system.h"
#include "support/program_fixture.h"
#include "workbench/plot_box_input.h"
#include "workbench/tools/point_tool.h"
#include "workbench/ui/cursors.h"
#include "workbench/ui/paint_box.h"

#include <QLabel>
#include <QtTest>

using namespace kx;

namespace {

// The point tool, writing down the presses and moves it gets.
class RecordingPointTool : public PointTool {
  public:
    // Mutable because press and move are const in the tool interface.
    mutable QStringList calls;
    // Takes the place of PointTool's own press without calling it, so a press leaves a line here
    // and no marker on the surface. The position is noted as it arrives, even outside the box;
    // only the right button is marked, as in "press 20,30 right".
    void press(WorkbenchState&, PlotHost&, QPoint at, Qt::MouseButton b) const override {
        calls << QString("press %1,%2%3")
                     .arg(at.x())
                     .arg(at.y())
                     .arg(b == Qt::RightButton ? " right" : "");
    }
    void move(WorkbenchState&, PlotHost&, QPoint at) const override {
        calls << QString("move %1,%2").arg(at.x()).arg(at.y());
    }
};

// kxexp with the recording point tool in place of its own.
struct RecordingProgram {
    // Works on a copy of the program description: t refers to an entry of the copy's tool table,
    // so the assignment swaps the tool there. This has to be done before the running program is
    // built from the copy.
    RecordingProgram() : program(kxexp_program()) {
        for (const Tool*& t : program.tools)
            if (t->mode() == DrawMode::Point)
                t = &point;
        running = std::make_unique<RunningProgram>(program, fixture.context);
        plot().show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot()));
    }
    PlotWindow& plot() { return running->plot_window(); }
    WorkbenchState& state() { return running->state(); }
    QWidget* box() { return plot().paint_box1(); }
    SpeedButton* button(const char* name) { return plot().findChild<SpeedButton*>(name); }

    ProgramFixture fixture;
    RecordingPointTool point;
    ProgramDescription program;
    // Stands last so that it is destroyed first, while the recording tool, the description and the
    // fixture's context it was built with still exist.
    std::unique_ptr<RunningProgram> running;
};

// Compares what the cursors look like, so two cursor objects made separately from the same picture
// count as equal.
bool same_cursor(const QCursor& a, const QCursor& b) {
    return a.hotSpot() == b.hotSpot() && a.bitmap().toImage() == b.bitmap().toImage();
}

} // namespace

class PlotBoxMouseTest : public QObject {
    Q_OBJECT
  private slots:
    void a_tool_button_switches_its_mode_data();
    void a_tool_button_switches_its_mode();
    void another_tool_button_ends_the_mode_first();
    void a_drag_ends_with_a_click_at_the_top_left_data();
    void a_drag_ends_with_a_click_at_the_top_left();
    void every_press_of_a_double_click_reaches_the_tool();
    void a_right_press_reaches_the_tool();
    void cursor_follows_the_mode();
    void a_busy_cursor_gives_way_to_the_tool_only();
    void position_panel_shows_the_world_point_and_keeps_it();
};

void PlotBoxMouseTest::a_tool_button_switches_its_mode_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<DrawMode>("mode");
    QTest::addColumn<QString>("message");
    // The messages begin with a blank that is part of the panel's text and is compared too.
    QTest::newRow("point") << "knopf07" << DrawMode::Point << " Modus Punkt setzen aktiv";
    QTest::newRow("line") << "knopf09" << DrawMode::Line << " Modus Linien zeichnen aktiv";
    QTest::newRow("label") << "knopf11" << DrawMode::Label << " Modus Grafik beschriften aktiv";
    QTest::newRow("eraser") << "knopf06" << DrawMode::Eraser << " Modus Radieren aktiv";
    QTest::newRow("hatch") << "knopf12" << DrawMode::Hatch
                           << QString::fromUtf8(" Modus Flächen schraffieren aktiv");
}

void PlotBoxMouseTest::a_tool_button_switches_its_mode() {
    QFETCH(QString, button);
    QFETCH(DrawMode, mode);
    QFETCH(QString, message);
    RecordingProgram p;
    SpeedButton* own = p.button(qPrintable(button));
    QTest::mouseClick(own, Qt::LeftButton);
    QCOMPARE(p.state().mode, mode);
    QCOMPARE(p.plot().fuss()->text(), message);
    QVERIFY(p.plot().fuss()->font().bold());
    QVERIFY(own->down());
    // A second click on the same button ends the mode: the button comes up and the foot panel goes
    // back to its idle text.
    QTest::mouseClick(own, Qt::LeftButton);
    QCOMPARE(p.state().mode, DrawMode::None);
    QCOMPARE(p.plot().fuss()->text(), QString(" Status: ok"));
    QVERIFY(!own->down());
}

void PlotBoxMouseTest::another_tool_button_ends_the_mode_first() {
    RecordingProgram p;
    QTest::mouseClick(p.button("knopf09"), Qt::LeftButton);
    // The line mode is still on here. The click has to release that button and then start the
    // point mode, so the last message is the one for points and not the idle text.
    QTest::mouseClick(p.button("knopf07"), Qt::LeftButton);
    QCOMPARE(p.state().mode, DrawMode::Point);
    QVERIFY(!p.button("knopf09")->down());
    QVERIFY(p.button("knopf07")->down());
    QCOMPARE(p.plot().fuss()->text(), QString(" Modus Punkt setzen aktiv"));
}

void PlotBoxMouseTest::a_drag_ends_with_a_click_at_the_top_left_data() {
    QTest::addColumn<int>("moves");
    // Counts every move of the drag, the last one out of the box included. The two rows sit on
    // either side of the limit: after five moves the release adds nothing, after six it adds a
    // press at (0, 0).
    QTest::addColumn<bool>("synthetic");
    QTest::newRow("five moves") << 5 << false;
    QTest::newRow("six moves") << 6 << true;
}

// The last move leaves the box: the held button keeps the mouse with it and
// the coordinates beyond its edge reach the tool as they are.
void PlotBoxMouseTest::a_drag_ends_with_a_click_at_the_top_left() {
    QFETCH(int, moves);
    QFETCH(bool, synthetic);
    RecordingProgram p;
    QTest::mouseClick(p.button("knopf07"), Qt::LeftButton);
    QTest::mousePress(p.box(), Qt::LeftButton, {}, QPoint(50, 60));
    QStringList expected{"press 50,60"};
    // Makes one move fewer than the count, since the move to -7 follows. For five moves: x = 51,
    // 52, 53, 54, then -7.
    for (int i = 1; i < moves; ++i) {
        QTest::mouseMove(p.box(), QPoint(50 + i, 60));
        expected << QString("move %1,60").arg(50 + i);
    }
    QTest::mouseMove(p.box(), QPoint(-7, 60));
    expected << "move -7,60";
    QTest::mouseRelease(p.box(), Qt::LeftButton, {}, QPoint(-7, 60));
    if (synthetic)
        expected << "press 0,0";
    QCOMPARE(p.point.calls, expected);
    // The added click sets the counter back to 0; without it the count stays where the drag left
    // it, at 5 in the first row.
    QCOMPARE(p.state().move_count, synthetic ? 0u : std::uint32_t(moves));
    // The panel still shows the last move, outside the box, and not the (0, 0) of the added press.
    QCOMPARE(p.plot().punkt_pos()->text(), position_text(p.state(), QPoint(-7, 60)));
}

void PlotBoxMouseTest::every_press_of_a_double_click_reaches_the_tool() {
    RecordingProgram p;
    QTest::mouseClick(p.button("knopf07"), Qt::LeftButton);
    // through the window system's way, which adds the double-click event
    QWindow* window = p.plot().windowHandle();
    // The event goes to the top-level window, so the box's point (20, 30) has to be given in the
    // plot window's coordinates.
    QTest::mouseDClick(window, Qt::LeftButton, {}, p.box()->mapTo(&p.plot(), QPoint(20, 30)));
    // The filter drops any moves that the window system's way may add; both presses must arrive
    // with the same position.
    QCOMPARE(p.point.calls.filter("press"), (QStringList{"press 20,30", "press 20,30"}));
}

void PlotBoxMouseTest::a_right_press_reaches_the_tool() {
    RecordingProgram p;
    QTest::mouseClick(p.button("knopf07"), Qt::LeftButton);
    QTest::mouseClick(p.box(), Qt::RightButton, {}, QPoint(20, 30));
    // The whole list is compared: the release of the right button leaves no call behind.
    QCOMPARE(p.point.calls, (QStringList{"press 20,30 right"}));
}

void PlotBoxMouseTest::cursor_follows_the_mode() {
    RecordingProgram p;
    // The cursor is checked after a move over the box each time, and each move goes to a new
    // pixel. Slot 24 belongs to no mode, 13 to points and 14 to lines.
    QTest::mouseMove(p.box(), QPoint(40, 40));
    QVERIFY(same_cursor(p.box()->cursor(), cursor_for_slot(24)));
    QTest::mouseClick(p.button("knopf07"), Qt::LeftButton);
    QTest::mouseMove(p.box(), QPoint(41, 40));
    QVERIFY(same_cursor(p.box()->cursor(), cursor_for_slot(13)));
    QTest::mouseClick(p.button("knopf09"), Qt::LeftButton);
    QTest::mouseMove(p.box(), QPoint(42, 40));
    QVERIFY(same_cursor(p.box()->cursor(), cursor_for_slot(14)));
}

void PlotBoxMouseTest::a_busy_cursor_gives_way_to_the_tool_only() {
    RecordingProgram p;
    set_app_cursor(AppCursor::Hourglass);
    // With no mode on, a move over the box leaves the hourglass standing.
    QTest::mouseMove(p.box(), QPoint(40, 40));
    QVERIFY(QApplication::overrideCursor());
    QTest::mouseClick(p.button("knopf07"), Qt::LeftButton);
    // Set again after the button click, so that the hourglass is surely there and the move is what
    // has to remove it.
    set_app_cursor(AppCursor::Hourglass);
    QTest::mouseMove(p.box(), QPoint(41, 40));
    QVERIFY(!QApplication::overrideCursor());
}

void PlotBoxMouseTest::position_panel_shows_the_world_point_and_keeps_it() {
    RecordingProgram p;
    const PlotSurface& plot = p.state().plot;
    // The world origin in box coordinates: its place on the surface less the scroll offset. With
    // the origin at 300 and a scroll of 100 it lies at 200 in the box. The next check makes sure
    // that it is in the visible part, or the move would miss it.
    const QPoint origin(plot.origin_x - plot.scroll_x, plot.origin_y - plot.scroll_y);
    QVERIFY(p.box()->rect().contains(origin));
    QTest::mouseMove(p.box(), origin);
    QCOMPARE(p.plot().punkt_pos()->text(), QString("0.000 / 0.000"));
    // A click 30 pixels away brings no move with it, so the panel keeps the text of the last move.
    QTest::mouseClick(p.box(), Qt::LeftButton, {}, origin + QPoint(30, 30));
    QCOMPARE(p.plot().punkt_pos()->text(), QString("0.000 / 0.000"));
    // Going over to the foot panel, outside the box, does not clear the position either.
    QTest::mouseMove(&p.plot(), p.plot().fuss()->geometry().center());
    QCOMPARE(p.plot().punkt_pos()->text(), QString("0.000 / 0.000"));
}

QTEST_MAIN(PlotBoxMouseTest)
#include "tst_plot_box_mouse.moc"
