#pragma once

#include <limits>
#include <numbers>

namespace kx {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "the evaluator computes in 80-bit extended precision");

// The constant PI, also used for the degree conversions: pi rounded to the
// 64-bit mantissa, 3.14159265358979323851.
inline constexpr long double pi = std::numbers::pi_v<long double>;
// The constant E is the extended value nearest to 2.71828182846, not the e of EXP(1).
inline constexpr long double e_constant = 2.71828182846L;

} // namespace kx
