#pragma once
// The tree that parse_expression builds and evaluate_tree walks.

#include <memory>
#include <optional>

namespace kx {

// Which evaluator a program carries: kxexp the full one, kxquad and kxvertex
// the smaller one (80 characters, fewer preparation steps and keywords).
enum class Dialect { exponential, parabola };

// The kind byte of a node: binary operations use their operator character,
// functions the code of their keyword.
enum class NodeKind : unsigned char {
    constant = 0,
    variable = 1,
    add = '+',
    subtract = '-',
    multiply = '*',
    divide = '/',
    power = '^',
    negate = 's',
    hypcosec = '&',
    hypsec = '$',
    wurzel = 'z',
    arcsin = 'g',
    arccos = 'h',
    arctan = 'i',
    arccot = 'n',
    hypsin = 'q',
    hypcos = 'r',
    hyptan = 't',
    hypcot = 'u',
    betrag = 223,
    cosec = 252,
    gauss = 'p',
    sqrt = 'j',
    wurz = 'w',
    frac = 'k',
    abs = 'l',
    sgn = 'o',
    log = 'b',
    exp = 'c',
    fak = 228,
    sec = 246,
    sin = 'd',
    cos = 'e',
    tan = 'f',
    cot = 'm',
    lg = 'v',
    ln = 'a',
};

struct ExprNode {
    NodeKind kind = NodeKind::constant;
    std::optional<long double> value; // constants only
    // Left operand of a binary operation, operand of a negation, argument of a function.
    std::unique_ptr<ExprNode> left;
    std::unique_ptr<ExprNode> right; // right operand of a binary operation
};

// A parsed term; it remembers its dialect, whose rules its evaluation follows.
struct ExprTree {
    std::unique_ptr<ExprNode> root; // empty: no tree
    Dialect dialect = Dialect::exponential;
};

} // namespace kx
