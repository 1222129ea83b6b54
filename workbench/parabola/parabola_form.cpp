/*
 * Holds the two forms of the parabola as constant tables of functions and texts, so that the
 * sampling and the window work with either one without knowing which. A form's value function, its
 * term text and its rows share one order of coefficients: entry 0 is a, then b and c, or d and e.
 * An order changed in one of them must change in the others.
 */
#include "workbench/parabola/parabola_form.h"

#include "base/number_text.h"

#include <cmath>

namespace kx {

namespace {

// "+" T(v) for v >= 0, else "-" T(|v|); `negated` swaps the signs, as the
// vertex form subtracts d.
std::string signed_text(long double value, bool negated = false) {
    // The sign is written apart from the number, so the number is always formatted from its
    // absolute value. With negated, d = 2 gives "-2" and d = -2 gives "+2"; zero counts as
    // positive, so d = 0 gives "-0".
    const bool minus = (value < 0) != negated;
    std::string text(1, minus ? '-' : '+');
    text += coefficient_text(std::fabs(value));
    return text;
}

long double standard_value(const Coefficients& k, long double x) {
    return k[0] * x * x + k[1] * x + k[2];
}

// Difference, square, times a, plus e.
long double vertex_value(const Coefficients& k, long double x) {
    return k[0] * (x - k[1]) * (x - k[1]) + k[2];
}

std::string standard_term(const Coefficients& k) {
    std::string text = " f(x) = ";
    text += coefficient_text(k[0]);
    // Byte B2 is the superscript two in CP1252, whereas the form's prototype and hints are UTF-8;
    // the two kinds of text need different conversions for display.
    text += " x\xb2";
    text += signed_text(k[1]);
    text += " x";
    text += signed_text(k[2]);
    return text;
}

// d >= 0 shows as "-d": the term reads (x-d).
std::string vertex_term(const Coefficients& k) {
    // The coefficients 1, 2, 3 give " f(x) = 1*(x-2)²+3".
    std::string text = " f(x) = ";
    text += coefficient_text(k[0]);
    text += "*(x";
    text += signed_text(k[1], true);
    text += ")\xb2";
    text += signed_text(k[2]);
    return text;
}

} // namespace

std::string coefficient_text(long double value) {
    return clean_number_text(format_fixed(value, 3, 4));
}

const ParabolaForm& standard_parabola() {
    // A function-local static, built on the first call; the reference returned stays valid until
    // the program ends.
    static const ParabolaForm form{
        .value = &standard_value,
        .term_text = &standard_term,
        .prototype = "f(x)=ax²+bx+c",
        .rows = {{
            {"a:", "Koeffizient a bei x² verändern", "Koeffizient a verändern",
             "aktueller Wert des Koeffizienten a", 0},
            {"b:", "Koeffizient b bei x verändern", "Koeffizient b verändern",
             "aktueller Wert des Koeffizienten b", 1},
            {"c:", "Koeffizient c verändern", "Koeffizient c verändern",
             "aktueller Wert des Koeffizienten c", 1},
        }},
    };
    return form;
}

const ParabolaForm& vertex_parabola() {
    static const ParabolaForm form{
        .value = &vertex_value,
        .term_text = &vertex_term,
        .prototype = "f(x)=a*(x-d)²+e",
        .rows = {{
            {"a:", "Koeffizient a verändern", "Koeffizient a verändern",
             "aktueller Wert des Koeffizienten a", 0},
            {"d:", "Koeffizient d verändern", "Koeffizient d verändern",
             "aktueller Wert des Koeffizienten d", 1},
            {"e:", "Koeffizient e verändern", "Koeffizient e verändern",
             "aktueller Wert des Koeffizienten e", 1},
        }},
        .focus_ok_when_shown = true,
    };
    return form;
}

} // namespace kx
