// Scale and origin of the plot surface, world-to-pixel and pixel-to-world
// mapping, and the scroll offsets of the plot box.

#include "workbench/mapping.h"

#include "support/views.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <type_traits>

using kx::Real;

namespace {

// Checks the arithmetic between world coordinates, surface pixels and plot-box pixels on a surface
// of 1000 x 635. compute_scale must run first: it sets the pixels per unit and the origin that the
// mappings in both directions read. The forward mapping gives surface pixels, while the backward
// one takes plot-box pixels and adds the scroll offsets, which update_scroll_offsets derives from
// the bar positions. Expected pixels are written out as numbers, so a change in rounding shows up
// as a shift by one.
constexpr int surface_width = 1000;
constexpr int surface_height = 635;

kx::PlotSurface scaled(const kx::ViewRange& view) {
    kx::PlotSurface plot;
    kx::compute_scale(plot, view, surface_width, surface_height);
    return plot;
}

} // namespace

class TestMapping : public QObject {
    Q_OBJECT

  private slots:
    void standardViewScale();
    void scaleFromTheStateUsesTheSurfaceSize();
    void origins_data();
    void origins();
    void truncation_data();
    void truncation();
    void toPixelX_data();
    void toPixelX();
    void toPixelY_data();
    void toPixelY();
    void toWorld_data();
    void toWorld();
    void toWorldInvertsToPixel();
    void scrollOffsets_data();
    void scrollOffsets();
};

void TestMapping::standardViewScale() {
    const kx::PlotSurface plot = scaled(standard_view());
    // 1000 pixels over 16.4 units is no finite decimal, so the x scale is compared with a
    // tolerance; 635 over 10 units is exactly 63.5.
    QVERIFY(qFuzzyCompare(double(plot.ppu_x), 60.975609756097561));
    QCOMPARE(double(plot.ppu_y), 63.5);
    QCOMPARE(plot.origin_x, 500);
    QCOMPARE(plot.origin_y, 317);
}

void TestMapping::scaleFromTheStateUsesTheSurfaceSize() {
    kx::WorkbenchState state;
    // This overload gets no size, so the state must hold a surface before the call. The range 0 to
    // 6.35 over 635 rows gives 100 pixels per unit and puts the origin at 635, one below the last
    // row.
    state.plot.surface.emplace(surface_width, surface_height);
    state.view = view_of(-10, 10, 0, 6.35L);
    kx::compute_scale(state);
    QCOMPARE(double(state.plot.ppu_x), 50.0);
    QVERIFY(qFuzzyCompare(double(state.plot.ppu_y), 100.0));
    QCOMPARE(state.plot.origin_x, 500);
    QCOMPARE(state.plot.origin_y, 635);
}

void TestMapping::origins_data() {
    QTest::addColumn<kx::ViewRange>("view");
    QTest::addColumn<int>("origin_x");
    QTest::addColumn<int>("origin_y");
    // origin_x = xmin distance in pixels rounded half up; origin_y counts from the bottom.
    QTest::newRow("standard") << standard_view() << 500 << 317;
    // The span of 10 units gives 100 pixels per unit, so -2 * 100 + 0.5 = -199.5, which truncation
    // toward zero makes -199 and not -200.
    QTest::newRow("x from 2: -199.5 truncates toward zero") << view_of(2, 12, -5, 5) << -199 << 317;
    QTest::newRow("x up to -2: origin right of the surface")
        << view_of(-12, -2, -5, 5) << 1200 << 317;
    // 635 / 5 = 127 pixels per unit: -1 * 127 + 0.5 = -126.5 truncates to -126, and 635 + 126 =
    // 761.
    QTest::newRow("y from 1: origin below the surface") << view_of(-8.2L, 8.2L, 1, 6) << 500 << 761;
    QTest::newRow("y up to -1: origin above the surface")
        << view_of(-8.2L, 8.2L, -6, -1) << 500 << -127;
    QTest::newRow("x axis near the bottom") << view_of(-8.2L, 8.2L, -0.1L, 4.9L) << 500 << 622;
    // edges that coincide (the settings file accepts them) give an infinite
    // scale: the origin saturates far off the surface instead of overflowing
    QTest::newRow("xmin = xmax = 3") << view_of(3, 3, -5, 5) << -(1 << 30) << 317;
    QTest::newRow("xmin = xmax = 0: 0 * inf is no number") << view_of(0, 0, -5, 5) << 0 << 317;
    // The distance from the bottom saturates at 2^30 before it is taken from the height, so the
    // difference still fits an int.
    QTest::newRow("ymin = ymax = -2") << view_of(-8.2L, 8.2L, -2, -2) << 500 << 635 - (1 << 30);
}

