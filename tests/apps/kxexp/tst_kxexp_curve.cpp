// The exponential curve without windows: the power, the values, the sample
// grid, the clip band, the pixels of the temporary and the fixed curve, the
// colour cycle and the term text.

#include "apps/kxexp/kxexp_curve.h"
#include "apps/kxexp/kxexp_program.h"
#include "apps/kxexp/kxexp_state.h"
#include "support/views.h"
#include "workbench/palette.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace kx;

namespace {

constexpr Real inf = std::numeric_limits<Real>::infinity();

// Sets the four parameters of y = k * a ^ ((x + c) * b). Step and clip band keep their initial
// values, so a test that asks segment_drawn() sets the band itself or calls prepare_sampling().
ExperimentState parameters(Real k, Real a, Real b, Real c) {
    ExperimentState e;
    e.k = k;
    e.a = a;
    e.b = b;
    e.c = c;
    return e;
}

// A 30 x 8 surface with one pixel per unit, the origin at column 0, row 5,
// and samples 1/16 apart: sample i lies at i / 16, exactly, so that the
// pixel of every sample is known.
struct TinySurface {
    WorkbenchState state;

    TinySurface() {
        // Comes first, because the lines below replace parts of the state it sets up.
        init_workbench_state(kxexp_program(), state);
        state.plot.surface.emplace(30, 8);
        state.plot.ppu_x = 1;
        state.plot.ppu_y = 1;
        state.plot.origin_x = 0;
        // Row = 5 - y: the value 2 lies on row 3 and the value 0 on row 5.
        state.plot.origin_y = 5;
        state.view.xmin = 0;
        // Set by hand instead of by prepare_sampling(), which would derive the step from the view.
        // 0.0625 is a power of two, so repeated addition brings no rounding; the last sample, 419,
        // lies at 26.1875 in column 26.
        kxexp_state(state).experiment.sample_step = 0.0625L;
        kxexp_state(state).experiment.clip_low = -25;
        kxexp_state(state).experiment.clip_high = 25;
        state.curve_colour = qRgb(255, 0, 0);
    }
    Canvas& canvas() { return *state.plot.surface; }
    ExperimentState& e() { return kxexp_state(state).experiment; }
    void set(Real k, Real a, Real b, Real c) {
        e().k = k;
        e().a = a;
        e().b = b;
        e().c = c;
    }
};

// Every pixel a different colour, so that a lost or doubled inversion shows.
void paint_busy(Canvas& canvas) {
    // An inverting pen gives the old picture back when each pixel is inverted twice with the same
    // colour. On a plain background some mistakes could cancel out unseen.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.set_pixel(
                x, y, qRgb((x * 37 + y * 11) & 255, (x * 13 ^ y * 7) & 255, (x + y * 5) & 255));
}

// White counts as unpainted, so this is for surfaces that were not filled by paint_busy().
QList<int> painted_columns(const Canvas& canvas, int row) {
    QList<int> columns;
    for (int x = 0; x < canvas.width(); ++x)
        if (canvas.pixel(x, row) != qRgb(255, 255, 255))
            columns << x;
    return columns;
}

// Both ends are included; the list is empty when `to` is less than `from`.
QList<int> range(int from, int to) {
    QList<int> values;
    for (int v = from; v <= to; ++v)
        values << v;
    return values;
}

} // namespace

class CurveTest : public QObject {
    Q_OBJECT
  private slots:
    void real_power_data();
    void real_power();
    void overflowing_power_is_zero();
    void negative_whole_exponent_with_zero_power_is_beyond_every_band_data();
    void negative_whole_exponent_with_zero_power_is_beyond_every_band();
    void value_of_the_family_data();
    void value_of_the_family();
    void a_zero_is_k_only_where_the_exponent_is_zero();
    void flat_curves_are_k_everywhere_data();
    void flat_curves_are_k_everywhere();

    void sampling_of_the_standard_view();
    void samples_are_repeated_additions();
    void samples_take_the_logarithm_of_a_once_data();
    void samples_take_the_logarithm_of_a_once();
    void clip_band_of_the_view_data();
    void clip_band_of_the_view();
    void curve_is_cut_at_the_last_segment_inside_the_band();
    void upper_bound_zero_leaves_out_positive_ends();
    void infinite_sample_leaves_out_its_two_segments();

