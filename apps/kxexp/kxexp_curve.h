#pragma once
// The curve f(x) = k * a^(b * (x + c)) of the exponential experiment: its
// values, its 420 samples across the view, the segments it draws on the
// plot surface and the term text of the experiment window's status bar.

#include "apps/kxexp/kxexp_experiment_state.h"
#include "platform/canvas.h"
#include "workbench/state.h"

#include <string>

namespace kx {

struct Power {
    Real value = 1;
    bool no_real_value = false; // a negative base with a fractional exponent
};

// base^exponent in extended precision. 0^0 is 1 and 0^e is 0 for every other
// e; an overflowing exponential gives 0. A negative whole exponent whose
// power is 0 has no finite value: the result is infinite, which puts the
// sample beyond every clip band.
Power real_power(Real base, Real exponent);

// A base with its logarithm taken once, for the many powers of one curve.
struct PowerBase {
    Real base = 1;
    Real log_magnitude = 0; // ln abs(base), as ln 2 * log2 abs(base); unused for 0
};
PowerBase power_base(Real base);
// The same value as real_power(base.base, exponent), bit for bit.
Power real_power(const PowerBase& base, Real exponent);

// k * a^((x + c) * b); 0 where the power has no real value.
Real exp_value(const ExperimentState& experiment, Real x);
// The same with the logarithm of a taken beforehand.
Real exp_value(const ExperimentState& experiment, const PowerBase& a, Real x);

// Sample step and clip band of the view: the step spans xmin .. xmax in 419
// steps; the band reaches four times the view's extent beyond ymin and ymax.
void prepare_sampling(ExperimentState& experiment, const ViewRange& view);

// sample_x and sample_y from xmin onward, each abscissa the one before plus
// step (repeated addition, as the erase relies on the same values).
void sample_curve(ExperimentState& experiment, Real xmin, Real step);

// Segment i (1..419) joins samples i - 1 and i; it is drawn only when both
// values lie within clip_low .. clip_high, bounds included.
bool segment_drawn(const ExperimentState& experiment, int i);

// Draws the drawn segments of the current samples with `pen`.
void draw_curve_segments(Canvas& canvas, const PlotSurface& plot, const ExperimentState& experiment,
                         const Pen& pen);

// Redraw steps 4 to 7: erases the temporary curve with the pen it was drawn
// with, samples the curve anew and draws it with the not-xor pen of the
// current colour and graph width.
void erase_temporary_curve(WorkbenchState& state);
void replace_temporary_curve(WorkbenchState& state);

// Paints the temporary curve over in the current colour with the copy pen of
// width 1, so that it stays, and takes the next colour when auto_colour is on.
void fix_curve(WorkbenchState& state);

// A parameter as the window shows it: three decimals, cleaned (1.000 gives 1,
// -0.500 gives -0.5).
std::string parameter_text(Real value);

// " f(x) = k * a ^ (b*(x+c))" with the current values.
std::string term_text(const ExperimentState& experiment);

} // namespace kx
