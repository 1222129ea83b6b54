// Flood fill: the 4-connected area of exactly the given colour, filled with
// the brush (hatch lines only), stopped by one-pixel diagonals, as large as a
// whole 1900 x 1000 surface, and nothing for a start off the bitmap or on
// another colour.

#include "platform/canvas.h"
#include "platform/flood_fill.h"
#include "platform/hatch.h"
#include "support/canvas_art.h"

#include <QtTest>
#include <climits>
#include <queue>
#include <random>
#include <utility>
#include <vector>

using namespace kx;
using namespace kx::test;

class TestFloodFill : public QObject {
    Q_OBJECT

  private slots:
    void stops_at_any_other_colour();
    void diagonal_line_stops_the_fill();
    void hatch_paints_only_its_lines();
    void filled_area_is_no_longer_that_colour();
    void fills_the_whole_surface();
    void fills_a_long_winding_area();
    void nothing_happens_data();
    void nothing_happens();
    void fill_of_nothing_keeps_a_shared_bitmap_shared();
    void area_is_the_component_a_search_finds_data();
    void area_is_the_component_a_search_finds();
    void long_runs_beside_the_area_keep_their_bytes_data();
    void long_runs_beside_the_area_keep_their_bytes();
    void fill_paints_the_component_and_notes_its_box_data();
    void fill_paints_the_component_and_notes_its_box();
};

namespace {

// A random maze of white and `wall` pixels, white at `start`.
QImage random_maze(QSize size, int wall_percent, unsigned seed, QPoint start, QRgb wall) {
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, percent(random) < wall_percent ? wall : white);
    image.setPixel(start, white);
    return image;
}

// The 4-connected white component of `start`, found by a plain
// breadth-first search, one flag per pixel row by row.
std::vector<bool> white_component(const QImage& image, QPoint start) {
    const auto index = [&](QPoint p) { return std::size_t(p.y()) * image.width() + p.x(); };
    std::vector<bool> component(std::size_t(image.width()) * image.height(), false);
    std::queue<QPoint> open;
    open.push(start);
    component[index(start)] = true;
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = p + step;
            if (image.rect().contains(next) && !component[index(next)] &&
                image.pixel(next) == white) {
                component[index(next)] = true;
                open.push(next);
            }
        }
    }
    return component;
}

// Mazes of many shapes and starts: along the edges and in the last row,
// where the search goes up the whole way, and in narrow and flat images.
void add_maze_rows() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("wall_percent");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<QPoint>("start");
    const auto centre = [](QSize size) { return QPoint(size.width() / 2, size.height() / 2); };
    QTest::newRow("one pixel") << QSize(1, 1) << 0 << 1u << QPoint(0, 0);
    QTest::newRow("one row") << QSize(40, 1) << 20 << 2u << QPoint(20, 0);
    QTest::newRow("one column") << QSize(1, 40) << 20 << 3u << QPoint(0, 20);
    QTest::newRow("small, few walls") << QSize(13, 11) << 15 << 4u << centre(QSize(13, 11));
    QTest::newRow("small, many walls") << QSize(13, 11) << 40 << 5u << centre(QSize(13, 11));
    QTest::newRow("rows of odd widths") << QSize(67, 29) << 30 << 6u << centre(QSize(67, 29));
    QTest::newRow("wide, near percolation")
        << QSize(300, 120) << 41 << 7u << centre(QSize(300, 120));
    QTest::newRow("large, sparse") << QSize(700, 300) << 10 << 8u << centre(QSize(700, 300));
    QTest::newRow("large, dense") << QSize(700, 300) << 38 << 9u << centre(QSize(700, 300));
    QTest::newRow("start in the last row") << QSize(700, 300) << 10 << 10u << QPoint(350, 299);
    QTest::newRow("start in the last row, dense")
        << QSize(700, 300) << 36 << 11u << QPoint(123, 299);
    QTest::newRow("start in the first row") << QSize(700, 300) << 25 << 12u << QPoint(5, 0);
    QTest::newRow("start in the bottom right corner")
        << QSize(333, 97) << 20 << 13u << QPoint(332, 96);
    QTest::newRow("narrow and tall, from the bottom")
        << QSize(3, 500) << 10 << 14u << QPoint(1, 499);
    QTest::newRow("flat, from the right") << QSize(2000, 3) << 15 << 15u << QPoint(1999, 1);
    QTest::newRow("fewer rows than a block of rows") << QSize(90, 5) << 30 << 16u << QPoint(45, 4);
}

} // namespace

