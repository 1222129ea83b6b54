/*
 * Judges a written settings file by two passes: the raw bytes are split into lines and checked for
 * line ends, line count and tag, then the file is sent through the reader and writer into a
 * scratch file and both versions are compared line by line. The layout decides how many leading
 * characters of each line take part. Checks run from coarse to fine and the first failure is
 * returned as text, so later steps can rely on the line count found earlier.
 */
#include "settings_soundness.h"

#include "workbench/settings.h"

#include <QFile>
#include <QList>
#include <optional>
#include <type_traits>
#include <variant>

namespace kx::test {

namespace {

QByteArray content_of(const QString& path) {
    QFile file(path);
    // A file that cannot be opened looks the same as an empty one; settings_problem takes either
    // as a failed read back.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a file whose lines all end in CR LF, without their ends.
QString split_crlf_lines(const QByteArray& bytes, QList<QByteArray>& lines) {
    lines.clear();
    qsizetype begin = 0;
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', begin)) {
        // The first test keeps the index from reaching before the line: a bare LF at offset 0
        // would otherwise read bytes[-1].
        if (end == begin || bytes[end - 1] != '\r')
            return QString("line %1 does not end in CR LF").arg(lines.size() + 1);
        lines.push_back(bytes.mid(begin, end - 1 - begin));
        begin = end + 1;
    }
    if (begin != bytes.size())
        return QString("line %1 has no line end").arg(lines.size() + 1);
    return {};
}

// Saved field texts are written as the field held them, at most this long.
constexpr qsizetype saved_text_length = 10;

// What the reader takes of each line (1-based), and for a saved field text
// the default it falls back on: the program saves such a text unchecked
// when it ends while the field is still being edited.
struct LineRule {
    int chars_read = 0;
    std::optional<QByteArray> field_text_fallback;
};

std::vector<LineRule> line_rules(const SettingsLayout& layout) {
    // One extra entry lets the 1-based line number be the index; entry 0 stays unused.
    std::vector<LineRule> rules(static_cast<std::size_t>(layout.line_count) + 1);
    rules[1].chars_read = layout.tag_chars_read;
    for (const SettingsLine& row : layout.lines) {
        // A line that no row describes keeps chars_read 0, so its content is not compared.
        if (row.line < 1 || row.line > layout.line_count)
            continue;
        LineRule& rule = rules[static_cast<std::size_t>(row.line)];
        std::visit(
            [&rule](const auto& content) {
                rule.chars_read = content.chars_read;
                if constexpr (std::is_same_v<std::decay_t<decltype(content)>, FieldTextLine>)
                    rule.field_text_fallback =
                        QByteArray(content.default_value.data(),
                                   static_cast<qsizetype>(content.default_value.size()));
            },
            row.content);
    }
    return rules;
}

} // namespace

QByteArray rewritten(const SettingsLayout& layout, const QString& path, const QString& scratch) {
    WorkbenchState state;
    if (!read_settings(layout, state, path) || !write_settings(layout, state, scratch))
        return {};
    return content_of(scratch);
}

QString settings_problem(const SettingsLayout& layout, const QString& path,
                         const QString& scratch) {
    const QByteArray bytes = content_of(path);
    QList<QByteArray> lines;
    if (QString problem = split_crlf_lines(bytes, lines); !problem.isEmpty())
        return problem;
    if (lines.size() != layout.line_count)
        return QString("%1 lines instead of %2").arg(lines.size()).arg(layout.line_count);
    if (lines.front().toStdString() != layout.written_tag)
        return QString("line 1 is \"%1\"").arg(QString::fromLatin1(lines.front()));

    // The scratch file keeps this second version after the return, and the settings fuzz target
    // compares it byte for byte.
    const QByteArray again = rewritten(layout, path, scratch);
    QList<QByteArray> lines_again;
    if (again.isEmpty() || !split_crlf_lines(again, lines_again).isEmpty() ||
        lines_again.size() != layout.line_count)
        return "the file does not read back";
    const std::vector<LineRule> rules = line_rules(layout);
    for (int line = 1; line <= layout.line_count; ++line) {
        const LineRule& rule = rules[static_cast<std::size_t>(line)];
        const QByteArray written = lines[line - 1].left(rule.chars_read);
        const QByteArray read_back = lines_again[line - 1].left(rule.chars_read);
        // The length is taken from the whole line, not from the part cut to chars_read.
        if (rule.field_text_fallback && lines[line - 1].size() > saved_text_length)
            return QString("line %1 holds more than %2 characters")
                .arg(line)
                .arg(saved_text_length);
        const bool unchecked_text =
            rule.field_text_fallback && read_back == *rule.field_text_fallback;
        // Both texts go into one arg call, so a "%3" inside the first is not replaced by the
        // second.
        if (written != read_back && !unchecked_text)
            return QString("line %1 \"%2\" reads back as \"%3\"")
                .arg(line)
                .arg(QString::fromLatin1(written), QString::fromLatin1(read_back));
    }
    return {};
}

} // namespace kx::test