    void temporary_curve_pixels_are_the_segments_without_end_pixel();
    void cut_curve_draws_nothing_towards_the_first_sample_outside();
    void erasing_restores_the_picture_exactly();
    void redraw_erases_with_the_pen_the_curve_was_drawn_with();
    void fixed_curve_is_painted_with_the_copy_pen_of_width_1();
    void fixing_without_temporary_curve_does_nothing();
    void colour_cycle_data();
    void colour_cycle();
    void fixing_keeps_the_colour_without_auto_colour();

    void parameter_text_data();
    void parameter_text();
    void term_text_data();
    void term_text();
};

void CurveTest::real_power_data() {
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("no_real_value");
    // Exponent 0 gives 1 for base 0 as well, which is what makes the flat curves with b = 0 work.
    QTest::newRow("exponent 0") << 5.0 << 0.0 << 1.0 << false;
    QTest::newRow("0 to the 0") << 0.0 << 0.0 << 1.0 << false;
    QTest::newRow("0 to a positive exponent") << 0.0 << 2.5 << 0.0 << false;
    // 0 to a negative exponent is 0, not infinite, unlike a nonzero base whose power underflows to
    // 0.
    QTest::newRow("0 to a negative exponent") << 0.0 << -2.0 << 0.0 << false;
    QTest::newRow("exponent 1") << -3.5 << 1.0 << -3.5 << false;
    QTest::newRow("whole exponent") << 2.0 << 10.0 << 1024.0 << false;
    QTest::newRow("negative base, odd exponent") << -2.0 << 3.0 << -8.0 << false;
    QTest::newRow("negative base, even exponent") << -2.0 << 4.0 << 16.0 << false;
    QTest::newRow("negative whole exponent") << 2.0 << -2.0 << 0.25 << false;
    QTest::newRow("negative base, negative odd exponent") << -2.0 << -3.0 << -0.125 << false;
    QTest::newRow("negative base, negative even exponent") << -2.0 << -2.0 << 0.25 << false;
    QTest::newRow("fractional exponent") << 4.0 << 0.5 << 2.0 << false;
    QTest::newRow("negative fractional exponent") << 4.0 << -1.5 << 0.125 << false;
    // The value 1 is a mere filler here: callers have to look at no_real_value, and exp_value()
    // turns this case into 0.
    QTest::newRow("negative base, fractional exponent") << -4.0 << 0.5 << 1.0 << true;
}

void CurveTest::real_power() {
    QFETCH(double, base);
    QFETCH(double, exponent);
    QFETCH(double, value);
    QFETCH(bool, no_real_value);
    // The kx:: is needed because the test slot of the same name hides the function inside this
    // class.
    const Power power = kx::real_power(base, exponent);
    QCOMPARE(power.no_real_value, no_real_value);
    // The tolerance is relative for values above 1 and absolute below, so 1024 may be off by about
    // 1e-12 and 0.25 by 1e-15.
    QVERIFY2(std::fabs(power.value - value) <= 1e-15L * std::max(1.0, std::fabs(value)),
             qPrintable(QString::number(double(power.value), 'g', 20)));
}

void CurveTest::overflowing_power_is_zero() {
    // 10 ^ 6000 is beyond extended precision, which ends near 1e4932. The three calls reach the
    // overflow by a whole exponent, a fractional exponent and a negative base, and each must give
    // 0 instead of infinity.
    QCOMPARE(double(kx::real_power(10, 6000).value), 0.0);
    QCOMPARE(double(kx::real_power(10, 6000.5L).value), 0.0);
    QCOMPARE(double(kx::real_power(-10, 6001).value), 0.0);
}

// 1 / 0 has no finite value; the decision is that such a sample is left out.
void CurveTest::negative_whole_exponent_with_zero_power_is_beyond_every_band_data() {
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("exponent");
    // A negative whole exponent is the reciprocal of the positive power. 10 ^ 6000 overflows and
    // counts as 0, 0.1 ^ 6000 underflows to 0, and either way the reciprocal is infinite.
    QTest::newRow("power overflows") << 10.0 << -6000.0;
    QTest::newRow("power underflows") << 0.1 << -6000.0;
    QTest::newRow("negative base, odd exponent") << -10.0 << -6001.0;
}

