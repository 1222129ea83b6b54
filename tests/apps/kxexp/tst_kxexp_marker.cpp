// The live marker without windows: its cross and guides, its value box with
// the saved patch under it, and the point it stands on in x0 and y0 mode.

#include "apps/kxexp/kxexp_marker.h"
#include "apps/kxexp/kxexp_program.h"
#include "platform/fonts.h"
#include "support/marker_reference.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace kx;

namespace {

constexpr QRgb gray = qRgb(128, 128, 128);
constexpr QRgb aqua = qRgb(0, 255, 255);
constexpr QRgb white = qRgb(255, 255, 255);

// A 200 x 150 white surface, 10 pixels per unit, the origin at (100, 75).
struct MarkerSurface {
    WorkbenchState state;

    MarkerSurface() {
        init_workbench_state(kxexp_program(), state);
        state.plot.surface.emplace(200, 150);
        state.plot.ppu_x = 10;
        state.plot.ppu_y = 10;
        state.plot.origin_x = 100;
        state.plot.origin_y = 75;
    }
    QImage picture() const { return state.plot.surface->image().copy(); }
    ExperimentState& e() { return kxexp_state(state).experiment; }
};

// Every pixel a different colour, so that a lost or doubled inversion shows.
void paint_busy(Canvas& canvas) {
    QRandomGenerator random(7);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.set_pixel(x, y, 0xff000000u | random.generate());
}

QImage white_picture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(white);
    return picture;
}

} // namespace

class MarkerTest : public QObject {
    Q_OBJECT
  private slots:
    void cross_and_guides_data();
    void cross_and_guides();
    void value_box_text_data();
    void value_box_text();
    void value_box_stands_above_or_below_data();
    void value_box_stands_above_or_below();
    void value_box_shows_15_characters();
    void erasing_restores_the_picture_data();
    void erasing_restores_the_picture();
    void fixed_copy_keeps_the_cross_without_the_box();
    void abscissa_of_a_value_data();
    void abscissa_of_a_value();
    void live_point_in_either_mode();
};

// Compared with the pixels worked out from the description, every pixel of
// the surface: the guides stop 6 short of the point and reach 6 beyond the
// axis, and fall away to nothing at x = 0 or y = 0.
void MarkerTest::cross_and_guides_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("first quadrant") << 2.0 << 3.0;
    QTest::newRow("x0 = 0: no horizontal offset") << 0.0 << 2.0;
    QTest::newRow("x0 = -1") << -1.0 << 2.0;
    QTest::newRow("y = 0: no vertical offset") << 2.5 << 0.0;
    QTest::newRow("third quadrant") << -4.0 << -3.0;
    QTest::newRow("near the edge") << 9.7 << -7.2;
}

void MarkerTest::cross_and_guides() {
    QFETCH(double, x);
    QFETCH(double, y);
    MarkerSurface s;
    toggle_marker(s.state, x, y);
    QImage expected = white_picture({200, 150});
    test::invert_marker(expected, s.state.plot, x, y);
    QCOMPARE(s.picture(), expected);
    // The pixel 6 beyond the axis on the far side carries the guide's end;
    // without an offset there is no guide there.
    const int px = to_pixel_x(s.state.plot, x), py = to_pixel_y(s.state.plot, y);
    if (x > 0)
        QCOMPARE(s.picture().pixel(100 - 6, py), qRgb(0, 0, 0));
    if (x == 0)
        QCOMPARE(s.picture().pixel(100 - 6, py), white);
    if (y != 0)
        QCOMPARE(s.picture().pixel(px, py + (y > 0 ? 6 : -6)), qRgb(0, 0, 0));
    toggle_marker(s.state, x, y);
    QCOMPARE(s.picture(), white_picture({200, 150}));
}

