// Lines: start pixel painted, end pixel not, in every direction; dash
// patterns of the one-pixel pen; wider pens solid and centred; clipping.

#include "platform/canvas.h"
#include "support/canvas_art.h"

#include <QtTest>
#include <climits>
#include <cstdlib>

using namespace kx;
using namespace kx::test;

Q_DECLARE_METATYPE(kx::PenStyle)

namespace {

// Measures how thick a horizontal line is at column x. Each comparison adds 0 or 1, and only exact
// black counts.
int black_in_column(const Canvas& c, int x) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        n += c.pixel(x, y) == black;
    return n;
}

// The same measure for vertical lines, taken across row y.
int black_in_row(const Canvas& c, int y) {
    int n = 0;
    for (int x = 0; x < c.width(); ++x)
        n += c.pixel(x, y) == black;
    return n;
}

} // namespace

class TestCanvasLines : public QObject {
    Q_OBJECT

  private slots:
    void end_pixel_is_left_out_data();
    void end_pixel_is_left_out();
    void any_slope_paints_one_pixel_per_step_data();
    void any_slope_paints_one_pixel_per_step();
    void polyline_paints_each_corner();
    void pen_position_follows();
    void zero_length_line_paints_nothing_data();
    void zero_length_line_paints_nothing();
    void dash_patterns_data();
    void dash_patterns();
    void wide_pens_draw_solid_and_centred_data();
    void wide_pens_draw_solid_and_centred();
    void lines_are_clipped_data();
    void lines_are_clipped();
};

// Unit steps for the eight directions. y grows downwards, so south is +1.
void TestCanvasLines::end_pixel_is_left_out_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("east") << 1 << 0;
    QTest::newRow("south-east") << 1 << 1;
    QTest::newRow("south") << 0 << 1;
    QTest::newRow("south-west") << -1 << 1;
    QTest::newRow("west") << -1 << 0;
    QTest::newRow("north-west") << -1 << -1;
    QTest::newRow("north") << 0 << -1;
    QTest::newRow("north-east") << 1 << -1;
}

void TestCanvasLines::end_pixel_is_left_out() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    Canvas canvas(11, 11);
    canvas.move_to(5, 5);
    // Four steps keep every direction inside the bitmap: from 5 the end lies at 1 or 9. East must
    // paint columns 5 to 8 and leave 9 white.
    canvas.line_to(5 + 4 * dx, 5 + 4 * dy);

    Canvas expected(11, 11);
    for (int k = 0; k < 4; ++k)
        expected.set_pixel(5 + k * dx, 5 + k * dy, black);
    QCOMPARE(art(canvas), art(expected));
}

// The rows mix both signs and both longer axes, since a line steps along x when flat and along y
// when steep.
void TestCanvasLines::any_slope_paints_one_pixel_per_step_data() {
    QTest::addColumn<QPoint>("to");
    QTest::newRow("flat east-north-east") << QPoint(17, 7);
    QTest::newRow("steep north-north-west") << QPoint(8, 1);
    QTest::newRow("flat west-south-west") << QPoint(2, 12);
    QTest::newRow("steep south-south-east") << QPoint(12, 19);
}

void TestCanvasLines::any_slope_paints_one_pixel_per_step() {
    QFETCH(QPoint, to);
    const QPoint from(10, 10);
    Canvas canvas(20, 20);
    canvas.move_to(from.x(), from.y());
    canvas.line_to(to.x(), to.y());
    QCOMPARE(canvas.pixel(from.x(), from.y()), black);
    QCOMPARE(canvas.pixel(to.x(), to.y()), white);
    // The longer axis gives one pixel per step, and leaving out the end cancels the extra one for
    // the start. From (10,10) to (17,7) the distances are 7 and 3, so 7 pixels are black.
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    QCOMPARE(count_colour(canvas, black), steps);
}

// Each segment omits its end, but the next one starts there and paints it. The last ends on the
// first one's start, so the outline closes with 5 + 4 + 5 + 4 = 18 pixels.
void TestCanvasLines::polyline_paints_each_corner() {
    Canvas canvas(8, 7);
    canvas.move_to(1, 1);
    canvas.line_to(6, 1);
    canvas.line_to(6, 5);
    canvas.line_to(1, 5);
    canvas.line_to(1, 1);
    const QStringList expected{
        "........", //
        ".######.", //
        ".#....#.", //
        ".#....#.", //
        ".#....#.", //
        ".######.", //
        "........", //
    };
    QCOMPARE(art(canvas), expected);
}