void CurveTest::negative_whole_exponent_with_zero_power_is_beyond_every_band() {
    QFETCH(double, base);
    QFETCH(double, exponent);
    const Power power = kx::real_power(base, exponent);
    QVERIFY(!power.no_real_value);
    QVERIFY(std::isinf(power.value));
    // k = 0 matters most: 0 times infinity is not a number, so the infinite power must be passed
    // on without a plain multiplication by k.
    for (Real k : {Real(-3), Real(0), Real(2)}) {
        // With c = 0 and x = 1 the exponent (x + c) * b is exactly the row's exponent.
        ExperimentState e = parameters(k, base, exponent, 0);
        QVERIFY(std::isinf(exp_value(e, 1)));
    }
}

void CurveTest::value_of_the_family_data() {
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("2^x at 3") << 1.0 << 2.0 << 1.0 << 0.0 << 3.0 << 8.0;
    QTest::newRow("k scales") << -0.5 << 2.0 << 1.0 << 0.0 << 3.0 << -4.0;
    // (2 + 1) * 1 = 3, and 2 ^ 3 = 8.
    QTest::newRow("c shifts left") << 1.0 << 2.0 << 1.0 << 1.0 << 2.0 << 8.0;
    QTest::newRow("b scales the exponent") << 1.0 << 2.0 << -2.0 << 0.0 << 1.5 << 0.125;
    // (3 - 1) * 0.5 = 1, so y = 3 * 10 = 30. Adding c after the multiplication would give exponent
    // 0.5 and about 9.49.
    QTest::newRow("exponent (x + c) * b") << 3.0 << 10.0 << 0.5 << -1.0 << 3.0 << 30.0;
    // The exponent is 0.5 and the base negative: y is 0 although real_power() reports the value 1
    // with its flag set.
    QTest::newRow("negative base without real value") << 2.0 << -4.0 << 0.5 << 0.0 << 1.0 << 0.0;
}

void CurveTest::value_of_the_family() {
    QFETCH(double, k);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, x);
    QFETCH(double, y);
    const ExperimentState e = parameters(k, a, b, c);
    QVERIFY2(std::fabs(exp_value(e, x) - y) <= 1e-15L * std::max(1.0, std::fabs(y)),
             qPrintable(QString::number(double(exp_value(e, x)), 'g', 20)));
}

// With samples 1/4 apart from -52.25, sample 209 lies exactly at 0.
void CurveTest::a_zero_is_k_only_where_the_exponent_is_zero() {
    ExperimentState e = parameters(3, 0, 1, 0);
    // -52.25 + 209 * 0.25 = 0, and quarters add without rounding, so sample 209 hits the exponent
    // 0 exactly. There 0 ^ 0 = 1 gives y = k = 3; on both sides the power of 0 is 0.
    sample_curve(e, -52.25L, 0.25L);
    QCOMPARE(double(e.sample_x[209]), 0.0);
    for (int i = 0; i < sample_count; ++i)
        QCOMPARE(double(e.sample_y[i]), i == 209 ? 3.0 : 0.0);
}

void CurveTest::flat_curves_are_k_everywhere_data() {
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    // Base 1 gives power 1 for any exponent, and b = 0 gives exponent 0 for any x, so y = k
    // whatever c is. The last row combines b = 0 with base 0.
    QTest::newRow("a = 1") << 2.5 << 1.0 << 7.3 << -4.2;
    QTest::newRow("a = 1, negative k") << -1.5 << 1.0 << -10.0 << 10.0;
    QTest::newRow("b = 0") << -3.0 << 7.5 << 0.0 << 2.0;
    QTest::newRow("b = 0, a = 0") << 4.0 << 0.0 << 0.0 << 1.0;
}

void CurveTest::flat_curves_are_k_everywhere() {
    QFETCH(double, k);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    ExperimentState e = parameters(k, a, b, c);
    sample_curve(e, -8.2L, 16.4L / 419);
    for (int i = 0; i < sample_count; ++i)
        QCOMPARE(double(e.sample_y[i]), k);
}

void CurveTest::sampling_of_the_standard_view() {
    ExperimentState e = parameters(1, 2, 1, 0);
    prepare_sampling(e, standard_view());
    // Samples 0 to 419 have 419 gaps between them, hence the divisor.
    QCOMPARE(e.sample_step, (8.2L - -8.2L) / 419);
    sample_curve(e, standard_view().xmin, e.sample_step);
    QCOMPARE(e.sample_x[0], -8.2L);
    // The last sample is reached by 419 additions, each of which may round, so it is compared with
    // a tolerance while the first one is exact.
    QVERIFY(std::fabs(e.sample_x[419] - 8.2L) < 1e-15L);
    // k = 1, b = 1 and c = 0 leave the bare power of 2 at x.
    QCOMPARE(e.sample_y[0], kx::real_power(2, -8.2L).value);
}

