/*
 * Checks how the settings are written to a file and read back, mostly by comparing whole files
 * byte by byte. A typical test fills a state with unusual values, puts chosen bytes into a
 * temporary directory, reads them into that state, writes the state out again and compares the
 * result with the expected 38 lines. The list of default lines is the common yardstick: tests
 * replace single lines of it and expect the rest unchanged. The last cases use a layout of their
 * own and make the write fail, to see that the old content survives.
 */
#include "apps/kxexp/kxexp_program.h"
#include "apps/kxexp/kxexp_settings.h"
#include "apps/kxexp/kxexp_state.h"
#include "support/real_strings.h"
#include "support/test_files.h"
#include "workbench/palette.h"
#include "workbench/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using namespace kx;

namespace {

// Has to stand above default_lines, which takes it as its first element: objects in one source
// file are initialised in the order of their definition.
const QByteArray tag = "KXEXP_V1.52";

// The file that a first run without settings writes at its end.
const QByteArrayList default_lines = {
    tag,     "",    "",    "-8.200", "8.200", "-5.000", "5.000", "3",   "2",   "1.000",
    "1.000", "EIN", "5",   "4",      "7",     "1",      "1",     "1",   "2",   "12",
    "AUS",   "AUS", "AUS", "1.0",    "1.0",   "1.0",    "1.0",   "1.0", "1.0", "1.0",
    "1.0",   "1.0", "1.0", "1.0",    "1.0",   "1.0",    "0.0",   "1.0",
};

// A byte literal with its zero bytes.
template <std::size_t n> QByteArray raw(const char (&bytes)[n]) {
    // n counts the zero that ends the literal, so n - 1 drops just that one. A constructor that
    // looks for the end itself would stop at the first zero byte inside.
    return QByteArray(bytes, qsizetype(n - 1));
}

// The line end follows the last line as well, so 38 lines give 38 line ends.
QByteArray joined(const QByteArrayList& lines, const QByteArray& line_end = "\r\n") {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + line_end;
    return bytes;
}

QByteArrayList defaults_with(int line, const QByteArray& content) {
    QByteArrayList lines = default_lines;
    lines[line - 1] = content;
    return lines;
}

// A state unlike the defaults in every saved field.
void change_every_saved_field(WorkbenchState& state) {
    // These values must survive the way through the file. They have at most three decimals, and as
    // text they fit the six characters read for a view value and the five for a grid step: 12.25
    // is written as "12.250".
    state.view = {-3.5L, 12.25L, -1.5L, 7.125L, 0.5L, 0.25L};
    state.scale_mode = 1;
    state.number_size = 3;
    state.grid_on = false;
    state.grid_style = 2;
    state.graph_colour_index = 13;
    state.line_colour_index = 2;
    state.graph_width = 3;
    state.line_width = 5;
    state.line_style = 4;
    // The highest hatch style the reader takes; 8 would come back as the default 2.
    state.hatch_style = 7;
    state.hatch_colour_index = 15;
    state.show_point_coords = true;
    state.show_guide_lines = true;
    state.angle_in_radians = true;
    kxexp_state(state).k_text = "-2.5";
    kxexp_state(state).a_text = "10";
    kxexp_state(state).b_text = "0.25";
    kxexp_state(state).c_text = "-10.0";
    kxexp_state(state).spare_texts = {"1", "-1", "2", "-2", "3.5", "-0.5"};
    state.xy_text_x = "-1500";
    state.xy_text_y = "1499.9";
    kxexp_state(state).x0_text = "12.5";
    kxexp_state(state).step_text = "0.1";
    kxexp_state(state).parallel_text = "-7";
    // The bytes above 0x7F do not form valid UTF-8, so a detour through a decoded string would
    // damage them.
    state.free_text_1 = "Klasse 9b: \xE4\xF6\xFC\xDF \x80";
    // Blanks at both ends show whether the text is trimmed on its way.
    state.free_text_2 = "  Rand  ";
}

} // namespace

