#include "workbench/settings.h"

#include "workbench/number_text.h"
#include "workbench/settings_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace kx {

namespace {

constexpr std::string_view on_text = "EIN";
constexpr std::string_view off_text = "AUS";

std::string_view first_chars(std::string_view text, int n) {
    return text.substr(0, static_cast<std::size_t>(std::max(n, 0)));
}

void read_line(const FreeTextLine& row, std::string_view text, WorkbenchState& state) {
    row.field(state) = first_chars(text, row.chars_read);
}

void read_line(const FixedPointLine& row, std::string_view text, WorkbenchState& state) {
    const std::optional<long double> value = to_number(first_chars(text, row.chars_read));
    const bool accepted = value && row.accepted.contains(*value);
    row.field(state) = static_cast<Real>(accepted ? *value : row.fallback);
}

void read_line(const WholeNumberLine& row, std::string_view text, WorkbenchState& state) {
    const std::optional<long> value = to_whole_number(first_chars(text, row.chars_read));
    const bool accepted = value && row.accepted.contains(static_cast<long double>(*value));
    row.field(state) = accepted ? static_cast<int>(*value) : row.fallback;
}

void read_line(const OnOffLine& row, std::string_view text, WorkbenchState& state) {
    const std::string_view word = first_chars(text, row.chars_read);
    row.field(state) = word == on_text ? true : word == off_text ? false : row.fallback;
}

void read_line(const FieldTextLine& row, std::string_view text, WorkbenchState& state) {
    const std::string_view kept = first_chars(text, row.chars_read);
    const std::optional<long double> value = to_number(kept);
    const bool accepted = value && row.accepted.contains(*value);
    row.field(state) = accepted ? kept : row.fallback;
}

std::string written_line(const FreeTextLine& row, const WorkbenchState& state) {
    return row.field(state);
}

std::string written_line(const FixedPointLine& row, const WorkbenchState& state) {
    return format_fixed(row.field(state), 3);
}

std::string written_line(const WholeNumberLine& row, const WorkbenchState& state) {
    return std::to_string(row.field(state));
}

std::string written_line(const OnOffLine& row, const WorkbenchState& state) {
    return std::string(row.field(state) ? on_text : off_text);
}

std::string written_line(const FieldTextLine& row, const WorkbenchState& state) {
    return row.field(state);
}

// The longest part of a line that the layout looks at.
std::size_t longest_read(const SettingsLayout& layout) {
    int longest = layout.tag_chars_read;
    for (const SettingsLine& row : layout.lines)
        std::visit([&](const auto& content) { longest = std::max(longest, content.chars_read); },
                   row.content);
    return static_cast<std::size_t>(std::max(longest, 0));
}

std::string_view line_text(const std::vector<std::string>& lines, int line) {
    const bool present = line >= 1 && static_cast<std::size_t>(line) <= lines.size();
    return present ? std::string_view(lines[static_cast<std::size_t>(line) - 1]) : "";
}

bool has_accepted_tag(const SettingsLayout& layout, const std::vector<std::string>& lines) {
    const std::string_view tag = first_chars(line_text(lines, 1), layout.tag_chars_read);
    return std::find(layout.accepted_tags.begin(), layout.accepted_tags.end(), tag) !=
           layout.accepted_tags.end();
}

std::optional<std::vector<std::string>> file_lines(const SettingsLayout& layout,
                                                   const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return read_lines(file, layout.line_count, longest_read(layout));
}

} // namespace

bool read_settings(const SettingsLayout& layout, WorkbenchState& state, const QString& path) {
    load_defaults(state);
    const std::optional<std::vector<std::string>> lines = file_lines(layout, path);
    const bool accepted = lines && has_accepted_tag(layout, *lines);
    if (accepted) {
        for (const SettingsLine& row : layout.lines)
            std::visit(
                [&](const auto& content) {
                    read_line(content, line_text(*lines, row.line), state);
                },
                row.content);
    }
    reset_curve_colour(state);
    return accepted;
}

bool write_settings(const SettingsLayout& layout, const WorkbenchState& state,
                    const QString& path) {
    std::vector<std::string> lines(static_cast<std::size_t>(std::max(layout.line_count, 1)));
    lines.front() = layout.written_tag;
    for (const SettingsLine& row : layout.lines) {
        if (row.line < 2 || row.line > layout.line_count)
            continue;
        lines[static_cast<std::size_t>(row.line) - 1] = std::visit(
            [&](const auto& content) { return written_line(content, state); }, row.content);
    }

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile takes a short write (disk full, size
    // limit) for success and commits the cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = crlf_lines(lines);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace kx
