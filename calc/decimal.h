#pragma once
// Decimal numbers as text, with '.' whatever the locale.

#include <optional>
#include <string>
#include <string_view>

namespace kx {

// Leading blanks, an optional sign, digits with an optional point and more
// digits (either group may be empty; a lone point is 0), then optionally E or
// e, an optional sign and at least one digit; nothing may follow. A value too
// large for long double is no number, one too small reads as 0.
std::optional<long double> read_decimal(std::string_view text);

// Fixed-point text with the given number of decimals, no padding.
std::string fixed_text(long double value, int decimals);

} // namespace kx
