#pragma once
// Windows-1252 bytes, as the state and the settings file hold texts, to and
// from the QString of the windows. Logic stays on the bytes; only the edges of
// the windows convert.

#include <QString>
#include <string>
#include <string_view>

namespace kx {

// Every byte has a character: the five bytes that Windows-1252 leaves free
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// number, so that bytes survive the way there and back.
QString from_cp1252(std::string_view bytes);
// A character without a Windows-1252 byte becomes '?'.
std::string to_cp1252(const QString& text);

} // namespace kx
