// The calculator's work without its window: a term becomes the text of the
// result field or a term error, and M+ and M- change the memory text.

#include "calc_test_support.h"
#include "support/real_strings.h"

#include "calc/calculator.h"

#include <optional>

using kx::Calculation;
using kx::Dialect;
using Outcome = kx::Calculation::Outcome;

// Lets QtTest keep an Outcome in a column of a data table and hand it back through QFETCH. The
// macro belongs at global scope, outside every namespace.
Q_DECLARE_METATYPE(kx::Calculation::Outcome)

namespace {

// Names for the second argument of kx::calculate, so that a row reads as an angle unit rather than
// a bare bool.
constexpr bool degrees = false;
constexpr bool radians = true;

} // namespace

// QtTest runs a slot once for each row that the slot of the same name with _data has filled in.
// The tests call kx::calculate and kx::memory_after directly with byte strings, so a failure here
// lies in the calculation and not in the window. The memory has two tables because a refused
// change is an empty optional, which has no text to compare.
class CalculatorTest : public QObject {
    Q_OBJECT
  private slots:
    void calculates_data();
    void calculates();
    void shows_whole_number_powers_data();
    void shows_whole_number_powers();
    void uses_the_first_100_characters_of_the_term();
    void memory_changes_data();
    void memory_changes();
    void memory_stays_when_a_text_is_no_number_data();
    void memory_stays_when_a_text_is_no_number();
};

// Every row has to stream its values in the order of these columns and with exactly their types;
// the column names are the ones that QFETCH looks up.
void CalculatorTest::calculates_data() {
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<bool>("angle_in_radians");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<bool>("beep");

    const auto exp = Dialect::exponential;
    const auto result = Outcome::result;
    // A sine taken at a rounded pi is not exactly zero; the expected plain 0 shows that no such
    // tiny rest reaches the text.
    QTest::newRow("first term sin(180) in degrees")
        << QByteArray("sin(180)") << degrees << exp << result << QByteArray("0") << false;
    QTest::newRow("one third") << QByteArray("1/3") << degrees << exp << result
                               << QByteArray("0.33333333333") << false;
    // The last of the eleven decimals is rounded and not cut off: 0.666... ends in 7.
    QTest::newRow("two thirds") << QByteArray("2/3") << degrees << exp << result
                                << QByteArray("0.66666666667") << false;
    QTest::newRow("ten quarters") << QByteArray("10/4") << degrees << exp << result
                                  << QByteArray("2.5") << false;
    // The value is 0.0015 away from 6 and is still shown as the whole number.
    QTest::newRow("5.9985 snaps") << QByteArray("5.9985") << degrees << exp << result
                                  << QByteArray("6") << false;
    // Nothing sets x here, so it counts as 1, and a number directly before it multiplies: 2*1+1 =
    // 3.
    QTest::newRow("x is 1") << QByteArray("2x+x") << degrees << exp << result << QByteArray("3")
                            << false;
    QTest::newRow("radians") << QByteArray("sin(pi/6)") << radians << exp << result
                             << QByteArray("0.5") << false;
    QTest::newRow("10^12 is whole")
        << QByteArray("10^12") << degrees << exp << result << QByteArray("1000000000000") << false;
    QTest::newRow("minus 10^13 is whole") << QByteArray("-10^13") << degrees << exp << result
                                          << QByteArray("-10000000000000") << false;
    // The text is limited to 15 characters: ten whole digits and the point leave room for four
    // decimals, where 2/3 alone shows eleven.
    QTest::newRow("as many decimals as fit") << QByteArray("2/3*10^10") << degrees << exp << result
                                             << QByteArray("6666666666.6667") << false;
    // The value 8.2055090481250783 lies just above the middle between ...812 and ...813. Rounding
    // it to 8.205509048125 first would leave a tie that a second rounding may take down to ...812.
    QTest::newRow("rounded once, from the value") << QByteArray("cosec(7)") << degrees << exp
                                                  << result << QByteArray("8.20550904813") << false;
    // The single byte B2 is the superscript two of Windows-1252, and this dialect reads it as a
    // power. The same bytes are a term error in the parabola row below.
    QTest::newRow("superscript two of kxexp")
        << QByteArray("3\xB2") << degrees << exp << result << QByteArray("9") << false;
    QTest::newRow("sixteen whole digits in exponent form")
        << QByteArray("2^60") << degrees << exp << result << QByteArray("1.1529215046E18") << false;
    // The exponent form also fills 15 characters: ten decimals, then E19 without a plus sign.
    QTest::newRow("large result in exponent form")
        << QByteArray("2/3*10^20") << degrees << exp << result << QByteArray("6.6666666667E19")
        << false;
    // A value out of range is still Outcome::result: the text ERROR goes to the result field,
    // together with a beep. Outcome::term_error below is for a term that cannot be read, and
    // leaves the text empty.
    QTest::newRow("above 1e100") << QByteArray("10^101") << degrees << exp << result
                                 << QByteArray("ERROR") << true;
    QTest::newRow("ln(0)") << QByteArray("ln(0)") << degrees << exp << result << QByteArray("ERROR")
                           << true;
    QTest::newRow("1/0") << QByteArray("1/0") << degrees << exp << result << QByteArray("ERROR")
                         << true;
    QTest::newRow("open bracket") << QByteArray("(1+2") << degrees << exp << Outcome::term_error
                                  << QByteArray() << true;
    // Blanks are a term and fail with a beep, while the empty term in the last row does nothing
    // and stays silent.
    QTest::newRow("blanks only") << QByteArray("   ") << degrees << exp << Outcome::term_error
                                 << QByteArray() << true;
    QTest::newRow("superscript in the parabola dialect")
        << QByteArray("3\xB2") << degrees << Dialect::parabola << Outcome::term_error
        << QByteArray() << true;
    QTest::newRow("empty term does nothing")
        << QByteArray("") << degrees << exp << Outcome::nothing << QByteArray() << false;
}

