// The background grid: lines, plus marks and dots at the grid spacings, the
// smallest spacing, and the gray of the dots.

#include "workbench/grid.h"
#include "workbench/mapping.h"

#include "support/views.h"
#include <QSet>

#include <QTest>
#include <cmath>
#include <limits>

using kx::Real;

namespace {

// The numbers worked out below depend on this size: over the standard view, 16.4 units wide and 10
// high, it gives 1000 / 16.4 columns and 635 / 10 = 63.5 rows per unit. standard_columns and
// standard_rows have both built in, so a change here breaks them.
constexpr int width = 1000;
constexpr int height = 635;
const QRgb white = qRgb(255, 255, 255);
const QRgb silver = qRgb(192, 192, 192);
const QRgb gray = qRgb(128, 128, 128);

// A white 1000 x 635 surface scaled to the view.
kx::WorkbenchState scaled_state(const kx::ViewRange& view, int grid_style) {
    kx::WorkbenchState state;
    set_standard_display(state);
    state.view = view;
    state.grid_style = grid_style;
    // The surface has to be in place before the scale is computed, since the scale is in pixels of
    // this surface per unit of the view.
    state.plot.surface.emplace(width, height);
    kx::compute_scale(state);
    return state;
}

// Each call draws on a fresh state that is gone afterwards, so no grid colour carries over from
// one image to the next. Tests that look at grid_colour keep a state of their own.
QImage grid_image(const kx::ViewRange& view, int grid_style, Real sx, Real sy) {
    kx::WorkbenchState state = scaled_state(view, grid_style);
    kx::raster_zeichnen(state, sx, sy);
    return state.plot.surface->image();
}

using Pixels = QList<int>;

// Standard view, 1000 / 16.4 = 2500 / 41 pixels per unit, origin at column
// 500: the column of x = k / per_unit, truncated toward zero.
Pixels standard_columns(int per_unit, int count, int sign) {
    // The origin is brought to the common denominator, 500 * 41 = 20500, so that only the final
    // division truncates and no floating-point error gets in. With per_unit 1 and i = 1 the result
    // is 23000 / 41 = 560, and with sign -1 it is 18000 / 41 = 439. Index 0 is the axis itself.
    Pixels columns;
    for (int i = 0; i <= count; ++i)
        columns.append((20500 * per_unit + sign * 2500 * i) / (41 * per_unit));
    return columns;
}

// Standard view, 63.5 pixels per unit, origin at row 317: the row of
// y = j / per_unit, truncated toward zero (C++ division does the same).
Pixels standard_rows(int per_unit, int count, int sign) {
    // The sign is subtracted because rows grow downward. For y = 1 this gives 507 / 2 = 253. For y
    // = 5 it gives -1 / 2, which truncates to 0, so that line still lands on the top row, while y
    // = -5 gives 1269 / 2 = 634, the bottom row.
    Pixels rows;
    for (int j = 0; j <= count; ++j)
        rows.append((634 * per_unit - sign * 127 * j) / (2 * per_unit));
    return rows;
}

// The lists for both signs start with the axis, so their union as sets holds it once.
QSet<int> as_set(const Pixels& pixels) {
    return QSet<int>(pixels.begin(), pixels.end());
}

// Columns whose pixels from row 1 to H - 1 all have `colour`.
QSet<int> full_columns(const QImage& image, QRgb colour) {
    // Row 0 is left out because vertical lines start at row 1. Crossing lines of the same colour
    // do not disturb the test, but a single gap, as in a dashed line, drops the column.
    QSet<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        bool full = true;
        for (int y = 1; y < image.height() && full; ++y)
            full = image.pixel(x, y) == colour;
        if (full)
            columns.insert(x);
    }
    return columns;
}

