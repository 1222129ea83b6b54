// The calculator's number texts; the conversions under them are tested with
// base/number_text.

#include "calc_test_support.h"
#include "support/real_strings.h"

#include "calc/result_text.h"

#include <limits>

// Checks three conversions that end in a short number text: calc_number_text from a text,
// calc_value_text from a long double, and calc_result_text from a value with its error sum. Each
// has a _data slot that Qt Test runs first and a slot that then runs once per row. The first two
// tables expect the same form: at most 15 characters, up to 11 decimals, a snap to a whole number
// that is barely missed, and an exponent when the whole digits do not fit. The third covers the
// cases that end in ERROR.
class NumberTextTest : public QObject {
    Q_OBJECT
  private slots:
    void cleans_number_text_data();
    void cleans_number_text();
    void writes_value_text_data();
    void writes_value_text();
    void shows_result_data();
    void shows_result();
};

void NumberTextTest::cleans_number_text_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("cleaned");

    QTest::newRow("one third") << QByteArray("0.333333333333") << QByteArray("0.33333333333");
    QTest::newRow("two thirds rounds")
        << QByteArray("0.666666666667") << QByteArray("0.66666666667");
    QTest::newRow("trailing zeros removed") << QByteArray("2.500000000000") << QByteArray("2.5");
    QTest::newRow("trailing point removed") << QByteArray("42.000000000000") << QByteArray("42");
    // The value is 0.0015 short of 6. The snap goes away from zero and over a short distance:
    // 0.002 short still snaps, 0.004 short does not, and values just past a whole number, such as
    // 3.001 or -2.001, stay.
    QTest::newRow("snaps 5.9985 to 6") << QByteArray("5.998500000000") << QByteArray("6");
    QTest::newRow("snaps 2.998 to 3") << QByteArray("2.998") << QByteArray("3");
    QTest::newRow("snaps -1.998 to -2") << QByteArray("-1.998") << QByteArray("-2");
    QTest::newRow("snaps 0.999 to 1") << QByteArray("0.999") << QByteArray("1");
    QTest::newRow("no snap just above a whole number")
        << QByteArray("3.001") << QByteArray("3.001");
    QTest::newRow("no snap 0.004 below") << QByteArray("2.996") << QByteArray("2.996");
    QTest::newRow("no snap toward zero") << QByteArray("-2.001") << QByteArray("-2.001");
    QTest::newRow("tiny negative gives 0") << QByteArray("-0.000000000001") << QByteArray("0");
    QTest::newRow("zero") << QByteArray("0.000000000000") << QByteArray("0");
    QTest::newRow("error text gives 0") << QByteArray("ERROR") << QByteArray("0");
    QTest::newRow("empty gives 0") << QByteArray("") << QByteArray("0");
    // Seven whole digits and the point leave room for seven decimals. The digits behind them round
    // the last one up to 8; a text cut at 15 characters first would give 1234567.1234567.
    QTest::newRow("every digit counts in the rounding")
        << QByteArray("1234567.123456789012") << QByteArray("1234567.1234568");
    // The first 15 characters alone read 9999999999999.9, which is 0.1 short and too far to snap;
    // the full text is less than 0.000004 short.
    QTest::newRow("snaps on the digits beyond 15 characters")
        << QByteArray("9999999999999.999996190000") << QByteArray("10000000000000");
    QTest::newRow("as many decimals as fit")
        << QByteArray("6666666666.666666666667") << QByteArray("6666666666.6667");
    QTest::newRow("junk after 15 characters makes no number")
        << QByteArray("123456789012345xyz") << QByteArray("0");
    // This is 2 to the power -12, exact in binary, so the twelfth decimal is a true tie. Rounding
    // half to even would end in 62 instead of 63.
    QTest::newRow("tie rounds away from zero")
        << QByteArray("0.000244140625") << QByteArray("0.00024414063");
    QTest::newRow("negative tie rounds away from zero")
        << QByteArray("-0.000244140625") << QByteArray("-0.00024414063");
    QTest::newRow("tie at the last decimal that fits")
        << QByteArray("1234567890123.25") << QByteArray("1234567890123.3");
    QTest::newRow("fifteen whole digits fit")
        << QByteArray("123456789012345.000000000000") << QByteArray("123456789012345");
    QTest::newRow("sixteen whole digits get an exponent")
        << QByteArray("1234567890123456.000000000000") << QByteArray("1.2345678901E15");
    QTest::newRow("exponent for 1e20")
        << QByteArray("100000000000000000000.000000000000") << QByteArray("1E20");
    QTest::newRow("exponent text in") << QByteArray("2.5e30") << QByteArray("2.5E30");
    // The minus makes this 16 characters, so the exponent form is used. Sign and E14 leave eleven
    // for the mantissa, 1.234567890, and its trailing zero is removed.
    QTest::newRow("exponent for a large negative")
        << QByteArray("-123456789012345.000000000000") << QByteArray("-1.23456789E14");
}

