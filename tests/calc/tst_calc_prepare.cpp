// Preparation of a term: its steps, their order and their cuts, both dialects.

#include "calc_test_support.h"

#include "calc/evaluator.h"

using kx::Dialect;

// Feeds raw term texts to kx::prepare_term and compares the returned bytes with a written
// expectation. Qt Test runs the _data slot first to fill a table, then calls the slot of the same
// base name once per row, which fetches the columns by name. Some rows pin down one rewriting
// each; others are sized so that an inserted character meets the length limit. The parabola rows
// show where that dialect agrees with the exponential one and where it differs.
class PrepareTest : public QObject {
    Q_OBJECT
  private slots:
    void prepares_term_data();
    void prepares_term();
};

void PrepareTest::prepares_term_data() {
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QByteArray>("prepared");

    const auto exp = Dialect::exponential;
    const auto par = Dialect::parabola;

    QTest::newRow("brackets become parentheses")
        << QByteArray("[1+2]*{3}") << exp << QByteArray("(1+2)*(3)");
    QTest::newRow("zero before leading minus") << QByteArray("-x") << exp << QByteArray("0-X");
    QTest::newRow("zero before minus after bracket")
        << QByteArray("(-2)") << exp << QByteArray("(0-2)");
    QTest::newRow("zero before minus after square bracket")
        << QByteArray("[-2]") << exp << QByteArray("(0-2)");
    // A blank in front means the minus is no longer the first byte, so no zero is put in.
    QTest::newRow("no zero after a leading blank") << QByteArray(" -2") << exp << QByteArray(" -2");
    QTest::newRow("no zero after an operator") << QByteArray("3*-2") << exp << QByteArray("3*-2");
    QTest::newRow("product between digit and x") << QByteArray("2x") << exp << QByteArray("2*X");
    QTest::newRow("product between digit and X") << QByteArray("2X") << exp << QByteArray("2*X");
    QTest::newRow("product between bracket and x")
        << QByteArray("(2)x") << exp << QByteArray("(2)*X");
    QTest::newRow("product after square bracket")
        << QByteArray("[2]x") << exp << QByteArray("(2)*X");
    QTest::newRow("no product between bracket and digit")
        << QByteArray("(2)3") << exp << QByteArray("(2)3");
    // The superscripts are single bytes, B2 and B3 as in Latin-1. A hex escape takes every hex
    // digit that follows it, so a digit or a letter from a to f right after one needs a split
    // literal.
    QTest::newRow("superscript two") << QByteArray("x\xB2") << exp << QByteArray("X^2");
    QTest::newRow("superscript three") << QByteArray("x\xB3") << exp << QByteArray("X^3");
    QTest::newRow("superscripts in a row") << QByteArray("x\xB2\xB3") << exp << QByteArray("X^2^3");
    QTest::newRow("product after superscript digit")
        << QByteArray("x\xB2y") << exp << QByteArray("X^2*Y");
    QTest::newRow("colon becomes slash") << QByteArray("3:4") << exp << QByteArray("3/4");
    QTest::newRow("product before function")
        << QByteArray("2sin(30)") << exp << QByteArray("2*SIN(30)");
    QTest::newRow("product before pi") << QByteArray("2pi") << exp << QByteArray("2*PI");
    // E counts as a letter here, not as a decimal exponent: 2E3 becomes 2 times E3, not 2000.
    QTest::newRow("product before E after digit") << QByteArray("2E3") << exp << QByteArray("2*E3");
    QTest::newRow("exponent after digit splits")
        << QByteArray("1.5E-3") << exp << QByteArray("1.5*E-3");
    QTest::newRow("no product after point") << QByteArray("1.e5") << exp << QByteArray("1.E5");
    QTest::newRow("trailing blanks dropped")
        << QByteArray("  1 + 2   ") << exp << QByteArray("  1 + 2");
    QTest::newRow("blanks only become empty") << QByteArray("    ") << exp << QByteArray("");
    // Bytes E4 and DF are letters in Latin-1, yet must come through unchanged; a locale-aware
    // upper-casing could alter E4.
    QTest::newRow("only a to z upper-cased")
        << QByteArray("\xE4x\xDF") << exp << QByteArray("\xE4X\xDF");
    QTest::newRow("raw text cut at 250") << QByteArray(300, '1') << exp << QByteArray(250, '1');
    // One minus and 249 digits fill the 250 bytes; the zero makes 251, and the cut drops the last
    // digit, leaving 0- and 248 digits.
    QTest::newRow("inserted zero pushes out the last character")
        << QByteArray("-") + QByteArray(249, '1') << exp << QByteArray("0-") + QByteArray(248, '1');
    // The raw text is exactly 250 bytes. The inserted * makes 251, so the superscript at the end
    // falls off and no ^2 can come from it.
    QTest::newRow("cut after the product step loses the superscript")
        << QByteArray(248, '1') + "x\xB2" << exp << QByteArray(248, '1') + "*X";

    QTest::newRow("parabola keeps brackets") << QByteArray("[1+2]") << par << QByteArray("[1+2]");
    // Square brackets stay in this dialect, and a minus behind one gets no zero, unlike the (0-2)
    // of the exponential row.
    QTest::newRow("parabola minus after square bracket")
        << QByteArray("[-2]") << par << QByteArray("[-2]");
    QTest::newRow("parabola no product after bracket")
        << QByteArray("(2)x") << par << QByteArray("(2)X");
    QTest::newRow("parabola keeps superscripts")
        << QByteArray("x\xB2") << par << QByteArray("X\xB2");
    QTest::newRow("parabola zero before leading minus")
        << QByteArray("-x") << par << QByteArray("0-X");
    QTest::newRow("parabola product between digit and x")
        << QByteArray("2x") << par << QByteArray("2*X");
    QTest::newRow("parabola colon becomes slash") << QByteArray("3:4") << par << QByteArray("3/4");
    QTest::newRow("parabola product before function")
        << QByteArray("2sin(30)") << par << QByteArray("2*SIN(30)");
    QTest::newRow("parabola raw text cut at 80")
        << QByteArray(100, '1') << par << QByteArray(80, '1');
    QTest::newRow("parabola inserted zero cut at 80")
        << QByteArray("-") + QByteArray(79, '1') << par << QByteArray("0-") + QByteArray(78, '1');
}

void PrepareTest::prepares_term() {
    QFETCH(QByteArray, raw);
    QFETCH(Dialect, dialect);
    QFETCH(QByteArray, prepared);
    QCOMPARE(QByteArray::fromStdString(kx::prepare_term(calc_test::bytes(raw), dialect)), prepared);
}

QTEST_APPLESS_MAIN(PrepareTest)
#include "tst_calc_prepare.moc"
