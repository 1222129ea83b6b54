// The one-pixel line, the hatched rectangle and the flood fill walk the
// bitmap's rows directly. Their pixels must be exactly those of the rules
// applied pixel by pixel, which this test applies on its own: the rounded
// line position of every step, the brush pattern of every pixel, and an area
// grown one pixel at a time. Lines of every slope and direction, far off and
// across the bitmap, every pen style and mode, every brush, on a patterned
// picture so that a pixel painted twice or left out shows.

#include "platform/canvas.h"
#include "platform/hatch.h"
#include "platform/thin_line.h"
#include "support/canvas_art.h"

#include <QRandomGenerator>
#include <QtTest>
#include <climits>
#include <vector>

using namespace kx;
using namespace kx::test;

Q_DECLARE_METATYPE(kx::PenStyle)
Q_DECLARE_METATYPE(kx::PenMode)
Q_DECLARE_METATYPE(kx::BrushStyle)

namespace {

constexpr int picture_width = 53;
constexpr int picture_height = 37;

// Every pixel a different colour, so that a pixel on a wrong place shows.
Canvas patterned_canvas(int width = picture_width, int height = picture_height) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.set_pixel(x, y, qRgb(x * 37 % 256, y * 59 % 256, (x * y) % 256));
    return canvas;
}

QRgb painted(QRgb old, QRgb colour, PenMode mode) {
    return 0xff000000u | (mode == PenMode::NotXor ? ~(old ^ colour) : colour);
}

__int128 floor_div(__int128 n, __int128 d) {
    const __int128 q = n / d;
    return q * d > n ? q - 1 : q;
}

// The line from `from` to `to` pixel by pixel: step k lies k along the longer
// axis and k * delta / steps, rounded half up, along the shorter; only steps
// whose pixel lies on the bitmap are painted.
void reference_line(QImage& image, QPoint from, QPoint to, const Pen& pen) {
    const qint64 dx = qint64(to.x()) - from.x(), dy = qint64(to.y()) - from.y();
    const qint64 steps = std::max(std::abs(dx), std::abs(dy));
    const bool x_long = std::abs(dx) >= std::abs(dy);
    const qint64 long_start = x_long ? from.x() : from.y();
    const qint64 long_delta = x_long ? dx : dy;
    const qint64 short_start = x_long ? from.y() : from.x();
    const qint64 short_delta = x_long ? dy : dx;
    const int long_size = x_long ? image.width() : image.height();
    const int short_size = x_long ? image.height() : image.width();
    // One column (row) of the bitmap after the other: at most one step each.
    for (int along = 0; along < long_size; ++along) {
        const qint64 k = long_delta > 0 ? along - long_start : long_start - along;
        if (k < 0 || k >= steps)
            continue;
        const qint64 across =
            short_start + static_cast<qint64>(floor_div(__int128(2) * k * short_delta + steps,
                                                        __int128(2) * steps));
        if (across < 0 || across >= short_size || !dash_paints(pen.style, k))
            continue;
        const int x = x_long ? along : static_cast<int>(across);
        const int y = x_long ? static_cast<int>(across) : along;
        image.setPixel(x, y, painted(image.pixel(x, y), pen.colour, pen.mode));
    }
}

// Fills the 4-connected area of `colour` around `start` one pixel at a time.
void reference_fill(QImage& image, QPoint start, QRgb colour, const Brush& brush) {
    if (!image.rect().contains(start) || (image.pixel(start) & 0xffffffu) != (colour & 0xffffffu))
        return;
    std::vector<char> seen(static_cast<std::size_t>(image.width()) * image.height(), 0);
    std::vector<QPoint> area;
    std::vector<QPoint> todo{start};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!image.rect().contains(p))
            continue;
        char& mark = seen[static_cast<std::size_t>(p.y()) * image.width() + p.x()];
        if (mark || (image.pixel(p) & 0xffffffu) != (colour & 0xffffffu))
            continue;
        mark = 1;
        area.push_back(p);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            todo.push_back(p + step);
    }
    for (const QPoint p : area)
        if (brush_paints(brush.style, p.x(), p.y()))
            image.setPixel(p, painted(image.pixel(p), brush.colour, PenMode::Copy));
}