// Tests the reader and the writer through real files. The tests share no state except dir_, which
// init() renews, so they do not depend on their order.
class TestSettings : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before every test function and before every row of a table, so no row
    // sees the files of another one.
    void init();

    void layout_has_one_row_per_line();
    void defaults_file_is_exact();
    void bare_state_gets_the_programs_part();
    void missing_file_keeps_defaults_and_next_write_is_complete();
    void round_trip_keeps_every_saved_field();
    void rejected_files_keep_defaults_data();
    void rejected_files_keep_defaults();
    void rejected_path_that_is_a_directory();
    void each_line_is_checked_data();
    void each_line_is_checked();
    void view_value_is_read_from_its_first_six_characters();
    void short_files_data();
    void short_files();
    void line_ends_data();
    void line_ends();
    void long_lines_and_garbage_shift_no_line();
    void free_texts_come_back_byte_for_byte_data();
    void free_texts_come_back_byte_for_byte();
    void curve_colour_follows_the_graph_colour();
    void line_break_in_a_value_keeps_the_line_count();
    void write_replaces_the_old_file_and_creates_its_directory();
    void layout_with_several_tags_and_fewer_lines();
    void failed_write_keeps_what_was_there_data();
    void failed_write_keeps_what_was_there();

  private:
    // Only valid after init() has made the directory. The default name is the file that
    // read_bytes() writes and reads.
    QString path(const QString& name = QStringLiteral("KXEXP.INI")) const {
        return dir_->filePath(name);
    }
    // The file that writing the state gives.
    QByteArray saved_bytes(const WorkbenchState& state);
    // What reading these bytes leaves in a state that had other values.
    bool read_bytes(const QByteArray& bytes, WorkbenchState& state);

    // Owns the directory of the current test; its destructor removes the directory with its
    // content.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSettings::init() {
    // The assignment destroys the previous directory object, and with it the files of the previous
    // test or row.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// Writes under a name of its own, so a file at path() stays untouched and can still be compared.
// The function returns bytes, so QVERIFY cannot be used in it; a failed write gives a text that
// matches no expected file and shows up in the caller's comparison.
QByteArray TestSettings::saved_bytes(const WorkbenchState& state) {
    const QString out = path(QStringLiteral("written.ini"));
    if (!write_settings(kxexp_settings_layout(), state, out))
        return "write failed";
    return file_bytes(out);
}

// The state gets unusual values before the read, so a default found afterwards was set by the read
// and not left from the start. False can also mean that the file could not be put there; the state
// then still has the unusual values, and comparing it with the defaults fails.
bool TestSettings::read_bytes(const QByteArray& bytes, WorkbenchState& state) {
    init_workbench_state(kx::kxexp_program(), state);
    change_every_saved_field(state);
    if (!put_file(path(), bytes))
        return false;
    return read_settings(kxexp_settings_layout(), state, path());
}

void TestSettings::layout_has_one_row_per_line() {
    const SettingsLayout& layout = kxexp_settings_layout();
    QCOMPARE(layout.line_count, 38);
    QCOMPARE(layout.written_tag, tag.toStdString());
    QCOMPARE(layout.accepted_tags, std::vector<std::string>{tag.toStdString()});
    QCOMPARE(layout.lines.size(), std::size_t(37));
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        QCOMPARE(layout.lines[i].line, int(i) + 2);
}

// A reader of the file alone (a fuzz target, a check of the written file)
// starts from a state that no program initialised.
void TestSettings::bare_state_gets_the_programs_part() {
    WorkbenchState state;
    // The file does not exist, so the read returns false, yet it must still create the program's
    // part of the state with its defaults.
    QVERIFY(!read_settings(kxexp_settings_layout(), state, path()));
    QCOMPARE(kxexp_state(state).x0_text, std::string("1.0"));
    QCOMPARE(kxexp_state(state).step_text, std::string("0.0"));
    QCOMPARE(saved_bytes(state), joined(default_lines));
}

void TestSettings::defaults_file_is_exact() {
    WorkbenchState state;
    init_workbench_state(kx::kxexp_program(), state);
    // Spelled out by hand instead of being built from default_lines. The second comparison below
    // then ties default_lines to this text, so that the other tests can rely on the list.
    const QByteArray expected =
        "KXEXP_V1.52\r\n\r\n\r\n"
        "-8.200\r\n8.200\r\n-5.000\r\n5.000\r\n"
        "3\r\n2\r\n1.000\r\n1.000\r\nEIN\r\n5\r\n"
        "4\r\n7\r\n1\r\n1\r\n1\r\n2\r\n12\r\n"
        "AUS\r\nAUS\r\nAUS\r\n"
        "1.0\r\n1.0\r\n1.0\r\n1.0\r\n1.0\r\n1.0\r\n1.0\r\n1.0\r\n1.0\r\n1.0\r\n"
        "1.0\r\n1.0\r\n1.0\r\n0.0\r\n1.0\r\n";
    QCOMPARE(saved_bytes(state), expected);
    QCOMPARE(joined(default_lines), expected);
}

