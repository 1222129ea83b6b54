// The two forms of a parameter: slider position in hundredths and value, the
// saved texts.

#include "apps/kxexp/kxexp_experiment_parameters.h"
#include "base/number_text.h"

#include <QtTest>

using namespace kx;

class ParametersTest : public QObject {
    Q_OBJECT
  private slots:
    void slider_position_truncates_toward_zero_data();
    void slider_position_truncates_toward_zero();
    void every_position_survives_the_way_through_its_text();
    void saved_parameter_data();
    void saved_parameter();
    void saved_field_text_keeps_10_characters();
};

// Truncation shows in the negative rows: -1.239 is -123.9 hundredths and gives -123, where
// rounding down would give -124. Values under one hundredth give 0 from both sides.
void ParametersTest::slider_position_truncates_toward_zero_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");
    QTest::newRow("1.239") << QByteArray("1.239") << 123;
    QTest::newRow("-1.239") << QByteArray("-1.239") << -123;
    QTest::newRow("2.345") << QByteArray("2.345") << 234;
    QTest::newRow("1.234") << QByteArray("1.234") << 123;
    QTest::newRow("0.009") << QByteArray("0.009") << 0;
    QTest::newRow("-0.009") << QByteArray("-0.009") << 0;
    QTest::newRow("10") << QByteArray("10") << 1000;
    QTest::newRow("-10") << QByteArray("-10") << -1000;
    // The binary values of these lie just short of the hundredths.
    QTest::newRow("-9.98") << QByteArray("-9.98") << -998;
    QTest::newRow("9.98") << QByteArray("9.98") << 998;
    // In double arithmetic 0.29 * 100 is 28.999999999999996, which plain truncation would turn
    // into 28.
    QTest::newRow("0.29") << QByteArray("0.29") << 29;
    // This is 100.99999 hundredths and must stay at 100, so the allowance for the rows above has
    // to be smaller than 0.00001 of a position.
    QTest::newRow("just below a hundredth") << QByteArray("1.0099999") << 100;
}

void ParametersTest::slider_position_truncates_toward_zero() {
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    // The result of to_number() is used unchecked, so each row's text must be a number.
    QCOMPARE(slider_position(*to_number(text.toStdString())), position);
}

// A text written from a slider position gives that position back, so that
// leaving an edit without typing never moves its slider.
void ParametersTest::every_position_survives_the_way_through_its_text() {
    // Covers all 2001 positions, first through the value alone and then through the text with two
    // decimals: -998 becomes "-9.98" and must come back as -998.
    for (int position = -1000; position <= 1000; ++position) {
        QCOMPARE(slider_position(slider_value(position)), position);
        const std::string text = format_fixed(slider_value(position), 2);
        QVERIFY2(slider_position(*to_number(text)) == position, text.c_str());
    }
}

// A number outside -10 to 10 gives the fallback and is not moved to the nearest bound: "10.5" with
// fallback 1 gives 1, not 10. The bound itself is accepted.
void ParametersTest::saved_parameter_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("fallback");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << QByteArray("2.5") << 1.0 << 2.5;
    QTest::newRow("bounds") << QByteArray("-10") << 1.0 << -10.0;
    QTest::newRow("not a number") << QByteArray("1.2.3") << 0.0 << 0.0;
    QTest::newRow("empty") << QByteArray("") << 1.0 << 1.0;
    QTest::newRow("above 10") << QByteArray("10.5") << 1.0 << 1.0;
    QTest::newRow("below -10") << QByteArray("-12") << 0.0 << 0.0;
    QTest::newRow("negative a is kept for the slider") << QByteArray("-3") << 1.0 << -3.0;
}

void ParametersTest::saved_parameter() {
    QFETCH(QByteArray, text);
    QFETCH(double, fallback);
    QFETCH(double, value);
    // The kx:: is needed because the plain name finds this test method first.
    QCOMPARE(double(kx::saved_parameter(text.toStdString(), fallback)), value);
}

void ParametersTest::saved_field_text_keeps_10_characters() {
    QCOMPARE(saved_field_text("1234567890123"), std::string("1234567890"));
    QCOMPARE(saved_field_text("1.5"), std::string("1.5"));
}

// No application object is created; these tests handle only numbers and text.
QTEST_APPLESS_MAIN(ParametersTest)
#include "tst_kxexp_parameters.moc"
