/*
 * Supplies the table from which the window builds, loads and stores its four parameter rows, and
 * converts a parameter between number, slider position and saved text. Texts are cut when stored
 * and checked when loaded, so an unusable one costs only its own parameter.
 */
#include "apps/kxexp/kxexp_experiment_parameters.h"
#include "apps/kxexp/kxexp_field_rules.h"

#include "base/number_text.h"
#include "workbench/slider_steps.h"

#include <cmath>

namespace kx {

namespace {

constexpr Real hundredths = 100;
constexpr Real saved_limit = 10;
constexpr std::size_t saved_text_length = 10;

} // namespace

const std::array<ParameterRow, parameter_count>& parameter_rows() {
    // The row index also picks the handler in slider_handlers, and kurve_zeichnen() takes c as row
    // 3, so the order matters beyond this table.
    static const std::array<ParameterRow, parameter_count> rows{{
        {"Label2", "k:", "Koeffizient a bei x^4 verändern", "ScrollBar1", -1000, 1000, 0, "spoti_1",
         "aktueller Wert des Koeffizienten a", &tform7_spoti_1, &ExperimentState::k,
         &KxexpState::k_text, 0},
        {"Label3", "a:", "Koeffizient b bei x^3 verändern", "ScrollBar2", 0, 1000, 10, "spoti_2",
         "aktueller Wert des Koeffizienten b", &tform7_spoti_2, &ExperimentState::a,
         &KxexpState::a_text, 1},
        {"Label4", "b:", "Koeffizient c bei x^2 verändern", "ScrollBar3", -1000, 1000, 10,
         "spoti_3", "aktueller Wert des Koeffizienten c", &tform7_spoti_3, &ExperimentState::b,
         &KxexpState::b_text, 1},
        {"Label8", "c:", "Koeffizient d bei x verändern", "ScrollBar4", -1000, 1000, 10, "spoti_4",
         "aktueller Wert des Koeffizienten d", &tform7_spoti_4, &ExperimentState::c,
         &KxexpState::c_text, 1},
    }};
    return rows;
}

int slider_position(Real value) {
    return slider_steps(value, hundredths);
}

Real slider_value(int position) {
    // hundredths is a Real, so the division keeps the fraction: -998 gives -9.98.
    return position / hundredths;
}

Text saved_field_text(const Text& text) {
    return text.substr(0, saved_text_length);
}

Real saved_parameter(const Text& text, Real fallback) {
    const std::optional<long double> value = to_number(text);
    // The limit itself passes: "10" gives 10, while "10.5" gives the fallback.
    if (!value || std::fabs(*value) > saved_limit)
        return fallback;
    return *value;
}

} // namespace kx