void CurveTest::samples_are_repeated_additions() {
    ExperimentState e = parameters(1, 1.5L, -0.3L, 0.7L);
    const Real step = 16.4L / 419;
    sample_curve(e, -8.2L, step);
    for (int i = 1; i < sample_count; ++i) {
        // Each x must be the previous one plus the step. Computing start + i * step instead could
        // round differently and move a sample to another pixel.
        QCOMPARE(e.sample_x[i], e.sample_x[i - 1] + step);
        // The whole run of samples must agree exactly with single calls of exp_value(), including
        // any shortcut taken for the run.
        QCOMPARE(e.sample_y[i], exp_value(e, e.sample_x[i]));
    }
}

void CurveTest::samples_take_the_logarithm_of_a_once_data() {
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    // The bases are positive and none is 1, so the logarithm exists and is not 0; those below 1
    // have a negative logarithm.
    QTest::newRow("rising") << 1.5 << 1.8 << 0.7 << 1.23;
    QTest::newRow("falling") << -0.4 << 0.3 << 2.5 << -3.1;
    QTest::newRow("large base") << 2.0 << 10.0 << 1.0 << 0.01;
    QTest::newRow("small base") << 1.0 << 0.01 << -1.7 << 9.99;
    QTest::newRow("steep") << 0.01 << 9.99 << 10.0 << -10.0;
}

// Every sample has the bits of the power computed on its own: e to the
// exponent times ln 2 * log2 a, in extended precision.
void CurveTest::samples_take_the_logarithm_of_a_once() {
    QFETCH(double, k);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const ExperimentState e = [&] {
        ExperimentState sampled = parameters(k, a, b, c);
        sample_curve(sampled, -8.2L, 16.4L / 419);
        return sampled;
    }();
    const Real ln_2 = 0.693147180559945309417232121458176568L;
    for (int i = 0; i < sample_count; ++i) {
        const Real exponent = (e.sample_x[i] + e.c) * e.b;
        // Whole exponents can occur by chance for some sample, and the formula below would not
        // give their exact bits.
        if (std::trunc(exponent) == exponent)
            continue; // the whole exponents take other branches of real_power
        // The order of the operations matters: the logarithm of a is multiplied out first and then
        // by the exponent. Grouped otherwise, the last bits could differ and the exact comparison
        // would fail.
        const Real power = std::exp(exponent * (ln_2 * std::log2(e.a)));
        // An overflowing power counts as 0, as in real_power().
        const Real y = e.k * (std::isfinite(power) ? power : 0);
        QVERIFY2(e.sample_y[i] == y, qPrintable(QString::number(i)));
    }
}

void CurveTest::clip_band_of_the_view_data() {
    QTest::addColumn<double>("ymin");
    QTest::addColumn<double>("ymax");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // In each row the bounds move outwards by four times their own size: ymax 5 gives 5 + 20 = 25,
    // ymin 2 gives 2 - 8 = -6, ymax -2 gives -2 + 8 = 6. A bound of 0 has no size and stays 0.
    QTest::newRow("standard view") << -5.0 << 5.0 << -25.0 << 25.0;
    QTest::newRow("ymax 0") << -5.0 << 0.0 << -25.0 << 0.0;
    QTest::newRow("above the axis") << 2.0 << 6.0 << -6.0 << 30.0;
    QTest::newRow("below the axis") << -6.0 << -2.0 << -30.0 << 6.0;
}

void CurveTest::clip_band_of_the_view() {
    QFETCH(double, ymin);
    QFETCH(double, ymax);
    QFETCH(double, low);
    QFETCH(double, high);
    ViewRange view = standard_view();
    view.ymin = ymin;
    view.ymax = ymax;
    ExperimentState e;
    prepare_sampling(e, view);
    QCOMPARE(double(e.clip_low), low);
    QCOMPARE(double(e.clip_high), high);
}

