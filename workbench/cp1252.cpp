#include "workbench/cp1252.h"

#include <QList>
#include <array>

namespace kx {

namespace {

// Characters of the bytes 0x80 .. 0x9F; the rest of the code page equals
// Latin-1, whose bytes are their own code points.
constexpr std::array<char16_t, 32> high_block = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr unsigned char high_block_start = 0x80;
constexpr unsigned char high_block_end = 0x9F;

char byte_of(char32_t code_point) {
    constexpr char unmapped = '?';
    for (std::size_t i = 0; i < high_block.size(); ++i)
        if (high_block[i] == code_point)
            return static_cast<char>(high_block_start + i);
    const bool latin1 =
        code_point <= 0xFF && (code_point < high_block_start || code_point > high_block_end);
    return latin1 ? static_cast<char>(code_point) : unmapped;
}

} // namespace

QString from_cp1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool high = byte >= high_block_start && byte <= high_block_end;
        text += QChar(high ? high_block[byte - high_block_start] : char16_t(byte));
    }
    return text;
}

std::string to_cp1252(const QString& text) {
    std::string bytes;
    const QList<uint> code_points = text.toUcs4();
    bytes.reserve(static_cast<std::size_t>(code_points.size()));
    for (uint code_point : code_points)
        bytes += byte_of(code_point);
    return bytes;
}

} // namespace kx
