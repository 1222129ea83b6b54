/*
 * Evaluates a typed term to the text the calculator shows, and adds such a text to the memory or
 * subtracts it. A term is cut to length, parsed, evaluated at a fixed x and its tree released
 * before the result is formatted.
 */
#include "calc/calculator.h"

#include "base/number_text.h"
#include "calc/evaluator.h"
#include "calc/result_text.h"

#include <cmath>

namespace kx {

namespace {

constexpr long double calc_x = 1; // the calculator's value of the variable x

} // namespace

// A term can parse and still fail in evaluation; its outcome is then result, and only the shown
// text tells.
bool Calculation::beep() const {
    return outcome == Outcome::term_error ||
           (outcome == Outcome::result && shown == calc_error_text);
}

Calculation calculate(std::string_view term, bool angle_in_radians, Dialect dialect) {
    term = term.substr(0, calc_term_length);
    if (term.empty())
        return {};
    ParseResult parsed = parse_expression(term, dialect);
    if (!parsed.tree.root)
        return {Calculation::Outcome::term_error, {}};
    const Evaluation evaluation = evaluate_tree(parsed.tree, calc_x, angle_in_radians);
    release_tree(parsed.tree);
    return {Calculation::Outcome::result, calc_result_text(evaluation)};
}

// Works on the shown text, so digits that were not displayed do not enter the memory. Memory 5,
// shown 2 and sign -1 give 3; a sign of 0 adds.
std::optional<std::string> memory_after(std::string_view memory, std::string_view shown, int sign) {
    const std::optional<long double> stored = to_number(memory);
    const std::optional<long double> result = to_number(shown.substr(0, calc_shown_length));
    if (!stored || !result)
        return std::nullopt;
    const long double sum = sign < 0 ? *stored - *result : *stored + *result;
    if (!std::isfinite(sum))
        return std::nullopt;
    return calc_value_text(sum).substr(0, calc_memory_length);
}

} // namespace kx