void TestCanvasLines::pen_position_follows() {
    Canvas canvas(10, 10);
    canvas.move_to(3, 4);
    QCOMPARE(canvas.pen_pos(), QPoint(3, 4));
    // The position must be kept as given, not as clipped to the bitmap; otherwise the next line
    // would start from the wrong place and get another slope. Drawing a rectangle must not move it
    // either.
    canvas.line_to(-20, 7);
    QCOMPARE(canvas.pen_pos(), QPoint(-20, 7));
    canvas.rectangle(1, 1, 5, 5);
    QCOMPARE(canvas.pen_pos(), QPoint(-20, 7));
}

void TestCanvasLines::zero_length_line_paints_nothing_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("not_xor");
    for (int width = 1; width <= 5; ++width) {
        QTest::addRow("width %d copy", width) << width << false;
        QTest::addRow("width %d not-xor", width) << width << true;
    }
}

void TestCanvasLines::zero_length_line_paints_nothing() {
    QFETCH(int, width);
    QFETCH(bool, not_xor);
    Canvas canvas(9, 9);
    canvas.pen.width = width;
    canvas.pen.mode = not_xor ? PenMode::NotXor : PenMode::Copy;
    canvas.move_to(4, 4);
    // Start and end coincide, and the end is left out, so nothing remains to paint. This must also
    // hold for wide pens, whose thickness could otherwise leave a blot.
    canvas.line_to(4, 4);
    QCOMPARE(count_colour(canvas, white), 81);
}

void TestCanvasLines::dash_patterns_data() {
    QTest::addColumn<PenStyle>("style");
    // Run lengths in turn on and off, beginning with on. Each list has an even number of entries,
    // so the alternation survives the wrap to the start. Solid uses a gap of 0 to fit the same
    // form.
    QTest::addColumn<QList<int>>("on_off");
    QTest::newRow("solid") << PenStyle::Solid << QList<int>{60, 0};
    QTest::newRow("dash 18 on 6 off") << PenStyle::Dash << QList<int>{18, 6};
    QTest::newRow("dot 3 on 3 off") << PenStyle::Dot << QList<int>{3, 3};
    QTest::newRow("dash-dot 9 6 3 6") << PenStyle::DashDot << QList<int>{9, 6, 3, 6};
    QTest::newRow("dash-dot-dot 9 3 3 3 3 3")
        << PenStyle::DashDotDot << QList<int>{9, 3, 3, 3, 3, 3};
}

void TestCanvasLines::dash_patterns() {
    QFETCH(PenStyle, style);
    QFETCH(QList<int>, on_off);
    // The line runs from column 0 to 60; 60 is its end pixel and stays white.
    QString expected;
    // Runs are appended until at least 60 columns are covered, then the surplus is cut. For 18 on
    // 6 off the lengths grow 18, 24, 42, 48, 66, so the third dash is cut to 12 pixels.
    for (int i = 0; expected.size() < 60; i = (i + 1) % on_off.size())
        expected += QString(on_off[i], i % 2 == 0 ? '#' : '.');
    expected = expected.left(60) + "..";

    Canvas horizontal(62, 3);
    horizontal.pen.style = style;
    horizontal.move_to(0, 1);
    horizontal.line_to(60, 1);
    QCOMPARE(art(horizontal).at(1), expected);
    // White rows on both sides show that the pen is one pixel thick.
    QCOMPARE(art(horizontal).at(0), QString(62, '.'));
    QCOMPARE(art(horizontal).at(2), QString(62, '.'));

    Canvas vertical(3, 62);
    vertical.pen.style = style;
    vertical.move_to(1, 0);
    vertical.line_to(1, 60);
    QString column;
    // Gathers the middle column into a string, so that the vertical line is held to the same
    // expected run as the horizontal one.
    for (const QString& row : art(vertical))
        column += row.at(1);
    QCOMPARE(column, expected);
}