void TestSettings::missing_file_keeps_defaults_and_next_write_is_complete() {
    WorkbenchState state;
    init_workbench_state(kx::kxexp_program(), state);
    // Without this the defaults checked below could simply be those of init_workbench_state().
    change_every_saved_field(state);
    state.free_text_1.clear();
    state.free_text_2.clear();
    QVERIFY(!read_settings(kxexp_settings_layout(), state, path(QStringLiteral("none.ini"))));
    QCOMPARE(state.view.xmin, -8.2L);
    QCOMPARE(state.graph_colour_index, 4);
    QCOMPARE(saved_bytes(state), joined(default_lines));
}

void TestSettings::round_trip_keeps_every_saved_field() {
    WorkbenchState written;
    init_workbench_state(kx::kxexp_program(), written);
    change_every_saved_field(written);
    QVERIFY(write_settings(kxexp_settings_layout(), written, path()));

    // This state starts from the defaults, so a field that is equal to the written one further
    // down must have come from the file.
    WorkbenchState read;
    init_workbench_state(kx::kxexp_program(), read);
    QVERIFY(read_settings(kxexp_settings_layout(), read, path()));

    // The limits can be compared directly because the chosen values lose nothing in three
    // decimals: 7.125 is written as "7.125".
    QCOMPARE(read.view.xmin, written.view.xmin);
    QCOMPARE(read.view.xmax, written.view.xmax);
    QCOMPARE(read.view.ymin, written.view.ymin);
    QCOMPARE(read.view.ymax, written.view.ymax);
    QCOMPARE(read.view.grid_step_x, written.view.grid_step_x);
    QCOMPARE(read.view.grid_step_y, written.view.grid_step_y);
    QCOMPARE(read.scale_mode, written.scale_mode);
    QCOMPARE(read.number_size, written.number_size);
    QCOMPARE(read.grid_on, written.grid_on);
    QCOMPARE(read.grid_style, written.grid_style);
    QCOMPARE(read.graph_colour_index, written.graph_colour_index);
    QCOMPARE(read.line_colour_index, written.line_colour_index);
    QCOMPARE(read.graph_width, written.graph_width);
    QCOMPARE(read.line_width, written.line_width);
    QCOMPARE(read.line_style, written.line_style);
    QCOMPARE(read.hatch_style, written.hatch_style);
    QCOMPARE(read.hatch_colour_index, written.hatch_colour_index);
    QCOMPARE(read.show_point_coords, written.show_point_coords);
    QCOMPARE(read.show_guide_lines, written.show_guide_lines);
    QCOMPARE(read.angle_in_radians, written.angle_in_radians);
    QCOMPARE(kxexp_state(read).k_text, kxexp_state(written).k_text);
    QCOMPARE(kxexp_state(read).a_text, kxexp_state(written).a_text);
    QCOMPARE(kxexp_state(read).b_text, kxexp_state(written).b_text);
    QCOMPARE(kxexp_state(read).c_text, kxexp_state(written).c_text);
    QCOMPARE(kxexp_state(read).spare_texts, kxexp_state(written).spare_texts);
    QCOMPARE(read.xy_text_x, written.xy_text_x);
    QCOMPARE(read.xy_text_y, written.xy_text_y);
    QCOMPARE(kxexp_state(read).x0_text, kxexp_state(written).x0_text);
    QCOMPARE(kxexp_state(read).step_text, kxexp_state(written).step_text);
    QCOMPARE(kxexp_state(read).parallel_text, kxexp_state(written).parallel_text);
    QCOMPARE(read.free_text_1, written.free_text_1);
    QCOMPARE(read.free_text_2, written.free_text_2);
    // Writing what was read must give the same file again, which also covers a field that has no
    // comparison above.
    QCOMPARE(saved_bytes(read), file_bytes(path()));
}