// QCOMPARE leaves the function at the first difference, so a wrong outcome is reported before the
// text that follows from it.
void CalculatorTest::calculates() {
    QFETCH(QByteArray, term);
    QFETCH(bool, angle_in_radians);
    QFETCH(Dialect, dialect);
    QFETCH(Outcome, outcome);
    QFETCH(QByteArray, shown);
    QFETCH(bool, beep);
    const Calculation calculation =
        kx::calculate(calc_test::bytes(term), angle_in_radians, dialect);
    QCOMPARE(calculation.outcome, outcome);
    QCOMPARE(QByteArray::fromStdString(calculation.shown), shown);
    QCOMPARE(calculation.beep(), beep);
}

void CalculatorTest::shows_whole_number_powers_data() {
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<QByteArray>("shown");
    // The rows come from the list that the kxcalc test uses too, so function and binary are held
    // to the same texts. The term doubles as the row name.
    for (const calc_test::WholePower& power : calc_test::whole_number_powers())
        QTest::newRow(power.term.constData()) << power.term << power.text;
}

void CalculatorTest::shows_whole_number_powers() {
    QFETCH(QByteArray, term);
    QFETCH(QByteArray, shown);
    const Calculation calculation =
        kx::calculate(calc_test::bytes(term), degrees, Dialect::exponential);
    QCOMPARE(calculation.outcome, Outcome::result);
    QCOMPARE(QByteArray::fromStdString(calculation.shown), shown);
}

// Characters beyond the 100th are not part of the term.
void CalculatorTest::uses_the_first_100_characters_of_the_term() {
    // 1 digit, 97 blanks and the 2 characters of +1 make exactly 100, so whatever is appended is
    // character 101.
    const std::string hundred = "2" + std::string(97, ' ') + "+1";
    QCOMPARE(hundred.size(), std::size_t(100));
    // The closing bracket has no partner and would be a fault if it were read; the result 3 shows
    // that it is not.
    const Calculation cut_off = kx::calculate(hundred + ")", degrees, Dialect::exponential);
    QCOMPARE(cut_off.outcome, Outcome::result);
    QCOMPARE(cut_off.shown, std::string("3"));
    // Without the leading 2 there are 99 characters, so the bracket becomes the 100th and belongs
    // to the term.
    const Calculation within =
        kx::calculate(hundred.substr(1) + ")", degrees, Dialect::exponential);
    QCOMPARE(within.outcome, Outcome::term_error);
}