void TestMapping::origins() {
    QFETCH(kx::ViewRange, view);
    QFETCH(int, origin_x);
    QFETCH(int, origin_y);
    const kx::PlotSurface plot = scaled(view);
    QCOMPARE(plot.origin_x, origin_x);
    QCOMPARE(plot.origin_y, origin_y);
}

void TestMapping::truncation_data() {
    QTest::addColumn<Real>("value");
    QTest::addColumn<int>("truncated");
    constexpr Real limit = Real(1 << 30);
    // Steps to the neighbouring Real toward zero, so it raises negative values: below(-5) lies
    // just above -5.
    const auto below = [](Real v) { return std::nextafter(v, Real(0)); };
    QTest::newRow("whole") << Real(7) << 7;
    QTest::newRow("negative whole") << Real(-7) << -7;
    // The nearest reals below 5 and above -5: a detour through a narrower
    // type that rounded them would give 5 and -5.
    QTest::newRow("just below 5") << below(Real(5)) << 4;
    QTest::newRow("just above -5") << below(Real(-5)) << -4;
    QTest::newRow("just below 1") << below(Real(1)) << 0;
    QTest::newRow("just above -1") << below(Real(-1)) << 0;
    QTest::newRow("half") << Real(2.5L) << 2;
    QTest::newRow("negative half") << Real(-2.5L) << -2;
    // The rows around 2^30 fix the point where saturation sets in: the neighbour below it still
    // truncates normally, to 2^30 - 1.
    QTest::newRow("just below the limit") << below(limit) << (1 << 30) - 1;
    QTest::newRow("just above the negative limit") << below(-limit) << -(1 << 30) + 1;
    QTest::newRow("beyond the limit") << Real(1e300L) << (1 << 30);
    QTest::newRow("infinite") << std::numeric_limits<Real>::infinity() << (1 << 30);
    QTest::newRow("negative infinite") << -std::numeric_limits<Real>::infinity() << -(1 << 30);
    QTest::newRow("NaN") << std::numeric_limits<Real>::quiet_NaN() << 0;
}

// Toward zero, saturated at +-2^30, NaN as 0.
void TestMapping::truncation() {
    QFETCH(Real, value);
    QFETCH(int, truncated);
    QCOMPARE(kx::trunc_to_int(value), truncated);
}

void TestMapping::toPixelX_data() {
    QTest::addColumn<kx::ViewRange>("view");
    QTest::addColumn<Real>("x");
    QTest::addColumn<int>("column");
    const kx::ViewRange standard = standard_view();
    QTest::newRow("1") << standard << Real(1) << 560;
    // 500 - 60.98 = 439.02 gives 439: the origin is added before truncating. Truncating the
    // distance alone to -60 would give 440.
    QTest::newRow("-1") << standard << Real(-1) << 439;
    QTest::newRow("2") << standard << Real(2) << 621;
    QTest::newRow("-2") << standard << Real(-2) << 378;
    QTest::newRow("0") << standard << Real(0) << 500;
    QTest::newRow("left edge") << standard << Real(-8.2L) << 0;
    // 100 pixels per unit, origin at column 0.
    const kx::ViewRange from_zero = view_of(0, 10, -5, 5);
    // Truncation toward zero makes column 0 take everything between -1 and 1 pixel, so a point
    // just left of the surface still lands on its first column.
    QTest::newRow("-0.7 pixels gives 0") << from_zero << Real(-0.007L) << 0;
    QTest::newRow("-1.2 pixels gives -1") << from_zero << Real(-0.012L) << -1;
    QTest::newRow("0.7 pixels gives 0") << from_zero << Real(0.007L) << 0;
    QTest::newRow("x from 2: 2 at column 1") << view_of(2, 12, -5, 5) << Real(2) << 1;
    // The mapping does not clamp to the surface: 12 * 100 - 199 = 1001, past the last column 999.
    QTest::newRow("x from 2: 12 beyond the right edge")
        << view_of(2, 12, -5, 5) << Real(12) << 1001;
}

