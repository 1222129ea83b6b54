#pragma once
// What a number text shown to the user must be for a computed value: at most
// 15 characters, readable as a number, the next whole number away from zero
// when the value lies at most 0.003 below it, else the value rounded to the
// most decimals (up to max_decimals) that fit, or 11 significant digits or so
// in the exponent form of values too large for fixed point.

#include "base/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace kx::fuzz {

// Where the snap band ends, the value and a text of it may fall on either
// side: both answers count there.
inline constexpr long double snap_gap = 0.003L;
inline constexpr long double snap_edge_slack = 1e-9L;

// The gap to the next whole number away from zero (negative just beyond a
// whole number).
inline long double gap_to_whole(long double value) {
    const long double sign = value > 0 ? 1.0L : -1.0L;
    return sign * ((std::trunc(value) + sign) - value);
}

// Largest error of a text in the exponent form d.dddE<exponent>: half a
// unit of the last mantissa digit that fits beside the exponent.
inline long double exponent_form_error(std::string_view shown) {
    const std::size_t e = shown.find_first_of("Ee");
    const long double exponent = std::stold(std::string(shown.substr(e + 1)));
    const std::size_t before_decimals = (shown.front() == '-' ? 1 : 0) + 2; // "-d."
    const long double fitting =
        static_cast<long double>(clean_text_length) - before_decimals - (shown.size() - e);
    return 0.5L * std::pow(10.0L, exponent - std::max(fitting, 0.0L));
}

// Empty when shown is right for value, else what is wrong.
inline std::string shown_number_problem(std::string_view shown, long double value,
                                        int max_decimals) {
    if (shown.empty() || shown.size() > clean_text_length)
        return "not 1..15 characters";
    const std::optional<long double> read = to_number(shown);
    if (!read)
        return "not readable as a number";
    const long double size = std::fabs(value);
    // Values too large for fixed point: the digits that fit beside the exponent.
    const long double slack = 0.5e-12L + size * 1e-17L;
    if (shown.find_first_of("Ee") != std::string_view::npos)
        return std::fabs(*read - value) <= exponent_form_error(shown) + slack
                   ? ""
                   : "not the value to the digits that fit beside the exponent";

    const long double gap = gap_to_whole(value);
    const bool on_edge = std::fabs(gap - snap_gap) < snap_edge_slack;
    const long double whole = std::trunc(value) + (value > 0 ? 1.0L : -1.0L);
    if (value != 0 && gap >= 0 && gap <= snap_gap && !on_edge)
        return *read == whole ? "" : "not snapped to the whole number";
    if (on_edge && *read == whole)
        return "";

    // Fixed point: as many decimals as fit, at most max_decimals; the text
    // may carry fewer where trailing zeros were dropped. The text the value
    // came from may itself carry 12 rounded decimals (the slack).
    const std::size_t point = std::min(shown.find('.'), shown.size());
    const int fitting = static_cast<int>(clean_text_length) - static_cast<int>(point) - 1;
    const long double allowed = 0.5L * std::pow(10.0L, -std::clamp(fitting, 0, max_decimals));
    if (std::fabs(*read - value) > allowed + slack)
        return "not the value rounded to the digits that fit";
    return "";
}

} // namespace kx::fuzz
