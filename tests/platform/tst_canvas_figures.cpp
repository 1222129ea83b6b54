// Rectangles, ellipses and polygons: right and bottom edges excluded, the
// inside filled up to the outline and no further, odd-even polygons, dashed
// outlines, wide outlines, clipping.

#include "platform/canvas.h"
#include "support/canvas_art.h"

#include <QtTest>
#include <climits>
#include <functional>

using namespace kx;
using namespace kx::test;

namespace {

using Figure = std::function<void(Canvas&)>;

// Bounding box of all pixels that are not white.
QRect painted_box(const Canvas& canvas) {
    // Uniting a null rectangle with another gives the other, so the first painted pixel sets the
    // box. An all-white canvas returns the null rectangle.
    QRect box;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != white)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The figure filled red against the same outline without fill whose outside
// is then flooded blue: what stays white there is what the outline encloses,
// and exactly that must be red in the filled one.
bool fill_matches_outline(int width, const Figure& figure) {
    Canvas filled(28, 28);
    filled.pen.width = width;
    filled.brush.colour = red;
    figure(filled);

    Canvas outline(28, 28);
    outline.pen.width = width;
    outline.brush.style = BrushStyle::Clear;
    figure(outline);
    // The brush has to be Clear while the figure is drawn and solid only now, or the figure would
    // fill its own inside before the flood.
    outline.brush = Brush{blue, BrushStyle::Solid};
    // The flood replaces white from the corner on, so a figure must leave 0,0 free and the space
    // around it connected. A gap that lets the flood in is found too: the inside turns blue, is
    // then expected white, and differs from the red in the filled canvas.
    outline.flood_fill(0, 0, white);

    // A figure that paints nothing would pass the comparison below, with one canvas all white and
    // the other all blue. Asking for some black rules that out.
    if (count_colour(filled, black) == 0)
        return false;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 28; ++x) {
            // White left over is enclosed and must be red, blue is outside and must be white, and
            // the rest is outline and must be black in both.
            const QRgb expected = outline.pixel(x, y) == white  ? red
                                  : outline.pixel(x, y) == blue ? white
                                                                : black;
            if (filled.pixel(x, y) != expected) {
                // The caller learns only true or false, so the place of the difference is logged
                // here.
                qWarning("first difference at %d,%d", x, y);
                return false;
            }
        }
    return true;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data added. QFETCH
// finds a column by its name, so the variable's name and type must agree with addColumn.
class TestCanvasFigures : public QObject {
    Q_OBJECT

