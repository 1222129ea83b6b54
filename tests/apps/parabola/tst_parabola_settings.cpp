// KXQUAD.INI and KXVERTEX.INI: 28 lines, three accepted tags each, the view
// back to the standard view after an accepted file, and the values of the
// process start when no file is accepted.

#include "apps/kxquad/kxquad_program.h"
#include "apps/kxvertex/kxvertex_program.h"
#include "workbench/parabola/parabola_state.h"
#include "workbench/settings.h"
#include "workbench/settings_layout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kx;

namespace {

const ProgramDescription& program_named(const QByteArray& name) {
    // Any name other than "kxquad" gives kxvertex, so a misspelt row would silently test that
    // program.
    return name == "kxquad" ? kxquad_program() : kxvertex_program();
}

// The last line gets its CR LF as well, so 28 entries make 28 line ends, and an empty entry
// remains as an empty line.
QByteArray joined(const QByteArrayList& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A file of the program's current version unlike the defaults in every line.
QByteArrayList changed_lines(const QByteArray& tag) {
    return {tag,     "frei 1", "frei 2", "-3.000", "3.000", "-2.000", "2.000", "1",    "1", "0.500",
            "0.250", "AUS",    "2",      "9",      "3",     "4",      "5",     "2",    "6", "13",
            "EIN",   "EIN",    "AUS",    "-2.5",   "10",    "0.25",   "-9.5",  "3.125"};
}

QByteArray current_tag(const QByteArray& program) {
    return program == "kxquad" ? "KXQUAD_V1.40" : "KXVERTEX_V1.40";
}

} // namespace

// Tests reading and writing of the settings on a bare WorkbenchState, without any window. The
// helper read() writes the given bytes under the program's file name, sets the state to its
// process start and then reads the file. A value that differs afterwards must therefore come from
// the file or from what an accepted file sets off. Writing is tested the other way round, by
// comparing the bytes of the file.
class ParabolaSettingsTest : public QObject {
    Q_OBJECT
  private slots:
    void tags_data();
    void tags();
    void rejected_file_keeps_the_start_values_data();
    void rejected_file_keeps_the_start_values();
    void accepted_file_gives_the_standard_view_data();
    void accepted_file_gives_the_standard_view();
    void saved_texts_data();
    void saved_texts();
    void writes_28_lines_data();
    void writes_28_lines();

  private:
    // Reads `lines` as the program's file into a state at its process-start values.
    bool read(const ProgramDescription& program, const QByteArray& content, WorkbenchState& state);
    QTemporaryDir dir_;
};

bool ParabolaSettingsTest::read(const ProgramDescription& program, const QByteArray& content,
                                WorkbenchState& state) {
    // The name comes from the record, and the rows of one program share it in the same temporary
    // directory. Opening for writing empties the file, so nothing of the previous row is left.
    const QString path = dir_.filePath(program.settings_file_name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    // Closing flushes the buffer. Without it, read_settings could find the file still empty or cut
    // off.
    file.close();
    // This must come before reading: what the file does not supply has to show the start values,
    // and not those of a state that was never initialised.
    init_workbench_state(program, state);
    return read_settings(*program.settings, state, path);
}

void ParabolaSettingsTest::tags_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<bool>("accepted");
    for (const QByteArray program : {"kxquad", "kxvertex"}) {
        const QByteArray upper = program.toUpper();
        // The three versions are accepted for both programs, although the file as a whole is the
        // same except for its first line.
        for (const QByteArray version : {"V1.35", "V1.36", "V1.40"})
            QTest::addRow("%s %s", program.constData(), version.constData())
                << program << upper + "_" + version << true;
        QTest::addRow("%s V1.41", program.constData()) << program << upper + "_V1.41" << false;
        // Unlike the /K switch, the tag is compared with regard to case.
        QTest::addRow("%s lower case", program.constData())
            << program << program + "_V1.40" << false;
        // One blank behind a correct tag is enough for rejection, so the line is not trimmed
        // before the comparison.
        QTest::addRow("%s blank after", program.constData())
            << program << upper + "_V1.40 " << false;
        QTest::addRow("%s kxexp's tag", program.constData())
            << program << QByteArray("KXEXP_V1.52") << false;
    }
    // The tags of the two programs are not interchangeable, even though the files have the same
    // number of lines in the same order.
    QTest::newRow("kxvertex takes no kxquad tag")
        << QByteArray("kxvertex") << QByteArray("KXQUAD_V1.40") << false;
    QTest::newRow("kxquad takes no kxvertex tag")
        << QByteArray("kxquad") << QByteArray("KXVERTEX_V1.40") << false;
}

// An accepted tag takes the lines; a rejected one takes none (and the
// program beeps, as read_settings reports it).
void ParabolaSettingsTest::tags() {
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, tag);
    QFETCH(bool, accepted);
    QByteArrayList lines = changed_lines(tag);
    WorkbenchState state;
    QCOMPARE(read(program_named(program), joined(lines), state), accepted);
    QCOMPARE(state.graph_colour_index, accepted ? 9 : 4);
    QCOMPARE(parabola_state(state).coefficient_texts[0], accepted ? "-2.5" : "");
}

