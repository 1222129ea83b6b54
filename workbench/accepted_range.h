#pragma once
// The values a field or a settings line accepts; each bound may be part of
// the range or not.

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct AcceptedRange {
    long double low = 0;
    long double high = 0;
    bool low_included = true;
    bool high_included = true;

    constexpr bool below(long double value) const {
        return low_included ? value < low : value <= low;
    }
    constexpr bool above(long double value) const {
        return high_included ? value > high : value >= high;
    }
    constexpr bool contains(long double value) const {
        const bool from_low = low_included ? value >= low : value > low;
        const bool to_high = high_included ? value <= high : value < high;
        return from_low && to_high;
    }
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
