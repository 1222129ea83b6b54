#pragma once
// What the calculator window does with its texts, without the window: a term
// becomes the text of the result field, and M+ and M- change the memory.
// Texts are Windows-1252 bytes.

#include "calc/expr_tree.h"

#include <optional>
#include <string>
#include <string_view>

namespace kx {

inline constexpr std::size_t calc_term_length = 100; // of the term that is calculated and kept
inline constexpr std::size_t calc_shown_length = 80; // of the result field that M+ and M- read
inline constexpr std::size_t calc_memory_length = 20;

struct Calculation {
    enum class Outcome {
        nothing,    // an empty term
        term_error, // the term cannot be parsed: beep and the "Termfehler" box
        result,     // `shown` goes into the result field; beep when it is the error text
    };
    Outcome outcome = Outcome::nothing;
    std::string shown;
    bool beep() const;
};

// The term's first 100 characters, evaluated with x = 1.
Calculation calculate(std::string_view term, bool angle_in_radians, Dialect dialect);

// M+ (sign 1) and M- (sign -1): the memory plus or minus the shown result,
// as the memory keeps it. Nothing, and the caller beeps, when the memory or
// the first 80 characters of the shown text are no number, or when the sum
// is too large for any number: the memory then stays as it was.
std::optional<std::string> memory_after(std::string_view memory, std::string_view shown, int sign);

} // namespace kx
