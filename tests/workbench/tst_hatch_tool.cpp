// The hatch tool on a surface without windows: what a press fills, compared
// with a fill worked out apart from the canvas (a plain walk over the white
// pixels and the patterns written down by hand), what bounds the area, and
// the patterns' fixed phase.

#include "apps/kxexp/kxexp_curve.h"
#include "apps/kxexp/kxexp_program.h"
#include "apps/kxexp/kxexp_state.h"
#include "support/canvas_art.h"
#include "support/reference_fill.h"
#include "support/surface_state.h"
#include "workbench/coordinate_system.h"
#include "workbench/mapping.h"
#include "workbench/tools/hatch_tool.h"

#include <QtTest>
#include <functional>
#include <memory>

using namespace kx;
using namespace kx::test;

namespace {

using Figure = std::function<void(Canvas&)>;

// A white surface.
struct Picture : SurfaceState {
    // Each picture has its own tool, state and recording host, so nothing carries over between
    // tests.
    HatchTool tool;

    using SurfaceState::SurfaceState;
    // Converting to one fixed format lets images be compared with QCOMPARE, which also looks at
    // the format.
    QImage image() const {
        return state.plot.surface->image().convertToFormat(QImage::Format_RGB32);
    }
    // The point is in coordinates of the visible box; the tool adds the scroll offsets from the
    // state to reach the surface pixel.
    void press(QPoint at) { tool.press(state, host, at, Qt::LeftButton); }
};

// The last stroke returns to the starting point and closes the outline along row 34. The steep
// sides are one pixel wide with the default pen, so some neighbouring pixels touch only at their
// corners. A fill that stepped diagonally would slip out there.
void triangle(Canvas& c) {
    c.move_to(5, 34);
    c.line_to(30, 3);
    c.line_to(56, 34);
    c.line_to(5, 34);
}

// At row 25 the triangle reaches from about column 12 to column 48, so this point is well inside.
// The point at (1, 1) is in the margin, which runs all the way round the triangle, so a leak
// anywhere in the outline would reach it.
const QPoint inside_triangle(30, 25);
const QPoint outside(1, 1);

} // namespace

// Qt needs this to carry a Figure in a test data column. It has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Figure)

class HatchToolTest : public QObject {
    Q_OBJECT
  private slots:
    void closed_outline_holds_the_fill_data();
    void closed_outline_holds_the_fill();
    void one_pixel_gap_lets_the_fill_through();
    void area_under_the_experiment_curve_holds();
    void solid_grid_lines_bound_one_cell();
    void each_pattern_in_its_colour_data();
    void each_pattern_in_its_colour();
    void phase_is_fixed_to_the_surface_origin_data();
    void phase_is_fixed_to_the_surface_origin();
    void press_takes_the_scroll_offsets();
    void start_that_is_not_white_paints_nothing_data();
    void start_that_is_not_white_paints_nothing();
    void second_solid_fill_does_nothing();
    void horizontal_stripe_fills_only_itself();
    void busy_cursor_around_the_fill();
};

void HatchToolTest::closed_outline_holds_the_fill_data() {
    QTest::addColumn<Figure>("outline");
    QTest::addColumn<QPoint>("inside");
    QTest::newRow("thin slanted lines") << Figure(triangle) << inside_triangle;
    // The pen width is set on the canvas of this row's own picture, so the other rows keep the
    // thin pen.
    QTest::newRow("wide slanted lines") << Figure([](Canvas& c) {
        c.pen.width = 3;
        triangle(c);
    }) << inside_triangle;
    QTest::newRow("flat and steep thin lines") << Figure([](Canvas& c) {
        c.move_to(3, 3);
        c.line_to(50, 10);
        c.line_to(40, 36);
        c.line_to(8, 30);
        c.line_to(3, 3);
    }) << QPoint(25, 20);
    // With the clear brush only the outline is drawn, which leaves the interior white for the fill
    // to enter.
    QTest::newRow("circle") << Figure([](Canvas& c) {
        c.brush.style = BrushStyle::Clear;
        c.ellipse(12, 2, 48, 38);
    }) << QPoint(30, 20);
}

