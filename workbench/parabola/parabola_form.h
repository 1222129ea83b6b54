#pragma once
// What tells the two parabola experiments apart: the function and its term
// text, the coefficients' labels and hints, and the window's few behaviours
// of its own.

#include <array>
#include <string>

namespace kx {

using Coefficients = std::array<long double, 3>;

struct CoefficientRow {
    const char* label;       // "a:"
    const char* label_hint;  // UTF-8
    const char* slider_hint; // UTF-8
    const char* edit_hint;   // UTF-8
    long double fallback;    // at activation, for a saved text that is no usable number
};

struct ParabolaForm {
    // The parabola's value at x, in extended precision in the form's order.
    long double (*value)(const Coefficients& k, long double x);
    // The status bar's text, " f(x) = ..." with every coefficient.
    std::string (*term_text)(const Coefficients& k);
    const char* prototype; // Label1, UTF-8
    std::array<CoefficientRow, 3> rows;
    // Showing the window gives the focus to its OK button.
    bool focus_ok_when_shown = false;
};

// ax² + bx + c, and the vertex form a(x - d)² + e.
const ParabolaForm& standard_parabola();
const ParabolaForm& vertex_parabola();

// A coefficient as the window shows it: three decimals, minimum width 4,
// cleaned (1.000 gives 1, -0.500 gives -0.5, 0.000 gives 0).
std::string coefficient_text(long double value);

} // namespace kx