void TestMapping::toPixelX() {
    QFETCH(kx::ViewRange, view);
    QFETCH(Real, x);
    QFETCH(int, column);
    QCOMPARE(kx::to_pixel_x(scaled(view), x), column);
}

void TestMapping::toPixelY_data() {
    QTest::addColumn<kx::ViewRange>("view");
    QTest::addColumn<Real>("y");
    QTest::addColumn<int>("row");
    const kx::ViewRange standard = standard_view();
    // Rows grow downward, so the scaled y is subtracted from the origin: 317 - 63.5 = 253.5 gives
    // 253.
    QTest::newRow("1") << standard << Real(1) << 253;
    QTest::newRow("-1") << standard << Real(-1) << 380;
    QTest::newRow("0") << standard << Real(0) << 317;
    QTest::newRow("top edge: -0.5 gives 0") << standard << Real(5) << 0;
    QTest::newRow("bottom edge") << standard << Real(-5) << 634;
    // 100 pixels per unit, origin at row 635.
    const kx::ViewRange to_top = view_of(-8.2L, 8.2L, 0, 6.35L);
    QTest::newRow("-0.7 pixels gives 0") << to_top << Real(6.357L) << 0;
    QTest::newRow("-1.2 pixels gives -1") << to_top << Real(6.362L) << -1;
}

void TestMapping::toPixelY() {
    QFETCH(kx::ViewRange, view);
    QFETCH(Real, y);
    QFETCH(int, row);
    QCOMPARE(kx::to_pixel_y(scaled(view), y), row);
}

void TestMapping::toWorld_data() {
    QTest::addColumn<int>("scroll_x");
    QTest::addColumn<int>("scroll_y");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // Standard view: 0.0164 units per column, 1 / 63.5 per row.
    QTest::newRow("origin") << 0 << 0 << 500 << 317 << 0.0 << 0.0;
    // Row 0 lies 317 rows above the origin, which is 317 / 63.5, about 4.992, and not the view's
    // 5: the origin is a whole row where the exact place is 317.5.
    QTest::newRow("top-left corner") << 0 << 0 << 0 << 0 << -8.2 << 317 / 63.5;
    QTest::newRow("scrolled onto the origin") << 120 << 17 << 380 << 300 << 0.0 << 0.0;
    QTest::newRow("scrolled, right and down")
        << 100 << 50 << 500 << 330 << 100 * 0.0164 << -63 / 63.5;
}

void TestMapping::toWorld() {
    QFETCH(int, scroll_x);
    QFETCH(int, scroll_y);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(double, x);
    QFETCH(double, y);

    kx::PlotSurface plot = scaled(standard_view());
    plot.scroll_x = scroll_x;
    plot.scroll_y = scroll_y;
    static_assert(std::is_same_v<decltype(kx::to_world_x(plot, 0)), double>);
    static_assert(std::is_same_v<decltype(kx::to_world_y(plot, 0)), double>);
    // qFuzzyCompare works with a relative tolerance, which is useless against an expected 0;
    // adding 1 to both sides lets the origin rows compare.
    QVERIFY(qFuzzyCompare(1 + kx::to_world_x(plot, column), 1 + x));
    QVERIFY(qFuzzyCompare(1 + kx::to_world_y(plot, row), 1 + y));
}

