#include "calc/result_text.h"

#include "base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace kx {

namespace {

constexpr int shown_decimals = 11;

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
    exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return text += exponent;
}

// As many digits as fit in 15 characters; one digit always fits.
std::string exponent_text(long double value) {
    std::string text;
    for (int decimals = static_cast<int>(clean_text_length) - 1; decimals >= 0; --decimals) {
        text = scientific_text(value, decimals);
        if (text.size() <= clean_text_length)
            break;
    }
    return text;
}

} // namespace

std::string calc_number_text(std::string_view text) {
    const std::optional<long double> value = to_number(text);
    return value ? calc_value_text(*value) : "0";
}

std::string calc_value_text(long double value) {
    if (std::optional<std::string> text = short_number_text(value, shown_decimals))
        return *std::move(text);
    return exponent_text(value);
}

std::string calc_result_text(const Evaluation& evaluation) {
    if (!evaluation.succeeded() || !(std::fabs(evaluation.value) <= calc_result_limit))
        return std::string(calc_error_text);
    return calc_value_text(evaluation.value);
}

} // namespace kx
