#pragma once
// The calculator's result text: at most 15 characters, as many of 11 decimals
// as fit, trailing zeros removed, values just below a whole number snapped to
// it (short_number_text).

#include "calc/evaluator.h"

#include <string>
#include <string_view>

namespace kx {

inline constexpr std::string_view calc_error_text = "ERROR";
inline constexpr long double calc_result_limit = 1e100L; // larger results show the error text

// Text of a number in, text of at most 15 characters out; "0" for a text that
// is no number. The whole text counts: its first 15 characters would show
// 9999999999999.99999 as 9999999999999.9.
std::string calc_number_text(std::string_view text);

// The value's text, rounded once from the value itself. A value whose
// whole-number part alone needs more than 15 characters (from 1e15 up, from
// -1e14 down) is written with an exponent, such as "1.2345678901E20", rather
// than cut.
std::string calc_value_text(long double value);

// What the result field shows after an evaluation: the value text, or the
// error text for a failed evaluation or a value beyond calc_result_limit.
std::string calc_result_text(const Evaluation& evaluation);

} // namespace kx
