#pragma once
// Text lines of a small file, as bytes.

#include <QByteArray>
#include <QIODevice>
#include <optional>
#include <string>
#include <vector>

namespace kx {

// The first `count` lines of the device without their line end (LF, or CR
// LF), each cut to max_chars bytes; the rest of a long line is skipped, not
// kept. Lines missing at the end are empty. std::nullopt on a read error.
std::optional<std::vector<std::string>> read_lines(QIODevice& device, int count,
                                                   std::size_t max_chars);

// The lines, each followed by CR LF. A line feed inside a line would shift
// every later line, so it is written as a blank.
QByteArray crlf_lines(const std::vector<std::string>& lines);

} // namespace kx