void HatchToolTest::closed_outline_holds_the_fill() {
    QFETCH(Figure, outline);
    QFETCH(QPoint, inside);
    Picture picture(60, 40);
    outline(picture.surface());
    // The snapshot is taken after the outline and before the press, because the reference fill
    // works from the white area as it was then.
    const QImage before = picture.image();
    picture.state.hatch_style = 1;
    picture.state.hatch_colour_index = 10;
    picture.press(inside);
    QCOMPARE(picture.image(), hatched(before, inside, red, 1));
    // This and the count below do not rely on the reference fill: if both fills leaked, or both
    // painted nothing, the comparison above would still pass.
    QCOMPARE(picture.surface().pixel(outside.x(), outside.y()), white);
    QVERIFY(count_colour(picture.surface(), red) > 100);
}

void HatchToolTest::one_pixel_gap_lets_the_fill_through() {
    Picture picture(60, 40);
    triangle(picture.surface());
    // The base is one pixel thick, so this opening joins (30, 33) inside to (30, 35) outside by
    // straight steps, without a diagonal one.
    picture.surface().set_pixel(30, 34, white); // one pixel of the base missing
    const QImage before = picture.image();
    picture.state.hatch_style = 1;
    picture.state.hatch_colour_index = 10;
    picture.press(inside_triangle);
    QCOMPARE(picture.image(), hatched(before, inside_triangle, red, 1));
    QCOMPARE(picture.surface().pixel(outside.x(), outside.y()), red);
}

// f(x) = 2^x fixed on the coordinate system: the area left of the y axis,
// above the x axis and below the curve is closed, since the curve runs into
// the x axis within the view.
void HatchToolTest::area_under_the_experiment_curve_holds() {
    Picture picture(1000, 635);
    WorkbenchState& state = picture.state;
    // The scale comes first, since the axes, the curve and the pixel positions below all depend on
    // it.
    compute_scale(state);
    koordinaten_zeichnen(state);
    ExperimentState& e = kxexp_state(state).experiment;
    e.k = 1;
    e.a = 2;
    e.b = 1;
    e.c = 0;
    // The samples are prepared after the parameters are set and before the curve is drawn from
    // them. Fixing comes last, so that the curve is part of the picture when the snapshot is
    // taken.
    prepare_sampling(e, state.view);
    replace_temporary_curve(state);
    fix_curve(state);
    const QImage before = picture.image();
    // At x = -1 the curve has the value 0.5, so y = 0.2 lies between it and the x axis.
    const QPoint start(to_pixel_x(state.plot, -1), to_pixel_y(state.plot, 0.2L));
    state.hatch_style = 1;
    state.hatch_colour_index = 10;
    picture.press(start);
    QCOMPARE(picture.image(), hatched(before, start, red, 1));
    // At x = -1.5 the curve is at about 0.35, well below 1.3. The second point is also under the
    // curve, but on the other side of the y axis, so it shows whether that axis holds the fill.
    const QPoint above_curve(to_pixel_x(state.plot, -1.5L), to_pixel_y(state.plot, 1.3L));
    const QPoint right_of_axis(to_pixel_x(state.plot, 1.5L), to_pixel_y(state.plot, 0.2L));
    QCOMPARE(picture.surface().pixel(above_curve.x(), above_curve.y()), white);
    QCOMPARE(picture.surface().pixel(right_of_axis.x(), right_of_axis.y()), white);
    // Rows grow downward, so a smaller row than the origin's means above the x axis.
    for (const QPoint p : white_area(before, start)) {
        QVERIFY(p.x() < state.plot.origin_x);
        QVERIFY(p.y() < state.plot.origin_y);
    }
}