void CalculatorTest::memory_changes_data() {
    QTest::addColumn<QByteArray>("memory");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("first M+") << QByteArray("0.0") << QByteArray("2.5") << 1 << QByteArray("2.5");
    QTest::newRow("M-") << QByteArray("2.5") << QByteArray("4") << -1 << QByteArray("-1.5");
    QTest::newRow("third plus two thirds snaps")
        << QByteArray("0.33333333333") << QByteArray("0.66666666667") << 1 << QByteArray("1");
    QTest::newRow("typed result with blanks")
        << QByteArray("1") << QByteArray("  2") << 1 << QByteArray("3");
    // 9.99E14 + 0.1E14 = 10.09E14, which needs 16 whole digits and therefore changes to the
    // exponent form.
    QTest::newRow("large sum in exponent form")
        << QByteArray("9.99E14") << QByteArray("1E13") << 1 << QByteArray("1.009E15");
    QTest::newRow("exponent memory back to fixed")
        << QByteArray("1.5E15") << QByteArray("1E15") << -1 << QByteArray("500000000000000");
    // The sum 9999999999999.99999999 is 1e-8 below 10^13 and snaps up to it.
    QTest::newRow("sum just below a whole number of fifteen characters snaps")
        << QByteArray("9999999999999.9") << QByteArray("0.09999999") << 1
        << QByteArray("10000000000000");
    QTest::newRow("sum rounded once")
        << QByteArray("8") << QByteArray("0.2055090481250783") << 1 << QByteArray("8.20550904813");
    // The 1 and its 79 zeros fill the 80 characters that are read, giving 10^79. The x is
    // character 81; if it were read, the text would be no number.
    QTest::newRow("result read from its first 80 characters")
        << QByteArray("0") << QByteArray("1" + QByteArray(79, '0') + "x") << 1
        << QByteArray("1E79");
}

void CalculatorTest::memory_changes() {
    QFETCH(QByteArray, memory);
    QFETCH(QByteArray, shown);
    QFETCH(int, sign);
    QFETCH(QByteArray, after);
    const std::optional<std::string> changed =
        kx::memory_after(calc_test::bytes(memory), calc_test::bytes(shown), sign);
    // An empty optional must end the test here, because the next lines dereference it.
    QVERIFY(changed);
    QCOMPARE(QByteArray::fromStdString(*changed), after);
    QVERIFY(changed->size() <= kx::calc_memory_length);
}

void CalculatorTest::memory_stays_when_a_text_is_no_number_data() {
    QTest::addColumn<QByteArray>("memory");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<int>("sign");

    QTest::newRow("M+ after ERROR") << QByteArray("0.0") << QByteArray("ERROR") << 1;
    QTest::newRow("M- after ERROR") << QByteArray("0.0") << QByteArray("ERROR") << -1;
    QTest::newRow("typed text") << QByteArray("0.0") << QByteArray("zwei") << 1;
    QTest::newRow("empty result field") << QByteArray("0.0") << QByteArray("") << 1;
    QTest::newRow("memory no number") << QByteArray("abc") << QByteArray("1") << 1;
    // 80 blanks push the 1 to character 81, so the part that is read holds no number.
    QTest::newRow("number only beyond 80 characters")
        << QByteArray("0") << QByteArray(QByteArray(80, ' ') + "1") << 1;
    // The sum would be infinite; writing it would lose the memory.
    QTest::newRow("sum beyond long double") << QByteArray("1e4932") << QByteArray("1e4932") << 1;
}

void CalculatorTest::memory_stays_when_a_text_is_no_number() {
    QFETCH(QByteArray, memory);
    QFETCH(QByteArray, shown);
    QFETCH(int, sign);
    // An empty optional tells the caller to leave the memory text as it is.
    QVERIFY(!kx::memory_after(calc_test::bytes(memory), calc_test::bytes(shown), sign));
}

QTEST_APPLESS_MAIN(CalculatorTest)
#include "tst_calculator.moc"
