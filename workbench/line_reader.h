#pragma once
// Text lines of a small file, as bytes.

#include <QByteArray>
#include <QIODevice>
#include <optional>
#include <string>
#include <vector>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// The first max_chars.size() lines of the device without their line end (LF,
// or CR LF), line i cut to max_chars[i] bytes; the rest of a long line is
// skipped, not kept. Lines missing at the end are empty. std::nullopt on a
// read error, and when the device holds more than byte_limit bytes and the
// wanted lines do not all end within them.
std::optional<std::vector<std::string>>
read_lines(QIODevice& device, const std::vector<std::size_t>& max_chars, std::size_t byte_limit);

// The lines, each followed by CR LF. A line feed inside a line would shift
// every later line, so it is written as a blank.
QByteArray crlf_lines(const std::vector<std::string>& lines);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