void MarkerTest::value_box_text_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("text");
    QTest::newRow("exact") << 1.0 << 2.0 << true << "1.000/2.000";
    QTest::newRow("one decimal") << 1.0 << 2.0 << false << "1.0/2.0";
    QTest::newRow("no cleanup") << 1.5 << 2.0 << true << "1.500/2.000";
    QTest::newRow("negative") << -12.345 << -123.456 << true << "-12.345/-123.456";
    QTest::newRow("rounded to one decimal") << -0.46 << 0.26 << false << "-0.5/0.3";
    QTest::newRow("each number cut to 10, the whole to 20")
        << 12345678.9 << -1234567.125 << true << "12345678.9/-1234567.";
}

void MarkerTest::value_box_text() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, exact);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(kx::value_box_text(x, y, exact)), text);
}

// The 89 x 19 box: gray border, aqua inside, 40 pixels left of the point;
// the row and column after it stay white.
void MarkerTest::value_box_stands_above_or_below_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("top");
    QTest::newRow("x >= 0: 30 above") << 0.0 << 75 - 20 - 30;
    QTest::newRow("x = 2") << 2.0 << 55 - 30;
    QTest::newRow("x = -1: 12 below") << -1.0 << 55 + 12;
}

void MarkerTest::value_box_stands_above_or_below() {
    QFETCH(double, x);
    QFETCH(int, top);
    MarkerSurface s;
    draw_value_box(s.state, x, 2.0);
    const QImage p = s.picture();
    const int left = to_pixel_x(s.state.plot, x) - 40;
    for (int i = 0; i < 89; ++i) {
        QCOMPARE(p.pixel(left + i, top), gray);
        QCOMPARE(p.pixel(left + i, top + 18), gray);
        QCOMPARE(p.pixel(left + i, top + 19), white);
    }
    for (int j = 0; j < 19; ++j) {
        QCOMPARE(p.pixel(left, top + j), gray);
        QCOMPARE(p.pixel(left + 88, top + j), gray);
        QCOMPARE(p.pixel(left + 89, top + j), white);
    }
    QCOMPARE(p.pixel(left + 1, top + 1), aqua);
    QCOMPARE(p.pixel(left + 87, top + 17), aqua);
    QCOMPARE(p.pixel(left - 1, top), white);
    QCOMPARE(p.pixel(left, top - 1), white);
}

// -12.345/-123.456 has 16 characters: the box shows the first 15.
void MarkerTest::value_box_shows_15_characters() {
    if (!fonts_available())
        QSKIP("no fonts to write with");
    MarkerSurface s;
    s.e().exact_values = true;
    draw_value_box(s.state, -12.345L, -123.456L / 100); // on the surface
    QCOMPARE(QString::fromStdString(s.e().box_text), "-12.345/-1.235");
    Canvas cut(200, 40), whole(200, 40), drawn(200, 40);
    draw_text_box(drawn, "-12.345/-123.456", 10, 10, qRgb(0, 0, 0), gray, aqua);
    draw_text_box(cut, "-12.345/-123.45", 10, 10, qRgb(0, 0, 0), gray, aqua);
    whole.pen = {gray, 1, PenStyle::Solid, PenMode::Copy};
    whole.brush = {aqua, BrushStyle::Solid};
    whole.rectangle(10, 10, 99, 29);
    whole.text_out(14, 13, "-12.345/-123.456");
    QCOMPARE(drawn.image(), cut.image());
    QVERIFY(drawn.image() != whole.image());
}

// Marker and box drawn over a busy picture and removed again: every pixel is
// back, also with the box partly beyond the surface's edges.
void MarkerTest::erasing_restores_the_picture_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("inside") << 1.0 << 2.0;
    QTest::newRow("box below, guides through it") << -1.0 << 2.0;
    QTest::newRow("left edge") << -9.8 << 1.0;
    QTest::newRow("top edge") << 3.0 << 7.4;
    QTest::newRow("bottom right") << 9.9 << -7.4;
}

