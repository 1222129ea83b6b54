/*
 * Samples a parabola across the view and draws it as a temporary curve that can be taken off
 * again. prepare_parabola_sampling must have set the step and the clip band before sampling; the
 * samples then stay in the experiment's state, where both the erasing and the fixing of the curve
 * read them. Erasing redraws the same samples with the same not-xor pen, so the colour and width
 * last used are kept beside them.
 */
#include "workbench/parabola/parabola_curve.h"

#include "base/number_text.h"
#include "workbench/mapping.h"
#include "workbench/slider_steps.h"

#include <cmath>

namespace kx {

namespace {

constexpr long double tenths = 10;
constexpr long double coefficient_limit = 10;

// A NaN fails both comparisons, so a sample without a value drops the segments on either side of
// it.
bool in_band(const ParabolaState& p, double y) {
    return y >= p.clip_low && y <= p.clip_high;
}

QPoint sample_pixel(const PlotSurface& plot, const ParabolaState& p, int i) {
    return {to_pixel_x(plot, p.sample_x[i]), to_pixel_y(plot, p.sample_y[i])};
}

Pen solid_pen(QRgb colour, int width, PenMode mode) {
    return {colour, width, PenStyle::Solid, mode};
}

} // namespace

int coefficient_position(long double value) {
    return slider_steps(value, tenths);
}

long double coefficient_value(int position) {
    return position / tenths;
}

long double saved_coefficient(const Text& text, long double fallback) {
    const std::optional<long double> value = to_number(text);
    if (!value || std::fabs(*value) > coefficient_limit)
        return fallback;
    return *value;
}

void prepare_parabola_sampling(ParabolaState& p, const ViewRange& view) {
    // With ymin = -5 and ymax = 5 the band is -25 .. 25. The margin depends on each bound's own
    // size, not on the height of the view: a bound of 0 gets none.
    p.clip_low = view.ymin - 4 * std::fabs(static_cast<long double>(view.ymin));
    p.clip_high = view.ymax + 4 * std::fabs(static_cast<long double>(view.ymax));
    p.sample_step = static_cast<long double>(view.xmax - view.xmin) / (parabola_sample_count - 1);
}

void sample_parabola(ParabolaState& p, const ParabolaForm& form, long double xmin) {
    long double x = xmin;
    for (int i = 0; i < parabola_sample_count; ++i) {
        p.sample_x[i] = static_cast<double>(x);
        p.sample_y[i] = static_cast<double>(form.value(p.coefficients, x));
        x += p.sample_step;
    }
}

bool parabola_segment_drawn(const ParabolaState& p, int i) {
    return i >= 1 && i < parabola_sample_count && in_band(p, p.sample_y[i - 1]) &&
           in_band(p, p.sample_y[i]);
}

// Neighbouring drawn segments form one run: a line leaves out its end pixel,
// so a run paints the same pixels as its segments drawn one by one.
void draw_parabola_segments(Canvas& canvas, const PlotSurface& plot, const ParabolaState& p,
                            const Pen& pen) {
    const Pen previous = canvas.pen;
    canvas.pen = pen;
    int pen_at = -1; // the sample the pen stands on
    for (int i = 1; i < parabola_sample_count; ++i) {
        if (!parabola_segment_drawn(p, i))
            continue;
        // Moves only where a run starts. If segment 7 is left out, segment 8 finds the pen on
        // sample 6 and moves to sample 7 first.
        if (pen_at != i - 1) {
            const QPoint from = sample_pixel(plot, p, i - 1);
            canvas.move_to(from.x(), from.y());
        }
        const QPoint to = sample_pixel(plot, p, i);
        canvas.line_to(to.x(), to.y());
        pen_at = i;
    }
    canvas.pen = previous;
}

void replace_temporary_parabola(WorkbenchState& state, const ParabolaForm& form) {
    ParabolaState& p = parabola_state(state).experiment;
    if (!state.plot.surface)
        return;
    Canvas& surface = *state.plot.surface;
    // Must come before the sampling, which overwrites the points of the old curve. A second
    // not-xor pass over the same pixels restores what was there, but only with the old colour and
    // width, as the settings may have changed since.
    if (p.curve_shown && !p.keep_next)
        draw_parabola_segments(
            surface, state.plot, p,
            solid_pen(p.drawn_curve_colour, p.drawn_curve_width, PenMode::NotXor));
    // keep_next spares the old curve for one redraw only.
    p.keep_next = false;
    sample_parabola(p, form, state.view.xmin);
    draw_parabola_segments(surface, state.plot, p,
                           solid_pen(p.next_curve_colour, state.graph_width, PenMode::NotXor));
    p.curve_shown = true;
    p.saved_curve_shown = true;
    p.drawn_curve_colour = p.next_curve_colour;
    p.drawn_curve_width = state.graph_width;
}

// Only paints: samples, curve_shown and keep_next stay as they are, so the next redraw still
// erases these samples unless keep_next is set.
void fix_parabola(WorkbenchState& state) {
    ParabolaState& p = parabola_state(state).experiment;
    if (!state.plot.surface)
        return;
    draw_parabola_segments(*state.plot.surface, state.plot, p,
                           solid_pen(p.next_curve_colour, 1, PenMode::Copy));
}

} // namespace kx
