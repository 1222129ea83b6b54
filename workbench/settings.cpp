#include "workbench/settings.h"

#include "base/number_text.h"
#include "workbench/line_reader.h"
#include "workbench/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr std::string_view on_text = "EIN";
constexpr std::string_view off_text = "AUS";
// A settings file is a few hundred bytes; its lines must end within this.
constexpr std::size_t settings_byte_limit = std::size_t{1} << 20;

// A negative n counts as 0, as the cast would otherwise turn it into a huge length; text shorter
// than n comes back whole.
std::string_view first_chars(std::string_view text, int n) {
    return text.substr(0, static_cast<std::size_t>(std::max(n, 0)));
}

void read_line(const FreeTextLine& row, std::string_view text, WorkbenchState& state) {
    row.field(state) = first_chars(text, row.chars_read);
}

// The default replaces both text that is no number and a number outside the range; nothing is
// clamped to the nearest limit.
void read_line(const FixedPointLine& row, std::string_view text, WorkbenchState& state) {
    const std::optional<long double> value = to_number(first_chars(text, row.chars_read));
    const bool accepted = value && row.accepted.contains(*value);
    row.field(state) = static_cast<Real>(accepted ? *value : row.default_value);
}

// The range is tested on the value as read, before the narrowing to int.
void read_line(const WholeNumberLine& row, std::string_view text, WorkbenchState& state) {
    const std::optional<long> value = to_whole_number(first_chars(text, row.chars_read));
    const bool accepted = value && row.accepted.contains(static_cast<long double>(*value));
    row.field(state) = accepted ? static_cast<int>(*value) : row.default_value;
}

// The cut comes before the comparison: with chars_read 3, "EINS" counts as "EIN", while "ein"
// falls back on the default.
void read_line(const OnOffLine& row, std::string_view text, WorkbenchState& state) {
    const std::string_view word = first_chars(text, row.chars_read);
    row.field(state) = word == on_text ? true : word == off_text ? false : row.default_value;
}

// The number serves only for the check; the field gets the characters themselves, so the spelling
// in the file survives.
void read_line(const FieldTextLine& row, std::string_view text, WorkbenchState& state) {
    const std::string_view kept = first_chars(text, row.chars_read);
    const std::optional<long double> value = to_number(kept);
    const bool accepted = value && row.accepted.contains(*value);
    row.field(state) = accepted ? kept : row.default_value;
}

std::string written_line(const FreeTextLine& row, const WorkbenchState& state) {
    return row.field(state);
}

// Digits past the third decimal are lost on the way through the file: 0.1234 comes back as 0.123.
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

// How many characters of each line the layout looks at; the rest is dropped
// while reading.
std::vector<std::size_t> chars_read_per_line(const SettingsLayout& layout) {
    // At least one entry, so that front() is valid even for a line_count of 0. Lines without a row
    // keep 0 characters but still hold their place in the numbering.
    std::vector<std::size_t> chars(static_cast<std::size_t>(std::max(layout.line_count, 1)), 0);
    chars.front() = static_cast<std::size_t>(std::max(layout.tag_chars_read, 0));
    for (const SettingsLine& row : layout.lines)
        if (row.line >= 2 && row.line <= layout.line_count)
            std::visit(
                [&](const auto& content) {
                    chars[static_cast<std::size_t>(row.line) - 1] =
                        static_cast<std::size_t>(std::max(content.chars_read, 0));
                },
                row.content);
    return chars;
}

std::string_view line_text(const std::vector<std::string>& lines, int line) {
    const bool present = line >= 1 && static_cast<std::size_t>(line) <= lines.size();
    return present ? std::string_view(lines[static_cast<std::size_t>(line) - 1]) : "";
}

// The tag is cut to tag_chars_read before the comparison, so an accepted tag longer than that can
// never match.
bool has_accepted_tag(const SettingsLayout& layout, const std::vector<std::string>& lines) {
    const std::string_view tag = first_chars(line_text(lines, 1), layout.tag_chars_read);
    return std::find(layout.accepted_tags.begin(), layout.accepted_tags.end(), tag) !=
           layout.accepted_tags.end();
}

std::optional<std::vector<std::string>> file_lines(const SettingsLayout& layout,
                                                   const QString& path) {
    QFile file;
    if (!open_regular_file(file, path))
        return std::nullopt;
    return read_lines(file, chars_read_per_line(layout), settings_byte_limit);
}

} // namespace

bool read_settings(const SettingsLayout& layout, WorkbenchState& state, const QString& path) {
    // The layout's rows may reach into the program's own state, so it has to exist before the
    // first row is read, also when no defaults are loaded.
    if (layout.defaults_before_reading)
        load_defaults(layout, state);
    else if (layout.make_program_state && !state.program_state.get())
        state.program_state = layout.make_program_state();
    const std::optional<std::vector<std::string>> lines = file_lines(layout, path);
    const bool accepted = lines && has_accepted_tag(layout, *lines);
    if (accepted) {
        for (const SettingsLine& row : layout.lines)
            std::visit(
                [&](const auto& content) {
                    read_line(content, line_text(*lines, row.line), state);
                },
                row.content);
        if (layout.standard_view_after_reading)
            apply_standard_view(layout, state);
    }
    // Done for a rejected file too, after the rows and the standard view have set their values.
    reset_curve_colour(state);
    return accepted;
}

bool write_settings(const SettingsLayout& layout, const WorkbenchState& state,
                    const QString& path) {
    // Starts with empty lines, so a line number without a row is written blank and the later lines
    // keep their places.
    std::vector<std::string> lines(static_cast<std::size_t>(std::max(layout.line_count, 1)));
    lines.front() = layout.written_tag;
    for (const SettingsLine& row : layout.lines) {
        if (row.line < 2 || row.line > layout.line_count)
            continue;
        lines[static_cast<std::size_t>(row.line) - 1] = std::visit(
            [&](const auto& content) { return written_line(content, state); }, row.content);
    }

    // Taken before anything is written, while the old file still stands at the path: its mode and
    // owner are needed further down.
    const ReplacedFile old_file(path);
    if (!old_file.may_replace())
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Until commit() the data sits in a temporary file; leaving the function earlier discards it.
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile takes a short write (disk full, size
    // limit) for success and commits the cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = crlf_lines(lines);
    // A short write counts as a failure, not only an error result.
    const bool written = file.write(bytes) == bytes.size();
    // Set on the temporary file, so the new file already has the old mode when it appears under
    // the final name.
    old_file.pass_attributes_to(file.handle());
    // The data must be on the disk before the new file takes the old one's
    // name, or a power cut may leave an empty file behind.
    if (!written || !sync_to_disk(file.handle())) {
        file.cancelWriting();
        return false;
    }
    // The replacement itself can still fail, so its result decides what the caller hears.
    return file.commit();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
