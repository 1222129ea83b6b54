// Point markers on small surfaces: the shapes pixel by pixel, the guide
// lines against a walk of their own, the coordinate text's place and words.

#include "workbench/point_marker.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>
#include <vector>

using namespace kx;

namespace {

const QRgb grey = qRgb(128, 128, 128);
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// A surface of width x height with the world origin at `origin`, 10 pixels
// per unit, not scrolled, the square shape, the coordinate font of the
// programs.
WorkbenchState marker_state(int width, int height, QPoint origin, QRgb background = white) {
    WorkbenchState state;
    state.plot.surface.emplace(width, height);
    state.plot.surface->image().fill(background);
    state.plot.ppu_x = state.plot.ppu_y = 10;
    state.plot.origin_x = origin.x();
    state.plot.origin_y = origin.y();
    state.point_shape = 4;
    state.coord_font_name = "Arial";
    state.coord_font_size = 8;
    return state;
}

// Rows of the picture around the centre (column 4, row 3 of the art): '#'
// black, 'o' white, '.' left alone.
QStringList art_of(const QImage& image, QPoint centre) {
    QStringList rows;
    for (int y = centre.y() - 5; y <= centre.y() + 5; ++y) {
        QString row;
        for (int x = centre.x() - 6; x <= centre.x() + 6; ++x) {
            const QRgb p = image.pixel(x, y);
            row += p == black ? '#' : p == white ? 'o' : '.';
        }
        rows << row;
    }
    return rows;
}

// The art of the shape with two columns and rows of margin on every side.
QStringList framed(const QStringList& shape) {
    QStringList rows{".............", "............."};
    for (const QString& row : shape)
        rows << ".." + row + "..";
    rows << "............."
         << ".............";
    while (rows.size() < 11)
        rows.insert(rows.size() - 2, ".............");
    return rows;
}

// The pixels an axis-parallel dotted line from `from` toward `to` paints:
// three on, three off, counted from `from`; `to` itself left out.
std::vector<QPoint> dotted(QPoint from, QPoint to) {
    std::vector<QPoint> pixels;
    const QPoint step(to.x() > from.x()   ? 1
                      : to.x() < from.x() ? -1
                                          : 0,
                      to.y() > from.y()   ? 1
                      : to.y() < from.y() ? -1
                                          : 0);
    int k = 0;
    for (QPoint p = from; p != to; p += step, ++k)
        if (k % 6 < 3)
            pixels.push_back(p);
    return pixels;
}

} // namespace

class PointMarkerTest : public QObject {
    Q_OBJECT
  private slots:
    void shapes_pixel_by_pixel_data();
    void shapes_pixel_by_pixel();
    void guide_lines_data();
    void guide_lines();
    void coordinates_text_data();
    void coordinates_text();
    void coordinates_text_cell_at_the_offset();
    void pixel_marker_lies_under_the_scrolled_box_pixel();
};

void PointMarkerTest::shapes_pixel_by_pixel_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("art"); // 9 x 7 around the centre
    const QStringList nothing(7, ".........");
    QTest::newRow("0 nothing") << 0 << nothing;
    QTest::newRow("1 kein Punkt") << 1 << nothing;
    QTest::newRow("2 Kreuz") << 2 << QStringList{"....#....", "....#....", "....#....", ".#######.",
                                                 "....#....", "....#....", "....#...."};
    QTest::newRow("3 Kreis") << 3 << QStringList{"...##....", "..#oo#...", ".#oooo#..", ".#oooo#..",
                                                 "..#oo#...", "...##....", "........."};
    QTest::newRow("4 Quadrat") << 4
                               << QStringList{".######..", ".#oooo#..", ".#oooo#..", ".#oooo#..",
                                              ".#oooo#..", ".######..", "........."};
    QTest::newRow("5 Karo") << 5 << QStringList{"....#....", "...#o#...", "..#ooo#..", ".#ooooo#.",
                                                "..#ooo#..", "...#o#...", "....#...."};
    QTest::newRow("6 Spitze oben")
        << 6 << QStringList{"....#....", "...#o#...", "...#o#...", "..#ooo#..",
                            ".#ooooo#.", ".#ooooo#.", "#########"};
    QTest::newRow("7 Spitze unten")
        << 7 << QStringList{"#########", ".#ooooo#.", ".#ooooo#.", "..#ooo#..",
                            "...#o#...", "...#o#...", "....#...."};
    QTest::newRow("8 nothing") << 8 << nothing;
}

// On a grey picture, so that the white inside shows; a pen left in not-xor
// and red by an earlier figure does not carry over. The painter's way gives
// the same pixels.
void PointMarkerTest::shapes_pixel_by_pixel() {
    QFETCH(int, shape);
    QFETCH(QStringList, art);
    const QPoint centre(8, 7);
    Canvas canvas(17, 15);
    canvas.image().fill(grey);
    canvas.pen = Pen{qRgb(255, 0, 0), 3, PenStyle::Dash, PenMode::NotXor};
    canvas.brush = Brush{qRgb(0, 0, 255), BrushStyle::Cross};
    draw_marker_shape(canvas, shape, centre);
    QCOMPARE(art_of(canvas.image(), centre), framed(art));

    QImage screen(17, 15, QImage::Format_RGB32);
    screen.fill(grey);
    {
        QPainter painter(&screen);
        draw_marker_shape(painter, shape, centre);
    }
    QCOMPARE(art_of(screen, centre), framed(art));
}