// 2^x passes 25 between samples 74 (x = 4.625) and 75 (x = 4.6875).
void CurveTest::curve_is_cut_at_the_last_segment_inside_the_band() {
    ExperimentState e = parameters(1, 2, 1, 0);
    e.clip_low = -25;
    e.clip_high = 25;
    sample_curve(e, 0, 0.0625L);
    // The values are about 24.67 and 25.77. Segment i joins samples i - 1 and i, so segment 75
    // starts inside the band and ends outside; it is dropped as a whole, not shortened to the
    // bound.
    QVERIFY(e.sample_y[74] <= 25 && e.sample_y[75] > 25);
    for (int i = 1; i < sample_count; ++i)
        QCOMPARE(segment_drawn(e, i), i <= 74);
}

void CurveTest::upper_bound_zero_leaves_out_positive_ends() {
    ExperimentState e = parameters(1, 1, 1, 0);
    ViewRange view = standard_view();
    view.ymax = 0;
    // With ymax = 0 the band ends at 0, and the flat curve y = 1 lies above it everywhere.
    prepare_sampling(e, view);
    sample_curve(e, view.xmin, e.sample_step);
    for (int i = 1; i < sample_count; ++i)
        QVERIFY(!segment_drawn(e, i));
    e.k = 0; // y = 0 lies on the bound, which belongs to the band
    // segment_drawn() looks at the stored samples, so the changed k takes effect only after
    // sampling again.
    sample_curve(e, view.xmin, e.sample_step);
    for (int i = 1; i < sample_count; ++i)
        QVERIFY(segment_drawn(e, i));
}

void CurveTest::infinite_sample_leaves_out_its_two_segments() {
    ExperimentState e = parameters(1, 1, 1, 0);
    e.clip_low = -25;
    e.clip_high = 25;
    sample_curve(e, 0, 0.0625L);
    // Written straight into the samples: the rest of the flat curve y = 1 is inside the band, so a
    // missing segment can come from this one value. Sample 100 is the end of segment 100 and the
    // start of segment 101.
    e.sample_y[100] = inf;
    for (int i = 1; i < sample_count; ++i)
        QCOMPARE(segment_drawn(e, i), i != 100 && i != 101);
    // Segment 0 would need a sample before the first and segment sample_count one after the last,
    // so both must be refused.
    QVERIFY(!segment_drawn(e, 0));
    QVERIFY(!segment_drawn(e, sample_count));
}

// y = 2: samples at columns 0 .. 26 on row 3; each segment paints its start
// pixel only, so column 26 of the last sample stays white.
void CurveTest::temporary_curve_pixels_are_the_segments_without_end_pixel() {
    TinySurface tiny;
    tiny.set(2, 1, 1, 0);
    replace_temporary_curve(tiny.state);
    QVERIFY(tiny.e().curve_shown);
    // Sixteen samples share a column. Segments between samples on the same pixel paint nothing,
    // and the one that leaves the column paints its start pixel, so every column from 0 to 25 is
    // inverted exactly once and shows the pure colour on white.
    QCOMPARE(painted_columns(tiny.canvas(), 3), range(0, 25));
    for (int x : range(0, 25))
        QCOMPARE(tiny.canvas().pixel(x, 3), qRgb(255, 0, 0));
    for (int row : {0, 1, 2, 4, 5, 6, 7})
        QCOMPARE(painted_columns(tiny.canvas(), row), QList<int>{});
    // Colour and width are remembered with the drawn curve, since the current settings may change
    // before it is erased.
    QCOMPARE(tiny.e().drawn_curve_colour, qRgb(255, 0, 0));
    QCOMPARE(tiny.e().drawn_curve_width, 1);
}

// y = 2^(x - 2) reaches the bound 2 at sample 48 (x = 3); the segment from
// there to sample 49 would paint column 3.
void CurveTest::cut_curve_draws_nothing_towards_the_first_sample_outside() {
    TinySurface tiny;
    tiny.set(1, 2, 1, -2);
    // Sample 48 has y = 2, on the bound and so inside; sample 49 has about 2.09 and lies outside.
    tiny.e().clip_high = 2;
    replace_temporary_curve(tiny.state);
    for (int row = 0; row < 8; ++row)
        for (int x : painted_columns(tiny.canvas(), row))
            QVERIFY2(x <= 2, qPrintable(QString("row %1 column %2").arg(row).arg(x)));
    QCOMPARE(painted_columns(tiny.canvas(), 3), QList<int>{2});

    // The same curve with the bound at 2.1 lets in one more segment, for sample 49 is about 2.09
    // and sample 50 about 2.18. It adds column 3 on row 3, which shows that the cut alone kept
    // that pixel away above.
    TinySurface wide_band;
    wide_band.set(1, 2, 1, -2);
    wide_band.e().clip_high = 2.1L;
    replace_temporary_curve(wide_band.state);
    QCOMPARE(painted_columns(wide_band.canvas(), 3), (QList<int>{2, 3}));
}

