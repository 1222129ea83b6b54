#pragma once
// The real type of the view and the scale: 80-bit extended in the exponential
// program, double in the parabola programs. The build compiles the workbench
// once for each (see cmake/kx_helpers.cmake).

namespace kx {
using Real = KX_REAL;
}