void PointMarkerTest::guide_lines_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("h_from");
    QTest::addColumn<QPoint>("h_to");
    QTest::addColumn<QPoint>("v_from");
    QTest::addColumn<QPoint>("v_to");
    // origin at (30, 60); (2, 3) is pixel (50, 30): from 6 left of the y axis
    // to 7 left of the centre, from 6 below the centre to 5 below the x axis
    QTest::newRow("(2, 3)") << 2.0 << 3.0 << QPoint(24, 30) << QPoint(44, 30) << QPoint(50, 36)
                            << QPoint(50, 66);
    QTest::newRow("(-2, -1)") << -2.0 << -1.0 << QPoint(36, 70) << QPoint(16, 70) << QPoint(10, 64)
                              << QPoint(10, 54);
    QTest::newRow("(4.5, -1.5)") << 4.5 << -1.5 << QPoint(24, 75) << QPoint(69, 75)
                                 << QPoint(75, 69) << QPoint(75, 54);
    QTest::newRow("on the y axis")
        << 0.0 << 3.0 << QPoint(30, 30) << QPoint(30, 30) << QPoint(30, 36) << QPoint(30, 66);
    QTest::newRow("on the x axis")
        << 2.0 << 0.0 << QPoint(24, 60) << QPoint(44, 60) << QPoint(50, 60) << QPoint(50, 60);
    QTest::newRow("origin") << 0.0 << 0.0 << QPoint(30, 60) << QPoint(30, 60) << QPoint(30, 60)
                            << QPoint(30, 60);
}

// "kein Punkt" leaves the lines alone on the picture.
void PointMarkerTest::guide_lines() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, h_from);
    QFETCH(QPoint, h_to);
    QFETCH(QPoint, v_from);
    QFETCH(QPoint, v_to);
    WorkbenchState state = marker_state(100, 90, QPoint(30, 60));
    state.point_shape = 1;
    draw_marker_at_world(state, false, true, x, y);
    QImage expected(100, 90, QImage::Format_RGB32);
    expected.fill(white);
    for (const QPoint& p : dotted(h_from, h_to))
        expected.setPixel(p, black);
    for (const QPoint& p : dotted(v_from, v_to))
        expected.setPixel(p, black);
    const QImage& drawn = std::as_const(*state.plot.surface).image();
    for (int row = 0; row < 90; ++row)
        for (int col = 0; col < 100; ++col)
            QVERIFY2(drawn.pixel(col, row) == expected.pixel(col, row),
                     qPrintable(QString("pixel %1,%2").arg(col).arg(row)));
}

void PointMarkerTest::coordinates_text_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("number_length");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << 1.25 << -0.375 << 10 << "1.250 / -0.375";
    QTest::newRow("pixel marker cuts each number")
        << -123456.789 << 2.0 << 10 << "-123456.78 / 2.000";
    QTest::newRow("pixel marker, whole cut to 20")
        << -123456.789 << -98765.4321 << 10 << "-123456.78 / -98765.";
    QTest::newRow("world marker keeps the number, cuts the whole")
        << -123456.789 << -98765.4321 << 20 << "-123456.789 / -98765";
    QTest::newRow("zero") << 0.0 << 0.0 << 20 << "0.000 / 0.000";
}

void PointMarkerTest::coordinates_text() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, number_length);
    QFETCH(QString, text);
    QCOMPARE(marker_coordinates_text(x, y, number_length), text);
}

// The text's cell is opaque white with its top-left corner at (px+4, py+4);
// "kein Punkt" draws the text alone.
void PointMarkerTest::coordinates_text_cell_at_the_offset() {
    WorkbenchState state = marker_state(200, 100, QPoint(20, 80), grey);
    state.point_shape = 1;
    draw_marker_at_world(state, true, false, 2, 3); // pixel (40, 50)
    const Canvas& surface = *state.plot.surface;
    const QString text = marker_coordinates_text(2, 3, 20);
    Canvas measure(1, 1);
    measure.font = Font{"Arial", 8, false, false, false, black};
    const QRect cell(44, 54, measure.text_width(text), measure.text_height());
    QVERIFY(cell.width() > 40 && cell.height() >= 10);
    int dark = 0;
    for (int row = 0; row < 100; ++row)
        for (int col = 0; col < 200; ++col) {
            const QRgb p = surface.pixel(col, row);
            if (!cell.contains(col, row)) {
                QVERIFY2(p == grey, qPrintable(QString("pixel %1,%2").arg(col).arg(row)));
                continue;
            }
            QVERIFY2(p == white || p == black, qPrintable(QString("%1,%2").arg(col).arg(row)));
            dark += p == black;
        }
    QVERIFY(dark > 20);
    QCOMPARE(surface.pixel(cell.left(), cell.top()), white);
    QCOMPARE(surface.pixel(cell.right(), cell.bottom()), white);
}

void PointMarkerTest::pixel_marker_lies_under_the_scrolled_box_pixel() {
    WorkbenchState state = marker_state(200, 100, QPoint(20, 80), grey);
    state.plot.scroll_x = 100;
    state.plot.scroll_y = 50;
    state.show_guide_lines = true;
    draw_marker_at_pixel(state, QPoint(10, 10)); // surface (110, 60), world (9, 2)
    const Canvas& surface = *state.plot.surface;
    QCOMPARE(surface.pixel(107, 57), black); // the square's corners
    QCOMPARE(surface.pixel(112, 62), black);
    QCOMPARE(surface.pixel(108, 58), white);
    QCOMPARE(surface.pixel(113, 63), grey);
    QCOMPARE(surface.pixel(14, 60), black);  // horizontal guide from 6 left of the y axis
    QCOMPARE(surface.pixel(110, 66), black); // vertical guide from 6 below
    QCOMPARE(surface.pixel(114, 64), grey);  // no coordinates
}

QTEST_MAIN(PointMarkerTest)
#include "tst_point_marker.moc"
