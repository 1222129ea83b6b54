#pragma once
// Number texts of the entry fields and the settings file. Texts are bytes in
// Windows-1252; numbers always use '.', whatever the locale.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

// A real number: leading blanks, an optional sign, digits with an optional
// point and more digits (either group may be empty, a lone point is 0), then
// optionally E or e, an optional sign and at least one digit. Nothing may
// follow. Values beyond the range of long double are not numbers. Zero, and
// a value too small for long double, keeps the sign of the text.
std::optional<long double> to_number(std::string_view text);
// Integers: optional blanks and sign, digits.
std::optional<long> to_whole_number(std::string_view text);
// Fixed-point with '.', always; blanks on the left up to min_width.
std::string format_fixed(long double value, int decimals, int min_width = 0);
// The longest text that clean_number_text gives.
inline constexpr std::size_t clean_text_length = 15;
// A value made short: snapped to the next whole number away from zero when
// at most 0.003 below it, then written in fixed point with the most decimals,
// at most max_decimals, whose text rounded half away from zero fits into 15
// characters, and freed of trailing zeros ("0" for a value that shows as
// zero). Nothing when not even the whole part fits. The value is rounded
// once, as it is: 2/3 * 10^10 gives 6666666666.6667.
std::optional<std::string> short_number_text(long double value, int max_decimals);
// A value in exponent form with as many digits as fit into 15 characters
// (one always fits): "1.5E20" rather than "1.50000e+20".
std::string exponent_number_text(long double value);
// A computed number text made short: the whole text is read and written by
// short_number_text. With 5 decimals 2.9996 gives 3, 1.000 gives 1, -0.500
// gives -0.5; anything that is not a number gives 0. A value whose whole part
// does not fit into 15 characters keeps a text of at most 15 characters as it
// is and is written by exponent_number_text otherwise.
std::string clean_number_text(std::string_view text, int decimals = 5);
// "2.50" becomes "2.5", "3.00" becomes "3"; a text without a point stays.
void drop_trailing_zeros(std::string& text);
// Cut to 100 characters; a..z and the umlauts ä ö ü to upper case.
std::string upper_text(const std::string& text);
// Cut to n characters (at most 100) or fill up with `fill`: on the right for
// side 0, on the left for side 1; any other side counts as 0.
std::string pad_text(const std::string& text, char fill, int n, int side);

// The value of the longest leading part of text that is a number, 0 when there
// is none ("2000x" gives 2000). Beyond the range of long double: +-infinity.
long double leading_number_value(std::string_view text);

} // namespace kx
