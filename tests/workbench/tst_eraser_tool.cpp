// The eraser on a surface without windows: the 8 x 8 square each move wipes,
// the border test at the four edges, and when a move erases at all.

#include "apps/kxexp/kxexp_program.h"
#include "support/canvas_art.h"
#include "support/surface_state.h"
#include "workbench/mode_control.h"
#include "workbench/tools/eraser_tool.h"

#include <QtTest>

using namespace kx;
using namespace kx::test;

namespace {

// A black surface, so that every erased pixel shows.
struct Picture : SurfaceState {
    // The tool works on the state and host inherited from SurfaceState, so tests read the results
    // there and not from the tool.
    EraserTool tool;

    Picture(int width, int height) : SurfaceState(width, height) {
        surface().image().fill(Qt::black);
    }
    void press() { tool.press(state, host, {0, 0}, Qt::LeftButton); }
    void move(QPoint at) { tool.move(state, host, at); }
    void release() { tool.release(state, host, {0, 0}, Qt::LeftButton); }
    // The white pixels as one rectangle; empty when there are none.
    QRect white_area() {
        QRect area;
        for (int y = 0; y < surface().height(); ++y)
            for (int x = 0; x < surface().width(); ++x)
                if (surface().pixel(x, y) == white)
                    area |= QRect(x, y, 1, 1);
        return area;
    }
};

} // namespace

class EraserToolTest : public QObject {
    Q_OBJECT
  private slots:
    void move_wipes_one_square();
    void border_test_at_the_four_edges_data();
    void border_test_at_the_four_edges();
    void press_without_a_move_erases_nothing();
    void moves_erase_only_while_the_button_is_held();
    void fast_moves_leave_gaps();
    void drawing_state_of_the_surface_stays();
    void ending_the_mode_clears_erasing_data();
    void ending_the_mode_clears_erasing();
};

void EraserToolTest::move_wipes_one_square() {
    Picture picture(16, 14);
    picture.press();
    // Centre (7, 6) wipes columns 7 - 4 = 3 to 7 + 3 = 10 and rows 2 to 9, the dotted block below.
    // The even size puts four pixels before the centre and three after it.
    picture.move({7, 6});
    const QStringList expected{
        "################", //
        "################", //
        "###........#####", //
        "###........#####", //
        "###........#####", //
        "###........#####", //
        "###........#####", //
        "###........#####", //
        "###........#####", //
        "###........#####", //
        "################", //
        "################", //
        "################", //
        "################", //
    };
    QCOMPARE(art(picture.surface()), expected);
    // The press adds no call of its own; the one "show" comes from the move that wiped.
    QCOMPARE(picture.host.calls, QStringList{"show"});
}

// The square spans x - 4 .. x + 3; it is wiped only when x - 4 > 0 and
// x + 4 < width (the same for y), on the surface pixel under the box pixel.
void EraserToolTest::border_test_at_the_four_edges_data() {
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("erased");
    const QPoint none(0, 0);
    QTest::newRow("left: x - 4 = 0") << none << QPoint(4, 15) << false;
    QTest::newRow("left: x - 4 = 1") << none << QPoint(5, 15) << true;
    QTest::newRow("top: y - 4 = 0") << none << QPoint(20, 4) << false;
    QTest::newRow("top: y - 4 = 1") << none << QPoint(20, 5) << true;
    QTest::newRow("right: x + 4 = width") << none << QPoint(36, 15) << false;
    QTest::newRow("right: x + 4 = width - 1") << none << QPoint(35, 15) << true;
    QTest::newRow("bottom: y + 4 = height") << none << QPoint(20, 26) << false;
    QTest::newRow("bottom: y + 4 = height - 1") << none << QPoint(20, 25) << true;
    QTest::newRow("far outside, as in a drag") << none << QPoint(-300, 500) << false;
    // Box x 1 alone would fail, as 1 - 4 is negative. With the scroll it is 6, and 6 - 4 = 2
    // passes, so the scroll has to be added before the border test.
    QTest::newRow("scrolled: box pixel 1 is surface pixel 6")
        << QPoint(5, 3) << QPoint(1, 12) << true;
    // The opposite case: 31 + 4 = 35 would pass unscrolled, but 36 + 4 = 40 equals the width and
    // is refused.
    QTest::newRow("scrolled: box pixel 31 is surface pixel 36")
        << QPoint(5, 3) << QPoint(31, 12) << false;
    QTest::newRow("scrolled: box pixel 1 is surface pixel 4 (top)")
        << QPoint(5, 3) << QPoint(20, 1) << false;
}

