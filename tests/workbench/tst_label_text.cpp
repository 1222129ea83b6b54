// A label's lines and their step, without windows.

#include "workbench/tools/label_text.h"

#include <QStringList>
#include <QTest>

using namespace kx;

namespace {

// Checks how a label text is cut into a fixed block of lines and how far apart those lines stand,
// with plain strings and integers only. Each data slot fills the table that the slot named without
// _data then reads row by row. Results are turned into string lists, so a mismatch is reported by
// its index and the two texts.
QStringList as_list(const LabelLines& lines) {
    return QStringList(lines.begin(), lines.end());
}

// `given`, then empty lines up to ten.
QStringList ten(QStringList given) {
    // A list that already has ten entries or more passes through unchanged.
    while (given.size() < label_line_count)
        given << QString();
    return given;
}

} // namespace

class LabelTextTest : public QObject {
    Q_OBJECT
  private slots:
    void lines_of_a_text_data();
    void lines_of_a_text();
    void line_step_data();
    void line_step();
};

void LabelTextTest::lines_of_a_text_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QString("Zeile %1").arg(i);
    // One character but two UTF-16 units: 59 letters and the clef make 60 characters in 61 QChars,
    // so a cut that counted QChars would split the clef.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    QTest::newRow("empty text") << QString() << ten({});
    QTest::newRow("one line") << "f(x)" << ten({"f(x)"});
    QTest::newRow("12 lines give 10") << twelve.join('\n') << twelve.mid(0, 10);
    QTest::newRow("exactly 10 lines") << twelve.mid(0, 10).join('\n') << twelve.mid(0, 10);
    QTest::newRow("75 characters give 60")
        << QString(60, 'a') + QString(15, 'b') << ten({QString(60, 'a')});
    QTest::newRow("60 characters stay") << QString(60, 'a') << ten({QString(60, 'a')});
    QTest::newRow("the cut applies to every line")
        << QString(61, 'a') + '\n' + QString(70, 'b') << ten({QString(60, 'a'), QString(60, 'b')});
    QTest::newRow("a character beyond the basic plane counts once")
        << QString(59, 'a') + clef + "b" << ten({QString(59, 'a') + clef});
    QTest::newRow("empty lines keep their place") << "a\n\nb" << ten({"a", "", "b"});
    // CR LF must count as one break; taken as two it would put an empty line between a and b.
    QTest::newRow("CR LF, CR and LF") << "a\r\nb\rc\nd" << ten({"a", "b", "c", "d"});
    QTest::newRow("line and paragraph separators")
        << QString::fromUtf16(u"a\u2028b\u2029c") << ten({"a", "b", "c"});
    QTest::newRow("a closing line break adds an empty line") << "a\n" << ten({"a", ""});
}

void LabelTextTest::lines_of_a_text() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(as_list(label_lines(text)), lines);
}

void LabelTextTest::line_step_data() {
    QTest::addColumn<int>("pixel_height");
    QTest::addColumn<int>("step");
    QTest::newRow("8 points, 11 pixels") << 11 << 13;
    QTest::newRow("20 points, 27 pixels") << 27 << 32;
    QTest::newRow("10 pixels, exactly 12") << 10 << 12;
    // The step is six fifths of the height, truncated: 14 * 1.2 = 16.8 gives 16, and 1333 * 1.2 =
    // 1599.6 gives 1599, where rounding would give 17 and 1600.
    QTest::newRow("14 pixels, 16.8") << 14 << 16;
    QTest::newRow("a negative height counts as positive") << -11 << 13;
    QTest::newRow("1000 points, 1333 pixels") << 1333 << 1599;
}

void LabelTextTest::line_step() {
    QFETCH(int, pixel_height);
    QFETCH(int, step);
    QCOMPARE(label_line_step(pixel_height), step);
}

QTEST_APPLESS_MAIN(LabelTextTest)
#include "tst_label_text.moc"