void ParabolaSettingsTest::rejected_file_keeps_the_start_values_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("content");
    for (const QByteArray program : {"kxquad", "kxvertex"}) {
        // All lines but the tag are well formed, so the rejection can rest on the tag alone.
        QTest::addRow("%s kxexp's file", program.constData())
            << program << joined(changed_lines("KXEXP_V1.52"));
        // A file without any line has no tag either and is treated like one with a wrong tag.
        QTest::addRow("%s empty file", program.constData()) << program << QByteArray();
    }
}

// Grid steps 0.785 and 0.5, radians, empty coefficient texts (a = 0 at the
// first activation), graph colour 4: not the defaults of the file's lines.
void ParabolaSettingsTest::rejected_file_keeps_the_start_values() {
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, content);
    WorkbenchState state;
    QVERIFY(!read(program_named(program), content, state));
    // These steps show that no standard view was set: after an accepted file both would be 1.0.
    QCOMPARE(state.view.grid_step_x, 0.785);
    QCOMPARE(state.view.grid_step_y, 0.5);
    QCOMPARE(state.view.xmin, -8.2);
    QCOMPARE(state.view.ymax, 5.0);
    QVERIFY(state.angle_in_radians);
    QCOMPARE(state.graph_colour_index, 4);
    QCOMPARE(state.curve_colour_index, 4);
    for (const Text& text : parabola_state(state).coefficient_texts)
        QCOMPARE(text, "");
    // The point texts start as "1.0" while the coefficient texts start empty, so the two groups
    // must not be given one common start value.
    QCOMPARE(state.xy_text_x, "1.0");
    QCOMPARE(state.free_text_1, "");
}

void ParabolaSettingsTest::accepted_file_gives_the_standard_view_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::newRow("kxquad") << QByteArray("kxquad");
    QTest::newRow("kxvertex") << QByteArray("kxvertex");
}

// The view, scale and grid lines of the file are read and then replaced;
// the other lines stay as the file has them.
void ParabolaSettingsTest::accepted_file_gives_the_standard_view() {
    QFETCH(QByteArray, program);
    WorkbenchState state;
    QVERIFY(read(program_named(program), joined(changed_lines(current_tag(program))), state));
    // The file said -3 to 3 and -2 to 2. Those values were read first and must be gone now.
    QCOMPARE(state.view.xmin, -8.2);
    QCOMPARE(state.view.xmax, 8.2);
    QCOMPARE(state.view.ymin, -5.0);
    QCOMPARE(state.view.ymax, 5.0);
    // Both steps become 1.0, which is neither the 0.500 and 0.250 of the file nor the 0.785 and
    // 0.5 of the process start.
    QCOMPARE(state.view.grid_step_x, 1.0);
    QCOMPARE(state.view.grid_step_y, 1.0);
    // Scale mode, number size and grid belong to the standard view too: the file held 1, 1, AUS
    // and 2 for the next four values.
    QCOMPARE(state.scale_mode, 3);
    QCOMPARE(state.number_size, 2);
    QVERIFY(state.grid_on);
    QCOMPARE(state.grid_style, 5);
    QCOMPARE(state.free_text_1, "frei 1");
    QCOMPARE(state.graph_colour_index, 9);
    QCOMPARE(state.line_colour_index, 3);
    QCOMPARE(state.graph_width, 4);
    QCOMPARE(state.line_width, 5);
    QCOMPARE(state.line_style, 2);
    QCOMPARE(state.hatch_style, 6);
    QCOMPARE(state.hatch_colour_index, 13);
    QVERIFY(state.show_point_coords);
    QVERIFY(state.show_guide_lines);
    QVERIFY(!state.angle_in_radians);
    QCOMPARE(parabola_state(state).coefficient_texts[1], "10");
    QCOMPARE(parabola_state(state).coefficient_texts[2], "0.25");
    QCOMPARE(state.xy_text_x, "-9.5");
    QCOMPARE(state.xy_text_y, "3.125");
}