void NumberTextTest::cleans_number_text() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, cleaned);
    const std::string result = kx::calc_number_text(calc_test::bytes(text));
    QCOMPARE(QByteArray::fromStdString(result), cleaned);
    QVERIFY(result.size() <= 15);
}

void NumberTextTest::writes_value_text_data() {
    QTest::addColumn<long double>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("one third") << 1.0L / 3 << QByteArray("0.33333333333");
    QTest::newRow("minus one third") << -1.0L / 3 << QByteArray("-0.33333333333");
    QTest::newRow("ten quarters") << 2.5L << QByteArray("2.5");
    QTest::newRow("just below one snaps") << 0.999999999999L << QByteArray("1");
    QTest::newRow("below the last decimal") << 1e-12L << QByteArray("0");
    QTest::newRow("small with decimals") << 1.5e-5L << QByteArray("0.000015");
    QTest::newRow("largest without exponent")
        << 999999999999999.0L << QByteArray("999999999999999");
    QTest::newRow("1e15 gets an exponent") << 1e15L << QByteArray("1E15");
    QTest::newRow("negative fourteen digits fit")
        << -12345678901234.0L << QByteArray("-12345678901234");
    QTest::newRow("1e100") << 1e100L << QByteArray("1E100");
    QTest::newRow("minus 1e100") << -1e100L << QByteArray("-1E100");
    QTest::newRow("rounded mantissa") << 2.0L / 3 * 1e20L << QByteArray("6.6666666667E19");
    // About 0.0000038 short of ten to the thirteenth. Doubles of this size are about 0.002 apart,
    // so the L suffix matters where long double is wider.
    QTest::newRow("just below ten to the thirteenth snaps")
        << 9999999999999.99999619L << QByteArray("10000000000000");
    QTest::newRow("just below fifteen nines snaps to the exponent form")
        << 999999999999999.999L << QByteArray("1E15");
    QTest::newRow("as many decimals as fit") << 2.0L / 3 * 1e10L << QByteArray("6666666666.6667");
    // Rounding to 12 decimals first would give 0.123456789015, and that tie would then go up to
    // 0.12345678902.
    QTest::newRow("rounded once, not at 12 decimals first")
        << 0.123456789014999L << QByteArray("0.12345678901");
    // 0.04 short is too far to snap, so plain rounding carries here: 14 digits and a point leave
    // no room for a decimal, and the 15 digits of the result just fit.
    QTest::newRow("carry into a new whole digit")
        << 99999999999999.96L << QByteArray("100000000000000");
}

void NumberTextTest::writes_value_text() {
    QFETCH(long double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(kx::calc_value_text(value)), text);
}

void NumberTextTest::shows_result_data() {
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("error_sum");
    QTest::addColumn<QByteArray>("shown");

    const long double infinity = std::numeric_limits<long double>::infinity();
    QTest::newRow("value") << 0.5L << 0 << QByteArray("0.5");
    QTest::newRow("fault") << 1.0L << 5 << QByteArray("ERROR");
    QTest::newRow("at the limit") << 1e100L << 0 << QByteArray("1E100");
    QTest::newRow("beyond the limit") << 1.0000001e100L << 0 << QByteArray("ERROR");
    QTest::newRow("beyond the negative limit") << -1.0000001e100L << 0 << QByteArray("ERROR");
    QTest::newRow("infinite") << infinity << 0 << QByteArray("ERROR");
    // Comparisons with NaN are false, so a test such as value > limit would not catch it.
    QTest::newRow("NaN") << std::numeric_limits<long double>::quiet_NaN() << 0
                         << QByteArray("ERROR");
}

void NumberTextTest::shows_result() {
    QFETCH(long double, value);
    QFETCH(int, error_sum);
    QFETCH(QByteArray, shown);
    // The braces fill the result in field order, the value first and then the error sum.
    QCOMPARE(QByteArray::fromStdString(kx::calc_result_text({value, error_sum})), shown);
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_calc_result_text.moc"