// Rows whose pixels from column 1 to W - 1 all have `colour`.
QSet<int> full_rows(const QImage& image, QRgb colour) {
    QSet<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        bool full = true;
        for (int x = 1; x < image.width() && full; ++x)
            full = image.pixel(x, y) == colour;
        if (full)
            rows.insert(y);
    }
    return rows;
}

// The whole pixel value is compared, alpha included; qRgb gives the opaque alpha that the
// surface's pixels have as well.
QSet<QPoint> pixels_of(const QImage& image, QRgb colour) {
    QSet<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                points.insert(QPoint(x, y));
    return points;
}

// Passing the same colour twice counts the pixels that differ from that one colour; the tests use
// this to ask for a wholly white image.
int count_other_than(const QImage& image, QRgb a, QRgb b) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != a && image.pixel(x, y) != b;
    return n;
}

// The grid points of the standard view at spacing 1 off the axes.
QList<QPoint> standard_points() {
    // Each pair of column and row lists covers one quadrant. The inner loops start at 1 because
    // index 0 is the axis, where no mark belongs. Points at y = 5 and y = -5 are included, on rows
    // 0 and 634.
    QList<QPoint> points;
    for (const Pixels& columns : {standard_columns(1, 8, 1), standard_columns(1, 8, -1)})
        for (const Pixels& rows : {standard_rows(1, 5, 1), standard_rows(1, 5, -1)})
            for (int i = 1; i < columns.size(); ++i)
                for (int j = 1; j < rows.size(); ++j)
                    points.append(QPoint(columns[i], rows[j]));
    return points;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name without the ending, so the two must be renamed together.
class TestGrid : public QObject {
    Q_OBJECT

  private slots:
    void dotsAtTheGridPointsOffTheAxes();
    void plusMarksAtTheGridPointsOffTheAxes();
    void pointsStopAtTheLastStepWithinTheView();
    void gridLines_data();
    void gridLines();
    void linesRunFromOneToTheLastPixel();
    void dashedAndDottedLinesLeaveGaps_data();
    void dashedAndDottedLinesLeaveGaps();
    void gridColourStaysGrayAfterDots();
    void smallSpacingsDrawAsHundredths_data();
    void smallSpacingsDrawAsHundredths();
    void denseGridStillCoversTheSurface_data();
    void denseGridStillCoversTheSurface();
    void nothingToDrawOn();
};

void TestGrid::dotsAtTheGridPointsOffTheAxes() {
    kx::WorkbenchState state = scaled_state(standard_view(), 5);
    kx::raster_zeichnen(state, 1, 1);
    const QImage image = state.plot.surface->image();

    QCOMPARE(state.grid_colour, gray);
    // The helpers are checked against numbers worked out by hand before they serve as the
    // expectation: 25500 / 41 = 621.95 gives column 621, and 888 / 2 gives row 444.
    QCOMPARE(standard_columns(1, 3, 1), (Pixels{500, 560, 621, 682}));
    QCOMPARE(standard_columns(1, 3, -1), (Pixels{500, 439, 378, 317}));
    QCOMPARE(standard_rows(1, 2, 1), (Pixels{317, 253, 190}));
    QCOMPARE(standard_rows(1, 2, -1), (Pixels{317, 380, 444}));

    const QList<QPoint> expected = standard_points();
    QCOMPARE(expected.size(), 4 * 8 * 5);
    // Comparing whole sets catches missing dots as well as extra ones, such as dots on the axes.
    QCOMPARE(pixels_of(image, gray), QSet<QPoint>(expected.begin(), expected.end()));
    QCOMPARE(count_other_than(image, white, gray), 0);
}

void TestGrid::plusMarksAtTheGridPointsOffTheAxes() {
    kx::WorkbenchState state = scaled_state(standard_view(), 4);
    kx::raster_zeichnen(state, 1, 1);

    // Comparing QImages takes size and format into account, so the expected image has to match the
    // surface in both.
    QImage expected(width, height, QImage::Format_RGB32);
    expected.fill(white);
    // Marks centred on row 0 or row 634 reach past the edge. Those pixels are dropped here, as the
    // drawing is expected to clip them.
    const auto set = [&](int x, int y) {
        if (expected.rect().contains(x, y))
            expected.setPixel(x, y, silver);
    };
    // Each arm runs from -2 to 2, so a mark is 5 pixels wide and 5 high, 9 pixels in all, since
    // both strokes share the centre.
    for (const QPoint p : standard_points())
        for (int d = -2; d <= 2; ++d) {
            set(p.x() + d, p.y());
            set(p.x(), p.y() + d);
        }
    QCOMPARE(state.grid_colour, silver);
    QVERIFY(state.plot.surface->image() == expected);
}

// Spacing 1.001 upward: 4 steps fit below y = 5; a fifth, at 5.005, would
// map to row -0.8, which truncates onto row 0.
void TestGrid::pointsStopAtTheLastStepWithinTheView() {
    const QImage image = grid_image(standard_view(), 5, 1, Real(1.001L));
    // A fifth step would leave dots in the top row, so that row on its own must be entirely white.
    QCOMPARE(count_other_than(image.copy(0, 0, width, 1), white, white), 0);
    QSet<int> rows;
    for (const QPoint p : pixels_of(image, gray))
        rows.insert(p.y());
    // Rows of 317 -+ 63.5635 j for j = 1 .. 4.
    QCOMPARE(rows, (QSet<int>{253, 189, 126, 62, 380, 444, 507, 571}));
}

void TestGrid::gridLines_data() {
    QTest::addColumn<kx::ViewRange>("view");
    QTest::addColumn<Real>("spacing");
    QTest::addColumn<int>("style");
    QTest::addColumn<QSet<int>>("columns");
    QTest::addColumn<QSet<int>>("rows");

    // With 8.2 units to each side, 16 steps of 0.5 fit, the last at x = 8; vertically 10 steps
    // reach y = 5 exactly. Sharing the axes leaves 33 columns and 21 rows.
    const kx::ViewRange standard = standard_view();
    const QSet<int> columns_half =
        as_set(standard_columns(2, 16, -1)) + as_set(standard_columns(2, 16, 1));
    const QSet<int> rows_half = as_set(standard_rows(2, 10, -1)) + as_set(standard_rows(2, 10, 1));
    QTest::newRow("spacing 0.5: 17 + 17 columns, 11 + 11 rows, axes shared")
        << standard << Real(0.5L) << 1 << columns_half << rows_half;
    QTest::newRow("spacing 1") << standard << Real(1) << 1
                               << as_set(standard_columns(1, 8, -1)) +
                                      as_set(standard_columns(1, 8, 1))
                               << as_set(standard_rows(1, 5, -1)) + as_set(standard_rows(1, 5, 1));
    // 100 pixels per unit, origin at column -199: x = 2 .. 11 fall on the
    // surface, x = 12 at column 1001 just beyond it.
    QTest::newRow("view 2 .. 12") << view_of(2, 12, -5, 5) << Real(1) << 1
                                  << QSet<int>{1, 101, 201, 301, 401, 501, 601, 701, 801, 901}
                                  << as_set(standard_rows(1, 5, -1)) +
                                         as_set(standard_rows(1, 5, 1));
}

void TestGrid::gridLines() {
    QFETCH(kx::ViewRange, view);
    QFETCH(Real, spacing);
    QFETCH(int, style);
    QFETCH(QSet<int>, columns);
    QFETCH(QSet<int>, rows);

    const QImage image = grid_image(view, style, spacing, spacing);
    // The sets must match exactly, so a missing line fails here. A partly drawn one would not
    // count as full, hence the stray pixel check that follows.
    QCOMPARE(full_columns(image, silver), columns);
    QCOMPARE(full_rows(image, silver), rows);
    // Nothing but those lines.
    for (const QPoint p : pixels_of(image, silver))
        QVERIFY2(columns.contains(p.x()) || rows.contains(p.y()),
                 qPrintable(QStringLiteral("stray grid pixel %1, %2").arg(p.x()).arg(p.y())));
    QCOMPARE(count_other_than(image, white, silver), 0);
}

// Spacing 0.7 upward keeps row 0 free of horizontal lines.
void TestGrid::linesRunFromOneToTheLastPixel() {
    // Seven steps reach y = 4.9, on row 5. With spacing 1 the line at y = 5 would run along row 0
    // and colour the very pixels that must stay white here. One step of 0.7 is 44.45 rows, which
    // gives the rows 272 and 361 used below.
    const QImage image = grid_image(standard_view(), 1, 1, Real(0.7L));
    for (int x : {439, 500, 560}) {
        QCOMPARE(image.pixel(x, 0), white);
        QCOMPARE(image.pixel(x, 1), silver);
        QCOMPARE(image.pixel(x, height - 1), silver);
    }
    for (int y : {317, 361, 272}) {
        QCOMPARE(image.pixel(0, y), white);
        QCOMPARE(image.pixel(1, y), silver);
        QCOMPARE(image.pixel(width - 1, y), silver);
    }
}

void TestGrid::dashedAndDottedLinesLeaveGaps_data() {
    QTest::addColumn<int>("style");
    QTest::newRow("dashed") << 2;
    QTest::newRow("dotted") << 3;
}

void TestGrid::dashedAndDottedLinesLeaveGaps() {
    QFETCH(int, style);
    const QImage solid = grid_image(standard_view(), 1, 1, 1);
    const QImage broken = grid_image(standard_view(), style, 1, 1);

    // Column 560 is the line at x = 1. At most 9 of its pixels in these rows lie on crossing
    // horizontal lines, so more than 100 silver pixels can only come from the vertical line
    // itself. The limits leave the exact dash lengths open.
    int silver_pixels = 0;
    int gaps = 0;
    for (int y = 1; y < height - 1; ++y) {
        QCOMPARE(solid.pixel(560, y), silver);
        silver_pixels += broken.pixel(560, y) == silver;
        gaps += broken.pixel(560, y) == white;
    }
    QVERIFY(silver_pixels > 100);
    QVERIFY(gaps > 100);
    // The gaps lie on the lines only.
    QCOMPARE(count_other_than(broken, white, silver), 0);
    // Broken lines may only leave pixels out, so each silver pixel must also be silver in the
    // solid grid.
    for (const QPoint p : pixels_of(broken, silver))
        QCOMPARE(solid.pixel(p), silver);
}

void TestGrid::gridColourStaysGrayAfterDots() {
    // One state goes through all three drawings, because the test is about the colour kept in it
    // from one call to the next.
    kx::WorkbenchState state = scaled_state(standard_view(), 1);
    kx::raster_zeichnen(state, 1, 1);
    // Row 100 lies between two horizontal lines, so this pixel belongs to the vertical line at x =
    // 1 alone.
    QCOMPARE(state.plot.surface->pixel(560, 100), silver);

    state.grid_style = 5;
    kx::raster_zeichnen(state, 1, 1);
    QCOMPARE(state.grid_colour, gray);

    state.grid_style = 1;
    // A new surface of the same size removes the silver lines and the dots but leaves the scale
    // valid. Gray pixels found afterwards come from the last drawing.
    state.plot.surface.emplace(width, height);
    kx::raster_zeichnen(state, 1, 1);
    QCOMPARE(state.grid_colour, gray);
    QCOMPARE(state.plot.surface->pixel(560, 100), gray);
    QCOMPARE(state.plot.surface->pixel(100, 253), gray);
}

// The values lie below 0.01 or are no usable spacing at all. NaN has a row of its own because
// every ordered comparison with it is false, so a plain "less than 0.01" does not catch it.
void TestGrid::smallSpacingsDrawAsHundredths_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<Real>("spacing");
    QTest::newRow("lines, 0") << 1 << Real(0);
    QTest::newRow("lines, 0.001") << 1 << Real(0.001L);
    QTest::newRow("lines, 0.0099") << 1 << Real(0.0099L);
    QTest::newRow("lines, negative") << 1 << Real(-1);
    QTest::newRow("lines, not a number") << 1 << Real(NAN);
    QTest::newRow("dots, 0") << 5 << Real(0);
    QTest::newRow("plus marks, 0.001") << 4 << Real(0.001L);
}

