#include "workbench/line_reader.h"

#include <algorithm>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

// One line being collected: its first bytes and its full length, so that a
// CR counts as part of the line end only when it stands right before the LF.
class LineCollector {
  public:
    explicit LineCollector(std::size_t max_chars) : max_chars_(max_chars) {}

    void add(char byte) {
        if (kept_.size() <= max_chars_)
            kept_ += byte;
        ++length_;
    }

    bool empty() const { return length_ == 0; }

    // The line so far; the collector then takes the next line, keeping up to
    // next_max_chars of it.
    std::string finish(std::size_t next_max_chars) {
        const bool ends_in_cr = length_ == kept_.size() && !kept_.empty() && kept_.back() == '\r';
        if (ends_in_cr)
            kept_.pop_back();
        kept_.resize(std::min(kept_.size(), max_chars_));
        std::string line = std::move(kept_);
        kept_.clear();
        length_ = 0;
        max_chars_ = next_max_chars;
        return line;
    }

  private:
    std::size_t max_chars_;
    std::string kept_; // at most max_chars + 1 bytes: one more to see a final CR
    std::size_t length_ = 0;
};

} // namespace

std::optional<std::vector<std::string>>
read_lines(QIODevice& device, const std::vector<std::size_t>& max_chars, std::size_t byte_limit) {
    const std::size_t wanted = max_chars.size();
    const auto max_of = [&](std::size_t line) { return line < wanted ? max_chars[line] : 0; };
    std::vector<std::string> lines;
    LineCollector line(max_of(0));
    std::size_t consumed = 0;
    char chunk[4096];
    while (lines.size() < wanted) {
        // One byte beyond the limit tells a file that ends there from a longer one.
        const std::size_t allowed = std::min(sizeof chunk, byte_limit + 1 - consumed);
        const qint64 got = device.read(chunk, static_cast<qint64>(allowed));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        for (qint64 i = 0; i < got && lines.size() < wanted; ++i) {
            if (++consumed > byte_limit)
                return std::nullopt;
            if (chunk[i] == '\n')
                lines.push_back(line.finish(max_of(lines.size() + 1)));
            else
                line.add(chunk[i]);
        }
    }
    if (lines.size() < wanted && !line.empty())
        lines.push_back(line.finish(0));
    lines.resize(wanted);
    return lines;
}

QByteArray crlf_lines(const std::vector<std::string>& lines) {
    QByteArray bytes;
    for (const std::string& line : lines) {
        QByteArray one(line.data(), static_cast<qsizetype>(line.size()));
        one.replace('\n', ' ');
        bytes += one;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