// The default lines without their first one follow most of the tags, so the tag is the only reason
// to reject the file. Since these lines hold the defaults, an accepted file would save the same
// bytes; the return value is what tells the two apart.
void TestSettings::rejected_files_keep_defaults_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray body = joined(default_lines.mid(1));
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("older tag") << "KXEXP_V1.51\r\n" + body;
    QTest::newRow("tag in lower case") << "kxexp_v1.52\r\n" + body;
    QTest::newRow("tag with a trailing blank") << "KXEXP_V1.52 \r\n" + body;
    QTest::newRow("tag with a leading blank") << " KXEXP_V1.52\r\n" + body;
    QTest::newRow("tag of the parabola program") << "KXQUAD_V1.40\r\n" + body;
    // The escape \xBF ends before the K, which is no hexadecimal digit, so the tag after the three
    // bytes is whole.
    QTest::newRow("byte order mark before the tag") << "\xEF\xBB\xBFKXEXP_V1.52\r\n" + body;
    QTest::newRow("tag on line 2") << "\r\nKXEXP_V1.52\r\n" + body;
    // The first byte is zero. Without raw() the array would end there and the row would only
    // repeat the empty file.
    QTest::newRow("binary garbage") << raw("\x00\xFF\x13\x37\n\n\x80garbage\r\r\n").repeated(50);
    // The whole first line must equal the tag; beginning with it is not enough.
    QTest::newRow("tag followed by more on its line") << "KXEXP_V1.52x\r\n" + body;
}

void TestSettings::rejected_files_keep_defaults() {
    QFETCH(QByteArray, bytes);
    WorkbenchState state;
    // The state comes back with unusual values replaced by defaults even though the file is
    // refused: a rejected file counts like a missing one.
    QVERIFY(!read_bytes(bytes, state));
    state.free_text_1.clear(); // lines 2 and 3 are not settings; a rejected file leaves them
    state.free_text_2.clear();
    QCOMPARE(saved_bytes(state), joined(default_lines));
}

void TestSettings::rejected_path_that_is_a_directory() {
    // Takes the name of the settings file, so the path exists but cannot be read as a file.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("KXEXP.INI")));
    WorkbenchState state;
    init_workbench_state(kx::kxexp_program(), state);
    // Differs from the default 5, so the 5 expected below shows that the failed read reset the
    // field.
    state.grid_style = 1;
    QVERIFY(!read_settings(kxexp_settings_layout(), state, path()));
    QCOMPARE(state.grid_style, 5);
}

