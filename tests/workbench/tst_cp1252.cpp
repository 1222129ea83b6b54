/*
 * Checks the conversion between single-byte strings and QString in both directions. One table
 * feeds both from_cp1252 and to_cp1252, a loop sends all 256 byte values there and back, and a
 * second table goes one way only, because its characters have no byte and cannot return.
 */
#include "workbench/cp1252.h"

#include <QTest>

using namespace kx;

class TestCp1252 : public QObject {
    Q_OBJECT

  private slots:
    void bytes_to_characters_data();
    void bytes_to_characters();
    void every_byte_survives_the_way_back();
    void characters_without_a_byte_become_question_marks_data();
    void characters_without_a_byte_become_question_marks();
};

void TestCp1252::bytes_to_characters_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray(" Status: ok") << QStringLiteral(" Status: ok");
    QTest::newRow("umlauts and sharp s")
        << QByteArray("\xE4\xF6\xFC\xC4\xD6\xDC\xDF") << QStringLiteral("äöüÄÖÜß");
    QTest::newRow("euro sign") << QByteArray("\x80") << QStringLiteral("€");
    QTest::newRow("quotes and dashes") << QByteArray("\x84\x93\x96\x97") << QStringLiteral("„“–—");
    QTest::newRow("last of the high block") << QByteArray("\x9F") << QStringLiteral("Ÿ");
    QTest::newRow("free byte keeps its number") << QByteArray("\x81") << QString(QChar(0x81));
    // The length 3 is given because the array would otherwise end at the zero byte and hold just
    // "a".
    QTest::newRow("zero byte") << QByteArray("a\0b", 3)
                               << QString(QStringLiteral("a") + QChar(0) + "b");
    QTest::newRow("degree and micro") << QByteArray("\xB0\xB5") << QStringLiteral("°µ");
}

void TestCp1252::bytes_to_characters() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Built from pointer and length, so a zero byte inside the row reaches the converter.
    const std::string raw(bytes.constData(), std::size_t(bytes.size()));
    QCOMPARE(from_cp1252(raw), text);
    QCOMPARE(QByteArray::fromStdString(to_cp1252(text)), bytes);
}

void TestCp1252::every_byte_survives_the_way_back() {
    std::string all;
    // The counter is an int because an 8-bit type could never reach 256 and the loop would not
    // end.
    for (int byte = 0; byte < 256; ++byte)
        all += char(byte);
    const QString text = from_cp1252(all);
    QCOMPARE(text.size(), qsizetype(256));
    QVERIFY(to_cp1252(text) == all);
}

void TestCp1252::characters_without_a_byte_become_question_marks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("chinese") << QStringLiteral("a中b") << QByteArray("a?b");
    // The emoji takes two QChars but must give one question mark, not two.
    QTest::newRow("character outside the basic plane")
        << QStringLiteral("x😀y") << QByteArray("x?y");
    // Byte 0x80 belongs to the euro sign, so U+0080 has none, whereas U+0081 keeps its own number.
    QTest::newRow("latin-1 control without a byte") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    QTest::newRow("between characters of the high block")
        << QString(QChar(0x0100)) + QChar(0x2017) + QChar(0x2121) << QByteArray("???");
    QTest::newRow("just beyond the last character of the high block")
        << QString(QChar(0x2123)) << QByteArray("?");
}

void TestCp1252::characters_without_a_byte_become_question_marks() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(to_cp1252(text)), bytes);
}

QTEST_APPLESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
