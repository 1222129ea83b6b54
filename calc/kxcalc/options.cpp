/*
 * Turns the argument list into a CalcOptions in one pass from left to right, and keeps the usage
 * text. The first unusable option ends the pass with nothing, and a help option ends it with what
 * was read so far, so whichever comes first decides. Options may stand between terms, and of
 * several --x the last one counts.
 */
#include "calc/kxcalc/options.h"

#include "base/number_text.h"

#include <cmath>

namespace kx {

// The extern declaration in the header gives this constant external linkage; on its own a const at
// namespace scope is local to its file.
const char* const usage_text =
    "Aufruf: kxcalc [--rad] [--parabola] [--x WERT] [--raw] [TERM...]\n"
    "        kxcalc -h | --help\n"
    "Berechnet jeden TERM wie der Rechenknecht; ohne TERM einen Term je Zeile\n"
    "der Standardeingabe. Von jedem Term zählen die ersten 250 Zeichen\n"
    "(80 mit --parabola).\n"
    "  -h, --help  diese Hilfe\n"
    "  --rad       Winkel im Bogenmaß (sonst in Grad)\n"
    "  --parabola  Auswerter von kxquad und kxvertex\n"
    "  --x WERT    Wert der Variablen x (sonst 1)\n"
    "  --raw       Wert mit 21 Stellen und Fehlersumme, durch Tabulator getrennt\n"
    "Rückgabe: 0, wenn jeder Term einen Wert ergab, sonst 1; 2 bei falschen Optionen.\n";

std::optional<CalcOptions> read_options(const std::vector<std::string>& arguments) {
    CalcOptions options;
    // Set by the first "--", which is not a term itself; a second one is.
    bool terms_only = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (terms_only) {
            options.terms.push_back(argument);
        } else if (argument == "-h" || argument == "--help") {
            options.help = true;
            return options;
        } else if (!argument.starts_with("--")) {
            // A single minus starts a term, but "--2" is refused as an unknown option unless "--"
            // comes before it.
            options.terms.push_back(argument);
        } else if (argument == "--") {
            terms_only = true;
        } else if (argument == "--rad") {
            options.angle_in_radians = true;
        } else if (argument == "--parabola") {
            options.dialect = Dialect::parabola;
        } else if (argument == "--raw") {
            options.raw = true;
        } else if (argument == "--x" && i + 1 < arguments.size()) {
            // The increment consumes the value, so the loop does not read it again as a term or an
            // option.
            const std::optional<long double> x = to_number(arguments[++i]);
            if (!x || !std::isfinite(*x))
                return std::nullopt;
            options.x = *x;
        } else {
            return std::nullopt; // an unknown option, --x without its value
        }
    }
    return options;
}

} // namespace kx