void HatchToolTest::solid_grid_lines_bound_one_cell() {
    Picture picture(1000, 635);
    WorkbenchState& state = picture.state;
    state.grid_on = true;
    state.grid_style = 1;
    compute_scale(state);
    koordinaten_zeichnen(state);
    const QImage before = picture.image();
    const QPoint start(to_pixel_x(state.plot, 2.5L), to_pixel_y(state.plot, 1.5L));
    state.hatch_style = 1;
    state.hatch_colour_index = 10;
    picture.press(start);
    QCOMPARE(picture.image(), hatched(before, start, red, 1));
    // Within the grid cell 2 .. 3 by 1 .. 2.
    const QRect cell(QPoint(to_pixel_x(state.plot, 2), to_pixel_y(state.plot, 2)),
                     QPoint(to_pixel_x(state.plot, 3), to_pixel_y(state.plot, 1)));
    const int filled = count_colour(picture.surface(), red);
    QVERIFY(filled > 0);
    QVERIFY2(filled < cell.width() * cell.height(), qPrintable(QString::number(filled)));
    for (const QPoint p : white_area(before, start))
        QVERIFY(cell.contains(p));
}

// Every style has a colour index of its own, so a mix-up of styles or of palette entries shows in
// the row concerned. The index counts from 1, with black first.
void HatchToolTest::each_pattern_in_its_colour_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("colour_index");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("1 ausgefuellt, blue 13") << 1 << 13 << qRgb(0, 0, 255);
    QTest::newRow("2 diagonal links, yellow 12") << 2 << 12 << qRgb(255, 255, 0);
    QTest::newRow("3 diagonal rechts, maroon 2") << 3 << 2 << qRgb(128, 0, 0);
    QTest::newRow("4 horizontal, black 1") << 4 << 1 << qRgb(0, 0, 0);
    QTest::newRow("5 vertikal, aqua 15") << 5 << 15 << qRgb(0, 255, 255);
    QTest::newRow("6 karriert, silver 9") << 6 << 9 << qRgb(192, 192, 192);
    QTest::newRow("7 diagonal karriert, purple 6") << 7 << 6 << qRgb(128, 0, 128);
}

void HatchToolTest::each_pattern_in_its_colour() {
    QFETCH(int, style);
    QFETCH(int, colour_index);
    QFETCH(QRgb, colour);
    Picture picture(60, 40);
    triangle(picture.surface());
    const QImage before = picture.image();
    picture.state.hatch_style = style;
    picture.state.hatch_colour_index = colour_index;
    picture.press(inside_triangle);
    QCOMPARE(picture.image(), hatched(before, inside_triangle, colour, style));
    QCOMPARE(picture.surface().pixel(outside.x(), outside.y()), white);
}

void HatchToolTest::phase_is_fixed_to_the_surface_origin_data() {
    // Style 1 is left out because a solid fill looks the same at any phase.
    QTest::addColumn<int>("style");
    for (int style = 2; style <= 7; ++style)
        QTest::addRow("style %d", style) << style;
}

// Two areas side by side, split by a line at an odd column, filled from
// different places: the lines run on across the split, and whichever pixel
// the fill starts from, the same pixels are painted.
void HatchToolTest::phase_is_fixed_to_the_surface_origin() {
    QFETCH(int, style);
    const auto split = [style] {
        auto picture = std::make_unique<Picture>(45, 30);
        // The end point is one row below the last row, 29, so the line splits the surface
        // completely whether or not its last pixel is drawn.
        picture->surface().move_to(21, 0);
        picture->surface().line_to(21, 30);
        picture->state.hatch_style = style;
        picture->state.hatch_colour_index = 13;
        return picture;
    };
    const std::unique_ptr<Picture> picture = split();
    const QImage before = picture->image();
    picture->press({3, 5});
    picture->press({40, 26});
    // The second reference fill starts from the result of the first, just as the second press does
    // on the surface.
    const QImage both = hatched(hatched(before, {3, 5}, blue, style), {40, 26}, blue, style);
    QCOMPARE(picture->image(), both);

    const std::unique_ptr<Picture> elsewhere = split();
    // These starts lie in the same two areas at other columns and rows. A pattern that began at
    // the pressed pixel would come out shifted.
    elsewhere->press({17, 29});
    elsewhere->press({22, 0});
    QCOMPARE(elsewhere->image(), picture->image());
    // The pattern repeats every 8 pixels in both directions, counted from the surface's corner:
    // pixel (22, 9) takes row 1, column 6 of the cell, where B marks a painted pixel. Column 21 is
    // skipped because it holds the dividing line.
    const QStringList cell = hatch_cell(style);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 45; ++x)
            if (x != 21)
                QCOMPARE(elsewhere->surface().pixel(x, y) == blue, cell[y % 8][x % 8] == 'B');
}

