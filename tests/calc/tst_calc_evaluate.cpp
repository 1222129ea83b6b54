// Evaluation: values in both angle modes and both dialects, the faults with
// their codes, substitutes and sums, and results that are not finite.

#include "calc_test_support.h"
#include "support/real_strings.h"

#include "calc/evaluator.h"

#include <cmath>
#include <limits>
#include <numbers>

using kx::Dialect;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
// Names for the bool that evaluate_tree takes as its angle mode, so that the table rows can be
// read without looking up the parameter.
constexpr bool degrees = false;
constexpr bool radians = true;

// Parses, evaluates and releases in one go, for terms that are expected to parse. The evaluation
// is held by value, so it can be returned after its tree is gone. Faults of the calculation are
// not checked here but left to the caller in error_sum.
kx::Evaluation evaluated(const QByteArray& term, Dialect dialect, bool angle_in_radians,
                         long double x = 1) {
    kx::ParseResult parsed = kx::parse_expression(calc_test::bytes(term), dialect);
    // A term that does not parse is a mistake in the table, not a result to compare. qFatal ends
    // the whole test program, since a helper that returns a value cannot leave the test slot with
    // QVERIFY.
    if (!parsed.tree.root)
        qFatal("term does not parse: %s (code %d)", term.constData(),
               static_cast<int>(parsed.error_code));
    const kx::Evaluation evaluation = kx::evaluate_tree(parsed.tree, x, angle_in_radians);
    kx::release_tree(parsed.tree);
    return evaluation;
}

// What the parabola evaluator returns for TAN(90): sin/cos near the pole, as computed.
long double tan_near_pole() {
    // Rounded pi/2 misses the pole slightly, so the cosine is tiny but not zero and the quotient
    // is huge but finite. Its size hangs on that rounding error alone, which is why it is computed
    // here and not written as a number.
    const long double a = 90.0L / 180 * pi;
    return std::sin(a) / std::cos(a);
}

} // namespace

// Runs terms through parser and evaluator together and looks at three things: the value, the sum
// of the fault codes, and succeeded(). The last is not the same as a zero sum, because an infinite
// or NaN result fails without any code. Most rows allow a small relative error; the power test
// demands equal bits.
class EvaluateTest : public QObject {
    Q_OBJECT
  private slots:
    void computes_value_data();
    void computes_value();
    void computes_power_through_exp_and_ln_data();
    void computes_power_through_exp_and_ln();
    void reports_faults_data();
    void reports_faults();
    void non_finite_results_fail_data();
    void non_finite_results_fail();
    void reads_angle_mode_and_x_per_call();
    void empty_tree_fails();
};

