#pragma once
// The dragging the experiment's two modes share: the movable line x = v or
// y = v is grabbed within 6 pixels, follows the pointer while dragged, and a
// right press during the drag fixes what it shows.

#include "workbench/plot_host.h"
#include "workbench/state.h"

#include <QPoint>

namespace kx {

// The field that holds the movable value, in the window that owns it.
class DragTarget {
  public:
    virtual Text value_text() const = 0;
    // The field takes the text, which applies it.
    virtual void set_value_text(const Text& text) = 0;
    // Leaves a copy of what the value shows on the drawing.
    virtual void fix() = 0;

  protected:
    ~DragTarget() = default;
};

// What a mode says and does beside the shared steps.
struct DragMode {
    QString drag_x0, drag_y0; // status while dragging (style 3)
    QString idle_x0, idle_y0; // status after the drag (style 1)
    bool grabs_application_cursor = false;
    Real step = 0; // above 0: the dragged value snaps to its multiples
};

inline constexpr int grab_distance = 6; // pixels on each side of the line
inline constexpr int slot_dragging = 17;
inline constexpr int slot_near_x0 = 20;
inline constexpr int slot_away = 22;
inline constexpr int slot_near_y0 = 23;

// Whether the plot-box pixel lies within 6 pixels of the line x = value
// (x0 mode) or y = value, the line's own pixel included.
bool near_movable_line(const PlotSurface& plot, bool x0_mode, Real value, QPoint at);

// The pointer's world x (x0 mode) or y, snapped to the step, as fixed-point
// text with three decimals, cut to 10 characters.
Text dragged_value_text(const PlotSurface& plot, bool x0_mode, QPoint at, Real step);

void drag_move(WorkbenchState& state, PlotHost& host, DragTarget& target, bool x0_mode,
               const DragMode& mode, QPoint at);
void drag_press(WorkbenchState& state, PlotHost& host, DragTarget& target, bool x0_mode,
                const DragMode& mode, Qt::MouseButton button);

// A drag in progress ends and its temporary picture goes with the next show.
inline void end_drag(WorkbenchState& state, PlotHost& host) {
    if (state.dragging) {
        state.dragging = false;
        host.show_surface();
    }
}

} // namespace kx