void CurveTest::erasing_restores_the_picture_exactly() {
    TinySurface tiny;
    paint_busy(tiny.canvas());
    const QImage before = tiny.canvas().image().copy();
    // With a wide pen neighbouring segments overlap, so some pixels may be inverted more than
    // once. Erasing must repeat precisely the same segments.
    tiny.state.graph_width = 3;
    tiny.set(1, 1.3L, 1, -4);
    tiny.e().clip_low = -3;
    // 1.3 ^ (x - 4) passes 5 near x = 10.1, so the curve is also cut in the middle of the surface.
    tiny.e().clip_high = 5;
    replace_temporary_curve(tiny.state);
    // Without this check a curve that was not drawn at all would pass as perfectly erased.
    QVERIFY(tiny.canvas().image() != before);
    erase_temporary_curve(tiny.state);
    QVERIFY(!tiny.e().curve_shown);
    QCOMPARE(tiny.canvas().image(), before);
}

// The second curve is drawn in another colour and width; the redraw erases
// the first with its own pen before sampling anew.
void CurveTest::redraw_erases_with_the_pen_the_curve_was_drawn_with() {
    TinySurface tiny;
    paint_busy(tiny.canvas());
    const QImage before = tiny.canvas().image().copy();
    tiny.set(1, 1.3L, 1, -4);
    tiny.state.graph_width = 2;
    replace_temporary_curve(tiny.state);
    // Parameters, width and colour all change while the first curve is shown. The redraw therefore
    // has to erase from the old samples with the remembered pen before it overwrites them.
    tiny.set(-1, 1.2L, -1, 3);
    tiny.state.graph_width = 1;
    tiny.state.curve_colour = qRgb(0, 0, 255);
    replace_temporary_curve(tiny.state);
    QCOMPARE(tiny.e().drawn_curve_colour, qRgb(0, 0, 255));
    QCOMPARE(tiny.e().drawn_curve_width, 1);

    // The second curve drawn alone on the same background is the reference: equal pictures mean
    // that nothing of the first curve is left.
    TinySurface only_second;
    paint_busy(only_second.canvas());
    only_second.set(-1, 1.2L, -1, 3);
    only_second.state.curve_colour = qRgb(0, 0, 255);
    replace_temporary_curve(only_second.state);
    QCOMPARE(tiny.canvas().image(), only_second.canvas().image());
    erase_temporary_curve(tiny.state);
    QCOMPARE(tiny.canvas().image(), before);
}

void CurveTest::fixed_curve_is_painted_with_the_copy_pen_of_width_1() {
    TinySurface tiny;
    tiny.state.graph_width = 3;
    tiny.state.curve_colour_index = 10;
    tiny.state.curve_colour = palette16(10);
    tiny.set(2, 1, 1, 0);
    replace_temporary_curve(tiny.state);
    // The pen of width 3 also covers the rows above and below row 3. Their painted columns are
    // noted before the curve is fixed.
    const QList<int> wide_rows =
        painted_columns(tiny.canvas(), 2) + painted_columns(tiny.canvas(), 4);
    QVERIFY(!wide_rows.isEmpty());
    fix_curve(tiny.state);
    // The fixed curve replaces the pixels of row 3, so they hold the pen colour although they had
    // been inverted before.
    for (int x : range(0, 25))
        QCOMPARE(tiny.canvas().pixel(x, 3), palette16(10));
    // Fixing does not erase the wide temporary curve; its outer rows stay painted beside the thin
    // fixed line.
    QCOMPARE(painted_columns(tiny.canvas(), 2) + painted_columns(tiny.canvas(), 4), wide_rows);
    QVERIFY(!tiny.e().curve_shown);
    // The colour moves on for the next curve, from 10 to 11, after the fixed one was painted with
    // 10.
    QCOMPARE(tiny.state.curve_colour_index, 11);
    QCOMPARE(tiny.state.curve_colour, palette16(11));
    // The fixed curve is no longer erased by the next redraw.
    const QImage fixed = tiny.canvas().image().copy();
    // As curve_shown is false, this draws without erasing first, and the erasing that follows
    // takes away just this new curve.
    replace_temporary_curve(tiny.state);
    erase_temporary_curve(tiny.state);
    QCOMPARE(tiny.canvas().image(), fixed);
}

