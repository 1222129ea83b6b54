#pragma once
// The command line of kxcalc.

#include "calc/expr_tree.h"

#include <optional>
#include <string>
#include <vector>

namespace kx {

struct CalcOptions {
    bool angle_in_radians = false;
    Dialect dialect = Dialect::exponential;
    long double x = 1;
    bool raw = false;
    std::vector<std::string> terms; // UTF-8 as given; none: read standard input
    bool help = false;              // -h or --help: show the usage text only
};

// Nothing for an option that cannot be used. Arguments from "--" on are
// terms; so is anything else that does not start with "--" and is not "-h",
// «-2^2» too.
std::optional<CalcOptions> read_options(const std::vector<std::string>& arguments);

extern const char* const usage_text;

} // namespace kx