void TestFloodFill::stops_at_any_other_colour() {
    // '?' is nearly white (254, 255, 255): a wall all the same.
    Canvas canvas = canvas_from_art({
        "..........",
        "....#.....",
        "....#.....",
        "..........",
        "....#.....",
    });
    canvas.set_pixel(4, 3, qRgb(254, 255, 255));
    canvas.brush.colour = red;
    canvas.flood_fill(1, 1, white);
    const QStringList expected{
        "RRRRRRRRRR", //
        "RRRR#RRRRR", //
        "RRRR#RRRRR", //
        "RRRR?RRRRR", //
        "RRRR#RRRRR", //
    };
    QCOMPARE(art(canvas), expected);

    Canvas walled = canvas_from_art({
        "....#.....",
        "....#.....",
        "....?.....",
        "....#.....",
    });
    walled.set_pixel(4, 2, qRgb(254, 255, 255));
    walled.brush.colour = red;
    walled.flood_fill(8, 1, white);
    const QStringList right_only{
        "....#RRRRR", //
        "....#RRRRR", //
        "....?RRRRR", //
        "....#RRRRR", //
    };
    QCOMPARE(art(walled), right_only);
}

void TestFloodFill::diagonal_line_stops_the_fill() {
    Canvas canvas(8, 8);
    canvas.move_to(0, 0);
    canvas.line_to(8, 8);
    canvas.brush.colour = red;
    canvas.flood_fill(0, 7, white);
    const QStringList expected{
        "#.......", //
        "R#......", //
        "RR#.....", //
        "RRR#....", //
        "RRRR#...", //
        "RRRRR#..", //
        "RRRRRR#.", //
        "RRRRRRR#", //
    };
    QCOMPARE(art(canvas), expected);
}