void EvaluateTest::computes_value_data() {
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<bool>("angle_in_radians");
    QTest::addColumn<long double>("x");
    QTest::addColumn<long double>("expected");

    const auto exp = Dialect::exponential;
    const auto par = Dialect::parabola;
    // The typed parameters turn plain literals such as 2 or -4 into long double. QTest insists
    // that the streamed type is exactly that of the column, so an int streamed directly would stop
    // the test.
    auto row = [](const char* name, const char* term, Dialect dialect, bool unit, long double x,
                  long double expected) {
        QTest::newRow(name) << QByteArray(term) << dialect << unit << x << expected;
    };

    row("implicit product with x", "2x", exp, degrees, 1, 2);
    row("implicit product after bracket", "(2)x", exp, degrees, 1, 2);
    // A minus at the very start subtracts the whole power from zero: 0 - 2^2 = -4. After an
    // operator, as in the next row, it belongs to the factor and acts before the power: 3 * (-2)^2
    // = 12.
    row("leading minus below power", "-2^2", exp, degrees, 1, -4);
    row("negated factor before power", "3*-2^2", exp, degrees, 1, 12);
    // (2^3)^2 = 64; grouping from the right would give 2^9 = 512.
    row("power left associative", "2^3^2", exp, degrees, 1, 64);
    row("negative exponent", "2^-1", exp, degrees, 1, 0.5L);
    row("zero to the zero", "0^0", exp, degrees, 1, 1);
    // No division takes place that could report a fault: zero to a negative power is simply 0. The
    // fault table repeats this row to pin the zero sum.
    row("zero to a negative power", "0^-1", exp, degrees, 1, 0);
    row("negative base odd power", "(-2)^3", exp, degrees, 1, -8);
    row("negative base even power", "(-2)^2", exp, degrees, 1, 4);
    row("negative base negative odd power", "(-2)^-3", exp, degrees, 1, -0.125L);
    row("broken power", "2^0.5", exp, degrees, 1, std::numbers::sqrt2_v<long double>);
    row("power one keeps the base", "x^1", exp, degrees, -3, -3);
    row("left before right", "8-3-2", exp, degrees, 1, 3);
    row("colon divides", "3:4", exp, degrees, 1, 0.75L);
    row("square and curly brackets", "[1+2]*{3}", exp, degrees, 1, 9);
    row("superscript two", "x\xB2", exp, degrees, 3, 9);
    row("superscript three", "x\xB3", exp, degrees, 2, 8);
    // Here the E is the constant, so the term means 1.5 * e - 3, about 1.077, and not 0.0015. In
    // the next row the E directly follows the decimal point and does start an exponent.
    row("E in a number after a digit", "1.5E-3", exp, degrees, 1, 1.5L * 2.71828182846L - 3);
    row("number with exponent", "1.e3", exp, degrees, 1, 1000);
    row("lone point", ".", exp, degrees, 1, 0);
    row("product before pi", "2pi", exp, degrees, 1, 2 * pi);
    row("product before function", "2sin(30)", exp, degrees, 1, 1);
    row("term in x", "x^2-2x", exp, degrees, 3, 3);
    row("blanks between tokens", " 2 * sin ( 30 ) ", exp, degrees, 1, 1);

    // The constant E has only eleven decimals, while exp(1) in the next row gives e in full. They
    // differ by about 3.5e-13 relative, far more than the tolerance, so neither row would pass
    // with the other's value.
    row("E constant", "e", exp, degrees, 1, 2.71828182846L);
    row("exp of one", "exp(1)", exp, degrees, 1, std::numbers::e_v<long double>);
    row("natural logarithm", "ln(exp(2))", exp, degrees, 1, 2);
    row("decimal logarithm", "log(1000)", exp, degrees, 1, 3);
    row("lg", "lg(0.01)", exp, degrees, 1, -2);
    row("sqrt", "sqrt(16)", exp, degrees, 1, 4);
    row("wurz", "wurz(2)", exp, degrees, 1, std::numbers::sqrt2_v<long double>);
    row("wurzel", "wurzel(9)", exp, degrees, 1, 3);
    row("abs", "abs(-3)", exp, degrees, 1, 3);
    row("betrag", "betrag(-3)", exp, degrees, 1, 3);
    row("sgn negative", "sgn(-4)", exp, degrees, 1, -1);
    row("sgn zero", "sgn(0)", exp, degrees, 1, 0);
    row("sgn positive", "sgn(0.1)", exp, degrees, 1, 1);
    // gauss rounds down, so -2.5 gives -3, but frac cuts towards zero and gives -0.5. For negative
    // broken numbers the two therefore do not add up to the argument.
    row("gauss of negative broken", "gauss(-2.5)", exp, degrees, 1, -3);
    row("gauss of negative whole", "gauss(-2)", exp, degrees, 1, -2);
    row("gauss of positive", "gauss(2.7)", exp, degrees, 1, 2);
    row("frac keeps the sign", "frac(-2.5)", exp, degrees, 1, -0.5L);
    row("frac", "frac(2.25)", exp, degrees, 1, 0.25L);
    // The argument is cut to a whole number first: 5.7 counts as 5, and 5! = 120.
    row("fak truncates", "fak(5.7)", exp, degrees, 1, 120);
    row("fak below two", "fak(1.5)", exp, degrees, 1, 1);
    row("fak of zero", "fak(0)", exp, degrees, 1, 1);
    row("fak of 200", "fak(200)", exp, degrees, 1, 7.88657867364790503552e374L);

    row("sin in degrees", "sin(30)", exp, degrees, 1, 0.5L);
    row("sin in radians", "sin(pi/6)", exp, radians, 1, 0.5L);
    // Not zero: rounded pi gives a tiny remainder. The tolerance is relative to the expected
    // value, so that remainder has to be computed the same way here.
    row("sin of 180 degrees", "sin(180)", exp, degrees, 1, std::sin(pi));
    row("cos in degrees", "cos(60)", exp, degrees, 1, 0.5L);
    row("tan in degrees", "tan(45)", exp, degrees, 1, 1);
    row("tan in radians", "tan(pi/4)", exp, radians, 1, 1);
    row("cot in degrees", "cot(45)", exp, degrees, 1, 1);
    row("sec in degrees", "sec(60)", exp, degrees, 1, 2);
    row("cosec in degrees", "cosec(30)", exp, degrees, 1, 2);
    row("cosec in radians", "cosec(pi/6)", exp, radians, 1, 2);
    // The cosine of rounded pi/2 is about -2.5e-20, since long double pi lies slightly above the
    // true one. The result is held at 1e10 in size and keeps the negative sign; cosec(180) is
    // negative for the same reason.
    row("sec near the pole", "sec(90)", exp, degrees, 1, -1e10L);
    row("cosec of zero", "cosec(0)", exp, degrees, 1, 1e10L);
    row("cosec of 180 degrees", "cosec(180)", exp, degrees, 1, -1e10L);
    row("arcsin in degrees", "arcsin(0.5)", exp, degrees, 1, 30);
    row("arcsin in radians", "arcsin(0.5)", exp, radians, 1, pi / 6);
    row("arcsin of one", "arcsin(1)", exp, degrees, 1, 90);
    row("arcsin of minus one", "arcsin(-1)", exp, radians, 1, -pi / 2);
    row("arccos in degrees", "arccos(0.5)", exp, degrees, 1, 60);
    row("arccos in radians", "arccos(0)", exp, radians, 1, pi / 2);
    row("arctan in degrees", "arctan(1)", exp, degrees, 1, 45);
    row("arccot in degrees", "arccot(1)", exp, degrees, 1, 45);
    // arccot runs from 0 to pi, so -1 gives 3 pi / 4 and not -pi / 4.
    row("arccot in radians", "arccot(-1)", exp, radians, 1, 3 * pi / 4);
    row("hypsin", "hypsin(1)", exp, degrees, 1, std::sinh(1.0L));
    row("hypcos", "hypcos(1)", exp, degrees, 1, std::cosh(1.0L));
    row("hyptan", "hyptan(1)", exp, degrees, 1, std::tanh(1.0L));
    row("hypcot", "hypcot(1)", exp, degrees, 1, 1 / std::tanh(1.0L));
    row("hypsec", "hypsec(1)", exp, degrees, 1, 1 / std::cosh(1.0L));
    row("hypcosec", "hypcosec(1)", exp, degrees, 1, 1 / std::sinh(1.0L));
    // The exponential dialect limits the value at the pole to 2e10 and reports nothing; the
    // parabola dialect answers the same term with fault 12.
    row("hypcot of zero clamped", "hypcot(0)", exp, degrees, 1, 2e10L);
    row("hypcosec of zero clamped", "hypcosec(0)", exp, degrees, 1, 2e10L);
    row("hyperbolic functions ignore the angle mode", "hypsin(1)", exp, radians, 1,
        std::sinh(1.0L));

    row("parabola implicit product", "2x", par, degrees, 1, 2);
    row("parabola sin in radians", "sin(pi/6)", par, radians, 1, 0.5L);
    row("parabola tan in degrees", "tan(45)", par, degrees, 1, 1);
    // The exponential dialect reports fault 7 for this term. The parabola dialect just divides
    // sine by cosine, so the row expects the raw quotient.
    row("parabola tan near the pole as computed", "tan(90)", par, degrees, 1, tan_near_pole());
    row("parabola wurzel", "wurzel(9)", par, degrees, 1, 3);
    row("parabola hyptan", "hyptan(1)", par, degrees, 1, std::tanh(1.0L));
    row("parabola hypcot", "hypcot(1)", par, degrees, 1, 1 / std::tanh(1.0L));
    row("parabola arccot in degrees", "arccot(1)", par, degrees, 1, 45);
    row("parabola power", "(-2)^3", par, degrees, 1, -8);
    row("parabola E constant", "e", par, degrees, 1, 2.71828182846L);
}