// The last column is what the line holds after reading and writing again: the accepted value in
// the form the writer gives it, or the line's default if the content was refused.
void TestSettings::each_line_is_checked_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("xmax 1500 excluded") << 5 << QByteArray("1500") << QByteArray("8.200");
    QTest::newRow("xmax just below 1500") << 5 << QByteArray("1499.9") << QByteArray("1499.900");
    QTest::newRow("xmin 1500 included") << 4 << QByteArray("1500") << QByteArray("1500.000");
    QTest::newRow("xmin -1500 included") << 4 << QByteArray("-1500") << QByteArray("-1500.000");
    QTest::newRow("xmin beyond -1500") << 4 << QByteArray("-1501") << QByteArray("-8.200");
    // The first six characters are "-123.4", which the writer turns into "-123.400". The value is
    // cut, not rounded.
    QTest::newRow("view value cut to six") << 4 << QByteArray("-123.456") << QByteArray("-123.400");
    QTest::newRow("ymin in exponent form") << 6 << QByteArray("1e3") << QByteArray("1000.000");
    QTest::newRow("ymax no number") << 7 << QByteArray("abc") << QByteArray("5.000");
    QTest::newRow("ymax empty") << 7 << QByteArray("") << QByteArray("5.000");
    QTest::newRow("ymax with decimal comma") << 7 << QByteArray("2,5") << QByteArray("5.000");
    // Leading blanks do no harm to a whole number, and the written line no longer has them.
    QTest::newRow("scale mode with blanks") << 8 << QByteArray("  2") << QByteArray("2");
    QTest::newRow("scale mode 4") << 8 << QByteArray("4") << QByteArray("3");
    QTest::newRow("scale mode 1.0 is no whole number") << 8 << QByteArray("1.0") << QByteArray("3");
    // Only "3" is read from "31", and 3 is a valid size. Read in full, 31 would have given the
    // default 2.
    QTest::newRow("number size reads one character") << 9 << QByteArray("31") << QByteArray("3");
    QTest::newRow("number size 0") << 9 << QByteArray("0") << QByteArray("2");
    QTest::newRow("grid step 0.004 too small") << 10 << QByteArray("0.004") << QByteArray("1.000");
    QTest::newRow("grid step 0.01 smallest") << 10 << QByteArray("0.01") << QByteArray("0.010");
    // Five characters give 15000, which is too large. If only four were read, the value would be
    // 1500 and would pass, so this row fixes the length.
    QTest::newRow("grid step reads five characters")
        << 11 << QByteArray("15000") << QByteArray("1.000");
    QTest::newRow("grid step 1500 largest") << 11 << QByteArray("1500") << QByteArray("1500.000");
    QTest::newRow("grid lower-case ein gives true") << 12 << QByteArray("ein") << QByteArray("EIN");
    QTest::newRow("grid AUS") << 12 << QByteArray("AUS") << QByteArray("AUS");
    QTest::newRow("grid reads three characters")
        << 12 << QByteArray("AUSGESCHALTET") << QByteArray("AUS");
    QTest::newRow("grid style 0") << 13 << QByteArray("0") << QByteArray("5");
    QTest::newRow("grid style 3") << 13 << QByteArray("3") << QByteArray("3");
    // The index runs up to 15; 16 falls back to the default 4, while 15 in the next row is kept.
    QTest::newRow("colour index 16") << 14 << QByteArray("16") << QByteArray("4");
    QTest::newRow("colour index 15") << 14 << QByteArray("15") << QByteArray("15");
    QTest::newRow("line colour 0") << 15 << QByteArray("0") << QByteArray("7");
    QTest::newRow("graph width 6") << 16 << QByteArray("6") << QByteArray("1");
    QTest::newRow("line width 5") << 17 << QByteArray("5") << QByteArray("5");
    QTest::newRow("line style -1") << 18 << QByteArray("-1") << QByteArray("1");
    QTest::newRow("hatch style 7") << 19 << QByteArray("7") << QByteArray("7");
    QTest::newRow("hatch style 8") << 19 << QByteArray("8") << QByteArray("2");
    QTest::newRow("hatch colour 99") << 20 << QByteArray("99") << QByteArray("12");
    QTest::newRow("point coordinates lower-case ein gives false")
        << 21 << QByteArray("ein") << QByteArray("AUS");
    QTest::newRow("point coordinates EIN") << 21 << QByteArray("EIN") << QByteArray("EIN");
    QTest::newRow("guide lines EIN") << 22 << QByteArray("EIN") << QByteArray("EIN");
    QTest::newRow("radians EIN") << 23 << QByteArray("EIN") << QByteArray("EIN");
    QTest::newRow("radians unknown word") << 23 << QByteArray("JA") << QByteArray("AUS");
    QTest::newRow("k text above 10") << 24 << QByteArray("10.5") << QByteArray("1.0");
    QTest::newRow("a text bound -10") << 25 << QByteArray("-10") << QByteArray("-10");
    QTest::newRow("b text not a number") << 26 << QByteArray("1.2.3") << QByteArray("1.0");
    // 1e1 is 10 and so within the bounds. The text itself is stored, not a number formatted anew,
    // so the exponent form stays.
    QTest::newRow("c text exponent form kept") << 27 << QByteArray("1e1") << QByteArray("1e1");
    QTest::newRow("spare text cut to six") << 28 << QByteArray("2.718281") << QByteArray("2.7182");
    QTest::newRow("last spare text above") << 33 << QByteArray("11") << QByteArray("1.0");
    QTest::newRow("xy text cut to six") << 34 << QByteArray("-1.2345") << QByteArray("-1.234");
    QTest::newRow("xy text 1500") << 35 << QByteArray("1500") << QByteArray("1500");
    // "1500.1" has six characters and is read completely, so it fails on its value. The bound 1500
    // itself passes in the row above.
    QTest::newRow("xy text beyond 1500") << 35 << QByteArray("1500.1") << QByteArray("1.0");
    QTest::newRow("x0 text -1500") << 36 << QByteArray("-1500") << QByteArray("-1500");
    // The step has a range of its own: 1 is accepted, 5 and negative values give the default 0.0.
    QTest::newRow("step text 5") << 37 << QByteArray("5") << QByteArray("0.0");
    QTest::newRow("step text 1") << 37 << QByteArray("1") << QByteArray("1");
    QTest::newRow("step text negative") << 37 << QByteArray("-0.1") << QByteArray("0.0");
    QTest::newRow("parallel text empty") << 38 << QByteArray("") << QByteArray("1.0");
    // Unlike the whole numbers, this line is stored as text, so its leading blanks come back.
    QTest::newRow("parallel text with blanks") << 38 << QByteArray("  -3") << QByteArray("  -3");
}

