#pragma once
// The Windows-1252 code page as a table, without Qt: the texts of the state,
// the settings file and the evaluator are bytes of it.

namespace kx {

// Written for a character that the code page lacks.
inline constexpr char cp1252_unmapped = '?';

// The character of a byte. The five bytes that Windows-1252 leaves free
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the
// same number, so that every byte survives the way there and back.
char32_t cp1252_character(unsigned char byte);

// The byte of a character, cp1252_unmapped for one without a byte.
char cp1252_byte(char32_t character);

} // namespace kx
