/*
 * Converts texts between Windows-1252 bytes and QString, one character at a time through the
 * lookups of the base table.
 */
#include "workbench/cp1252.h"

#include "base/cp1252_table.h"

#include <QList>

namespace kx {

QString from_cp1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        text += QChar(static_cast<char16_t>(cp1252_character(static_cast<unsigned char>(c))));
    return text;
}

std::string to_cp1252(const QString& text) {
    std::string bytes;
    // Joins surrogate pairs first, so a character stored as two QChars becomes one '?' and not
    // two.
    const QList<uint> code_points = text.toUcs4();
    bytes.reserve(static_cast<std::size_t>(code_points.size()));
    for (uint code_point : code_points)
        bytes += cp1252_byte(code_point);
    return bytes;
}

} // namespace kx