void ParabolaSettingsTest::saved_texts_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("stored");
    for (const QByteArray program : {"kxquad", "kxvertex"}) {
        const char* p = program.constData();
        // 12 lies outside -10 to 10, and an unusable text is replaced by "1.0" as a whole, not
        // moved to the nearest limit.
        QTest::addRow("%s xy x 12", p) << program << 27 << QByteArray("12") << QByteArray("1.0");
        // The limit itself still counts as inside. The next row goes just past it and, with six
        // characters, is not affected by any cutting.
        QTest::addRow("%s xy y -10", p) << program << 28 << QByteArray("-10") << QByteArray("-10");
        QTest::addRow("%s xy y -10.01", p)
            << program << 28 << QByteArray("-10.01") << QByteArray("1.0");
        // A usable text is kept as it was written: "10.0" is not shortened to "10".
        QTest::addRow("%s a 10.0", p) << program << 24 << QByteArray("10.0") << QByteArray("10.0");
        QTest::addRow("%s second 11", p) << program << 25 << QByteArray("11") << QByteArray("1.0");
        // The seventh character is dropped without rounding, so the 5 has no effect on the 4
        // before it.
        QTest::addRow("%s third cut to six", p)
            << program << 26 << QByteArray("-1.2345") << QByteArray("-1.234");
        QTest::addRow("%s a no number", p)
            << program << 24 << QByteArray("x1") << QByteArray("1.0");
        QTest::addRow("%s a empty", p) << program << 24 << QByteArray() << QByteArray("1.0");
    }
}

void ParabolaSettingsTest::saved_texts() {
    QFETCH(QByteArray, program);
    QFETCH(int, line);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, stored);
    QByteArrayList lines = changed_lines(current_tag(program));
    // Lines are counted from 1 in the table and from 0 in the list. The tag stays valid, so the
    // file is accepted even when the changed line is unusable.
    lines[line - 1] = content;
    WorkbenchState state;
    QVERIFY(read(program_named(program), joined(lines), state));
    const ParabolaProgramState& own = parabola_state(state);
    const Text texts[] = {own.coefficient_texts[0], own.coefficient_texts[1],
                          own.coefficient_texts[2], state.xy_text_x, state.xy_text_y};
    QCOMPARE(QByteArray::fromStdString(texts[line - 24]), stored);
}

void ParabolaSettingsTest::writes_28_lines_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::newRow("kxquad") << QByteArray("kxquad");
    QTest::newRow("kxvertex") << QByteArray("kxvertex");
}

// A first run writes its tag and its values of the process start, the view
// fields with three decimals.
void ParabolaSettingsTest::writes_28_lines() {
    QFETCH(QByteArray, program);
    const ProgramDescription& description = program_named(program);
    WorkbenchState state;
    init_workbench_state(description, state);
    parabola_state(state).coefficient_texts = {"0", "1", "-2.5"};
    const QString path = dir_.filePath("written.ini");
    QVERIFY(write_settings(*description.settings, state, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The grid steps are 0.785 and 0.500 here because nothing was read before, so no standard view
    // has replaced them. The coefficients appear exactly as their texts stand, without added
    // decimals.
    const QByteArrayList expected = {current_tag(program),
                                     "",
                                     "",
                                     "-8.200",
                                     "8.200",
                                     "-5.000",
                                     "5.000",
                                     "3",
                                     "2",
                                     "0.785",
                                     "0.500",
                                     "EIN",
                                     "5",
                                     "4",
                                     "7",
                                     "1",
                                     "1",
                                     "1",
                                     "2",
                                     "12",
                                     "AUS",
                                     "AUS",
                                     "EIN",
                                     "0",
                                     "1",
                                     "-2.5",
                                     "1.0",
                                     "1.0"};
    // Guards the list above: an entry lost while editing it is reported as a wrong count and not
    // as a long difference in bytes.
    QCOMPARE(expected.size(), 28);
    // The comparison covers the line ends too, including the one behind the last line.
    QCOMPARE(file.readAll(), joined(expected));
}

// No application object is created, as the settings need neither widgets nor an event loop.
QTEST_APPLESS_MAIN(ParabolaSettingsTest)
#include "tst_parabola_settings.moc"