void EvaluateTest::computes_value() {
    QFETCH(QByteArray, term);
    QFETCH(Dialect, dialect);
    QFETCH(bool, angle_in_radians);
    QFETCH(long double, x);
    QFETCH(long double, expected);
    const kx::Evaluation result = evaluated(term, dialect, angle_in_radians, x);
    // Checked before the value, so that a row that runs into a fault shows its code sum rather
    // than a puzzling substitute value.
    QCOMPARE(result.error_sum, 0);
    QVERIFY(result.succeeded());
    CALC_COMPARE_VALUE(result.value, expected);
}

void EvaluateTest::computes_power_through_exp_and_ln_data() {
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<long double>("expected");

    // Deliberately not the literal 8: the detour through ln and exp may be off in the last bits,
    // and those bits are what this test compares.
    const long double eight = std::exp(3 * std::log(2.0L));
    QTest::newRow("whole exponent") << QByteArray("2^3") << eight;
    // The logarithm is taken of |b|, and the sign is put on afterwards because the exponent is
    // odd.
    QTest::newRow("negative base odd exponent") << QByteArray("(-2)^3") << -eight;
    // Expected as the reciprocal of the positive power, which may round differently from exp(-3 ln
    // 2).
    QTest::newRow("negative exponent") << QByteArray("2^-3") << 1 / eight;
    // The rounded result of the inner power goes into the outer logarithm, so its error has to be
    // carried along.
    QTest::newRow("power of a power") << QByteArray("2^3^2") << std::exp(2 * std::log(eight));
    QTest::newRow("broken exponent") << QByteArray("2^0.5") << std::exp(0.5L * std::log(2.0L));
}

