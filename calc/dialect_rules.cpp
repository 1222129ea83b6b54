/*
 * Holds the fixed rule sets of the two dialects and hands out the one a caller asks for. The
 * keyword tables are static, so the spans in the rule sets and the references given out stay valid
 * for the whole run. Table order is behaviour, not layout: WURZEL has to stand before WURZ, or the
 * shorter word would match first and leave "EL" where the bracket is expected.
 */
#include "calc/dialect_rules.h"

#include <array>

namespace kx {

namespace {

// Every keyword stands before the shorter keywords that are its prefixes.
constexpr std::array<Keyword, 29> exponential_keywords = {{
    {"HYPCOSEC", NodeKind::hypcosec},
    {"HYPSEC", NodeKind::hypsec},
    {"WURZEL", NodeKind::wurzel},
    {"ARCSIN", NodeKind::arcsin},
    {"ARCCOS", NodeKind::arccos},
    {"ARCTAN", NodeKind::arctan},
    {"ARCCOT", NodeKind::arccot},
    {"HYPSIN", NodeKind::hypsin},
    {"HYPCOS", NodeKind::hypcos},
    {"HYPTAN", NodeKind::hyptan},
    {"HYPCOT", NodeKind::hypcot},
    {"BETRAG", NodeKind::betrag},
    {"COSEC", NodeKind::cosec},
    {"GAUSS", NodeKind::gauss},
    {"SQRT", NodeKind::sqrt},
    {"WURZ", NodeKind::wurz},
    {"FRAC", NodeKind::frac},
    {"ABS", NodeKind::abs},
    {"SGN", NodeKind::sgn},
    {"LOG", NodeKind::log},
    {"EXP", NodeKind::exp},
    {"FAK", NodeKind::fak},
    {"SEC", NodeKind::sec},
    {"SIN", NodeKind::sin},
    {"COS", NodeKind::cos},
    {"TAN", NodeKind::tan},
    {"COT", NodeKind::cot},
    {"LG", NodeKind::lg},
    {"LN", NodeKind::ln},
}};

// HYPCOSEC, HYPSEC, COSEC, SEC, FAK and LG are missing: COSEC(x) reads as COS.
constexpr std::array<Keyword, 23> parabola_keywords = {{
    {"LN", NodeKind::ln},         {"SQRT", NodeKind::sqrt},     {"WURZEL", NodeKind::wurzel},
    {"WURZ", NodeKind::wurz},     {"FRAC", NodeKind::frac},     {"LOG", NodeKind::log},
    {"EXP", NodeKind::exp},       {"SIN", NodeKind::sin},       {"COS", NodeKind::cos},
    {"TAN", NodeKind::tan},       {"ABS", NodeKind::abs},       {"SGN", NodeKind::sgn},
    {"GAUSS", NodeKind::gauss},   {"COT", NodeKind::cot},       {"ARCSIN", NodeKind::arcsin},
    {"ARCCOS", NodeKind::arccos}, {"ARCTAN", NodeKind::arctan}, {"ARCCOT", NodeKind::arccot},
    {"HYPSIN", NodeKind::hypsin}, {"HYPCOS", NodeKind::hypcos}, {"HYPTAN", NodeKind::hyptan},
    {"HYPCOT", NodeKind::hypcot}, {"BETRAG", NodeKind::betrag},
}};

// With the pole guard, TAN(90) in degrees fails with code 7 and goes on with 1. The initialisers
// here and below must keep the order in which DialectRules declares its fields.
constexpr DialectRules exponential_rules{
    .max_length = 250,
    .brackets_to_parentheses = true,
    .product_after_bracket = true,
    .superscript_powers = true,
    .keywords = exponential_keywords,
    .tangent_pole_guard = true,
    .clamp_hyperbolic_tan_cot = true,
};

// Without the pole guard TAN fails only when the quotient is not finite. The cosine of the rounded
// right angle is tiny but not 0, so TAN(90) in degrees gives a huge value and no fault.
constexpr DialectRules parabola_rules{
    .max_length = 80,
    .brackets_to_parentheses = false,
    .product_after_bracket = false,
    .superscript_powers = false,
    .keywords = parabola_keywords,
    .tangent_pole_guard = false,
    .clamp_hyperbolic_tan_cot = false,
};

} // namespace

// A dialect other than parabola gets the exponential rules.
const DialectRules& rules_of(Dialect dialect) {
    return dialect == Dialect::parabola ? parabola_rules : exponential_rules;
}

} // namespace kx