void CurveTest::fixing_without_temporary_curve_does_nothing() {
    TinySurface tiny;
    tiny.set(2, 1, 1, 0);
    // Valid samples exist but no curve is shown: fix_curve() must go by curve_shown, paint nothing
    // and leave the colour index at its initial 4.
    sample_curve(tiny.e(), 0, tiny.e().sample_step);
    fix_curve(tiny.state);
    QCOMPARE(painted_columns(tiny.canvas(), 3), QList<int>{});
    QCOMPARE(tiny.state.curve_colour_index, 4);
}

void CurveTest::colour_cycle_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("next");
    // The cycle runs through 1 to 14. Index 15 can be set but is not part of it, so it leads back
    // to 1 like 14.
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("13") << 13 << 14;
    QTest::newRow("14 back to 1") << 14 << 1;
    QTest::newRow("15 back to 1") << 15 << 1;
}

void CurveTest::colour_cycle() {
    QFETCH(int, index);
    QFETCH(int, next);
    WorkbenchState state;
    state.curve_colour_index = index;
    advance_curve_colour(state);
    QCOMPARE(state.curve_colour_index, next);
    // Index and colour are stored separately and have to change together.
    QCOMPARE(state.curve_colour, palette16(next));
}

void CurveTest::fixing_keeps_the_colour_without_auto_colour() {
    TinySurface tiny;
    tiny.state.auto_colour = false;
    // From 14 an advance would jump to 1, so an unchanged 14 shows that the cycle did not run.
    tiny.state.curve_colour_index = 14;
    tiny.set(2, 1, 1, 0);
    replace_temporary_curve(tiny.state);
    fix_curve(tiny.state);
    QCOMPARE(tiny.state.curve_colour_index, 14);
    QVERIFY(!tiny.e().curve_shown);
}

void CurveTest::parameter_text_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    // Trailing zeros and a bare decimal point are dropped: 1 and not 1.000.
    QTest::newRow("1") << 1.0 << QByteArray("1");
    QTest::newRow("-0.5") << -0.5 << QByteArray("-0.5");
    QTest::newRow("1.01") << 1.01 << QByteArray("1.01");
    QTest::newRow("0") << 0.0 << QByteArray("0");
    QTest::newRow("-10") << -10.0 << QByteArray("-10");
    QTest::newRow("three decimals") << 2.345 << QByteArray("2.345");
    // Rounded once from the full value. Going through 1.2345 first would end at 1.235.
    QTest::newRow("rounded to three decimals") << 1.23449 << QByteArray("1.234");
}

void CurveTest::parameter_text() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(kx::parameter_text(value)), text);
}

void CurveTest::term_text_data() {
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QByteArray>("text");
    // c is written with its sign, so 0 needs an explicit plus. Factors of 1 are written out as
    // well.
    QTest::newRow("c = 0 shows +0")
        << 1.0 << 2.0 << 1.0 << 0.0 << QByteArray(" f(x) = 1 * 2 ^ (1*(x+0))");
    // A negative c brings its own minus sign, which takes the place of the plus: x-2.25 and not
    // x+-2.25.
    QTest::newRow("negative values")
        << -0.5 << 1.5 << -1.0 << -2.25 << QByteArray(" f(x) = -0.5 * 1.5 ^ (-1*(x-2.25))");
    // k = 0 and a = 0 are printed like other values; the term is not simplified.
    QTest::newRow("positive c") << 0.0 << 0.0 << 0.01 << 1.0
                                << QByteArray(" f(x) = 0 * 0 ^ (0.01*(x+1))");
    QTest::newRow("extremes") << -10.0 << 10.0 << -10.0 << -10.0
                              << QByteArray(" f(x) = -10 * 10 ^ (-10*(x-10))");
    QTest::newRow("typed digits") << 1.0 << 1.0 << 1.0 << 2.345
                                  << QByteArray(" f(x) = 1 * 1 ^ (1*(x+2.345))");
}

void CurveTest::term_text() {
    QFETCH(double, k);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(kx::term_text(parameters(k, a, b, c))), text);
}

// The tests work on state and images without widgets or an event loop, so no application object is
// created.
QTEST_APPLESS_MAIN(CurveTest)
#include "tst_kxexp_curve.moc"