// Not pow: the last bits show that the power is e^(a ln|b|).
void EvaluateTest::computes_power_through_exp_and_ln() {
    QFETCH(QByteArray, term);
    QFETCH(long double, expected);
    const kx::Evaluation result = evaluated(term, Dialect::exponential, degrees);
    QCOMPARE(result.error_sum, 0);
    // Exact equality on purpose: close_to would also accept the result of pow.
    QVERIFY2(result.value == expected, QByteArray(calc_test::text_of(result.value) + " is not " +
                                                  calc_test::text_of(expected))
                                           .constData());
}

// A fault does not stop the calculation. It adds its code to error_sum, puts a substitute in place
// of the failed operation and goes on, so each row names both the sum and the value that comes out
// at the end.
void EvaluateTest::reports_faults_data() {
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<bool>("angle_in_radians");
    QTest::addColumn<int>("error_sum");
    QTest::addColumn<long double>("value");

    const auto exp = Dialect::exponential;
    const auto par = Dialect::parabola;
    auto row = [](const char* name, const char* term, Dialect dialect, bool unit, int sum,
                  long double value) {
        QTest::newRow(name) << QByteArray(term) << dialect << unit << sum << value;
    };

    row("division by zero", "1/0", exp, degrees, 5, 1);
    row("zero by zero", "0/0", exp, degrees, 5, 1);
    // The quotient would be 1e8000, beyond the range of long double. It is treated like a division
    // by zero, with code 5 and substitute 1.
    row("division overflow", "1.e4000/1.e-4000", exp, degrees, 5, 1);
    row("cot of zero", "cot(0)", exp, degrees, 5, 1);
    row("tan of 90 degrees", "tan(90)", exp, degrees, 7, 1);
    row("tan of 270 degrees", "tan(270)", exp, degrees, 7, 1);
    row("tan of half pi", "tan(pi/2)", exp, radians, 7, 1);
    row("ln of zero", "ln(0)", exp, degrees, 8, -1e12L);
    row("log of negative", "log(-1)", exp, degrees, 8, -1e12L);
    row("lg of zero", "lg(0)", exp, degrees, 8, -1e12L);
    row("sqrt of negative", "sqrt(-1)", exp, degrees, 9, 0);
    row("wurz of negative", "wurz(-4)", exp, degrees, 9, 0);
    row("wurzel of negative", "wurzel(-0.1)", exp, degrees, 9, 0);
    row("arcsin above one", "arcsin(2)", exp, degrees, 10, 90);
    // Arguments outside -1 to 1 are replaced by +1 on either side, so arcsin(-2) yields +pi/2 and
    // not -pi/2.
    row("arcsin below minus one goes on with one", "arcsin(-2)", exp, radians, 10, pi / 2);
    row("arccos above one", "arccos(1.5)", exp, degrees, 10, 0);
    // The value 90 is the correct angle, and still code 10 is reported.
    row("arccot of zero", "arccot(0)", exp, degrees, 10, 90);
    // The real cube root of -8 is -2, but 1/3 is no whole exponent, and a negative base allows
    // only whole ones.
    row("negative base broken power", "(-8)^(1/3)", exp, degrees, 12, 1);
    row("power overflow", "10^5000", exp, degrees, 12, 1);
    // The true value is almost zero and would do no harm, yet it counts as a fault with substitute
    // 1. Only a base of zero gets 0 without a fault.
    row("negative power of a large base", "10^-5000", exp, degrees, 12, 1);
    row("negative power of a small base", "0.1^-5000", exp, degrees, 12, 1);
    row("broken power overflow", "10^5000.5", exp, degrees, 12, 1);
    row("fak of negative", "fak(-1)", exp, degrees, 12, 1);
    row("fak above 200", "fak(201)", exp, degrees, 12, 1);
    // The range is checked before the argument is cut: 200.5 would become the permitted 200 but is
    // refused.
    row("fak just above 200", "fak(200.5)", exp, degrees, 12, 1);
    // The exponential function leaves the range of an 80-bit long double at about 11356, so 12000
    // is safely beyond it.
    row("exp overflow", "exp(12000)", exp, degrees, 12, 1);
    row("hypsin overflow", "hypsin(12000)", exp, degrees, 12, 1);
    row("hypcos overflow of the other side", "hypcos(-12000)", exp, degrees, 12, 1);
    // The true value is practically 1, the same as the substitute, so only the error sum shows
    // that the fault occurred.
    row("hyptan overflow", "hyptan(12000)", exp, degrees, 12, 1);
    row("hypsec overflow", "hypsec(12000)", exp, degrees, 12, 1);
    // 8 for the logarithm and 9 for the root make 17; the substitutes -1e12 and 0 are added like
    // ordinary values.
    row("faults add up", "ln(0)+sqrt(-1)", exp, degrees, 17, -1e12L);
    // Repeated faults count again: 5 + 5 = 10. That is also the code of a single arcsin fault, so
    // the sum does not always tell which faults occurred.
    row("same fault twice", "1/0+1/0", exp, degrees, 10, 2);
    // The root is taken of the substitute 1, which gives 1 without a second fault.
    row("substitute goes on", "sqrt(1/0)", exp, degrees, 5, 1);
    // 5 + 7 + 8 + 9 + 10 + 12 = 51, one of each code. The substitutes add up to 93 - 1e12.
    row("every fault code", "1/0+tan(90)+ln(0)+sqrt(-1)+arcsin(2)+fak(-1)", exp, degrees, 51,
        1 + 1 - 1e12L + 0 + 90 + 1);

    row("sec near the pole is no fault", "sec(90)", exp, degrees, 0, -1e10L);
    row("zero to a negative power is no fault", "0^-1", exp, degrees, 0, 0);
    row("hypcot of zero clamped is no fault", "hypcot(0)", exp, degrees, 0, 2e10L);

    row("parabola division by zero", "1/0", par, degrees, 5, 1);
    row("parabola tan of 90 is no fault", "tan(90)", par, degrees, 0, tan_near_pole());
    row("parabola tan of zero", "tan(0)", par, degrees, 0, 0);
    row("parabola ln of zero", "ln(0)", par, degrees, 8, -1e12L);
    row("parabola sqrt of negative", "sqrt(-1)", par, degrees, 9, 0);
    row("parabola arcsin above one", "arcsin(2)", par, radians, 10, pi / 2);
    row("parabola hypcot of zero", "hypcot(0)", par, degrees, 12, 1);
    row("parabola hyptan overflow", "hyptan(12000)", par, degrees, 12, 1);
    row("parabola negative base broken power", "(-8)^(1/3)", par, degrees, 12, 1);
    row("parabola exp overflow", "exp(12000)", par, degrees, 12, 1);
}

