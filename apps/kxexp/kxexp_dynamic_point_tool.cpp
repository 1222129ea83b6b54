#include "apps/kxexp/kxexp_dynamic_point_tool.h"

#include "apps/kxexp/kxexp_drag.h"
#include "apps/kxexp/kxexp_state.h"

namespace kx {

namespace {

// The drag of the start value; the step field snaps it in x0 mode, where the
// field is enabled.
DragMode start_point_drag(const KxexpState& own) {
    const QString dragging = "Modus Stelle x0 bzw. Wert y0 schieben aktiv";
    const QString idle = "Stelle x0 bzw. Wert y0 anklicken";
    return {dragging, dragging, idle, idle, true, own.x0_mode ? own.experiment.step : 0};
}

} // namespace

void DynamicPointTool::press(WorkbenchState& state, PlotHost& host, QPoint,
                             Qt::MouseButton button) const {
    KxexpState& own = kxexp_state(state);
    if (own.start_point_field)
        drag_press(state, host, *own.start_point_field, own.x0_mode, start_point_drag(own), button);
}

void DynamicPointTool::move(WorkbenchState& state, PlotHost& host, QPoint at) const {
    KxexpState& own = kxexp_state(state);
    if (own.start_point_field)
        drag_move(state, host, *own.start_point_field, own.x0_mode, start_point_drag(own), at);
}

void DynamicPointTool::end(WorkbenchState& state, PlotHost& host) const {
    end_drag(state, host);
}

} // namespace kx
