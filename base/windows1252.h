#pragma once
// The evaluator reads Windows-1252 bytes (the superscript digits are 0xB2 and
// 0xB3); callers that hold UTF-8 convert at their edge.

#include <string>
#include <string_view>

namespace kx {

// A character without a Windows-1252 byte, and a byte that is no valid UTF-8,
// becomes '?'. The five bytes that Windows-1252 leaves free stand for the
// control characters of the same number.
// At most max_characters bytes come out: the rest of a long text is not read.
std::string windows1252_from_utf8(std::string_view utf8,
                                  std::size_t max_characters = std::string_view::npos);

} // namespace kx
