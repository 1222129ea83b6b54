#pragma once
// The world window shown on the plot surface and its grid steps.

#include "workbench/real.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct ViewRange {
    Real xmin = 0;
    Real xmax = 0;
    Real ymin = 0;
    Real ymax = 0;
    Real grid_step_x = 0;
    Real grid_step_y = 0;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