void TestSettings::each_line_is_checked() {
    QFETCH(int, line);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, written);
    WorkbenchState state;
    // True even for a bad value: a single line that is refused costs only its own field, not the
    // file.
    QVERIFY(read_bytes(joined(defaults_with(line, content)), state));
    // Compares the complete file, so a bad line that disturbs one of its neighbours is found too.
    QCOMPARE(saved_bytes(state), joined(defaults_with(line, written)));
}

void TestSettings::view_value_is_read_from_its_first_six_characters() {
    WorkbenchState state;
    // The other tests of this kind look at the written text; this one looks at the number in the
    // state, so a cut made only while writing would fail here.
    QVERIFY(read_bytes(joined(defaults_with(4, "-123.456")), state));
    QCOMPARE(state.view.xmin, -123.4L);
    QCOMPARE(state.view.xmax, 8.2L);
}

// A file may end anywhere after the tag. Lines that are present count, the missing ones get their
// defaults.
void TestSettings::short_files_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::newRow("tag without line end") << tag << default_lines;
    QTest::newRow("tag and line end") << tag + "\r\n" << default_lines;
    QTest::newRow("cut after line 4")
        << joined(defaults_with(4, "-3.000").mid(0, 4)) << defaults_with(4, "-3.000");
    // Thirteen whole lines and one character of the next. The default there is 4, so the 1 proves
    // that an unfinished last line is read as it stands.
    QTest::newRow("cut inside line 14")
        << joined(default_lines.mid(0, 13)) + "1" << defaults_with(14, "1");
    QTest::newRow("last line missing")
        << joined(defaults_with(37, "0.5").mid(0, 37)) << defaults_with(37, "0.5");
    QTest::newRow("last line without line end")
        << joined(default_lines.mid(0, 37)) + "-2" << defaults_with(38, "-2");
}

void TestSettings::short_files() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, expected);
    WorkbenchState state;
    // read_bytes() gave the state unusual values first, so a missing line has to reset its field;
    // leaving the field alone would fail below.
    QVERIFY(read_bytes(bytes, state));
    QCOMPARE(saved_bytes(state), joined(expected));
}

void TestSettings::line_ends_data() {
    QTest::addColumn<QByteArray>("line_end");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF only") << QByteArray("\n");
}

void TestSettings::line_ends() {
    QFETCH(QByteArray, line_end);
    WorkbenchState original;
    init_workbench_state(kx::kxexp_program(), original);
    change_every_saved_field(original);
    const QByteArray crlf = saved_bytes(original);
    QByteArrayList lines = crlf.split('\n');
    // The file ends with a line feed, so split() returns an empty piece after it, which is no
    // line.
    lines.removeLast();
    // Splitting at the line feed leaves the carriage return at the end of each piece; one
    // character is taken off to get the bare content.
    for (QByteArray& line : lines)
        line.chop(1);

    WorkbenchState state;
    QVERIFY(read_bytes(joined(lines, line_end), state));
    QCOMPARE(saved_bytes(state), crlf);

    // Lines with an odd index get the line end of the row, the others CR LF. In the LF row both
    // kinds alternate in one file, so the reader has to decide anew at each line.
    QByteArray mixed;
    for (int i = 0; i < lines.size(); ++i)
        mixed += lines[i] + (i % 2 ? line_end : QByteArray("\r\n"));
    QVERIFY(read_bytes(mixed, state));
    QCOMPARE(saved_bytes(state), crlf);
}

void TestSettings::long_lines_and_garbage_shift_no_line() {
    QByteArrayList lines = default_lines;
    lines[1] = QByteArray(100000, 'x');
    // The first six characters are "-1.500"; the sevens after them must not reach the number.
    lines[3] = "-1.500" + QByteArray(100000, '7');
    // The length is given because the first byte is zero. The content is no number, so xmax keeps
    // 8.2.
    lines[4] = QByteArray("\x00\xFF\x01\x80", 4);
    lines[5] = "2.000";
    lines[23] = QByteArray(5000, '\0');
    // The last line of the file: if any line before it were split or swallowed, this value would
    // land elsewhere or be lost.
    lines[37] = "-7";
    WorkbenchState state;
    QVERIFY(read_bytes(joined(lines), state));
    QCOMPARE(state.free_text_1, std::string(40, 'x'));
    QCOMPARE(state.view.xmin, -1.5L);
    QCOMPARE(state.view.xmax, 8.2L);
    QCOMPARE(state.view.ymin, 2.0L);
    QCOMPARE(kxexp_state(state).k_text, std::string("1.0"));
    QCOMPARE(kxexp_state(state).parallel_text, std::string("-7"));
}