void TestFloodFill::hatch_paints_only_its_lines() {
    // A frame keeps the fill inside; the hatch lines follow the bitmap grid
    // (row 3 and 11 for horizontal lines).
    Canvas canvas(16, 14);
    canvas.rectangle(0, 0, 16, 14);
    canvas.brush = Brush{blue, BrushStyle::Horizontal};
    canvas.flood_fill(5, 5, white);
    for (int y = 1; y < 13; ++y)
        for (int x = 1; x < 15; ++x)
            QCOMPARE(canvas.pixel(x, y), y == 3 || y == 11 ? blue : white);

    // A second fill from a white stripe fills only that stripe.
    canvas.brush = Brush{red, BrushStyle::Solid};
    canvas.flood_fill(5, 6, white);
    for (int y = 1; y < 13; ++y)
        for (int x = 1; x < 15; ++x)
            QCOMPARE(canvas.pixel(x, y), y == 3 || y == 11 ? blue : y > 3 && y < 11 ? red : white);

    Canvas diagonal(8, 8);
    diagonal.brush = Brush{blue, BrushStyle::FDiagonal};
    diagonal.flood_fill(3, 0, white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            QCOMPARE(diagonal.pixel(x, y), x == y ? blue : white);
}

void TestFloodFill::filled_area_is_no_longer_that_colour() {
    Canvas canvas(6, 4);
    canvas.brush.colour = red;
    canvas.flood_fill(2, 2, white);
    QCOMPARE(count_colour(canvas, red), 24);
    canvas.brush.colour = blue;
    canvas.flood_fill(2, 2, white);
    QCOMPARE(count_colour(canvas, red), 24);
    // Filling red with blue by naming red works.
    canvas.flood_fill(5, 3, red);
    QCOMPARE(count_colour(canvas, blue), 24);
}

void TestFloodFill::fills_the_whole_surface() {
    Canvas canvas(1900, 1000);
    canvas.brush.colour = red;
    canvas.flood_fill(950, 500, white);
    QCOMPARE(count_colour(canvas, red), 1900 * 1000);
}

void TestFloodFill::fills_a_long_winding_area() {
    // Walls in every other column, open alternately at the top and at the
    // bottom: one path of about 950 x 1000 pixels that turns 950 times.
    Canvas canvas(1900, 1000);
    for (int x = 1; x < 1900; x += 2) {
        const bool open_at_top = (x / 2) % 2 == 1;
        canvas.move_to(x, open_at_top ? 1 : 0);
        canvas.line_to(x, open_at_top ? 1000 : 999);
    }
    const int walls = count_colour(canvas, black);
    canvas.brush.colour = red;
    canvas.flood_fill(0, 0, white);
    QCOMPARE(count_colour(canvas, red), 1900 * 1000 - walls);
    QCOMPARE(canvas.pixel(1898, 999), red);
}

void TestFloodFill::nothing_happens_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("clear_brush");
    QTest::newRow("start left of the bitmap") << QPoint(-1, 2) << white << false;
    QTest::newRow("start right of the bitmap") << QPoint(8, 2) << white << false;
    QTest::newRow("start above the bitmap") << QPoint(3, -1) << white << false;
    QTest::newRow("start below the bitmap") << QPoint(3, 6) << white << false;
    QTest::newRow("start far away") << QPoint(INT_MIN, INT_MAX) << white << false;
    QTest::newRow("start on another colour") << QPoint(3, 2) << white << false;
    QTest::newRow("colour nowhere in the picture") << QPoint(0, 0) << green << false;
    QTest::newRow("clear brush") << QPoint(0, 0) << white << true;
}

void TestFloodFill::nothing_happens() {
    QFETCH(QPoint, start);
    QFETCH(QRgb, colour);
    QFETCH(bool, clear_brush);
    Canvas canvas(8, 6);
    canvas.set_pixel(3, 2, black);
    canvas.brush = Brush{red, clear_brush ? BrushStyle::Clear : BrushStyle::Solid};
    const QImage before = canvas.image().copy();
    canvas.flood_fill(start.x(), start.y(), colour);
    QVERIFY(canvas.image() == before);
}

void TestFloodFill::fill_of_nothing_keeps_a_shared_bitmap_shared() {
    // Filling writes into the bitmap and so copies it when it is shared;
    // a start on another colour writes nothing and must not copy it.
    Canvas canvas(40, 30);
    canvas.set_pixel(3, 2, black);
    const QImage shared = std::as_const(canvas).image();
    canvas.brush.colour = red;
    canvas.flood_fill(3, 2, white);
    QCOMPARE(std::as_const(canvas).image().constBits(), shared.constBits());
    canvas.flood_fill(10, 10, white);
    QVERIFY(std::as_const(canvas).image().constBits() != shared.constBits());
    QCOMPARE(shared.pixel(10, 10), white);
    QCOMPARE(canvas.pixel(10, 10), red);
}

void TestFloodFill::area_is_the_component_a_search_finds_data() {
    add_maze_rows();
}

