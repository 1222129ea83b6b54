// kxcalc: the calculator's evaluator on the command line, one output line per term.

#include "base/windows1252.h"
#include "calc/evaluator.h"
#include "calc/kxcalc/options.h"
#include "calc/result_text.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>

namespace {

using namespace kx;

constexpr int exit_all_values = 0;
constexpr int exit_some_failed = 1;
constexpr int exit_usage = 2;
constexpr int exit_help = 0;

// A character of UTF-8 takes at most four bytes.
constexpr std::size_t max_utf8_bytes = 4;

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
    // Only the characters the evaluator reads are converted.
    const std::string term = windows1252_from_utf8(utf8_term, term_length(options.dialect));
    ParseResult parsed = parse_expression(term, options.dialect);
    if (!parsed.tree.root) {
        std::cout << "Termfehler: Position " << parsed.error_position << ", Code "
                  << static_cast<int>(parsed.error_code) << '\n'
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

// The next line of the input without its line end. Only its first `keep`
// bytes are stored; the rest is skipped up to the line feed, so that a huge
// line costs no memory. A carriage return before the line feed goes too.
// False at the end of the input.
bool read_line_start(std::istream& in, std::string& line, std::size_t keep) {
    constexpr int end = std::char_traits<char>::eof();
    line.clear();
    std::streambuf& input = *in.rdbuf();
    int c = input.sbumpc();
    if (c == end)
        return false;
    for (; c != '\n' && c != end; c = input.sbumpc()) {
        if (line.size() == keep) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return true;
        }
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false); // standard input is read in blocks, not byte by byte
    const std::optional<CalcOptions> options =
        read_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << usage_text;
        return exit_usage;
    }
    if (options->help) {
        std::cout << usage_text;
        return exit_help;
    }

    bool all_values = true;
    if (!options->terms.empty()) {
        for (const std::string& term : options->terms)
            all_values = calculate(term, *options) && all_values;
    } else {
        const std::size_t keep = term_length(options->dialect) * max_utf8_bytes;
        std::string line;
        while (read_line_start(std::cin, line, keep))
            all_values = calculate(line, *options) && all_values;
    }
    return all_values ? exit_all_values : exit_some_failed;
}
