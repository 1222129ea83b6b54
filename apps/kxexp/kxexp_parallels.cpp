/*
 * Draws lines across the whole surface at one x or y. The temporary line is erased by drawing the
 * identical line again with the not-xor pen, so showing it also records its value, orientation and
 * pen in KxexpState, and parallel_shown says whether it is there. Fixing a parallel first takes
 * the temporary one off.
 */
#include "apps/kxexp/kxexp_parallels.h"

#include "apps/kxexp/kxexp_marker.h"
#include "workbench/mapping.h"
#include "workbench/palette.h"

namespace kx {

namespace {

// The experiment's value box would later put back the pixels under it, the
// parallel's among them: it goes first and comes back with the next redraw.
void draw_parallel(WorkbenchState& state, bool vertical, Real value, const Pen& pen) {
    if (!state.plot.surface)
        return;
    remove_live_marker(state);
    Canvas& canvas = *state.plot.surface;
    const Pen previous = canvas.pen;
    canvas.pen = pen;
    if (vertical) {
        const int x = to_pixel_x(state.plot, value);
        canvas.move_to(x, 0);
        canvas.line_to(x, canvas.height());
    } else {
        const int y = to_pixel_y(state.plot, value);
        canvas.move_to(0, y);
        canvas.line_to(canvas.width(), y);
    }
    canvas.pen = previous;
}

PenMode mode_for(bool permanent) {
    return permanent ? PenMode::Copy : PenMode::NotXor;
}

} // namespace

Pen line_pen(const WorkbenchState& state, PenMode mode) {
    return {palette16(state.line_colour_index), state.line_width, pen_style_for(state.line_style),
            mode};
}

// A call with permanent false draws a not-xor line but records nothing, so
// erase_temporary_parallel does not know of it.
void draw_vertical_parallel(WorkbenchState& state, bool permanent, Real x) {
    draw_parallel(state, true, x, line_pen(state, mode_for(permanent)));
}

void draw_horizontal_parallel(WorkbenchState& state, bool permanent, Real y) {
    draw_parallel(state, false, y, line_pen(state, mode_for(permanent)));
}

void erase_temporary_parallel(WorkbenchState& state) {
    KxexpState& own = kxexp_state(state);
    if (!state.parallel_shown)
        return;
    // Uses the record and not the current settings: if the value went from 2 to 3 since, drawing
    // at 3 would add a second line and leave the one at 2.
    draw_parallel(state, own.drawn_parallel_vertical,
                  own.drawn_parallel_vertical ? own.drawn_vertical_x : own.drawn_horizontal_y,
                  own.drawn_parallel_pen);
    state.parallel_shown = false;
}

void show_temporary_parallel(WorkbenchState& state) {
    KxexpState& own = kxexp_state(state);
    // Must come before the record is overwritten below, as it still needs the old line's data.
    erase_temporary_parallel(state);
    own.drawn_parallel_vertical = own.x0_mode;
    own.drawn_parallel_pen = line_pen(state, PenMode::NotXor);
    (own.x0_mode ? own.drawn_vertical_x : own.drawn_horizontal_y) = own.parallel_value;
    draw_parallel(state, own.x0_mode, own.parallel_value, own.drawn_parallel_pen);
    state.parallel_shown = true;
}

void fix_parallel(WorkbenchState& state) {
    KxexpState& own = kxexp_state(state);
    // Erasing after the permanent line was drawn would invert that line's pixels wherever the two
    // coincide.
    erase_temporary_parallel(state);
    (own.x0_mode ? draw_vertical_parallel : draw_horizontal_parallel)(state, true,
                                                                      own.parallel_value);
}

} // namespace kx
