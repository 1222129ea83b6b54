/*
 * Reads decimal text into a long double and writes one back, without regard to locale. Reading
 * checks the grammar by hand first, slicing the text into whole digits, fraction digits and
 * exponent, and only then lets from_chars convert it. The slices matter again when from_chars
 * reports a value out of range: their digits decide between no number and zero. Writing is plain
 * fixed-point output into a buffer sized for the largest value.
 */
#include "calc/decimal.h"

#include "calc/characters.h"

#include <charconv>
#include <limits>

namespace kx {

namespace {

// Returns pos unchanged when no digit stands there; the callers recognise an empty digit group by
// that.
std::size_t skip_digits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && is_digit(text[pos]))
        ++pos;
    return pos;
}

// from_chars reports a value too small for long double like one too large.
// The power of ten of the first significant digit tells them apart; it is
// only needed for its sign, so the exponent saturates.
bool beyond_largest(std::string_view whole, std::string_view fraction, std::string_view exponent) {
    long power = 0;
    const bool negative_exponent = !exponent.empty() && exponent.front() == '-';
    // Once power reaches 1,000,000 further digits are ignored, so it stays below 10,000,000 and
    // fits even a 32-bit long.
    for (char c : exponent)
        if (is_digit(c) && power < 1'000'000)
            power = power * 10 + (c - '0');
    if (negative_exponent)
        power = -power;

    const std::size_t whole_lead = whole.find_first_not_of('0');
    if (whole_lead != std::string_view::npos)
        return power + static_cast<long>(whole.size() - whole_lead) - 1 > 0;
    // With no significant whole digit, the zeros after the point lower the power: fraction "0005"
    // has its first other digit at index 3, which gives -3 - 1 = -4, as 0.0005 is 5E-4.
    const std::size_t fraction_lead = fraction.find_first_not_of('0');
    return power - static_cast<long>(fraction_lead) - 1 > 0;
}

} // namespace

std::optional<long double> read_decimal(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos)
        return std::nullopt;
    const bool negative = text[pos] == '-';
    if (text[pos] == '+' || text[pos] == '-')
        ++pos;

    // The mantissa starts behind the sign, because from_chars takes no leading plus; the sign is
    // multiplied in at the end.
    const std::size_t mantissa_start = pos;
    pos = skip_digits(text, pos);
    const std::string_view whole = text.substr(mantissa_start, pos - mantissa_start);
    std::string_view fraction;
    const bool has_point = pos < text.size() && text[pos] == '.';
    if (has_point) {
        const std::size_t fraction_start = pos + 1;
        pos = skip_digits(text, fraction_start);
        fraction = text.substr(fraction_start, pos - fraction_start);
    }
    if (whole.empty() && !has_point)
        return std::nullopt;

    std::string_view exponent;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        const std::size_t exponent_start = pos + 1;
        std::size_t digits = exponent_start;
        if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
            ++digits;
        pos = skip_digits(text, digits);
        if (pos == digits)
            return std::nullopt;
        exponent = text.substr(exponent_start, pos - exponent_start);
    }
    if (pos != text.size())
        return std::nullopt;

    const long double sign = negative ? -1.0L : 1.0L;
    // A lone point, also with an exponent as in ".E5", ends here as zero, since from_chars needs
    // at least one digit.
    if (whole.empty() && fraction.empty())
        return sign * 0.0L;
    long double value = 0;
    const std::string_view body = text.substr(mantissa_start);
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // "1E5000" has power 5000 and is no number, "1E-5000" has power -5000 and becomes 0 with the
    // sign kept.
    if (error == std::errc::result_out_of_range)
        return beyond_largest(whole, fraction, exponent) ? std::nullopt
                                                         : std::optional(sign * 0.0L);
    if (error != std::errc() || end != body.data() + body.size())
        return std::nullopt;
    return sign * value;
}

std::string fixed_text(long double value, int decimals) {
    // Room for the largest long double written out, its sign, point and decimals.
    constexpr int whole_digits = std::numeric_limits<long double>::max_exponent10 + 1;
    std::string text(static_cast<std::size_t>(whole_digits + 2 + decimals), '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

} // namespace kx
