/*
 * Writes numbers for the result field: plainly where short_number_text finds a form that fits,
 * otherwise with an exponent.
 */
#include "calc/result_text.h"

#include "base/number_text.h"

#include <cmath>

namespace kx {

namespace {

constexpr int shown_decimals = 11;

} // namespace

std::string calc_number_text(std::string_view text) {
    const std::optional<long double> value = to_number(text);
    return value ? calc_value_text(*value) : "0";
}

std::string calc_value_text(long double value) {
    if (std::optional<std::string> text = short_number_text(value, shown_decimals))
        return *std::move(text);
    return exponent_number_text(value);
}

std::string calc_result_text(const Evaluation& evaluation) {
    // The comparison is negated so that a NaN, for which every comparison is false, shows the
    // error text too.
    if (!evaluation.succeeded() || !(std::fabs(evaluation.value) <= calc_result_limit))
        return std::string(calc_error_text);
    return calc_value_text(evaluation.value);
}

} // namespace kx
