#pragma once
// A parameter's value as the position of its slider.

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// value * steps_per_unit truncated toward zero; a value that is a whole
// number of steps up to rounding, such as -9.98 whose nearest binary value
// lies just short of it, counts as that number (plain truncation would give
// -9.97 in hundredths). Saturates far beyond any slider.
int slider_steps(long double value, long double steps_per_unit);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
