#pragma once
// The real type of the view and the scale: 80-bit extended in the exponential
// program, double in the parabola programs. The build compiles the workbench
// once for each (see cmake/kx_helpers.cmake) and puts each build's names into
// an inline namespace of its own, real_ext or real_dbl, so that the two never
// share a name and may be linked into one program.

namespace kx {
inline namespace KX_REAL_NAMESPACE {
using Real = KX_REAL;
} // namespace KX_REAL_NAMESPACE
} // namespace kx
