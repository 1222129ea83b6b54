/*
 * Samples the exponential curve, draws it in runs of segments and looks after the temporary curve
 * on the plot surface. prepare_sampling has to set the step and the clip band before
 * replace_temporary_curve uses them. Drawing the same lines twice with the not-xor pen restores
 * the pixels, so an erase repeats the last drawing; it works only while samples, clip band and
 * mapping are still those of that drawing. curve_shown tells whether there is a curve to erase or
 * fix.
 */
#include "apps/kxexp/kxexp_curve.h"

#include "apps/kxexp/kxexp_state.h"
#include "base/number_text.h"
#include "workbench/mapping.h"
#include "workbench/palette.h"

#include <cmath>
#include <limits>

namespace kx {

namespace {

constexpr Real ln_2 = 0.693147180559945309417232121458176568L;

bool whole(Real value) {
    return std::trunc(value) == value;
}
bool odd(Real whole_number) {
    // fmod keeps the sign of its first argument, -3 giving -1, so the test is against 0 and not
    // against 1.
    return std::fmod(whole_number, Real(2)) != 0;
}

// e^(exponent * ln magnitude); an overflowing exponential gives 0.
Real exponential(Real exponent, Real log_magnitude) {
    const Real power = std::exp(exponent * log_magnitude);
    return std::isfinite(power) ? power : 0;
}

// NaN fails both comparisons and an infinity fails one of them for finite bounds, so neither draws
// a segment.
bool in_band(const ExperimentState& e, Real y) {
    return y >= e.clip_low && y <= e.clip_high;
}

QPoint sample_pixel(const PlotSurface& plot, const ExperimentState& e, int i) {
    return {to_pixel_x(plot, e.sample_x[i]), to_pixel_y(plot, e.sample_y[i])};
}

void move_to(Canvas& canvas, QPoint p) {
    canvas.move_to(p.x(), p.y());
}
void line_to(Canvas& canvas, QPoint p) {
    canvas.line_to(p.x(), p.y());
}

Pen solid_pen(QRgb colour, int width, PenMode mode) {
    return {colour, width, PenStyle::Solid, mode};
}

} // namespace

PowerBase power_base(Real base) {
    // The logarithm is that of the magnitude; real_power puts the sign back.
    return {base, base == 0 ? Real(0) : ln_2 * std::log2(std::fabs(base))};
}

Power real_power(Real base, Real exponent) {
    return real_power(power_base(base), exponent);
}

// The order of the cases decides the result: exponent 0 is tested before base 0, so 0^0 is 1, and
// base 0 returns before a negative exponent could divide by it. For a negative base the parity of
// the exponent gives the sign: (-2)^3 is e^(3 ln 2) = 8, negated to -8, and (-2)^-3 is 1 / -8 =
// -0.125.
Power real_power(const PowerBase& b, Real exponent) {
    const Real base = b.base;
    if (exponent == 0)
        return {1};
    if (base == 0)
        return {0};
    // Returns the base itself, free of the rounding that the way through the logarithm brings.
    if (exponent == 1)
        return {base};
    if (whole(exponent) && exponent > 0) {
        const Real power = exponential(exponent, b.log_magnitude);
        return {base < 0 && odd(exponent) ? -power : power};
    }
    if (whole(exponent)) {
        const Real m = std::fabs(exponent);
        Real power = exponential(m, b.log_magnitude);
        if (power == 0)
            return {std::numeric_limits<Real>::infinity()};
        if (base < 0 && odd(m))
            power = -power;
        return {1 / power};
    }
    // Only exponents with a fraction get this far. The 1 is a filler: exp_value looks at the flag
    // first.
    if (base < 0)
        return {1, true};
    return {exponential(exponent, b.log_magnitude)};
}

Real exp_value(const ExperimentState& e, Real x) {
    return exp_value(e, power_base(e.a), x);
}

Real exp_value(const ExperimentState& e, const PowerBase& a, Real x) {
    // With k = 2, a = 3, b = 1 and c = 1, x = 1 gives the exponent 2, the power 9 and the value
    // 18.
    const Power power = real_power(a, (x + e.c) * e.b);
    if (power.no_real_value)
        return 0;
    if (std::isinf(power.value)) // beyond the band whatever k is, also for k = 0
        return power.value;
    return e.k * power.value;
}

void prepare_sampling(ExperimentState& e, const ViewRange& view) {
    // The margin is four times the bound's own size: ymin = -5 gives -25 and ymax = 5 gives 25,
    // while a bound of 0 gets no margin.
    e.clip_low = view.ymin - 4 * std::fabs(view.ymin);
    e.clip_high = view.ymax + 4 * std::fabs(view.ymax);
    // 420 samples enclose 419 steps; a view from -5 to 5 gives 10 / 419, about 0.0239.
    e.sample_step = (view.xmax - view.xmin) / (sample_count - 1);
}

// a stays the same for the whole curve: its logarithm is taken once.
void sample_curve(ExperimentState& e, Real xmin, Real step) {
    const PowerBase a = power_base(e.a);
    Real x = xmin;
    for (int i = 0; i < sample_count; ++i) {
        e.sample_x[i] = x;
        e.sample_y[i] = exp_value(e, a, x);
        x += step;
    }
}

bool segment_drawn(const ExperimentState& e, int i) {
    // The range test comes first, so that i = 0 does not read the sample before the array.
    return i >= 1 && i < sample_count && in_band(e, e.sample_y[i - 1]) && in_band(e, e.sample_y[i]);
}

// Neighbouring drawn segments form one run: the pen already stands on the
// start of the next, so each sample is mapped to its pixel once.
void draw_curve_segments(Canvas& canvas, const PlotSurface& plot, const ExperimentState& e,
                         const Pen& pen) {
    const Pen previous = canvas.pen;
    canvas.pen = pen;
    // -1 equals no i - 1, so the first drawn segment moves the pen. If segments 1, 2 and 5 are
    // drawn, the pen moves to samples 0 and 4 and draws to 1, 2 and 5.
    int pen_at = -1; // the sample the pen stands on
    for (int i = 1; i < sample_count; ++i) {
        if (!segment_drawn(e, i))
            continue;
        if (pen_at != i - 1)
            move_to(canvas, sample_pixel(plot, e, i - 1));
        line_to(canvas, sample_pixel(plot, e, i));
        pen_at = i;
    }
    canvas.pen = previous;
}

void erase_temporary_curve(WorkbenchState& state) {
    ExperimentState& e = kxexp_state(state).experiment;
    if (!e.curve_shown || !state.plot.surface)
        return;
    // Colour and width may have changed since the drawing, and another pen would leave traces, so
    // the remembered ones are used.
    draw_curve_segments(*state.plot.surface, state.plot, e,
                        solid_pen(e.drawn_curve_colour, e.drawn_curve_width, PenMode::NotXor));
    e.curve_shown = false;
}

void replace_temporary_curve(WorkbenchState& state) {
    ExperimentState& e = kxexp_state(state).experiment;
    if (!state.plot.surface)
        return;
    // Has to come before sample_curve, which overwrites the samples the erase needs.
    erase_temporary_curve(state);
    sample_curve(e, state.view.xmin, e.sample_step);
    draw_curve_segments(*state.plot.surface, state.plot, e,
                        solid_pen(state.curve_colour, state.graph_width, PenMode::NotXor));
    e.drawn_curve_colour = state.curve_colour;
    e.drawn_curve_width = state.graph_width;
    e.curve_shown = true;
}

void fix_curve(WorkbenchState& state) {
    ExperimentState& e = kxexp_state(state).experiment;
    if (!e.curve_shown || !state.plot.surface)
        return;
    draw_curve_segments(*state.plot.surface, state.plot, e,
                        solid_pen(state.curve_colour, 1, PenMode::Copy));
    if (state.auto_colour)
        advance_curve_colour(state);
    // The curve now belongs to the drawing; with the flag cleared, the next replacement does not
    // try to erase it.
    e.curve_shown = false;
}

std::string parameter_text(Real value) {
    return clean_number_text(format_fixed(value, 3, 4));
}

std::string term_text(const ExperimentState& e) {
    // The sign is written apart from the number: c = -0.5 gives (x-0.5) and not (x+-0.5).
    const std::string shift =
        e.c < 0 ? "-" + parameter_text(std::fabs(e.c)) : "+" + parameter_text(e.c);
    return " f(x) = " + parameter_text(e.k) + " * " + parameter_text(e.a) + " ^ (" +
           parameter_text(e.b) + "*(x" + shift + "))";
}

} // namespace kx
