#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace kx {

namespace {

constexpr std::size_t text_length = 100;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view cut(std::string_view text, std::size_t n) {
    return text.substr(0, n);
}

// Leading blanks and an optional sign; returns the position after them.
std::size_t skip_blanks_and_sign(std::string_view text, bool& negative) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    return pos;
}

std::size_t skip_digits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && is_digit(text[pos]))
        ++pos;
    return pos;
}

// The parts of the longest leading part of a text that follows the number
// grammar; `end` is 0 when no leading part does.
struct NumberParts {
    bool negative = false;
    std::string_view whole;    // digits before the point
    std::string_view fraction; // digits after it
    std::string_view exponent; // optional sign and digits after E or e
    std::size_t end = 0;
};

NumberParts scan_number(std::string_view text) {
    NumberParts parts;
    std::size_t pos = skip_blanks_and_sign(text, parts.negative);
    const std::size_t whole_end = skip_digits(text, pos);
    parts.whole = text.substr(pos, whole_end - pos);
    pos = whole_end;
    const bool has_point = pos < text.size() && text[pos] == '.';
    if (has_point) {
        const std::size_t fraction_end = skip_digits(text, pos + 1);
        parts.fraction = text.substr(pos + 1, fraction_end - pos - 1);
        pos = fraction_end;
    }
    if (parts.whole.empty() && !has_point)
        return {};
    parts.end = pos;

    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        std::size_t digits = pos + 1;
        if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
            ++digits;
        const std::size_t exponent_end = skip_digits(text, digits);
        if (exponent_end > digits) {
            parts.exponent = text.substr(pos + 1, exponent_end - pos - 1);
            parts.end = exponent_end;
        }
    }
    return parts;
}

// Roughly the power of ten of a nonzero value, to tell overflow from
// underflow; saturates far beyond the range of any floating-point type.
long decimal_magnitude(const NumberParts& parts) {
    constexpr long limit = 1'000'000;
    long exponent = 0;
    std::string_view digits = parts.exponent;
    const bool negative_exponent = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    for (char c : digits)
        exponent = std::min(limit, exponent * 10 + (c - '0'));
    if (negative_exponent)
        exponent = -exponent;

    const std::size_t first_whole = parts.whole.find_first_not_of('0');
    if (first_whole != std::string_view::npos)
        return exponent + static_cast<long>(parts.whole.size() - first_whole);
    const std::size_t first_fraction = parts.fraction.find_first_not_of('0');
    return exponent - static_cast<long>(first_fraction);
}

// The value of scanned parts; +-infinity beyond the range of long double.
long double value_of(const NumberParts& parts) {
    const bool all_zero = parts.whole.find_first_not_of('0') == std::string_view::npos &&
                          parts.fraction.find_first_not_of('0') == std::string_view::npos;
    if (all_zero)
        return parts.negative ? -0.0L : 0.0L;

    // std::from_chars ignores the locale; it wants no '+' and digits on one side.
    std::string plain;
    plain += parts.whole.empty() ? "0" : std::string(parts.whole);
    plain += '.';
    plain += parts.fraction.empty() ? "0" : std::string(parts.fraction);
    if (!parts.exponent.empty())
        plain += 'e' + std::string(parts.exponent);

    long double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = decimal_magnitude(parts) > 0 ? std::numeric_limits<long double>::infinity() : 0.0L;
    return parts.negative ? -value : value;
}

// "1.5E20" rather than "1.50000e+20".
std::string scientific_text(long double value, int decimals) {
    char buffer[48];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                      std::chars_format::scientific, decimals);
    const std::string_view written(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = written.find('e');
    std::string text(written.substr(0, e));
    drop_trailing_zeros(text);
    text += 'E';
    std::string_view exponent = written.substr(e + 1);
    if (exponent.front() == '-')
        text += '-';
    exponent.remove_prefix(1);
    exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return text += exponent;
}

bool is_zero_or_no_number(std::string_view text) {
    const std::optional<long double> value = to_number(text);
    return !value || *value == 0;
}

// A value exactly halfway between two texts with `decimals` decimals: its
// lowest set bit is 2^-(decimals + 1), so that value * 2^(decimals + 1) is an
// odd whole number. Both steps are exact.
bool is_halfway(long double value, int decimals) {
    return std::fmod(std::ldexp(std::fabs(value), decimals + 1), 2.0L) == 1.0L;
}

// format_fixed rounds a value halfway to the even digit; this one away from
// zero. One step outward leaves the halfway point but no nearer neighbour.
std::string format_fixed_away_from_zero(long double value, int decimals) {
    if (is_halfway(value, decimals))
        value = std::nextafter(value, value < 0 ? -std::numeric_limits<long double>::infinity()
                                                : std::numeric_limits<long double>::infinity());
    return format_fixed(value, decimals);
}

} // namespace

