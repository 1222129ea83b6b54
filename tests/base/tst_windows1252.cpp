// UTF-8 from the terminal to the Windows-1252 bytes that the evaluator reads.

#include "base/windows1252.h"

#include <QTest>

// Checks the conversion of UTF-8 to one Windows-1252 byte per character, and the optional limit on
// how many characters are converted. QTest runs each test slot once per row of the table that the
// slot with the suffix _data fills. Whatever has no place in the code page, or is not valid UTF-8,
// must come out as a question mark.
class Windows1252Test : public QObject {
    Q_OBJECT
  private slots:
    void converts_data();
    void converts();
    void stops_after_the_characters_asked_for_data();
    void stops_after_the_characters_asked_for();
};

void Windows1252Test::converts_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII stays") << QByteArray("sin(x)+1") << QByteArray("sin(x)+1");
    QTest::newRow("superscript two") << QByteArray("x\xC2\xB2") << QByteArray("x\xB2");
    QTest::newRow("superscript three") << QByteArray("x\xC2\xB3") << QByteArray("x\xB3");
    QTest::newRow("umlauts and sharp s")
        << QByteArray("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F") << QByteArray("\xE4\xF6\xFC\xDF");
    QTest::newRow("euro sign") << QByteArray("\xE2\x82\xAC") << QByteArray("\x80");
    QTest::newRow("en dash") << QByteArray("\xE2\x80\x93") << QByteArray("\x96");
    // Windows-1252 leaves 0x81 unassigned, so U+0081 keeps its own value as a byte. U+0080 in the
    // next row cannot, because byte 0x80 is the euro sign.
    QTest::newRow("free byte keeps its control character")
        << QByteArray("\xC2\x81") << QByteArray("\x81");
    QTest::newRow("other control character of the high block")
        << QByteArray("\xC2\x80") << QByteArray("?");
    QTest::newRow("character outside the code page")
        << QByteArray("\xE2\x86\x92") << QByteArray("?");
    QTest::newRow("four-byte character") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("?");
    QTest::newRow("sequence cut off") << QByteArray("1\xC3") << QByteArray("1?");
    // C0 AF would be a two-byte form of the slash. It is rejected byte by byte, hence two question
    // marks; the three bytes of the surrogate give three.
    QTest::newRow("overlong sequence") << QByteArray("\xC0\xAF") << QByteArray("??");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("???");
    QTest::newRow("continuation byte alone") << QByteArray("\x80x") << QByteArray("?x");
    // The literal is split so that the 2 does not join the octal escape, and the length 3 keeps
    // QByteArray from stopping at the zero byte.
    QTest::newRow("zero byte stays") << QByteArray("1\0"
                                                   "2",
                                                   3)
                                     << QByteArray("1\0"
                                                   "2",
                                                   3);
}

void Windows1252Test::converts() {
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(kx::windows1252_from_utf8(utf8.toStdString())), bytes);
}

void Windows1252Test::stops_after_the_characters_asked_for_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII") << QByteArray("sin(x)+1") << 3 << QByteArray("sin");
    // The first four characters take 2 + 2 + 3 + 4 = 11 bytes of input but give four bytes of
    // output; the x is left unread.
    QTest::newRow("a character of several bytes counts once")
        << QByteArray("\xC3\xA4\xC2\xB2\xE2\x82\xAC\xF0\x9F\x98\x80x") << 4
        << QByteArray("\xE4\xB2\x80?");
    QTest::newRow("a broken byte counts once") << QByteArray("\x80\x80x") << 2 << QByteArray("??");
    QTest::newRow("none") << QByteArray("12") << 0 << QByteArray();
    // A limit beyond the end of the text adds no padding.
    QTest::newRow("more than the text holds")
        << QByteArray("1\xC2\xB2") << 250 << QByteArray("1\xB2");
}

void Windows1252Test::stops_after_the_characters_asked_for() {
    QFETCH(QByteArray, utf8);
    QFETCH(int, characters);
    QFETCH(QByteArray, bytes);
    const std::string converted =
        kx::windows1252_from_utf8(utf8.toStdString(), static_cast<std::size_t>(characters));
    QCOMPARE(QByteArray::fromStdString(converted), bytes);
}

QTEST_APPLESS_MAIN(Windows1252Test)
#include "tst_windows1252.moc"
