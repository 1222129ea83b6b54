// The not-xor pen: each pixel becomes NOT(dest XOR colour), on a white
// picture a figure shows in its own colours, and drawing the same figure
// twice restores the picture exactly, for every style, width and figure.

#include "platform/canvas.h"
#include "support/canvas_art.h"

#include <QtTest>
#include <cmath>
#include <functional>

using namespace kx;
using namespace kx::test;

Q_DECLARE_METATYPE(kx::PenStyle)
Q_DECLARE_METATYPE(kx::BrushStyle)

namespace {

using Figure = std::function<void(Canvas&)>;

// Every pixel a different colour, so that a lost or doubled operation shows.
Canvas busy_picture(int w, int h) {
    Canvas canvas(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            canvas.set_pixel(
                x, y, qRgb((x * 37 + y * 11) & 255, (x * 13 ^ y * 7) & 255, (x + y * 5) & 255));
    return canvas;
}

void curve(Canvas& c) {
    // Short segments like a plotted curve: every line starts where the last
    // one ended.
    c.move_to(0, 15);
    for (int x = 2; x <= 60; x += 2)
        c.line_to(x, static_cast<int>(15 + 9 * std::sin(x / 6.0)));
}

const std::pair<const char*, Figure> figures[] = {
    {"line",
     [](Canvas& c) {
         c.move_to(3, 4);
         c.line_to(27, 17);
     }},
    {"polyline",
     [](Canvas& c) {
         c.move_to(2, 20);
         c.line_to(8, 5);
         c.line_to(15, 18);
         c.line_to(22, 3);
         c.line_to(28, 25);
     }},
    {"curve", curve},
    {"rectangle", [](Canvas& c) { c.rectangle(4, 5, 25, 20); }},
    {"ellipse", [](Canvas& c) { c.ellipse(3, 4, 26, 22); }},
    {"polygon",
     [](Canvas& c) {
         const QPoint p[] = {{3, 3}, {26, 6}, {14, 12}, {24, 24}, {5, 20}};
         c.polygon(p);
     }},
    {"clipped ellipse", [](Canvas& c) { c.ellipse(-12, -6, 16, 40); }},
};

const std::pair<PenStyle, const char*> styles[] = {{PenStyle::Solid, "solid"},
                                                   {PenStyle::Dash, "dash"},
                                                   {PenStyle::Dot, "dot"},
                                                   {PenStyle::DashDot, "dash-dot"},
                                                   {PenStyle::DashDotDot, "dash-dot-dot"}};

// On white every figure except the zigzag polyline: lines meeting at an
// acute angle overlap next to the corner, and what both invert stays white.
void add_figure_rows(bool on_white) {
    QTest::addColumn<PenStyle>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<BrushStyle>("brush");
    QTest::addColumn<Figure>("figure");
    const std::pair<BrushStyle, const char*> brushes[] = {{BrushStyle::Solid, "solid brush"},
                                                          {BrushStyle::DiagCross, "hatch"},
                                                          {BrushStyle::Clear, "no brush"}};
    for (const auto& [figure_name, figure] : figures)
        for (const auto& [style, style_name] : styles) {
            if (on_white && QByteArray(figure_name) == "polyline")
                continue;
            for (int width = 1; width <= 5; ++width)
                for (const auto& [brush, brush_name] : brushes) {
                    if (on_white && brush != BrushStyle::Solid)
                        continue;
                    QTest::addRow("%s %s width %d %s", figure_name, style_name, width, brush_name)
                        << style << width << brush << figure;
                }
        }
}

} // namespace

class TestCanvasNotXor : public QObject {
    Q_OBJECT

  private slots:
    void pixel_becomes_not_dest_xor_pen();
    void drawing_twice_restores_the_picture_data();
    void drawing_twice_restores_the_picture();
    void on_white_shows_the_true_colours_data();
    void on_white_shows_the_true_colours();
};

void TestCanvasNotXor::pixel_becomes_not_dest_xor_pen() {
    const QRgb dest[] = {qRgb(0x12, 0x34, 0x56), qRgb(0xff, 0xff, 0xff), qRgb(0, 0, 0),
                         qRgb(0x80, 0x01, 0xfe)};
    const QRgb pen = qRgb(0xf0, 0x0f, 0x33);
    Canvas canvas(4, 1);
    for (int x = 0; x < 4; ++x)
        canvas.set_pixel(x, 0, dest[x]);
    canvas.pen.colour = pen;
    canvas.pen.mode = PenMode::NotXor;
    canvas.move_to(0, 0);
    canvas.line_to(4, 0);
    for (int x = 0; x < 4; ++x) {
        const auto inverted = [&](int (*channel)(QRgb)) {
            return 255 - (channel(dest[x]) ^ channel(pen));
        };
        QCOMPARE(canvas.pixel(x, 0), qRgb(inverted(qRed), inverted(qGreen), inverted(qBlue)));
    }
}

void TestCanvasNotXor::drawing_twice_restores_the_picture_data() {
    add_figure_rows(false);
}

void TestCanvasNotXor::drawing_twice_restores_the_picture() {
    QFETCH(PenStyle, style);
    QFETCH(int, width);
    QFETCH(BrushStyle, brush);
    QFETCH(Figure, figure);
    Canvas canvas = busy_picture(30, 28);
    const QImage before = canvas.image().copy();
    canvas.pen = Pen{qRgb(200, 30, 90), width, style, PenMode::NotXor};
    canvas.brush = Brush{qRgb(20, 160, 240), brush};

    figure(canvas);
    QVERIFY(canvas.image() != before);
    figure(canvas);
    QVERIFY(canvas.image() == before);
}

void TestCanvasNotXor::on_white_shows_the_true_colours_data() {
    add_figure_rows(true);
}

void TestCanvasNotXor::on_white_shows_the_true_colours() {
    // NOT(white XOR c) = c: a not-xor figure on white looks like the copied
    // one, unless a pixel were inverted twice (outline and fill, or two lines
    // of a polyline meeting). Wide not-xor lines leave out their end cap for
    // that reason, so the end of the last line is not compared.
    QFETCH(PenStyle, style);
    QFETCH(int, width);
    QFETCH(BrushStyle, brush);
    QFETCH(Figure, figure);
    Canvas inverted(30, 28);
    Canvas copied(30, 28);
    for (Canvas* c : {&inverted, &copied}) {
        c->pen = Pen{blue, width, style, c == &inverted ? PenMode::NotXor : PenMode::Copy};
        c->brush = Brush{red, brush};
        figure(*c);
    }
    const QPoint end = inverted.pen_pos();
    QVERIFY(count_colour(inverted, blue) > 0);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 30; ++x)
            if ((QPoint(x, y) - end).manhattanLength() > 2 * width)
                QVERIFY2(inverted.pixel(x, y) == copied.pixel(x, y),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
}

QTEST_APPLESS_MAIN(TestCanvasNotXor)
#include "tst_canvas_notxor.moc"