std::optional<long double> to_number(std::string_view text) {
    const NumberParts parts = scan_number(text);
    if (parts.end == 0 || parts.end != text.size())
        return std::nullopt;
    const long double value = value_of(parts);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

long double leading_number_value(std::string_view text) {
    const NumberParts parts = scan_number(text);
    return parts.end == 0 ? 0.0L : value_of(parts);
}

std::optional<long> to_whole_number(std::string_view text) {
    bool negative = false;
    const std::string_view digits = text.substr(skip_blanks_and_sign(text, negative));
    if (digits.empty() || skip_digits(digits, 0) != digits.size())
        return std::nullopt;
    // Accumulate toward the sign so that the smallest long still fits.
    long value = 0;
    for (char c : digits) {
        const int digit = c - '0';
        if (negative) {
            if (value < (std::numeric_limits<long>::min() + digit) / 10)
                return std::nullopt;
            value = value * 10 - digit;
        } else {
            if (value > (std::numeric_limits<long>::max() - digit) / 10)
                return std::nullopt;
            value = value * 10 + digit;
        }
    }
    return value;
}

std::string format_fixed(long double value, int decimals, int min_width) {
    constexpr int max_decimals = 60;
    decimals = std::clamp(decimals, 0, max_decimals);
    // Most numbers fit the buffer on the stack, so that no memory is taken
    // for more than the text itself.
    std::array<char, 64> buffer;
    std::string text;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, decimals);
    if (written.ec == std::errc())
        text.assign(buffer.data(), written.ptr);
    else
        for (text.resize(buffer.size() * 2);; text.resize(text.size() * 2)) {
            const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed, decimals);
            if (result.ec == std::errc()) {
                text.resize(static_cast<std::size_t>(result.ptr - text.data()));
                break;
            }
        }
    // A negative value that rounds to zero is written without its sign.
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    if (static_cast<int>(text.size()) < min_width)
        text.insert(0, static_cast<std::size_t>(min_width) - text.size(), ' ');
    return text;
}

std::optional<std::string> short_number_text(long double value, int max_decimals) {
    // Just below the next whole number away from zero (by at most 0.003):
    // snap to it, so that 2.9996 shows as 3.
    const long double whole = std::trunc(value);
    const long double sign = value > 0 ? 1.0L : -1.0L;
    const long double gap = sign * ((whole + sign) - value);
    if (gap >= 0 && gap <= 0.003L)
        value = whole + sign;

    for (int decimals = std::max(max_decimals, 0); decimals >= 0; --decimals) {
        std::string text = format_fixed_away_from_zero(value, decimals);
        if (text.size() > clean_text_length)
            continue;
        drop_trailing_zeros(text);
        return is_zero_or_no_number(text) ? "0" : text;
    }
    return std::nullopt;
}

std::string exponent_number_text(long double value) {
    std::string text;
    for (int decimals = static_cast<int>(clean_text_length) - 1; decimals >= 0; --decimals) {
        text = scientific_text(value, decimals);
        if (text.size() <= clean_text_length)
            break;
    }
    return text;
}

std::string clean_number_text(std::string_view text, int decimals) {
    const std::optional<long double> read = to_number(text);
    if (!read || *read == 0)
        return "0";
    if (std::optional<std::string> cleaned = short_number_text(*read, decimals))
        return *std::move(cleaned);
    // A value whose whole part does not fit keeps a short input as it is, such
    // as 1e20; a longer one is written in exponent form, so that no whole
    // digits are cut off.
    return text.size() <= clean_text_length ? std::string(text) : exponent_number_text(*read);
}

void drop_trailing_zeros(std::string& text) {
    if (text.find('.') == std::string::npos)
        return;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
}

std::string upper_text(const std::string& text) {
    std::string upper(cut(text, text_length));
    for (char& c : upper) {
        const auto byte = static_cast<unsigned char>(c);
        // Windows-1252: ä 0xE4, ö 0xF6, ü 0xFC lie 0x20 above Ä, Ö, Ü.
        const bool umlaut = byte == 0xE4 || byte == 0xF6 || byte == 0xFC;
        if ((c >= 'a' && c <= 'z') || umlaut)
            c = static_cast<char>(byte - 0x20);
    }
    return upper;
}

std::string pad_text(const std::string& text, char fill, int n, int side) {
    const std::size_t length = static_cast<std::size_t>(std::clamp(n, 0, int(text_length)));
    std::string padded(cut(text, length));
    const std::size_t missing = length - padded.size();
    if (side == 1)
        padded.insert(0, missing, fill);
    else
        padded.append(missing, fill);
    return padded;
}

} // namespace kx
