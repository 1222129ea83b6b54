/*
 * Turns pointer moves and presses into grabbing, dragging and fixing a line, with near_line and
 * dragging in the shared state linking one call to the next. A move outside a drag looks for the
 * line, a press near it starts the drag, and further moves write the pointer's value into the
 * target's field.
 */
#include "apps/kxexp/kxexp_drag.h"

#include "base/number_text.h"
#include "platform/controls/system.h"
#include "workbench/mapping.h"

#include <cmath>

namespace kx {

namespace {

constexpr std::size_t value_text_length = 10;

// A text that is no number stands for 2, as the field's repair makes it.
Real field_value(const Text& text) {
    return to_number(text).value_or(2);
}

} // namespace

bool near_movable_line(const PlotSurface& plot, bool x0_mode, Real value, QPoint at) {
    if (x0_mode) {
        // Taking off the scroll offset makes the column comparable with the pointer. Column 300
        // scrolled by 100 lies at 200, so 194 to 206 count as near.
        const int column = to_pixel_x(plot, value) - plot.scroll_x;
        return column - grab_distance <= at.x() && at.x() <= column + grab_distance;
    }
    const int row = to_pixel_y(plot, value) - plot.scroll_y;
    return row - grab_distance <= at.y() && at.y() <= row + grab_distance;
}

Text dragged_value_text(const PlotSurface& plot, bool x0_mode, QPoint at, Real step) {
    Real value = x0_mode ? to_world_x(plot, at.x()) : to_world_y(plot, at.y());
    // With step 0.5, 1.3 becomes 2.6 steps, rounds to 3 and gives 1.5. The test also keeps a step
    // of 0 out of the division.
    if (step > 0)
        value = std::round(value / step) * step;
    return format_fixed(value, 3, 4).substr(0, value_text_length);
}

void drag_move(WorkbenchState& state, PlotHost& host, DragTarget& target, bool x0_mode,
               const DragMode& mode, QPoint at) {
    if (!state.dragging) {
        state.near_line =
            near_movable_line(state.plot, x0_mode, field_value(target.value_text()), at);
        host.set_plot_box_cursor(state.near_line ? (x0_mode ? slot_near_x0 : slot_near_y0)
                                                 : slot_away);
        return;
    }
    host.set_plot_box_cursor(slot_dragging);
    if (state.near_line)
        target.set_value_text(dragged_value_text(state.plot, x0_mode, at, mode.step));
}

// near_line is what the last move outside a drag found; a press does not
// look again.
void drag_press(WorkbenchState& state, PlotHost& host, DragTarget& target, bool x0_mode,
                const DragMode& mode, Qt::MouseButton button) {
    if (!state.dragging) {
        if (!state.near_line) {
            beep();
            return;
        }
        if (mode.grabs_application_cursor)
            host.set_application_cursor(slot_dragging);
        host.fuss_anzeige(x0_mode ? mode.drag_x0 : mode.drag_y0, StatusStyle::Green);
        state.dragging = true;
        return;
    }
    // The drag goes on after a right press, so one drag can fix several lines; a press of another
    // button ends it.
    if (button == Qt::RightButton) {
        target.fix();
        return;
    }
    state.dragging = false;
    host.set_default_cursor();
    host.fuss_anzeige(x0_mode ? mode.idle_x0 : mode.idle_y0, StatusStyle::Red);
}

} // namespace kx
