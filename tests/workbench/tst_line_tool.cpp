// The line tool without windows: a host stands in for the plot window and
// shows its screen as the plot box paints it, the surface's visible part
// with the overlay over it.

#include "platform/screen_overlay.h"
#include "support/canvas_art.h"
#include "support/quiet_plot_host.h"
#include "workbench/tools/line_tool.h"

#include <QtTest>

using namespace kx;
using namespace kx::test;

namespace {

class ScreenHost : public QuietPlotHost {
  public:
    explicit ScreenHost(WorkbenchState& state) : state_(state) {}

    int shows = 0;
    ScreenOverlay overlay;

    // The plot box of `size` as it is painted.
    QImage screen(QSize size) const {
        const QPoint scroll(state_.plot.scroll_x, state_.plot.scroll_y);
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), state_.plot.surface->image(), QRect(scroll, size));
        overlay.paint(painter, image.rect(), *state_.plot.surface, scroll);
        return image;
    }

    void show_surface() override {
        ++shows;
        overlay.clear();
    }
    ScreenOverlay& screen_overlay() override { return overlay; }

  private:
    WorkbenchState& state_;
};

// A surface of w x h in `background`, black lines 1 pixel wide and solid,
// square markers.
struct Drawing {
    WorkbenchState state;
    ScreenHost host{state};
    LineTool tool;

    Drawing(int w, int h, QRgb background = white) {
        state.plot.surface.emplace(w, h);
        state.plot.surface->image().fill(background);
        state.point_shape = 4;
        state.line_colour_index = 1;
        state.line_width = 1;
        state.line_style = 1;
    }
    const Canvas& surface() const { return *state.plot.surface; }
    void press(QPoint at) { tool.press(state, host, at, Qt::LeftButton); }
    void move(QPoint at) { tool.move(state, host, at); }
};

Canvas as_canvas(const QImage& image) {
    Canvas canvas(image.width(), image.height());
    canvas.image() = image.convertToFormat(QImage::Format_RGB32);
    return canvas;
}

int count_in_column(const Canvas& canvas, int x, QRgb colour) {
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y)
        n += canvas.pixel(x, y) == colour;
    return n;
}

} // namespace

class LineToolTest : public QObject {
    Q_OBJECT
  private slots:
    void zero_length_line_paints_no_line_pixel();
    void first_press_shows_the_marker_on_the_screen_only();
    void finished_line_is_wide_while_its_band_was_thin_data();
    void finished_line_is_wide_while_its_band_was_thin();
    void band_and_line_keep_the_dash_pattern_data();
    void band_and_line_keep_the_dash_pattern();
    void line_ends_at_the_last_band_end_in_its_colour();
    void unmarked_ends_get_their_coordinates();
    void moves_before_a_start_show_nothing();
    void ending_discards_the_line_in_progress();
};

// The square marker covers columns and rows centre - 3 .. centre + 2: a
// black outline around a white inside.
const QStringList square_at_12_9 = {
    "GGGGGGGGGGGGGGGG", "GGGGGGGGGGGGGGGG", "GGGGGGGGGGGGGGGG", "GGGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGGG", "GGGGGGGGGGGGGGGG", "GGGGGGGGG######G", "GGGGGGGGG#....#G",
    "GGGGGGGGG#....#G", "GGGGGGGGG#....#G", "GGGGGGGGG#....#G", "GGGGGGGGG######G",
    "GGGGGGGGGGGGGGGG", "GGGGGGGGGGGGGGGG",
};

// Two presses on one pixel: both markers on the same spot, no line pixel.
void LineToolTest::zero_length_line_paints_no_line_pixel() {
    Drawing d(16, 14, green);
    d.press({12, 9});
    QVERIFY(d.state.line_in_progress);
    d.press({12, 9});
    QVERIFY(!d.state.line_in_progress);
    QCOMPARE(art(d.surface()), square_at_12_9);
    QCOMPARE(d.host.shows, 1);
    QCOMPARE(d.host.screen({16, 14}), d.surface().image());
}

void LineToolTest::first_press_shows_the_marker_on_the_screen_only() {
    Drawing d(16, 14, green);
    const QImage before = d.surface().image().copy();
    d.press({12, 9});
    QCOMPARE(art(as_canvas(d.host.screen({16, 14}))), square_at_12_9);
    QCOMPARE(d.surface().image(), before);
    QCOMPARE(d.host.shows, 0);
}

void LineToolTest::finished_line_is_wide_while_its_band_was_thin_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("1 pixel") << 1;
    QTest::newRow("3 pixels") << 3;
    QTest::newRow("5 pixels") << 5;
}

// The line runs along row 20 from column 10 to 49; the press that finishes
// it lies elsewhere and adds nothing.
void LineToolTest::finished_line_is_wide_while_its_band_was_thin() {
    QFETCH(int, width);
    Drawing d(80, 40);
    d.state.line_width = width;
    d.press({10, 20});
    d.move({30, 25});
    d.move({50, 20});
    const Canvas band = as_canvas(d.host.screen({80, 40}));
    QCOMPARE(count_in_column(band, 30, black), 1);
    for (int x = 14; x < 50; ++x) // beyond the start's marker
        QCOMPARE(band.pixel(x, 20), black);
    QCOMPARE(count_colour(d.surface(), black), 0);

    d.press({70, 35});
    QCOMPARE(count_in_column(d.surface(), 30, black), width);
    for (int dy = -(width / 2); dy <= width / 2; ++dy)
        QCOMPARE(d.surface().pixel(30, 20 + dy), black);
    QCOMPARE(count_in_column(d.surface(), 60, black), 0);
    QCOMPARE(d.host.screen({80, 40}), d.surface().image());
}