// In a view 1 unit wide lines 0.01 apart are 10 pixels apart.
void TestGrid::smallSpacingsDrawAsHundredths() {
    QFETCH(int, style);
    QFETCH(Real, spacing);
    const kx::ViewRange view = view_of(Real(-0.5L), Real(0.5L), Real(-0.3175L), Real(0.3175L));

    kx::WorkbenchState state = scaled_state(view, style);
    // The spacing is stored in the view as well as passed on, so that the test can see that
    // drawing leaves the user's value as it was.
    state.view.grid_step_x = spacing;
    state.view.grid_step_y = spacing;
    kx::raster_zeichnen(state, state.view.grid_step_x, state.view.grid_step_y);

    const QImage hundredths = grid_image(view, style, Real(0.01L), Real(0.01L));
    QVERIFY(state.plot.surface->image() == hundredths);
    // The image at 0.02 has to differ, or the match above would prove nothing about the spacing
    // used.
    QVERIFY(hundredths != grid_image(view, style, Real(0.02L), Real(0.02L)));
    // NaN is not equal even to itself, so an unchanged NaN needs the second condition.
    QVERIFY(state.view.grid_step_x == spacing || std::isnan(double(spacing)));
    // The first line right of the origin is at 500 + 10 = 510. Dots and plus marks give no full
    // columns.
    if (style == 1)
        QVERIFY(full_columns(hundredths, silver).contains(510));
}

