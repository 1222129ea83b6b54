#pragma once
// The temporary parabola of the experiment window: its 420 samples across
// the view, the segments the clip band keeps, the not-xor redraw and the
// fixing of a curve with the copy pen.

#include "platform/canvas.h"
#include "workbench/parabola/parabola_form.h"
#include "workbench/parabola/parabola_state.h"
#include "workbench/view_range.h"

namespace kx {

// A slider stands at the value in tenths, truncated toward zero (1.25 gives
// 12, -1.25 gives -12); a position gives position / 10.
int coefficient_position(long double value);
long double coefficient_value(int position);

// The value of a saved text, or `fallback` when it is no number or lies
// outside -10 .. 10.
long double saved_coefficient(const Text& text, long double fallback);

// Sample step and clip band of the view: 419 steps from xmin to xmax; the
// band reaches four times abs(ymin) below ymin and abs(ymax) above ymax.
void prepare_parabola_sampling(ParabolaState& parabola, const ViewRange& view);

// sample_x and sample_y from xmin onward, each abscissa the one before plus
// the step (repeated addition), the values in extended precision.
void sample_parabola(ParabolaState& parabola, const ParabolaForm& form, long double xmin);

// Segment i (1..419) joins samples i - 1 and i; it is drawn only when both
// values lie within clip_low .. clip_high, bounds included.
bool parabola_segment_drawn(const ParabolaState& parabola, int i);

void draw_parabola_segments(Canvas& canvas, const PlotSurface& plot, const ParabolaState& parabola,
                            const Pen& pen);

// Steps 1 to 5 of the redraw: erases the temporary curve unless keep_next,
// samples anew and draws the new curve with the not-xor pen of
// next_curve_colour and graph_width.
void replace_temporary_parabola(WorkbenchState& state, const ParabolaForm& form);

// Paints the current samples over with the copy pen of width 1 in
// next_curve_colour, so that the curve stays.
void fix_parabola(WorkbenchState& state);

} // namespace kx