void MarkerTest::erasing_restores_the_picture() {
    QFETCH(double, x);
    QFETCH(double, y);
    MarkerSurface s;
    paint_busy(*s.state.plot.surface);
    const QImage before = s.picture();
    update_marker(s.state, false, true, x, y);
    QVERIFY(s.e().marker_drawn);
    QVERIFY(s.picture() != before);
    update_marker(s.state, true, true, x + 0.5, y - 0.5);
    update_marker(s.state, true, false, 0, 0);
    QVERIFY(!s.e().marker_drawn);
    QCOMPARE(s.picture(), before);
    update_marker(s.state, true, false, 0, 0); // nothing drawn: nothing changes
    QCOMPARE(s.picture(), before);
}

void MarkerTest::fixed_copy_keeps_the_cross_without_the_box() {
    MarkerSurface s;
    update_marker(s.state, false, true, -1.0L, 2.0L);
    leave_marker_copy(s.state);
    QVERIFY(!s.e().marker_drawn);
    QImage expected = white_picture({200, 150});
    test::invert_marker(expected, s.state.plot, -1.0L, 2.0L);
    QCOMPARE(s.picture(), expected);
}

// x = ln(y / k) / (b ln a) - c wherever the curve takes y at one place.
void MarkerTest::abscissa_of_a_value_data() {
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("x");
    QTest::newRow("2^x = 4") << 1.0 << 2.0 << 1.0 << 0.0 << 4.0 << true << 2.0;
    QTest::newRow("negative value") << 1.0 << 2.0 << 1.0 << 0.0 << -1.0 << false << 0.0;
    QTest::newRow("zero value") << 1.0 << 2.0 << 1.0 << 0.0 << 0.0 << false << 0.0;
    QTest::newRow("shift and factor") << -0.5 << 4.0 << 0.5 << 1.0 << -2.0 << true << 1.0;
    QTest::newRow("k = 0") << 0.0 << 2.0 << 1.0 << 0.0 << 1.0 << false << 0.0;
    QTest::newRow("a = 1: flat") << 2.0 << 1.0 << 1.0 << 0.0 << 2.0 << false << 0.0;
    QTest::newRow("b = 0: flat") << 2.0 << 3.0 << 0.0 << 0.0 << 2.0 << false << 0.0;
    QTest::newRow("a = 0") << 1.0 << 0.0 << 1.0 << 0.0 << 1.0 << false << 0.0;
    QTest::newRow("decay") << 3.0 << 0.5 << 1.0 << 0.0 << 0.75 << true << 2.0;
}

void MarkerTest::abscissa_of_a_value() {
    QFETCH(double, k);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, y);
    QFETCH(bool, taken);
    QFETCH(double, x);
    ExperimentState e;
    e.k = k, e.a = a, e.b = b, e.c = c;
    const std::optional<Real> found = abscissa_of_value(e, y);
    QCOMPARE(found.has_value(), taken);
    if (taken)
        QVERIFY2(std::fabs(double(*found) - x) < 1e-12,
                 qPrintable(QString::number(double(*found))));
}

void MarkerTest::live_point_in_either_mode() {
    KxexpState own;
    own.experiment.k = 1, own.experiment.a = 2, own.experiment.b = 1, own.experiment.c = 0;
    own.x0_mode = true;
    const std::optional<WorldPoint> on_x = live_marker_point(own, 3);
    QVERIFY(on_x);
    QCOMPARE(double(on_x->x), 3.0);
    QCOMPARE(double(on_x->y), 8.0);
    own.x0_mode = false;
    const std::optional<WorldPoint> on_y = live_marker_point(own, 4);
    QVERIFY(on_y);
    QVERIFY(std::fabs(double(on_y->x) - 2.0) < 1e-12);
    QCOMPARE(double(on_y->y), 4.0);
    QVERIFY(!live_marker_point(own, -1));
}

QTEST_MAIN(MarkerTest)
#include "tst_kxexp_marker.moc"