// Walls of one colour in random places, so that the areas wind and split.
Canvas maze(quint32 seed, QRgb wall) {
    QRandomGenerator random(seed);
    Canvas canvas(picture_width, picture_height);
    for (int y = 0; y < picture_height; ++y)
        for (int x = 0; x < picture_width; ++x)
            if (random.bounded(100) < 38)
                canvas.set_pixel(x, y, wall);
    return canvas;
}

const PenStyle all_pen_styles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot,
                                   PenStyle::DashDot, PenStyle::DashDotDot};

const std::pair<const char*, BrushStyle> all_brushes[] = {
    {"solid", BrushStyle::Solid},         {"fdiagonal", BrushStyle::FDiagonal},
    {"bdiagonal", BrushStyle::BDiagonal}, {"horizontal", BrushStyle::Horizontal},
    {"vertical", BrushStyle::Vertical},   {"cross", BrushStyle::Cross},
    {"diagcross", BrushStyle::DiagCross}, {"clear", BrushStyle::Clear},
};

} // namespace

class TestCanvasRowWalks : public QObject {
    Q_OBJECT

  private slots:
    void thin_line_paints_the_pixels_of_its_steps_data();
    void thin_line_paints_the_pixels_of_its_steps();
    void hatched_rectangle_paints_its_pattern_data();
    void hatched_rectangle_paints_its_pattern();
    void flood_fill_paints_the_area_pixel_by_pixel_data();
    void flood_fill_paints_the_area_pixel_by_pixel();
};

void TestCanvasRowWalks::thin_line_paints_the_pixels_of_its_steps_data() {
    QTest::addColumn<PenStyle>("style");
    QTest::addColumn<PenMode>("mode");
    for (const PenStyle style : all_pen_styles)
        for (const PenMode mode : {PenMode::Copy, PenMode::NotXor})
            QTest::addRow("style %d %s", int(style), mode == PenMode::Copy ? "copy" : "not-xor")
                << style << mode;
}

void TestCanvasRowWalks::thin_line_paints_the_pixels_of_its_steps() {
    QFETCH(PenStyle, style);
    QFETCH(PenMode, mode);
    std::vector<std::pair<QPoint, QPoint>> lines = {
        // Steep, flat, diagonal, in all eight directions, crossing the edges.
        {{-5, -7}, {60, 45}},
        {{60, 45}, {-5, -7}},
        {{52, 0}, {0, 36}},
        {{0, 36}, {52, 0}},
        {{10, -20}, {14, 60}},
        {{14, 60}, {10, -20}},
        {{-30, 18}, {90, 20}},
        {{90, 20}, {-30, 18}},
        {{-10, -10}, {60, 60}},
        {{3, 40}, {40, 3}},
        // Far off the bitmap: only a short stretch of a long line is on it.
        {{INT_MIN, 17}, {INT_MAX, 19}},
        {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}},
        {{-100000, -99990}, {100000, 100010}},
        {{26, INT_MIN}, {27, INT_MAX}},
        // Passing beside the bitmap on the short axis only.
        {{-20, -3}, {80, -1}},
        {{-20, 40}, {80, 37}},
        {{-2, -20}, {-1, 80}},
        // Short pieces as a curve draws them.
        {{5, 5}, {7, 6}},
        {{7, 6}, {8, 9}},
        {{8, 9}, {8, 9}},
    };
    QRandomGenerator random(1807);
    for (int i = 0; i < 300; ++i) {
        const auto coordinate = [&](int low, int high) { return int(random.bounded(low, high)); };
        lines.push_back({{coordinate(-40, 95), coordinate(-40, 80)},
                         {coordinate(-40, 95), coordinate(-40, 80)}});
    }
    for (const auto& [from, to] : lines) {
        Canvas canvas = patterned_canvas();
        canvas.pen = {qRgb(90, 200, 30), 1, style, mode};
        QImage expected = canvas.image().copy();
        canvas.move_to(from.x(), from.y());
        canvas.line_to(to.x(), to.y());
        reference_line(expected, from, to, canvas.pen);
        if (canvas.image() != expected)
            QFAIL(qPrintable(QStringLiteral("line (%1, %2) to (%3, %4)")
                                 .arg(from.x())
                                 .arg(from.y())
                                 .arg(to.x())
                                 .arg(to.y())));
    }
}

