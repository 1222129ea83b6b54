/*
 * Scales the value, snaps it to the nearest whole step when within the tolerance, truncates it
 * otherwise, and clamps before narrowing to int.
 */
#include "workbench/slider_steps.h"

#include <algorithm>
#include <cmath>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

int slider_steps(long double value, long double steps_per_unit) {
    constexpr long double rounding_tolerance = 1e-9L;
    constexpr long double limit = 1 << 30;
    const long double scaled = value * steps_per_unit;
    // Clamping would not stop NaN, and converting NaN to int is undefined.
    if (std::isnan(scaled))
        return 0;
    const long double nearest = std::round(scaled);
    const long double steps =
        std::fabs(scaled - nearest) < rounding_tolerance ? nearest : std::trunc(scaled);
    return static_cast<int>(std::clamp(steps, -limit, limit));
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
