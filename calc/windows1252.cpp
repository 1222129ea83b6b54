/*
 * Converts UTF-8 to Windows-1252, one sequence at a time: decode checks and reads the sequence,
 * byte_of finds its byte. Broken input and characters without a byte become "?", so the conversion
 * does not fail.
 */
#include "calc/windows1252.h"

#include <array>
#include <optional>

namespace kx {

namespace {

constexpr char unmapped = '?';

// Characters of the bytes 0x80 .. 0x9F; the other bytes are their own code points.
constexpr std::array<char32_t, 32> high_block = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

char byte_of(char32_t code_point) {
    // The index gives the byte: U+201E stands at index 4 and becomes 0x84.
    for (std::size_t i = 0; i < high_block.size(); ++i)
        if (high_block[i] == code_point)
            return static_cast<char>(0x80 + i);
    // Code points from 0x80 to 0x9F count only if the table lists them, so U+0080 becomes "?".
    const bool own_byte = code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF);
    return own_byte ? static_cast<char>(code_point) : unmapped;
}

// One UTF-8 sequence at the start of text: its code point and length, or
// nothing when the sequence is broken, overlong or a surrogate.
struct Decoded {
    char32_t code_point;
    std::size_t length;
};

std::optional<Decoded> decode(std::string_view text) {
    // text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code_point = 0;
    if (lead < 0x80)
        return Decoded{lead, 1};
    // 0xC0 and 0xC1 could only begin overlong forms, and bytes above 0xF4 only values beyond
    // 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code_point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code_point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code_point = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each further byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code_point = (code_point << 6) | (next & 0x3F);
    }
    // Indexed by length, the smallest code point that needs so many bytes. E0 80 80 gives 0, below
    // 0x800, and is refused as overlong.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    if (code_point < smallest[length] || surrogate || code_point > 0x10FFFF)
        return std::nullopt;
    return Decoded{code_point, length};
}

} // namespace

std::string windows1252_from_utf8(std::string_view utf8) {
    std::string bytes;
    // Enough for the whole result, as each round takes at least one byte and writes exactly one.
    bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<Decoded> decoded = decode(utf8);
        bytes += decoded ? byte_of(decoded->code_point) : unmapped;
        // After a broken sequence only one byte is dropped, so a good character behind it is kept:
        // E2 41 becomes "?A".
        utf8.remove_prefix(decoded ? decoded->length : 1);
    }
    return bytes;
}

} // namespace kx
