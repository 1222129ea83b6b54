#pragma once
// The end step the experiment's two dragging modes share.

#include "workbench/plot_host.h"
#include "workbench/state.h"

namespace kx {

// A drag in progress ends and its temporary picture goes with the next show.
inline void end_drag(WorkbenchState& state, PlotHost& host) {
    if (state.dragging) {
        state.dragging = false;
        host.show_surface();
    }
}

} // namespace kx