void HatchToolTest::press_takes_the_scroll_offsets() {
    Picture picture(60, 40);
    triangle(picture.surface());
    const QImage before = picture.image();
    picture.state.plot.scroll_x = 17;
    picture.state.plot.scroll_y = 9;
    picture.state.hatch_style = 2;
    picture.state.hatch_colour_index = 10;
    // (1, 1) on the box is surface pixel (18, 10), not the outside at (1, 1).
    picture.press(inside_triangle - QPoint(17, 9));
    QCOMPARE(picture.image(), hatched(before, inside_triangle, red, 2));
}

void HatchToolTest::start_that_is_not_white_paints_nothing_data() {
    // The last two points lie just beyond the edge, at column -1 and at row 40 of a surface with
    // rows 0 to 39. They have to be turned away like any start that is not white.
    QTest::addColumn<QPoint>("start");
    QTest::newRow("on the line") << QPoint(30, 34);
    QTest::newRow("on a nearly white pixel") << QPoint(30, 20);
    QTest::newRow("left of the surface") << QPoint(-1, 20);
    QTest::newRow("below the surface") << QPoint(30, 40);
}

void HatchToolTest::start_that_is_not_white_paints_nothing() {
    QFETCH(QPoint, start);
    Picture picture(60, 40);
    triangle(picture.surface());
    // One blue step below white is already a boundary: only exact white counts as free area.
    picture.surface().set_pixel(30, 20, qRgb(255, 255, 254));
    const QImage before = picture.image();
    picture.state.hatch_style = 1;
    picture.press(start);
    QCOMPARE(picture.image(), before);
}

void HatchToolTest::second_solid_fill_does_nothing() {
    Picture picture(60, 40);
    triangle(picture.surface());
    picture.state.hatch_style = 1;
    picture.state.hatch_colour_index = 10;
    picture.press(inside_triangle);
    const QImage once = picture.image();
    // Another colour makes a repaint visible. The start pixel is red by now, so the fill does not
    // begin. This holds for the solid style, which leaves no white pixel in the area.
    picture.state.hatch_colour_index = 13;
    picture.press(inside_triangle);
    QCOMPARE(picture.image(), once);
}

// After "horizontal", the white rows between two hatch lines are an area of
// their own, bounded by the lines and the outline.
void HatchToolTest::horizontal_stripe_fills_only_itself() {
    Picture picture(60, 40);
    triangle(picture.surface());
    picture.state.hatch_style = 4;
    picture.state.hatch_colour_index = 10;
    picture.press(inside_triangle);
    const QImage striped = picture.image();
    const QPoint in_stripe(30, 24); // rows 20 .. 26 lie between the lines at 19 and 27
    picture.state.hatch_style = 1;
    picture.state.hatch_colour_index = 13;
    picture.press(in_stripe);
    QCOMPARE(picture.image(), hatched(striped, in_stripe, blue, 1));
    for (const QPoint p : white_area(striped, in_stripe))
        QVERIFY(p.y() >= 20 && p.y() <= 26);
    // The stripe has 7 rows, each more than 20 pixels wide inside the triangle, so a complete fill
    // is well above 50.
    QVERIFY(count_colour(picture.surface(), blue) > 50);
    // Rows 18 and 28 belong to the neighbouring stripes, just beyond the lines at 19 and 27.
    QCOMPARE(picture.surface().pixel(30, 18), white);
    QCOMPARE(picture.surface().pixel(30, 28), white);
}

void HatchToolTest::busy_cursor_around_the_fill() {
    Picture picture(60, 40);
    picture.press({5, 5});
    // The list is compared whole and in order: the busy cursor comes before the result is shown
    // and the arrow returns after it. One more host call during a press would fail here.
    QCOMPARE(picture.host.calls, (QStringList{"busy", "show", "arrow"}));
}

QTEST_APPLESS_MAIN(HatchToolTest)
#include "tst_hatch_tool.moc"
