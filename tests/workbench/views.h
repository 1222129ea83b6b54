#pragma once
// Views of the world window for the tests of the mapping and the coordinate system.

#include "workbench/state.h"

inline kx::ViewRange view_of(kx::Real xmin, kx::Real xmax, kx::Real ymin, kx::Real ymax) {
    kx::ViewRange view;
    view.xmin = xmin;
    view.xmax = xmax;
    view.ymin = ymin;
    view.ymax = ymax;
    return view;
}