  private slots:
    void rectangle_leaves_out_right_and_bottom_edge_data();
    void rectangle_leaves_out_right_and_bottom_edge();
    void ellipse_leaves_out_right_and_bottom_edge_data();
    void ellipse_leaves_out_right_and_bottom_edge();
    void fill_reaches_outline_and_stops_there_data();
    void fill_reaches_outline_and_stops_there();
    void ellipse_fill_has_no_gaps_at_any_size();
    void polygon_fills_odd_even();
    void dashed_outline_leaves_gaps_untouched();
    void wide_outline_is_centred_on_the_edge();
    void figures_are_clipped();
};

void TestCanvasFigures::rectangle_leaves_out_right_and_bottom_edge_data() {
    QTest::addColumn<QRect>("corners"); // x1, y1 as left/top, x2, y2 as right/bottom
    QTest::addColumn<QStringList>("expected");
    // Corners 1,1 and 6,5 give columns 1 to 5 and rows 1 to 4: an outline one pixel wide around 3
    // x 2 red pixels.
    const QStringList box{
        "........", //
        ".#####..", //
        ".#RRR#..", //
        ".#RRR#..", //
        ".#####..", //
        "........", //
        "........", //
    };
    QTest::newRow("corners top-left, bottom-right") << QRect(QPoint(1, 1), QPoint(6, 5)) << box;
    // Here both axes run backwards, in the next row only y does. The box must stay the same, so
    // each axis has to be put in order by itself.
    QTest::newRow("corners bottom-right, top-left") << QRect(QPoint(6, 5), QPoint(1, 1)) << box;
    QTest::newRow("corners bottom-left, top-right") << QRect(QPoint(1, 5), QPoint(6, 1)) << box;
    QTest::newRow("whole bitmap: outline on the border")
        << QRect(QPoint(0, 0), QPoint(8, 7))
        << QStringList{"########", "#RRRRRR#", "#RRRRRR#", "#RRRRRR#",
                       "#RRRRRR#", "#RRRRRR#", "########"};
    // From x 3 to 4 only column 3 is left, which is all outline with no room for red.
    QTest::newRow("one pixel wide") << QRect(QPoint(3, 1), QPoint(4, 5))
                                    << QStringList{"........", "...#....", "...#....", "...#....",
                                                   "...#....", "........", "........"};
    QTest::newRow("one pixel") << QRect(QPoint(3, 2), QPoint(4, 3))
                               << QStringList{"........", "........", "...#....", "........",
                                              "........", "........", "........"};
    // With equal x or equal y nothing remains once the right and bottom edges are left out, so not
    // even the outline is painted.
    QTest::newRow("no width") << QRect(QPoint(3, 1), QPoint(3, 5)) << QStringList(7, "........");
    QTest::newRow("no height") << QRect(QPoint(1, 3), QPoint(6, 3)) << QStringList(7, "........");
}

void TestCanvasFigures::rectangle_leaves_out_right_and_bottom_edge() {
    QFETCH(QRect, corners);
    QFETCH(QStringList, expected);
    Canvas canvas(8, 7);
    canvas.brush.colour = red;
    // QRect(QPoint, QPoint) only carries the two corners here.
    canvas.rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
    QCOMPARE(art(canvas), expected);
}

void TestCanvasFigures::ellipse_leaves_out_right_and_bottom_edge_data() {
    QTest::addColumn<int>("width");
    for (int width = 1; width <= 5; ++width)
        QTest::addRow("pen width %d", width) << width;
}

void TestCanvasFigures::ellipse_leaves_out_right_and_bottom_edge() {
    QFETCH(int, width);
    // A one-pixel outline touches the columns x1 and x2 - 1 and the rows y1
    // and y2 - 1; a wider pen is centred on that line.
    const int inner = (width - 1) / 2;
    // An even pen has no middle pixel, and its extra one goes right and down. Width 4 gives inner
    // 1 and outer 2, so an ellipse 10 wide covers columns 7 to 19.
    const int outer = width / 2;
    // The largest ellipse with the widest pen covers columns 6 to 23, well inside the 30 x 30
    // bitmap, so clipping cannot hide a pixel too many.
    for (int w = 1; w <= 14; ++w)
        for (int h = 1; h <= 14; h += 3) {
            Canvas canvas(30, 30);
            canvas.pen.width = width;
            canvas.brush.colour = red;
            canvas.ellipse(8, 8, 8 + w, 8 + h);
            const QRect expected(QPoint(8 - inner, 8 - inner),
                                 QPoint(8 + w - 1 + outer, 8 + h - 1 + outer));
            QVERIFY2(painted_box(canvas) == expected, qPrintable(QString("%1 x %2").arg(w).arg(h)));
        }
}

void TestCanvasFigures::fill_reaches_outline_and_stops_there_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<Figure>("figure");
    // The figures must stay clear of the corner where fill_matches_outline starts its flood. The
    // widest ellipse, from 4 to 24, reaches columns 2 to 25 of 28 with a pen of 5.
    const std::pair<const char*, Figure> figures[] = {
        {"ellipse 13 x 9", [](Canvas& c) { c.ellipse(6, 7, 19, 16); }},
        {"ellipse 8 x 15", [](Canvas& c) { c.ellipse(8, 5, 16, 20); }},
        {"ellipse 20 x 6", [](Canvas& c) { c.ellipse(4, 10, 24, 16); }},
        {"circle 11", [](Canvas& c) { c.ellipse(7, 7, 18, 18); }},
        {"rectangle", [](Canvas& c) { c.rectangle(6, 7, 20, 18); }},
        {"triangle",
         [](Canvas& c) {
             const QPoint p[] = {{5, 20}, {13, 5}, {22, 17}};
             c.polygon(p);
         }},
        {"concave arrow",
         [](Canvas& c) {
             // The last corner cuts a notch into the left side. The notch is open to the outside,
             // so the fill must not span it.
             const QPoint p[] = {{5, 5}, {22, 13}, {5, 21}, {11, 13}};
             c.polygon(p);
         }},
    };
    for (const auto& [name, figure] : figures)
        for (int width = 1; width <= 5; ++width)
            QTest::addRow("%s width %d", name, width) << width << figure;
}

void TestCanvasFigures::fill_reaches_outline_and_stops_there() {
    QFETCH(int, width);
    QFETCH(Figure, figure);
    QVERIFY(fill_matches_outline(width, figure));
}

void TestCanvasFigures::ellipse_fill_has_no_gaps_at_any_size() {
    // The smallest sizes are nothing but outline; no red is expected there, and only the black and
    // white pixels are compared.
    for (int width = 1; width <= 5; ++width)
        for (int w = 1; w <= 16; ++w)
            for (int h = 1; h <= 16; ++h)
                QVERIFY2(
                    fill_matches_outline(width, [&](Canvas& c) { c.ellipse(6, 6, 6 + w, 6 + h); }),
                    qPrintable(QString("pen %1, %2 x %3").arg(width).arg(w).arg(h)));
}

