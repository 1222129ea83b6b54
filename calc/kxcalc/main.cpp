// kxcalc: the calculator's evaluator on the command line, one output line per term.

#include "calc/evaluator.h"
#include "calc/kxcalc/options.h"
#include "calc/number_text.h"
#include "calc/windows1252.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <string>

namespace {

using namespace kx;

constexpr int exit_all_values = 0;
constexpr int exit_some_failed = 1;
constexpr int exit_usage = 2;

std::string raw_text(const Evaluation& evaluation) {
    char buffer[64];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), evaluation.value,
                                      std::chars_format::general, 21);
    return std::string(buffer, result.ptr) + '\t' + std::to_string(evaluation.error_sum);
}

// Prints the line of one term; false when it gave no value. An empty term
// prints an empty line, as the calculator does nothing for it.
bool calculate(const std::string& utf8_term, const CalcOptions& options) {
    if (utf8_term.empty()) {
        std::cout << '\n' << std::flush;
        return true;
    }
    ParseResult parsed = parse_expression(windows1252_from_utf8(utf8_term), options.dialect);
    if (!parsed.tree.root) {
        std::cout << "Termfehler: Position " << parsed.error_position << ", Code "
                  << parsed.error_code << '\n'
                  << std::flush;
        return false;
    }
    const Evaluation evaluation = evaluate_tree(parsed.tree, options.x, options.angle_in_radians);
    release_tree(parsed.tree);
    if (options.raw) {
        std::cout << raw_text(evaluation) << '\n' << std::flush;
        return evaluation.succeeded();
    }
    const std::string shown = calc_result_text(evaluation);
    std::cout << shown << '\n' << std::flush;
    return shown != calc_error_text;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<CalcOptions> options =
        read_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!options || options->help) {
        (options ? std::cout : std::cerr) << usage_text;
        return exit_usage;
    }

    bool all_values = true;
    if (!options->terms.empty()) {
        for (const std::string& term : options->terms)
            all_values = calculate(term, *options) && all_values;
    } else {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            all_values = calculate(line, *options) && all_values;
        }
    }
    return all_values ? exit_all_values : exit_some_failed;
}