void TestSettings::free_texts_come_back_byte_for_byte_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("kept");
    // Forty characters is the length at which a free text is cut.
    const QByteArray forty = QByteArray("0123456789").repeated(4);
    QTest::newRow("umlauts and euro")
        << QByteArray("\xC4rger \xFC\xDF \x80 5") << QByteArray("\xC4rger \xFC\xDF \x80 5");
    QTest::newRow("blanks around") << QByteArray("   mitte   ") << QByteArray("   mitte   ");
    // The explicit length 5 keeps the zero byte and the "c" after it.
    QTest::newRow("tab and zero byte") << QByteArray("a\tb\0c", 5) << QByteArray("a\tb\0c", 5);
    QTest::newRow("carriage return inside") << QByteArray("a\rb") << QByteArray("a\rb");
    // In the file this gives two carriage returns before the line feed. Only the last one belongs
    // to the line end, the other to the text.
    QTest::newRow("carriage return at the end") << QByteArray("ab\r") << QByteArray("ab\r");
    QTest::newRow("exactly forty") << forty << forty;
    QTest::newRow("longer than forty") << forty + "rest" << forty;
}

void TestSettings::free_texts_come_back_byte_for_byte() {
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, kept);
    QByteArrayList lines = default_lines;
    lines[1] = content;
    lines[2] = content;
    WorkbenchState state;
    QVERIFY(read_bytes(joined(lines), state));
    QCOMPARE(QByteArray::fromStdString(state.free_text_1), kept);
    QCOMPARE(QByteArray::fromStdString(state.free_text_2), kept);
    // The file written afterwards holds the shortened text, so the expected lines are changed to
    // it before the comparison.
    lines[1] = kept;
    lines[2] = kept;
    QCOMPARE(saved_bytes(state), joined(lines));
}

void TestSettings::curve_colour_follows_the_graph_colour() {
    WorkbenchState state;
    QVERIFY(read_bytes(joined(defaults_with(14, "10")), state));
    QCOMPARE(state.curve_colour_index, 10);
    QCOMPARE(state.curve_colour, palette16(10));

    // Set apart from the graph colour first, so that the failed read below has to bring both the
    // index and the colour back to the default 4.
    state.curve_colour_index = 7;
    QVERIFY(!read_settings(kxexp_settings_layout(), state, path(QStringLiteral("none.ini"))));
    QCOMPARE(state.curve_colour_index, 4);
    QCOMPARE(state.curve_colour, palette16(4));
}

void TestSettings::line_break_in_a_value_keeps_the_line_count() {
    WorkbenchState state;
    init_workbench_state(kx::kxexp_program(), state);
    // A line feed written as it is would push the following values down by one line, and the next
    // read would put them into the wrong fields.
    state.free_text_1 = "eins\nzwei";
    kxexp_state(state).k_text = "1\n2";
    const QByteArray bytes = saved_bytes(state);
    // Both counts are needed: 38 pairs of CR LF and 38 line feeds in total mean that no single
    // line feed is left inside a value.
    QCOMPARE(bytes.count("\r\n"), qsizetype(38));
    QCOMPARE(bytes.count('\n'), qsizetype(38));
    QByteArrayList expected = defaults_with(2, "eins zwei");
    expected[23] = "1 2";
    QCOMPARE(bytes, joined(expected));
}

void TestSettings::write_replaces_the_old_file_and_creates_its_directory() {
    // Neither of the two directories exists yet, so the writer must create the whole path.
    const QString nested = path(QStringLiteral("config/kalix/KXEXP.INI"));
    WorkbenchState state;
    init_workbench_state(kx::kxexp_program(), state);
    QVERIFY(write_settings(kxexp_settings_layout(), state, nested));
    QCOMPARE(file_bytes(nested), joined(default_lines));

    // Longer than the new file, so an old tail left behind the new content would show in the
    // comparison.
    QVERIFY(put_file(path(), QByteArray(5000, 'o')));
    QVERIFY(write_settings(kxexp_settings_layout(), state, path()));
    QCOMPARE(file_bytes(path()), joined(default_lines));
}