void TestCanvasFigures::polygon_fills_odd_even() {
    // A pentagram drawn in one stroke: its arms are inside once, the
    // pentagon in the middle twice, so the middle stays empty.
    Canvas canvas(21, 21);
    canvas.brush.colour = red;
    // The corners are listed in drawing order, each step passing over a neighbouring tip; the last
    // one joins back to the first without being repeated.
    const QPoint star[] = {{10, 0}, {16, 20}, {0, 7}, {20, 7}, {4, 20}};
    canvas.polygon(star);
    // Going right from 10,11 crosses two edges, near x 13 and x 15, an even number, so the pixel
    // is outside. From 10,3 there is a single crossing, so that one is red.
    QCOMPARE(canvas.pixel(10, 11), white);
    QCOMPARE(canvas.pixel(10, 3), red);
    QCOMPARE(canvas.pixel(4, 8), red);
    QCOMPARE(canvas.pixel(13, 16), red);
    QCOMPARE(canvas.pixel(10, 0), black);
    QCOMPARE(canvas.pixel(16, 20), black);

    Canvas diamond(11, 9);
    diamond.brush.colour = red;
    // Unlike the right and bottom edges of a rectangle, the corners of a polygon are themselves
    // painted: 9,4 and 5,8 are black below.
    const QPoint corners[] = {{1, 4}, {5, 0}, {9, 4}, {5, 8}};
    diamond.polygon(corners);
    const QStringList expected{
        ".....#.....", //
        "....#R#....", //
        "...#RRR#...", //
        "..#RRRRR#..", //
        ".#RRRRRRR#.", //
        "..#RRRRR#..", //
        "...#RRR#...", //
        "....#R#....", //
        ".....#.....", //
    };
    QCOMPARE(art(diamond), expected);
}

void TestCanvasFigures::dashed_outline_leaves_gaps_untouched() {
    // The ground is not white, so a gap painted over with a background colour would show.
    Canvas canvas = canvas_from_art(QStringList(6, QString(16, 'G')));
    canvas.pen.style = PenStyle::Dot;
    canvas.brush.colour = red;
    // The outline is 32 pixels long. Pixels 12 to 14, counted from 0, form one dot round the
    // top-right corner: columns 13 and 14 of the top row, then the pixel below. The last dot has
    // room for only two pixels before it meets the first.
    canvas.rectangle(1, 1, 15, 5);
    // The dots run clockwise from the top-left corner, 3 on and 3 off, and
    // continue round the corners; the fill stops at the outline's line.
    const QStringList expected{
        "GGGGGGGGGGGGGGGG", //
        "G###GGG###GGG##G", //
        "G#RRRRRRRRRRRR#G", //
        "G#RRRRRRRRRRRRGG", //
        "GGGG###GGG###GGG", //
        "GGGGGGGGGGGGGGGG", //
    };
    QCOMPARE(art(canvas), expected);
}

void TestCanvasFigures::wide_outline_is_centred_on_the_edge() {
    Canvas canvas(12, 11);
    canvas.pen.width = 3;
    canvas.brush.colour = red;
    // A thin outline would run along columns 3 to 8 and rows 3 to 7. One pixel more on both sides
    // gives columns 2 to 9 and rows 2 to 8, and leaves two red pixels inside.
    canvas.rectangle(3, 3, 9, 8);
    const QStringList expected{
        "............", //
        "............", //
        "..########..", //
        "..########..", //
        "..########..", //
        "..###RR###..", //
        "..########..", //
        "..########..", //
        "..########..", //
        "............", //
        "............", //
    };
    QCOMPARE(art(canvas), expected);
}

void TestCanvasFigures::figures_are_clipped() {
    for (int width = 1; width <= 5; ++width) {
        Canvas covered(10, 10);
        covered.pen.width = width;
        covered.brush.colour = red;
        // The width of this box, INT_MAX - INT_MIN, does not fit an int, so the drawing code must
        // not work it out as one. The outline lies far outside, and the whole bitmap is inside.
        covered.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        QCOMPARE(count_colour(covered, red), 100);

        Canvas triangle(10, 10);
        triangle.pen.width = width;
        triangle.brush.colour = red;
        const QPoint corners[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
        triangle.polygon(corners);
        QCOMPARE(count_colour(triangle, red), 100);

        Canvas far(10, 10);
        far.pen.width = width;
        far.brush.colour = red;
        // With a pen of 5 this outline would start two pixels below INT_MIN, and the next one
        // would end just above INT_MAX. Neither may wrap round into the bitmap.
        far.ellipse(INT_MIN, INT_MIN, INT_MIN + 20, INT_MIN + 20);
        far.ellipse(INT_MAX - 20, 0, INT_MAX, 10);
        // This one comes closest: its right edge is column -6, and the widest pen reaches column
        // -4.
        far.rectangle(-30, -30, -5, 40);
        QCOMPARE(count_colour(far, white), 100);

        // Half of a circle whose centre lies on the left edge.
        Canvas half(12, 21);
        half.pen.width = width;
        half.brush.colour = red;
        // Columns -10 to 10 and rows 0 to 20 put the centre at 0,10, so the top and bottom of the
        // outline meet column 0 at rows 0 and 20 for every pen width.
        half.ellipse(-10, 0, 11, 21);
        QCOMPARE(half.pixel(0, 10), red);
        QCOMPARE(half.pixel(0, 0), black);
        QCOMPARE(half.pixel(0, 20), black);
        QCOMPARE(half.pixel(11, 0), white);
    }
    Canvas none(10, 10);
    // A polygon without corners is a valid call and paints nothing.
    none.polygon({});
    QCOMPARE(count_colour(none, white), 100);
}

// This main creates no application object, so a test that needs one, for instance to draw text
// with fonts, cannot simply be added here.
QTEST_APPLESS_MAIN(TestCanvasFigures)
#include "tst_canvas_figures.moc"
