#pragma once
// Views of the world window and a drawing set-up for the tests of the mapping
// and the coordinate system; they stand for no program's defaults.

#include "support/workbench_strings.h"
#include "workbench/state.h"

inline kx::ViewRange view_of(kx::Real xmin, kx::Real xmax, kx::Real ymin, kx::Real ymax) {
    kx::ViewRange view;
    view.xmin = xmin;
    view.xmax = xmax;
    view.ymin = ymin;
    view.ymax = ymax;
    view.grid_step_x = 1;
    view.grid_step_y = 1;
    return view;
}

// -8.2 .. 8.2 by -5 .. 5, grid lines 1 apart.
inline kx::ViewRange standard_view() {
    return view_of(-8.2L, 8.2L, -5, 5);
}

// The standard view with ticks along the axes, medium tick numbers and a
// silver grid of dots.
inline void set_standard_display(kx::WorkbenchState& state) {
    state.view = standard_view();
    state.scale_mode = 3;
    state.number_size = 2;
    state.grid_on = true;
    state.grid_style = 5;
    state.grid_colour = qRgb(192, 192, 192);
}