void TestSettings::layout_with_several_tags_and_fewer_lines() {
    // A small layout made by hand, to show that the tags, the number of lines and the fields come
    // from the layout and are not built into the reader. The generic lambdas return a pointer to
    // the field, and their auto& parameter can bind to a constant state as well as to a changeable
    // one.
    const SettingsLayout layout{
        .accepted_tags = {"OLD_V1", "NEW_V2"},
        .written_tag = "NEW_V2",
        .line_count = 4,
        .lines = {{2, WholeNumberLine{[](auto& s) { return &s.grid_style; }, 1, {1, 5}, 5}},
                  {3, OnOffLine{[](auto& s) { return &s.grid_on; }, 3, true}},
                  {4, FieldTextLine{[](auto& s) { return &s.xy_text_x; }, 6, {-10, 10}, "1.0"}}},
    };
    // Starts with the older of the two accepted tags and ends its lines with LF. The fifth line
    // lies beyond line_count and must have no effect.
    QVERIFY(put_file(path(), "OLD_V1\n2\nAUS\n-3.5\nlater lines are not read\n"));
    WorkbenchState state;
    init_workbench_state(kx::kxexp_program(), state);
    QVERIFY(read_settings(layout, state, path()));
    QCOMPARE(state.grid_style, 2);
    QCOMPARE(state.grid_on, false);
    QCOMPARE(state.xy_text_x, std::string("-3.5"));

    QVERIFY(write_settings(layout, state, path()));
    // The file was read with the tag OLD_V1 but is written with written_tag, and with CR LF.
    QCOMPARE(file_bytes(path()), QByteArray("NEW_V2\r\n2\r\nAUS\r\n-3.5\r\n"));
    // The same file is refused under the other layout, whose accepted tags do not include NEW_V2.
    QVERIFY(!read_settings(kxexp_settings_layout(), state, path()));
}

void TestSettings::failed_write_keeps_what_was_there_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("directory in the way") << QStringLiteral("directory");
    QTest::newRow("parent is a file") << QStringLiteral("parent file");
    QTest::newRow("file size limit while writing") << QStringLiteral("size limit");
}

// Each obstacle stops the write in a different way, and each time three things are looked at where
// they apply: the call returns false, the old bytes are still there, and no half-written file
// remains in the folder.
void TestSettings::failed_write_keeps_what_was_there() {
    QFETCH(QString, obstacle);
    const QByteArray old = "KXEXP_V1.52\r\nalter Inhalt\r\n" + QByteArray(300, '#');
    WorkbenchState state;
    init_workbench_state(kx::kxexp_program(), state);
    QDir folder(dir_->path());

    if (obstacle == "directory") {
        QVERIFY(folder.mkdir(QStringLiteral("KXEXP.INI")));
        // The file inside makes the directory non-empty, and its content shows afterwards that
        // nothing was replaced or deleted.
        QVERIFY(put_file(path(QStringLiteral("KXEXP.INI/keep")), old));
        QVERIFY(!write_settings(kxexp_settings_layout(), state, path()));
        QCOMPARE(file_bytes(path(QStringLiteral("KXEXP.INI/keep"))), old);
        // Hidden entries are listed too, so a temporary file with a leading dot would be found.
        QCOMPARE(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("KXEXP.INI")});
    } else if (obstacle == "parent file") {
        // An ordinary file stands where a directory would be needed, so the directory for the
        // settings cannot be created.
        QVERIFY(put_file(path(QStringLiteral("plain")), old));
        QVERIFY(!write_settings(kxexp_settings_layout(), state,
                                path(QStringLiteral("plain/KXEXP.INI"))));
        QCOMPARE(file_bytes(path(QStringLiteral("plain"))), old);
    } else {
        // Written before the limit is set, since its more than 300 bytes would not fit under it.
        QVERIFY(put_file(path(), old));
        // Files may grow to 64 bytes only: the new file breaks off while it is written.
        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write call fails with an error instead, and that is the case to test.
        const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Starts as a copy so that the hard limit stays as it was. Only the soft limit is lowered,
        // and a process may raise that again up to the hard one without special rights.
        rlimit small = previous;
        // The 38 line ends alone take 76 bytes, so the new file cannot be completed.
        small.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and checked only after the limit is lifted. A failing QVERIFY leaves
        // the function at once, and the limit, which holds for the whole process, would then stay
        // for the following tests.
        const bool written = write_settings(kxexp_settings_layout(), state, path());
        // The limit goes first and the signal handler second, so there is no moment with the small
        // limit and the deadly default action together.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previous_handler);

        QVERIFY(!written);
        // The old file must be complete, which rules out a writer that empties it before the new
        // content is finished.
        QCOMPARE(file_bytes(path()), old);
        QCOMPARE(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("KXEXP.INI")});
    }
}

// No application object is created. The moc output is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