void TestGrid::denseGridStillCoversTheSurface_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("dots") << 5 << gray;
    QTest::newRow("plus marks") << 4 << silver;
    QTest::newRow("lines") << 1 << silver;
}

// The widest view a settings file allows at the smallest spacing: some
// 150000 grid steps per half-axis, many to a pixel, all of them drawn.
void TestGrid::denseGridStillCoversTheSurface() {
    QFETCH(int, style);
    QFETCH(QRgb, colour);
    // A column spans about 3 units here, some 300 steps, and a row about 4.7 units. Dots skip the
    // axes, yet the axis pixels are covered too, since a point 0.01 off an axis maps to the same
    // column or row.
    const QImage image =
        grid_image(view_of(-1500, Real(1499.9L), -1500, 1500), style, Real(0.01L), Real(0.01L));
    const int first = style == 1 ? 1 : 0; // lines start at column and row 1
    for (int y = first; y < height; ++y)
        for (int x = first; x < width; ++x)
            if (image.pixel(x, y) != colour)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 not covered").arg(x).arg(y)));
}

void TestGrid::nothingToDrawOn() {
    kx::WorkbenchState without_surface;
    kx::raster_zeichnen(without_surface, 1, 1);
    QVERIFY(!without_surface.plot.surface);

    // A view of zero width has no scale.
    kx::WorkbenchState flat = scaled_state(standard_view(), 1);
    // The infinity is set after scaled_state, because compute_scale would replace it. The view
    // itself stays standard, so only the scale can stop the drawing. An infinite scale gives no
    // pixel positions that could be converted to int.
    flat.plot.ppu_x = std::numeric_limits<Real>::infinity();
    kx::raster_zeichnen(flat, 1, 1);
    QCOMPARE(count_other_than(flat.plot.surface->image(), white, white), 0);
}

// No application object is created, as QImage works without one. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestGrid)
#include "tst_grid.moc"