// The pixel of a world point, seen through the scrolled plot box, maps back
// to within one pixel's width of that point.
void TestMapping::toWorldInvertsToPixel() {
    kx::PlotSurface plot = scaled(standard_view());
    plot.scroll_x = 37;
    plot.scroll_y = 11;
    for (Real x = -8; x <= 8; x += Real(0.37L)) {
        // to_pixel_x gives a surface column and to_world_x expects a plot-box column, so the
        // offset comes off in between. For x = -8 the surface column is 12, the box column -25,
        // and the way back gives -488 / 60.98 = -8.003, within the 0.0164 of one pixel.
        const double back = kx::to_world_x(plot, kx::to_pixel_x(plot, x) - plot.scroll_x);
        QVERIFY2(std::abs(back - double(x)) < 1 / double(plot.ppu_x),
                 qPrintable(QString::number(double(x))));
    }
    for (Real y = -4.9L; y <= 4.9L; y += Real(0.29L)) {
        const double back = kx::to_world_y(plot, kx::to_pixel_y(plot, y) - plot.scroll_y);
        QVERIFY2(std::abs(back - double(y)) < 1 / double(plot.ppu_y),
                 qPrintable(QString::number(double(y))));
    }
}

void TestMapping::scrollOffsets_data() {
    QTest::addColumn<int>("box_width");
    QTest::addColumn<int>("box_height");
    QTest::addColumn<kx::ScrollPositions>("bars");
    QTest::addColumn<int>("scroll_x");
    QTest::addColumn<int>("scroll_y");
    // Maxima W - w = 200 and H - h = 128 unless the row says otherwise.
    QTest::newRow("at the start") << 800 << 507 << kx::ScrollPositions{0, 200, 0, 128} << 0 << 0;
    QTest::newRow("at the maxima")
        << 800 << 507 << kx::ScrollPositions{200, 200, 128, 128} << 200 << 128;
    QTest::newRow("half and quarter way")
        << 800 << 507 << kx::ScrollPositions{100, 200, 32, 128} << 100 << 32;
    // The offset is the bar's share of its own maximum, applied to the hidden pixels: 100 / 400 of
    // 200 is 50, and 1 / 4 of 128 is 32.
    QTest::newRow("maxima not W - w")
        << 800 << 507 << kx::ScrollPositions{100, 400, 1, 4} << 50 << 32;
    QTest::newRow("fraction truncated")
        << 800 << 507 << kx::ScrollPositions{1, 3, 1, 3} << 66 << 42;
    // 23 * (13 / 23) and 46 * (26 / 46) come out just below 13 and 26.
    QTest::newRow("position equal to the offset")
        << 1000 - 23 << 635 - 46 << kx::ScrollPositions{13, 23, 26, 46} << 13 << 26;
    // The surface less the box is negative here, 1000 - 1200 = -200, yet the offsets must be 0 and
    // not negative.
    QTest::newRow("box larger than the surface")
        << 1200 << 700 << kx::ScrollPositions{0, 0, 0, 0} << 0 << 0;
    QTest::newRow("maximum 0 ignores the position")
        << 1000 << 635 << kx::ScrollPositions{5, 0, 7, -1} << 0 << 0;
}

void TestMapping::scrollOffsets() {
    QFETCH(int, box_width);
    QFETCH(int, box_height);
    QFETCH(kx::ScrollPositions, bars);
    QFETCH(int, scroll_x);
    QFETCH(int, scroll_y);

    kx::PlotSurface plot;
    plot.surface.emplace(surface_width, surface_height);
    // No row expects -1, so an offset that the call leaves unwritten fails the comparison.
    plot.scroll_x = -1;
    plot.scroll_y = -1;
    kx::update_scroll_offsets(plot, box_width, box_height, bars);
    QCOMPARE(plot.scroll_x, scroll_x);
    QCOMPARE(plot.scroll_y, scroll_y);
}

QTEST_APPLESS_MAIN(TestMapping)
#include "tst_mapping.moc"