void EvaluateTest::reports_faults() {
    QFETCH(QByteArray, term);
    QFETCH(Dialect, dialect);
    QFETCH(bool, angle_in_radians);
    QFETCH(int, error_sum);
    QFETCH(long double, value);
    const kx::Evaluation result = evaluated(term, dialect, angle_in_radians);
    QCOMPARE(result.error_sum, error_sum);
    // In this table the values are finite, so success depends on the error sum alone.
    QCOMPARE(result.succeeded(), error_sum == 0);
    CALC_COMPARE_VALUE(result.value, value);
}

// Results that overflow outside the checked operations carry no code. They have to be caught by
// the value itself, so the sum stays 0 while succeeded() is false.
void EvaluateTest::non_finite_results_fail_data() {
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<Dialect>("dialect");

    QTest::newRow("product overflow") << QByteArray("1.e4000*1.e4000") << Dialect::exponential;
    // Each operand still fits, as the largest 80-bit long double is about 1.19e4932; their sum of
    // 2e4932 does not.
    QTest::newRow("sum overflow") << QByteArray("1.e4932+1.e4932") << Dialect::exponential;
    // Infinity minus infinity gives NaN, which is another way to be not finite.
    QTest::newRow("difference of overflows")
        << QByteArray("1.e4000*1.e4000-1.e4000*1.e4000") << Dialect::exponential;
    // The leading blank matters: it makes the minus a negation of the bracket, where a minus in
    // first place would be a subtraction from zero.
    QTest::newRow("negated overflow") << QByteArray(" -(1.e4000*1.e4000)") << Dialect::exponential;
    // NaN is neither above nor below zero, so a plain comparison of signs would turn it into 0 and
    // hide the failure.
    QTest::newRow("sgn keeps NaN")
        << QByteArray("sgn(1.e4000*1.e4000-1.e4000*1.e4000)") << Dialect::exponential;
    QTest::newRow("parabola product overflow")
        << QByteArray("1.e4000*1.e4000") << Dialect::parabola;
}

