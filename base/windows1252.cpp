/*
 * Turns UTF-8 into Windows-1252, one output byte per decoded character. The loop lets decode()
 * read the sequence at the front, maps its code point with cp1252_byte and drops the bytes read. A
 * broken sequence costs one '?' and a single input byte, so reading resumes at the very next byte
 * and every pass shortens the text.
 */
#include "base/windows1252.h"

#include "base/cp1252_table.h"

#include <algorithm>
#include <optional>

namespace kx {

namespace {

// One UTF-8 sequence at the start of text: its code point and length, or
// nothing when the sequence is broken, overlong or a surrogate.
struct Decoded {
    char32_t code_point;
    std::size_t length;
};

// Needs a nonempty text, as the first byte is read unchecked; the caller's loop condition ensures
// that.
std::optional<Decoded> decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code_point = 0;
    if (lead < 0x80)
        return Decoded{lead, 1};
    // 0xC0 and 0xC1 could only start overlong forms, so they are left out.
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
        // Each following byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC, the euro sign.
        code_point = (code_point << 6) | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    // Catches what the lead byte alone cannot show, such as E0 80 80, which decodes to 0, below
    // 0x800.
    if (code_point < smallest[length] || surrogate || code_point > 0x10FFFF)
        return std::nullopt;
    return Decoded{code_point, length};
}

} // namespace

std::string windows1252_from_utf8(std::string_view utf8, std::size_t max_characters) {
    std::string bytes;
    bytes.reserve(std::min(utf8.size(), max_characters));
    while (!utf8.empty() && bytes.size() < max_characters) {
        const std::optional<Decoded> decoded = decode(utf8);
        bytes += decoded ? cp1252_byte(decoded->code_point) : cp1252_unmapped;
        utf8.remove_prefix(decoded ? decoded->length : 1);
    }
    return bytes;
}

} // namespace kx
