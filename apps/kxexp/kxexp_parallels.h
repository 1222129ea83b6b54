#pragma once
// The lines of the axis-parallel tool across the whole surface: x = value or
// y = value with the line pen, temporary (not-xor) or permanent (copy).

#include "apps/kxexp/kxexp_state.h"

namespace kx {

// The line pen of the colour dialog: colour, style and width.
Pen line_pen(const WorkbenchState& state, PenMode mode);

void draw_vertical_parallel(WorkbenchState& state, bool permanent, Real x);
void draw_horizontal_parallel(WorkbenchState& state, bool permanent, Real y);

// The temporary parallel goes, drawn again as it was drawn.
void erase_temporary_parallel(WorkbenchState& state);
// The temporary parallel moves to parallel_value, vertical in x0 mode.
void show_temporary_parallel(WorkbenchState& state);
// A permanent parallel at parallel_value instead of the temporary one.
void fix_parallel(WorkbenchState& state);

} // namespace kx
