#pragma once
// What tells the two evaluators apart, as data read by one preparation, one
// parser and one evaluation.

#include "calc/expr_tree.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace kx {

struct Keyword {
    std::string_view name; // upper case
    NodeKind kind;
};

struct DialectRules {
    std::size_t max_length;            // characters of the raw text and of each preparation step
    bool brackets_to_parentheses;      // "[" "{" "]" "}" become "(" ")"
    bool product_after_bracket;        // "*" between ")" and "x"
    bool superscript_powers;           // superscript two and three become "^2", "^3"
    std::span<const Keyword> keywords; // matched in this order; the first match wins
    bool tangent_pole_guard;           // TAN fails when |cos| < 1e-6
    bool clamp_hyperbolic_tan_cot;     // HYPTAN and HYPCOT keep their denominator off 0
};

const DialectRules& rules_of(Dialect dialect);

} // namespace kx