void EraserToolTest::border_test_at_the_four_edges() {
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, at);
    QFETCH(bool, erased);
    Picture picture(40, 30);
    picture.state.plot.scroll_x = scroll.x();
    picture.state.plot.scroll_y = scroll.y();
    picture.press();
    picture.move(at);
    // Scroll is added to the box point to get the surface point. For (5, 15) unscrolled, the
    // expected square starts at (1, 11) and ends at (8, 18).
    const QPoint centre = at + scroll;
    QCOMPARE(picture.white_area(), erased ? QRect(centre - QPoint(4, 4), QSize(8, 8)) : QRect());
    // A refused move must not ask the host to show anything either.
    QCOMPARE(picture.host.calls, erased ? QStringList{"show"} : QStringList{});
}

void EraserToolTest::press_without_a_move_erases_nothing() {
    Picture picture(40, 30);
    picture.press();
    // The flag lives in the shared state, not in the tool; press sets it and release clears it.
    QVERIFY(picture.state.erasing);
    picture.release();
    QVERIFY(!picture.state.erasing);
    QCOMPARE(picture.white_area(), QRect());
    QCOMPARE(picture.host.calls, QStringList{});
}

void EraserToolTest::moves_erase_only_while_the_button_is_held() {
    Picture picture(40, 30);
    picture.move({20, 15}); // no press yet
    QCOMPARE(picture.white_area(), QRect());
    picture.press();
    picture.move({10, 10});
    picture.release();
    picture.move({30, 20}); // after the release
    // Only the middle move counts: 10 - 4 = 6 gives the corner. Had the move to (20, 15) or (30,
    // 20) erased as well, the bounding box would be larger.
    QCOMPARE(picture.white_area(), QRect(6, 6, 8, 8));
}

void EraserToolTest::fast_moves_leave_gaps() {
    Picture picture(60, 30);
    picture.press();
    picture.move({10, 15});
    picture.move({40, 15});
    // The squares cover x 6 to 13 and 36 to 43. They do not overlap, so the count is exactly two
    // times 64 pixels, and columns 14 to 35 between them stay black: moves are not joined by a
    // line.
    QCOMPARE(count_colour(picture.surface(), white), 2 * 64);
    for (int x = 14; x < 36; ++x)
        QCOMPARE(picture.surface().pixel(x, 15), black);
    QCOMPARE(picture.host.calls, (QStringList{"show", "show"}));
}

// Other drawing finds the pen and brush it left.
void EraserToolTest::drawing_state_of_the_surface_stays() {
    Picture picture(40, 30);
    // Unusual values on purpose: a changed pen or brush would show in the comparisons below, and a
    // wipe drawn with this dotted pen or cross brush would not give a plain white square.
    const Pen pen{qRgb(1, 2, 3), 3, PenStyle::Dot, PenMode::NotXor};
    const Brush brush{qRgb(4, 5, 6), BrushStyle::Cross};
    picture.surface().pen = pen;
    picture.surface().brush = brush;
    picture.press();
    picture.move({20, 15});
    QCOMPARE(picture.white_area(), QRect(16, 11, 8, 8));
    QCOMPARE(picture.surface().pen.colour, pen.colour);
    QCOMPARE(picture.surface().pen.width, pen.width);
    QVERIFY(picture.surface().pen.style == pen.style && picture.surface().pen.mode == pen.mode);
    QCOMPARE(picture.surface().brush.colour, brush.colour);
    QVERIFY(picture.surface().brush.style == brush.style);
}

void EraserToolTest::ending_the_mode_clears_erasing_data() {
    QTest::addColumn<bool>("own_button");
    QTest::newRow("ende") << false;
    QTest::newRow("the eraser's own button") << true;
}

void EraserToolTest::ending_the_mode_clears_erasing() {
    QFETCH(bool, own_button);
    Picture picture(40, 30);
    const ToolSet& tools = kxexp_program().tools;
    // Enters the mode through the real tool table, so that the ways of leaving it below run
    // against the program's own eraser entry.
    switch_tool_mode(picture.state, tool_of(tools, DrawMode::Eraser), picture.host);
    QCOMPARE(picture.state.mode, DrawMode::Eraser);
    // No release follows, so erasing is still set when the mode ends and the ending itself has to
    // clear it.
    picture.press();
    // Choosing the eraser again while it is active switches it off; the other way ends whatever
    // mode is active, and here that call returns false.
    if (own_button)
        switch_tool_mode(picture.state, tool_of(tools, DrawMode::Eraser), picture.host);
    else
        QVERIFY(!end_active_mode(picture.state, tools, picture.host));
    QCOMPARE(picture.state.mode, DrawMode::None);
    QVERIFY(!picture.state.erasing);
    // With the flag cleared, a move after the end wipes nothing, even though the button was never
    // released.
    picture.move({20, 15});
    QCOMPARE(picture.white_area(), QRect());
}

QTEST_APPLESS_MAIN(EraserToolTest)
#include "tst_eraser_tool.moc"