void EvaluateTest::non_finite_results_fail() {
    QFETCH(QByteArray, term);
    QFETCH(Dialect, dialect);
    const kx::Evaluation result = evaluated(term, dialect, degrees);
    QCOMPARE(result.error_sum, 0);
    QVERIFY(!std::isfinite(result.value));
    QVERIFY(!result.succeeded());
}

// Evaluates one parsed tree four times. Neither x nor the angle mode may be stored in the tree:
// the 90 that gives 1 in degrees must give sin(90 rad) in the last call, after other values were
// used in between.
void EvaluateTest::reads_angle_mode_and_x_per_call() {
    kx::ParseResult parsed = kx::parse_expression("sin(x)", Dialect::exponential);
    QVERIFY(parsed.tree.root);
    CALC_COMPARE_VALUE(kx::evaluate_tree(parsed.tree, 90, degrees).value, 1.0L);
    CALC_COMPARE_VALUE(kx::evaluate_tree(parsed.tree, pi / 2, radians).value, 1.0L);
    CALC_COMPARE_VALUE(kx::evaluate_tree(parsed.tree, 30, degrees).value, 0.5L);
    CALC_COMPARE_VALUE(kx::evaluate_tree(parsed.tree, 90, radians).value, std::sin(90.0L));
    kx::release_tree(parsed.tree);
    // release_tree clears the root, so that a second call on the same tree finds nothing left to
    // free.
    QVERIFY(!parsed.tree.root);
    kx::release_tree(parsed.tree);
}

// A tree without a root gives NaN rather than a fault code, and NaN is enough to make succeeded()
// false.
void EvaluateTest::empty_tree_fails() {
    const kx::ExprTree empty;
    const kx::Evaluation result = kx::evaluate_tree(empty, 1, degrees);
    QVERIFY(std::isnan(result.value));
    QVERIFY(!result.succeeded());
}

QTEST_APPLESS_MAIN(EvaluateTest)
#include "tst_calc_evaluate.moc"
