#include "base/cp1252_table.h"

#include <algorithm>
#include <array>

namespace kx {

namespace {

// Characters of the bytes 0x80 .. 0x9F; the rest of the code page equals
// Latin-1, whose bytes are their own code points.
constexpr std::array<char32_t, 32> high_block = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

constexpr char32_t high_block_start = 0x80;
constexpr char32_t high_block_end = 0x9F;

bool in_high_block(char32_t code) {
    return code >= high_block_start && code <= high_block_end;
}

// The byte of each character of the high block, indexed by the character;
// 0 for the characters that are not in the block.
constexpr auto high_block_bytes = [] {
    std::array<unsigned char, std::ranges::max(high_block) + 1> bytes{};
    for (std::size_t i = 0; i < high_block.size(); ++i)
        bytes[high_block[i]] = static_cast<unsigned char>(high_block_start + i);
    return bytes;
}();

} // namespace

char32_t cp1252_character(unsigned char byte) {
    return in_high_block(byte) ? high_block[byte - high_block_start] : char32_t(byte);
}

char cp1252_byte(char32_t character) {
    if (character < high_block_bytes.size() && high_block_bytes[character] != 0)
        return static_cast<char>(high_block_bytes[character]);
    const bool latin1 = character <= 0xFF && !in_high_block(character);
    return latin1 ? static_cast<char>(character) : cp1252_unmapped;
}

} // namespace kx
