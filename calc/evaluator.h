#pragma once
// The expression evaluator: a term typed by the pupil, as Windows-1252 bytes,
// becomes a tree and then a value in 80-bit extended precision. Problems come
// back as codes, never as messages. Each call keeps its own scanner, so calls
// may interleave.

#include "calc/expr_tree.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace kx {

// Codes of parse_expression.
enum class ParseCode {
    None = -1,               // the term parsed
    MissingCloseBracket = 0, // "(" without ")"
    MissingOpenBracket = 1,  // function name not followed by "("
    BadNumber = 2,           // the decimal conversion rejects the number
    UnexpectedEnd = 3,       // the text ends where an operand is expected
    UnexpectedCharacter = 4, // where an operand is expected, or left over
};

// Codes that evaluate_tree adds to the error sum; plain numbers, as the sum
// of several is what the evaluation reports.
namespace fault_code {
inline constexpr int division = 5; // division, cotangent
inline constexpr int tangent_pole = 7;
inline constexpr int logarithm = 8;   // of a number <= 0
inline constexpr int square_root = 9; // of a negative number
inline constexpr int arc_range = 10;  // arc sine, arc cosine outside [-1, 1]; arc cotangent of 0
inline constexpr int function = 12;   // power, factorial, EXP, hyperbolic functions, SEC, COSEC
} // namespace fault_code

struct ParseResult {
    ExprTree tree;           // empty on failure
    int error_position = -1; // 1-based index in the prepared text where the scan stopped
    ParseCode error_code = ParseCode::None;
};

struct Evaluation {
    long double value = 0;
    std::int32_t error_sum = 0; // sum of the fault codes; 0 when every operation succeeded
    // An overflow in +, -, * is not guarded and carries on as infinity or NaN;
    // such a value fails the evaluation like a fault.
    bool succeeded() const { return error_sum == 0 && std::isfinite(value); }
};

// The characters of a term that the dialect reads (250 or 80); the rest is
// cut off before anything else happens.
std::size_t term_length(Dialect dialect);

// Brackets, implicit products, superscript digits and upper case, cut to the
// dialect's length (term_length) after each step.
std::string prepare_term(std::string_view text, Dialect dialect);

// Prepares and parses a term; on failure the tree is empty.
ParseResult parse_expression(std::string_view text, Dialect dialect);

// Rewrites signs bottom-up without changing the value: --a is a, a+(-b) is
// a-b, a-(-b) is a+b, (-a)+b is b-a.
void simplify_tree(std::unique_ptr<ExprNode>& node);

// The value of the tree for the variable x. The angle mode is the caller's
// angle_in_radians: clear means trigonometric functions work in degrees. An
// empty tree gives NaN.
Evaluation evaluate_tree(const ExprTree& tree, long double x, bool angle_in_radians);

// Lets go of every node; an empty tree is fine.
void release_tree(ExprTree& tree);

} // namespace kx