void TestCanvasLines::wide_pens_draw_solid_and_centred_data() {
    QTest::addColumn<PenStyle>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("drawn_width");
    const std::pair<PenStyle, const char*> styles[] = {{PenStyle::Solid, "solid"},
                                                       {PenStyle::Dash, "dash"},
                                                       {PenStyle::Dot, "dot"},
                                                       {PenStyle::DashDot, "dash-dot"},
                                                       {PenStyle::DashDotDot, "dash-dot-dot"}};
    // Starts at width 2, because dashes apply only to the one-pixel pen; from there on every style
    // must come out unbroken.
    for (const auto& [style, name] : styles)
        for (int width = 2; width <= 5; ++width)
            QTest::addRow("%s width %d", name, width) << style << width << width;
    QTest::newRow("width 0 draws as 1") << PenStyle::Solid << 0 << 1;
    QTest::newRow("width 9 draws as 5") << PenStyle::Solid << 9 << 5;
}

void TestCanvasLines::wide_pens_draw_solid_and_centred() {
    QFETCH(PenStyle, style);
    QFETCH(int, width);
    QFETCH(int, drawn_width);
    // Odd widths centre on the line; even ones add their extra pixel below
    // (right of) it.
    const int first = 20 - (drawn_width - 1) / 2;
    const int last = 20 + drawn_width / 2;

    Canvas horizontal(60, 41);
    horizontal.pen.width = width;
    horizontal.pen.style = style;
    horizontal.move_to(5, 20);
    horizontal.line_to(55, 20);
    // Stays five pixels away from both ends, so that the shape of the line ends does not matter.
    // The count fixes the thickness, the two edge pixels its position.
    for (int x = 10; x <= 50; ++x) {
        QCOMPARE(black_in_column(horizontal, x), drawn_width);
        QCOMPARE(horizontal.pixel(x, first), black);
        QCOMPARE(horizontal.pixel(x, last), black);
    }

    Canvas vertical(41, 60);
    vertical.pen.width = width;
    vertical.pen.style = style;
    vertical.move_to(20, 5);
    vertical.line_to(20, 55);
    for (int y = 10; y <= 50; ++y) {
        QCOMPARE(black_in_row(vertical, y), drawn_width);
        QCOMPARE(vertical.pixel(first, y), black);
        QCOMPARE(vertical.pixel(last, y), black);
    }
}

void TestCanvasLines::lines_are_clipped_data() {
    QTest::addColumn<int>("width");
    for (int width = 1; width <= 5; ++width)
        QTest::addRow("width %d", width) << width;
}

void TestCanvasLines::lines_are_clipped() {
    QFETCH(int, width);
    const int first = 5 - (width - 1) / 2;
    const int last = 5 + width / 2;
    Canvas canvas(12, 11);
    canvas.pen.width = width;
    // The distance between these ends does not fit in an int, so clipping has to work in a wider
    // type. All 12 columns must be black in the rows the pen covers, for width 5 rows 3 to 7.
    canvas.move_to(INT_MIN, 5);
    canvas.line_to(INT_MAX, 5);
    for (int y = 0; y < canvas.height(); ++y)
        QCOMPARE(black_in_row(canvas, y), y >= first && y <= last ? 12 : 0);

    Canvas diagonal(10, 10);
    diagonal.pen.width = width;
    // Clipping must not shift the line: it still has to pass exactly through (k, k), though it
    // enters the bitmap a thousand steps after its start.
    diagonal.move_to(-1000, -1000);
    diagonal.line_to(1000, 1000);
    for (int k = 0; k < 10; ++k)
        QCOMPARE(diagonal.pixel(k, k), black);

    Canvas outside(10, 10);
    outside.pen.width = width;
    outside.move_to(INT_MIN, INT_MIN);
    outside.line_to(INT_MIN, INT_MAX);
    // The end moves left with the width, so that the pen's thickness cannot reach column 0: at
    // width 5 the line ends at x = -8. The whole path stays left of the bitmap.
    outside.line_to(-3 - width, 40);
    QCOMPARE(count_colour(outside, white), 100);
}

QTEST_APPLESS_MAIN(TestCanvasLines)
#include "tst_canvas_lines.moc"