void TestCanvasRowWalks::hatched_rectangle_paints_its_pattern_data() {
    QTest::addColumn<BrushStyle>("brush");
    QTest::addColumn<PenMode>("mode");
    for (const auto& [name, brush] : all_brushes)
        for (const PenMode mode : {PenMode::Copy, PenMode::NotXor})
            QTest::addRow("%s %s", name, mode == PenMode::Copy ? "copy" : "not-xor")
                << brush << mode;
}

void TestCanvasRowWalks::hatched_rectangle_paints_its_pattern() {
    QFETCH(BrushStyle, brush);
    QFETCH(PenMode, mode);
    const QRect places[] = {{3, 2, 30, 20}, {-9, -5, 40, 70}, {20, 30, 100, 3}, {7, 7, 3, 3}};
    for (const QRect& place : places) {
        Canvas canvas = patterned_canvas();
        canvas.pen = {qRgb(200, 20, 90), 1, PenStyle::Solid, mode};
        canvas.brush = {qRgb(10, 90, 250), brush};
        QImage expected = canvas.image().copy();
        // Outline on the outermost pixels, the brush strictly inside.
        const int right = place.x() + place.width() - 1, bottom = place.y() + place.height() - 1;
        for (int y = std::max(place.y(), 0); y <= std::min(bottom, picture_height - 1); ++y)
            for (int x = std::max(place.x(), 0); x <= std::min(right, picture_width - 1); ++x) {
                const bool edge = x == place.x() || x == right || y == place.y() || y == bottom;
                if (edge || brush_paints(brush, x, y))
                    expected.setPixel(x, y,
                                      painted(expected.pixel(x, y),
                                              edge ? canvas.pen.colour : canvas.brush.colour,
                                              mode));
            }
        canvas.rectangle(place.x(), place.y(), right + 1, bottom + 1);
        QVERIFY2(canvas.image() == expected,
                 qPrintable(QStringLiteral("rectangle at %1, %2").arg(place.x()).arg(place.y())));
    }
}

void TestCanvasRowWalks::flood_fill_paints_the_area_pixel_by_pixel_data() {
    QTest::addColumn<BrushStyle>("brush");
    for (const auto& [name, brush] : all_brushes)
        QTest::newRow(name) << brush;
}

void TestCanvasRowWalks::flood_fill_paints_the_area_pixel_by_pixel() {
    QFETCH(BrushStyle, brush);
    for (quint32 seed = 1; seed <= 12; ++seed) {
        // The walls' colour differs from white in the alpha-free bits only,
        // and the fill colour is the area's own colour in some runs.
        Canvas canvas = maze(seed, qRgb(255, 255, 254));
        const QRgb fill = seed % 3 == 0 ? white : red;
        canvas.brush = {fill, brush};
        const QPoint start(int(seed * 7 % picture_width), int(seed * 11 % picture_height));
        QImage expected = canvas.image().copy();
        reference_fill(expected, start, white, canvas.brush);
        canvas.flood_fill(start.x(), start.y(), white);
        QVERIFY2(canvas.image() == expected, qPrintable(QStringLiteral("maze %1").arg(seed)));
    }
    // The whole of a larger white picture, hatch lines continuing across rows.
    Canvas whole(301, 203);
    whole.brush = {blue, brush};
    QImage expected = whole.image().copy();
    reference_fill(expected, QPoint(150, 100), white, whole.brush);
    whole.flood_fill(150, 100, white);
    QVERIFY(whole.image() == expected);
}

QTEST_APPLESS_MAIN(TestCanvasRowWalks)
#include "tst_canvas_row_walks.moc"
