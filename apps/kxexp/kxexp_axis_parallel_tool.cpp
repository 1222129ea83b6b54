/*
 * Passes presses and moves on the plot box to the shared drag steps, with the field behind
 * parallel_field as their target. The axis-parallel window enters itself there when it is
 * constructed; while the pointer is null, presses and moves do nothing. Ending the mode drops a
 * drag in progress without fixing its line.
 */
#include "apps/kxexp/kxexp_axis_parallel_tool.h"

#include "apps/kxexp/kxexp_drag.h"
#include "apps/kxexp/kxexp_state.h"

namespace kx {

namespace {

// Unlike the start point's, this drag leaves the application's cursor alone.
const DragMode& parallel_drag() {
    // The closing 0 is the snap step: the value follows the pointer freely.
    static const DragMode mode{"Modus Stelle x0 schieben aktiv",
                               "Modus Wert y0 schieben aktiv",
                               "Stelle x0 anklicken",
                               "Wert y0 anklicken",
                               false,
                               0};
    return mode;
}

} // namespace

void AxisParallelTool::press(WorkbenchState& state, PlotHost& host, QPoint,
                             Qt::MouseButton button) const {
    KxexpState& own = kxexp_state(state);
    if (own.parallel_field)
        drag_press(state, host, *own.parallel_field, own.x0_mode, parallel_drag(), button);
}

void AxisParallelTool::move(WorkbenchState& state, PlotHost& host, QPoint at) const {
    KxexpState& own = kxexp_state(state);
    if (own.parallel_field)
        drag_move(state, host, *own.parallel_field, own.x0_mode, parallel_drag(), at);
}

void AxisParallelTool::end(WorkbenchState& state, PlotHost& host) const {
    end_drag(state, host);
}

} // namespace kx
