// The evaluator and the calculator's texts. The first byte picks the dialect
// (bit 0), the angle mode (bit 1) and the value of x (bits 2..7); the rest is
// the term, any bytes. Checked beyond "no crash": parse codes and positions
// in range, the same result a second time, the result text of at most 15
// characters and the value rounded to what fits (snapped to a whole number
// just below it), memory texts of at most 20 characters readable as numbers.

#include "fuzz_check.h"
#include "shown_number.h"

#include "base/number_text.h"
#include "calc/calculator.h"
#include "calc/evaluator.h"
#include "calc/result_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using namespace kx;
using kx::fuzz::check;

namespace {

// Values of x: the calculator's 1, signs, the angles where the trigonometric
// functions have poles or clamps, and powers of ten from 1e-12 to 1e12.
long double x_value(unsigned index) {
    static constexpr std::array<long double, 16> special{
        1,      0,       -1,    2, -2, 0.5L, -0.5L, 90, -90, 180, 270, 360, 3.14159265358979323851L,
        1e-10L, -1e-10L, 200.5L};
    if (index < special.size())
        return special[index];
    const unsigned power = index - special.size(); // 0 .. 47
    const long double magnitude = std::pow(10.0L, static_cast<int>(power / 2) - 12);
    return power % 2 ? -magnitude : magnitude;
}

std::size_t prepared_limit(Dialect dialect) {
    return dialect == Dialect::exponential ? 250 : 80;
}

bool same(const Evaluation& a, const Evaluation& b) {
    return a.error_sum == b.error_sum && (std::memcmp(&a.value, &b.value, 10) == 0 ||
                                          (std::isnan(a.value) && std::isnan(b.value)));
}

void check_prepared(const std::string& prepared, Dialect dialect) {
    check(prepared.size() <= prepared_limit(dialect), "prepared text within its length", prepared);
    check(prepared.empty() || prepared.back() != ' ', "prepared text without trailing blanks",
          prepared);
    for (const char c : prepared)
        check(!(c >= 'a' && c <= 'z'), "prepared text in upper case", prepared);
}

void check_parse(const ParseResult& parsed, const std::string& prepared) {
    if (parsed.tree.root) {
        check(parsed.error_code == ParseCode::None && parsed.error_position == -1,
              "a parsed term reports no error");
        return;
    }
    const int code = static_cast<int>(parsed.error_code);
    check(code >= 0 && code <= 4, "parse code 0..4");
    check(parsed.error_position >= 1 &&
              parsed.error_position <= static_cast<int>(prepared.size()) + 1,
          "error position within the prepared text or one past it", prepared);
}

// The text of the result field: the error text, or a number of at most 15
// characters near the value.
void check_result_text(const std::string& shown, const Evaluation& evaluation) {
    if (shown == calc_error_text) {
        check(!evaluation.succeeded() || !(std::fabs(evaluation.value) <= calc_result_limit),
              "error text only for a failed or too large result");
        return;
    }
    check(evaluation.succeeded(), "a failed evaluation shows the error text", shown);
    const std::string problem = fuzz::shown_number_problem(shown, evaluation.value, 11);
    check(problem.empty(), "result text follows the number text rule",
          shown + ": " + problem + " for " + format_fixed(evaluation.value, 20));
}

void check_memory(const std::string& memory) {
    check(memory.size() <= calc_memory_length, "memory text at most 20 characters", memory);
    check(to_number(memory).has_value(), "memory text readable as a number", memory);
}

// M+ twice and M- once over the shown result, from the initial memory.
void check_memory_keys(const std::string& shown) {
    const bool number = to_number(shown.substr(0, calc_shown_length)).has_value();
    const std::optional<std::string> once = memory_after("0.0", shown, 1);
    check(once.has_value() == number, "M+ takes exactly the numbers", shown);
    if (!once)
        return;
    check_memory(*once);
    const std::optional<std::string> twice = memory_after(*once, shown, 1);
    check(twice.has_value(), "M+ on a memory text it wrote", *once);
    check_memory(*twice);
    const std::optional<std::string> back = memory_after(*twice, shown, -1);
    check(back.has_value(), "M- on a memory text it wrote", *twice);
    check_memory(*back);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Dialect dialect = data[0] & 1 ? Dialect::parabola : Dialect::exponential;
    const bool radians = data[0] & 2;
    const long double x = x_value(data[0] >> 2);
    const std::string term(reinterpret_cast<const char*>(data) + 1, size - 1);

    const std::string prepared = prepare_term(term, dialect);
    check_prepared(prepared, dialect);

    ParseResult parsed = parse_expression(term, dialect);
    check_parse(parsed, prepared);
    const ParseResult again = parse_expression(term, dialect);
    check(again.error_code == parsed.error_code && again.error_position == parsed.error_position &&
              !again.tree.root == !parsed.tree.root,
          "a second parse gives the same outcome");

    std::string shown;
    if (parsed.tree.root) {
        const Evaluation first = evaluate_tree(parsed.tree, x, radians);
        const Evaluation second = evaluate_tree(parsed.tree, x, radians);
        check(same(first, second), "a second evaluation gives the same result");
        check(first.error_sum == 0 || first.error_sum >= 5, "error sum made of fault codes");
        shown = calc_result_text(first);
        check_result_text(shown, first);
        release_tree(parsed.tree);
        check(!parsed.tree.root, "a released tree is empty");
    }

    // The calculator evaluates the same term with x = 1.
    const Calculation calculation = calculate(term, radians, dialect);
    if (x == 1 && !term.empty() && term.size() <= calc_term_length) {
        const Calculation::Outcome expected =
            shown.empty() ? Calculation::Outcome::term_error : Calculation::Outcome::result;
        check(calculation.outcome == expected && calculation.shown == shown,
              "the calculator shows the evaluator's result", calculation.shown);
    }
    if (calculation.outcome == Calculation::Outcome::result)
        check_memory_keys(calculation.shown);
    return 0;
}