void LineToolTest::band_and_line_keep_the_dash_pattern_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("row");
    // Columns 0 .. 46 of a line from column 0 to 47: 18 on 6 off, 3 on 3 off,
    // 9 on 6 off 3 on 6 off, 9 on 3 off 3 on 3 off 3 on 3 off.
    QTest::newRow("normal") << 1 << QString(47, '#');
    QTest::newRow("gestrichelt") << 2 << "##################......##################.....";
    QTest::newRow("gepunktet") << 3 << "###...###...###...###...###...###...###...###..";
    QTest::newRow("strichpunktiert") << 4 << "#########......###......#########......###.....";
    QTest::newRow("strichdoppelpunktiert")
        << 5 << "#########...###...###...#########...###...###..";
}

void LineToolTest::band_and_line_keep_the_dash_pattern() {
    QFETCH(int, style);
    QFETCH(QString, row);
    Drawing d(48, 3);
    d.state.point_shape = 1; // "kein Punkt"
    d.state.line_style = style;
    d.state.line_width = 1;
    d.press({0, 1});
    d.move({47, 1});
    const QString blank(48, '.');
    QCOMPARE(art(as_canvas(d.host.screen({48, 3}))), (QStringList{blank, row + '.', blank}));
    d.press({5, 0});
    QCOMPARE(art(d.surface()), (QStringList{blank, row + '.', blank}));
}

// Plot-box pixels are surface pixels less the scroll offsets. The markers
// go to both ends of the line, not to the finishing press, and the line
// runs over them.
void LineToolTest::line_ends_at_the_last_band_end_in_its_colour() {
    Drawing d(60, 40, green);
    d.state.plot.scroll_x = 5;
    d.state.plot.scroll_y = 3;
    d.state.line_colour_index = 10; // red
    d.press({2, 2});
    d.move({20, 30});
    d.move({12, 12});
    d.press({40, 30});
    QCOMPARE(count_colour(d.surface(), red), 10);
    for (int k = 0; k < 10; ++k)
        QCOMPARE(d.surface().pixel(7 + k, 5 + k), red);
    for (const QPoint corner : {QPoint(9, 2), QPoint(4, 7), QPoint(19, 12), QPoint(14, 17)})
        QCOMPARE(d.surface().pixel(corner.x(), corner.y()), black);
    QCOMPARE(d.surface().pixel(17, 15), white); // the end pixel itself
    QCOMPARE(d.surface().pixel(45, 33), green);
    QCOMPARE(d.surface().pixel(42, 30), green);
    QCOMPARE(d.state.line_start, QPoint(2, 2));
    QCOMPARE(d.state.line_end, QPoint(12, 12));
}

// "kein Punkt" with coordinates on: the texts at (centre + 4, centre + 4) of
// both ends, no symbol.
void LineToolTest::unmarked_ends_get_their_coordinates() {
    Drawing d(120, 40, green);
    d.state.point_shape = 1;
    d.state.show_point_coords = true;
    d.state.coord_font_name = "Arial";
    d.state.coord_font_size = 8;
    d.state.plot.ppu_x = d.state.plot.ppu_y = 10;
    d.press({10, 10});
    d.move({70, 10});
    d.press({0, 0});
    const auto non_green_in = [&d](QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += d.surface().pixel(x, y) != green;
        return n;
    };
    QVERIFY(non_green_in(QRect(14, 14, 40, 10)) > 0);
    QVERIFY(non_green_in(QRect(74, 14, 40, 10)) > 0);
    QCOMPARE(non_green_in(QRect(7, 7, 6, 3)), 0); // above the line where a symbol would be
    QCOMPARE(non_green_in(QRect(67, 7, 6, 3)), 0);
    QCOMPARE(non_green_in(QRect(0, 0, 120, 10)), 0);
}

void LineToolTest::moves_before_a_start_show_nothing() {
    Drawing d(30, 20);
    d.move({5, 5});
    d.move({25, 15});
    QVERIFY(d.host.overlay.empty());
    QVERIFY(!d.state.line_in_progress);
    QCOMPARE(d.state.line_end, QPoint());
}

void LineToolTest::ending_discards_the_line_in_progress() {
    Drawing d(30, 20);
    const QImage before = d.surface().image().copy();
    d.press({3, 3});
    d.move({25, 15});
    QVERIFY(!d.host.overlay.empty());
    d.tool.end(d.state, d.host);
    QVERIFY(!d.state.line_in_progress);
    QVERIFY(d.host.overlay.empty());
    QCOMPARE(d.surface().image(), before);
    QCOMPARE(d.host.screen({30, 20}), before);
    d.press({10, 10}); // starts a new line, draws nothing
    QCOMPARE(d.surface().image(), before);
}

QTEST_MAIN(LineToolTest) // the coordinate texts need fonts
#include "tst_line_tool.moc"