// The area is the 4-connected component a plain breadth-first search finds,
// as runs in row order that cover each pixel once.
void TestFloodFill::area_is_the_component_a_search_finds() {
    QFETCH(QSize, size);
    QFETCH(int, wall_percent);
    QFETCH(unsigned, seed);
    QFETCH(QPoint, start);
    const QImage image = random_maze(size, wall_percent, seed, start, qRgb(0, 0, 0));
    const std::vector<bool> component = white_component(image, start);

    const auto index = [&](QPoint p) { return std::size_t(p.y()) * size.width() + p.x(); };
    const std::vector<Span> spans = connected_spans(image, start, white);
    std::vector<bool> covered(component.size(), false);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& span = spans[i];
        if (i > 0) {
            const Span& before = spans[i - 1];
            QVERIFY2(before.y < span.y || (before.y == span.y && before.right + 1 < span.left),
                     qPrintable(QString("span %1").arg(i)));
        }
        for (int x = span.left; x <= span.right; ++x) {
            QVERIFY(!covered[index(QPoint(x, span.y))]);
            covered[index(QPoint(x, span.y))] = true;
        }
    }
    QVERIFY(covered == component);
}

void TestFloodFill::long_runs_beside_the_area_keep_their_bytes_data() {
    QTest::addColumn<BrushStyle>("style");
    QTest::newRow("solid") << BrushStyle::Solid;
    QTest::newRow("horizontal: most rows mark nothing") << BrushStyle::Horizontal;
    QTest::newRow("diagonal cross") << BrushStyle::DiagCross;
}

// A wall splits a white picture: every row holds a long run of the area and
// one beside it, which the fill paints while reading and must give back,
// white of another alpha byte (every 97th pixel) included.
void TestFloodFill::long_runs_beside_the_area_keep_their_bytes() {
    QFETCH(BrushStyle, style);
    constexpr int width = 700, height = 300, wall = 300;
    Canvas canvas(width, height);
    QImage& image = canvas.image();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = x == wall ? black : (y * width + x) % 97 == 0 ? white & 0x00ffffffu : white;
    }
    const QImage before = image.copy();
    canvas.brush = Brush{red, style};
    canvas.flood_fill(10, 10, white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb was = reinterpret_cast<const QRgb*>(before.constScanLine(y))[x];
            const QRgb now =
                reinterpret_cast<const QRgb*>(std::as_const(canvas).image().constScanLine(y))[x];
            if (now != (x < wall && brush_paints(style, x, y) ? red : was))
                QFAIL(qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
        }
}

void TestFloodFill::fill_paints_the_component_and_notes_its_box_data() {
    add_maze_rows();
}

// The canvas paints the runs of each row as it reads them and gives those
// the area does not reach back their colour: exactly the component's pixels
// that the brush marks change colour, and the changed rectangle is its box.
// Every other pixel keeps all its bytes, also white ones of another alpha
// byte (one in ten of the white pixels), which count as white.
void TestFloodFill::fill_paints_the_component_and_notes_its_box() {
    QFETCH(QSize, size);
    QFETCH(int, wall_percent);
    QFETCH(unsigned, seed);
    QFETCH(QPoint, start);
    QImage maze = random_maze(size, wall_percent, seed, start, black);
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(maze.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (row[x] == white && random() % 10 == 0)
                row[x] = white & 0x00ffffffu;
    }
    const std::vector<bool> component = white_component(maze, start);
    for (const BrushStyle style : {BrushStyle::Solid, BrushStyle::FDiagonal, BrushStyle::Cross}) {
        Canvas canvas(size.width(), size.height());
        canvas.image() = maze;
        canvas.forget_changes();
        canvas.brush = Brush{red, style};
        canvas.flood_fill(start.x(), start.y(), white);

        QRect box;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const bool inside = component[std::size_t(y) * size.width() + x];
                if (inside)
                    box |= QRect(x, y, 1, 1);
                const QRgb was = reinterpret_cast<const QRgb*>(maze.constScanLine(y))[x];
                const QRgb now = reinterpret_cast<const QRgb*>(
                    std::as_const(canvas).image().constScanLine(y))[x];
                if (now != (inside && brush_paints(style, x, y) ? red : was))
                    QFAIL(qPrintable(
                        QString("brush %1, pixel (%2, %3)").arg(int(style)).arg(x).arg(y)));
            }
        QCOMPARE(canvas.changed_rect(), box);
    }
}

QTEST_APPLESS_MAIN(TestFloodFill)
#include "tst_flood_fill.moc"
