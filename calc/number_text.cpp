/*
 * Makes the texts the calculator shows, at most 15 characters for a number. A result is first
 * checked for faults and size, then written with 12 decimals, and that text is read and formatted
 * again, so calculated values and given texts follow the same rules. Numbers whose whole part is
 * too long go to exponent form; the others are snapped to a near whole number, cut and stripped of
 * zeros.
 */
#include "calc/number_text.h"

#include "calc/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace kx {

namespace {

constexpr std::size_t text_length = 15;
constexpr int shown_decimals = 11;
constexpr int value_decimals = 12;
constexpr long double snap_distance = 0.003L;

// Cuts without rounding.
std::string cut(std::string text) {
    if (text.size() > text_length)
        text.resize(text_length);
    return text;
}

// The minus sign counts: 15 digits fit in a positive number, 14 in a negative one.
bool whole_part_fits(long double value) {
    return fixed_text(std::trunc(value), 0).size() <= text_length;
}

// "2.50" becomes "2.5", "3.00" becomes "3"; texts without a point stay.
void drop_trailing_zeros(std::string& text) {
    // Without this test "100" would become "1".
    if (text.find('.') == std::string::npos)
        return;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
}

// "1.5E20" rather than "1.50000e+20".
std::string scientific_text(long double value, int decimals) {
    char buffer[48];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                      std::chars_format::scientific, decimals);
    const std::string_view written(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = written.find('e');
    std::string text(written.substr(0, e));
    drop_trailing_zeros(text);
    text += 'E';
    std::string_view exponent = written.substr(e + 1);
    if (exponent.front() == '-')
        text += '-';
    exponent.remove_prefix(1);
    // The exponent is written with at least two digits: "05" becomes "5", and the minimum leaves
    // the last digit of "00" standing.
    exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return text += exponent;
}

// As many digits as fit in 15 characters; one digit always fits.
std::string exponent_text(long double value) {
    std::string text;
    // Each try rounds the value afresh instead of cutting the text: 1234567890123456 first fits
    // with 10 decimals, as 1.2345678901E15.
    for (int decimals = static_cast<int>(text_length) - 1; decimals >= 0; --decimals) {
        text = scientific_text(value, decimals);
        if (text.size() <= text_length)
            break;
    }
    return text;
}

// Negative zero counts as zero too.
bool is_zero_or_no_number(const std::optional<long double>& value) {
    return !value || *value == 0;
}

} // namespace

std::string calc_number_text(std::string_view text) {
    if (const std::optional<long double> full = read_decimal(text); full && !whole_part_fits(*full))
        return exponent_text(*full);

    // From here on only the first 15 characters count; a text that is no number ends as "0".
    const std::optional<long double> value = read_decimal(text.substr(0, text_length));
    if (is_zero_or_no_number(value))
        return "0";
    long double v = *value;

    // 2.998 shows as 3 and -1.998 as -2; 3.001 stays.
    const long double whole = std::trunc(v);
    // away points from 0 towards the next whole number, so below_next is the distance still
    // missing on either side of 0. A whole number has distance 1 and stays.
    const long double away = v > 0 ? 1 : -1;
    const long double below_next = away * ((whole + away) - v);
    if (below_next >= 0 && below_next <= snap_distance)
        v = whole + away;

    // Cutting comes first because it can leave a bare point at the end, as in "12345678901234.",
    // which the next step removes.
    std::string result = cut(fixed_text(v, shown_decimals));
    drop_trailing_zeros(result);
    // A tiny negative value has become "-0" by now and shows as "0".
    return is_zero_or_no_number(read_decimal(result)) ? "0" : result;
}

// Needs a finite value: NaN or infinity would be written as letters, read as no number and show as
// "0".
std::string calc_value_text(long double value) {
    return calc_number_text(fixed_text(value, value_decimals));
}

// Failed evaluations are sorted out here, before the conversion could show them as "0".
std::string calc_result_text(const Evaluation& evaluation) {
    if (!evaluation.succeeded() || !(std::fabs(evaluation.value) <= calc_result_limit))
        return std::string(calc_error_text);
    return calc_value_text(evaluation.value);
}

} // namespace kx
