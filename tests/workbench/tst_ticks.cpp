// The tick spacing table, the tick series of the half-axes, the number texts
// and the number fonts.

#include "support/real_strings.h"
#include "workbench/ticks.h"

#include <QTest>
#include <cmath>

using kx::Real;

// Checks how an axis range becomes ticks and printed numbers. The two edges of a view give a span,
// the span picks a step and its decimals, step and edges give the ticks of both half-axes, and
// value and decimals give a padded text; the font lookup stands apart. Qt Test runs each private
// slot as a test, calling the slot of the same name ending in _data first and repeating the test
// for each row added there. The tests share no members, so each can run alone.
class TestTicks : public QObject {
    Q_OBJECT

  private slots:
    void spansAddTheDistancesFromZero_data();
    void spansAddTheDistancesFromZero();
    void spacingTable_data();
    void spacingTable();

    void tickSeries_data();
    void tickSeries();
    void repeatedTicksEndOneStepBeyondTheEdge_data();
    void repeatedTicksEndOneStepBeyondTheEdge();
    void endlessHalfAxisStopsAtTheLimit_data();
    void endlessHalfAxisStopsAtTheLimit();

    void xNumberTexts_data();
    void xNumberTexts();
    void yNumberTexts_data();
    void yNumberTexts();

    void numberFonts_data();
    void numberFonts();
};

// The span is the sum of the distances of both edges from zero, not high minus low. A view from 2
// to 12 counts 2 + 12 = 14 although it is 10 wide, and -3 to -1 counts 3 + 1 = 4. Where zero lies
// within the view both readings agree, as in 8.2 + 8.2 = 16.4.
void TestTicks::spansAddTheDistancesFromZero_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("span");
    QTest::newRow("standard x") << -8.2 << 8.2 << 16.4;
    QTest::newRow("right of the origin") << 2.0 << 12.0 << 14.0;
    QTest::newRow("left of the origin") << -3.0 << -1.0 << 4.0;
    QTest::newRow("empty") << 0.0 << 0.0 << 0.0;
}

void TestTicks::spansAddTheDistancesFromZero() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, span);
    QCOMPARE(double(kx::axis_span(low, high)), span);
}

void TestTicks::spacingTable_data() {
    // The rows must supply exactly this type, hence Real(50) and not 50 below. It also brings the
    // span to the lookup without a detour through double.
    QTest::addColumn<Real>("span");
    QTest::addColumn<double>("x_step");
    QTest::addColumn<int>("x_decimals");
    QTest::addColumn<double>("y_step");
    QTest::addColumn<int>("y_decimals");

    // Spans exactly on a bound, built from views, take that bound's row.
    QTest::newRow("zero span") << Real(0) << 0.01 << 2 << 0.02 << 2;
    QTest::newRow("0.2 = -0.1 .. 0.1") << kx::axis_span(-0.1L, 0.1L) << 0.01 << 2 << 0.02 << 2;
    QTest::newRow("0.5 = -0.25 .. 0.25") << kx::axis_span(-0.25L, 0.25L) << 0.025 << 3 << 0.05 << 2;
    QTest::newRow("1 = -0.5 .. 0.5") << kx::axis_span(-0.5L, 0.5L) << 0.05 << 2 << 0.1 << 1;
    QTest::newRow("2 = -1 .. 1") << kx::axis_span(-1, 1) << 0.1 << 1 << 0.2 << 1;
    QTest::newRow("5 = -2.5 .. 2.5") << kx::axis_span(-2.5L, 2.5L) << 0.25 << 2 << 0.5 << 1;
    QTest::newRow("10 = standard y") << kx::axis_span(-5, 5) << 0.5 << 1 << 1.0 << 0;
    QTest::newRow("16.4 = standard x") << kx::axis_span(-8.2L, 8.2L) << 1.0 << 0 << 1.0 << 0;
    QTest::newRow("20 = -10 .. 10") << kx::axis_span(-10, 10) << 1.0 << 0 << 1.0 << 0;
    QTest::newRow("50") << Real(50) << 2.5 << 1 << 5.0 << 0;
    QTest::newRow("100") << Real(100) << 5.0 << 0 << 10.0 << 0;
    QTest::newRow("150") << kx::axis_span(-75, 75) << 20.0 << 0 << 20.0 << 0;
    QTest::newRow("200") << Real(200) << 20.0 << 0 << 20.0 << 0;
    QTest::newRow("500") << Real(500) << 25.0 << 0 << 25.0 << 0;
    QTest::newRow("1000") << Real(1000) << 50.0 << 0 << 50.0 << 0;
    QTest::newRow("3000") << kx::axis_span(-1500, 1500) << 100.0 << 0 << 100.0 << 0;

    // Just above a bound the next row applies.
    QTest::newRow("above 0.2") << Real(0.2001L) << 0.025 << 3 << 0.05 << 2;
    QTest::newRow("above 0.5") << Real(0.5001L) << 0.05 << 2 << 0.1 << 1;
    QTest::newRow("above 1") << Real(1.0001L) << 0.1 << 1 << 0.2 << 1;
    QTest::newRow("above 2") << Real(2.0001L) << 0.25 << 2 << 0.5 << 1;
    QTest::newRow("above 5") << Real(5.0001L) << 0.5 << 1 << 1.0 << 0;
    QTest::newRow("above 10") << Real(10.0001L) << 1.0 << 0 << 1.0 << 0;
    QTest::newRow("above 20") << Real(20.0001L) << 2.5 << 1 << 5.0 << 0;
    QTest::newRow("above 50") << Real(50.0001L) << 5.0 << 0 << 10.0 << 0;
    QTest::newRow("above 100") << Real(100.0001L) << 20.0 << 0 << 20.0 << 0;
    QTest::newRow("above 200") << Real(200.0001L) << 25.0 << 0 << 25.0 << 0;
    QTest::newRow("above 500") << Real(500.0001L) << 50.0 << 0 << 50.0 << 0;
    QTest::newRow("above 1000") << Real(1000.0001L) << 100.0 << 0 << 100.0 << 0;
    // A test of the form span <= bound is false for NaN, so no bound accepts it and the row for
    // spans above 1000 has to catch it.
    QTest::newRow("not a number") << Real(NAN) << 100.0 << 0 << 100.0 << 0;
}

void TestTicks::spacingTable() {
    QFETCH(Real, span);
    QFETCH(double, x_step);
    QFETCH(int, x_decimals);
    QFETCH(double, y_step);
    QFETCH(int, y_decimals);

    const kx::TickSpacing x = kx::x_tick_spacing(span);
    const kx::TickSpacing y = kx::y_tick_spacing(span);
    QCOMPARE(double(x.step), x_step);
    QCOMPARE(x.decimals, x_decimals);
    QCOMPARE(double(y.step), y_step);
    QCOMPARE(y.decimals, y_decimals);
}

using Values = QList<double>;

// Each series starts one step from zero, whatever the view shows, and runs outward until a tick
// has passed the edge: with edge 8.2 and step 1 that is 1 to 9, as 8 is still inside. A half-axis
// whose edge does not lie on its own side of zero gets no ticks. Mode 3 gives the full series,
// mode 2 its first tick, and modes 0, 1 and 4 nothing.
void TestTicks::tickSeries_data() {
    QTest::addColumn<Real>("low");
    QTest::addColumn<Real>("high");
    QTest::addColumn<Real>("step");
    QTest::addColumn<int>("scale_mode");
    QTest::addColumn<Values>("negative");
    QTest::addColumn<Values>("positive");

    const Values minus_1_to_9{-1, -2, -3, -4, -5, -6, -7, -8, -9};
    const Values one_to_9{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("standard view, every tick")
        << Real(-8.2L) << Real(8.2L) << Real(1) << 3 << minus_1_to_9 << one_to_9;
    QTest::newRow("standard view, one per half-axis")
        << Real(-8.2L) << Real(8.2L) << Real(1) << 2 << Values{-1} << Values{1};
    QTest::newRow("no ticks") << Real(-8.2L) << Real(8.2L) << Real(1) << 1 << Values{} << Values{};
    QTest::newRow("unknown mode 0")
        << Real(-8.2L) << Real(8.2L) << Real(1) << 0 << Values{} << Values{};
    QTest::newRow("unknown mode 4")
        << Real(-8.2L) << Real(8.2L) << Real(1) << 4 << Values{} << Values{};
    QTest::newRow("view 2 .. 12 starts at 0") << Real(2) << Real(12) << Real(1) << 3 << Values{}
                                              << Values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    QTest::newRow("view -3 .. -1")
        << Real(-3) << Real(-1) << Real(1) << 3 << Values{-1, -2, -3, -4} << Values{};
    QTest::newRow("view 2 .. 12, one tick")
        << Real(2) << Real(12) << Real(1) << 2 << Values{} << Values{1};
    // A tick exactly on the edge does not end the series: 5 is not beyond 5, so 6 follows, and -2
    // is followed by -3.
    QTest::newRow("edge on a tick")
        << Real(-2) << Real(5) << Real(1) << 3 << Values{-1, -2, -3} << Values{1, 2, 3, 4, 5, 6};
    QTest::newRow("steps of 2.5") << Real(-6) << Real(5) << Real(2.5L) << 3
                                  << Values{-2.5, -5, -7.5} << Values{2.5, 5, 7.5};
    QTest::newRow("edge at zero") << Real(0) << Real(0) << Real(1) << 3 << Values{} << Values{};
}

void TestTicks::tickSeries() {
    QFETCH(Real, low);
    QFETCH(Real, high);
    QFETCH(Real, step);
    QFETCH(int, scale_mode);
    QFETCH(Values, negative);
    QFETCH(Values, positive);

    const kx::AxisTicks ticks = kx::tick_values(low, high, step, scale_mode);
    // Turns the Real vector into the list type of the columns, in the same order. The steps 1 and
    // 2.5 and their sums are exact in binary, so these rows need no tolerance.
    const auto as_values = [](const std::vector<Real>& reals) {
        Values values;
        for (Real r : reals)
            values.append(double(r));
        return values;
    };
    QCOMPARE(as_values(ticks.negative), negative);
    QCOMPARE(as_values(ticks.positive), positive);
}

// Apart from 100 these steps have no exact binary form and their sums drift, so the rows name no
// tick values and the test checks properties instead. Some edges fall on a tick, others between
// two, such as 0.27 / 0.025 = 10.8 steps.
void TestTicks::repeatedTicksEndOneStepBeyondTheEdge_data() {
    QTest::addColumn<Real>("low");
    QTest::addColumn<Real>("high");
    QTest::addColumn<Real>("step");
    QTest::newRow("hundredths") << Real(-0.1L) << Real(0.1L) << Real(0.01L);
    QTest::newRow("quarters of a tenth") << Real(-0.23L) << Real(0.27L) << Real(0.025L);
    QTest::newRow("twentieths") << Real(-0.5L) << Real(0.5L) << Real(0.05L);
    QTest::newRow("tenths") << Real(-1) << Real(1) << Real(0.1L);
    QTest::newRow("tenths, odd edges") << Real(-0.73L) << Real(1.27L) << Real(0.1L);
    QTest::newRow("hundreds") << Real(-1500) << Real(1499) << Real(100);
}

// Whatever rounding the repeated sums pick up, every tick but the last lies
// within its half-axis, the last lies beyond it, and they are one step apart.
void TestTicks::repeatedTicksEndOneStepBeyondTheEdge() {
    QFETCH(Real, low);
    QFETCH(Real, high);
    QFETCH(Real, step);

    const kx::AxisTicks ticks = kx::tick_values(low, high, step, 3);
    QVERIFY(!ticks.negative.empty());
    QVERIFY(!ticks.positive.empty());

    for (std::size_t i = 0; i + 1 < ticks.negative.size(); ++i)
        QVERIFY(ticks.negative[i] >= low);
    QVERIFY(ticks.negative.back() < low);
    for (std::size_t i = 0; i + 1 < ticks.positive.size(); ++i)
        QVERIFY(ticks.positive[i] <= high);
    QVERIFY(ticks.positive.back() > high);

    // Walks the list starting from zero, so the first tick too must be one step from the origin.
    // The allowed error is a billionth of a step and so scales with it. The result is a bool
    // because a failing QVERIFY does a plain return, which would leave only the lambda.
    const auto steps_apart = [&](const std::vector<Real>& values, Real sign) {
        Real previous = 0;
        for (Real v : values) {
            if (std::abs(v - previous - sign * step) > step * Real(1e-9L))
                return false;
            previous = v;
        }
        return true;
    };
    QVERIFY(steps_apart(ticks.negative, -1));
    QVERIFY(steps_apart(ticks.positive, 1));
    // The count is the whole steps up to the edge plus the one beyond, give
    // or take the one that rounding decides.
    const double expected_right = std::floor(double(high / step)) + 1;
    // Edge 0.27 with step 0.025 gives 10 + 1 = 11 ticks. Edge 1 with step 0.1 also gives 11, but
    // if the tenth sum lands just above 1 it is already the last. The size is cast to double
    // because an unsigned difference cannot go below zero.
    QVERIFY(std::abs(double(ticks.positive.size()) - expected_right) <= 1);
}

// Neither edge can be reached in useful time: -1e30 is 1e28 steps of 100 away, and no sum gets
// past minus infinity.
void TestTicks::endlessHalfAxisStopsAtTheLimit_data() {
    QTest::addColumn<Real>("low");
    QTest::newRow("far out") << Real(-1e30L);
    QTest::newRow("infinite") << -std::numeric_limits<Real>::infinity();
}

// A view no settings file allows would otherwise take years to tick.
void TestTicks::endlessHalfAxisStopsAtTheLimit() {
    QFETCH(Real, low);
    const kx::AxisTicks ticks = kx::tick_values(low, 1, 100, 3);
    // The series is cut off after 10000 ticks, long before the edge. The positive side needs no
    // cut: its edge is 1, so the first tick, 100, is already beyond it and stays the only one.
    QCOMPARE(ticks.negative.size(), std::size_t(10000));
    QCOMPARE(double(ticks.negative.front()), -100.0);
    QCOMPARE(ticks.positive.size(), std::size_t(1));
}

// Texts are padded with blanks on the left to six characters and cut after ten. 0.25 has four
// characters and gets two blanks; -12345678.5 has eleven and loses the 5 but keeps the point.
void TestTicks::xNumberTexts_data() {
    QTest::addColumn<Real>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("1: five blanks") << Real(1) << 0 << QByteArray("     1");
    QTest::newRow("-1: four blanks") << Real(-1) << 0 << QByteArray("    -1");
    QTest::newRow("0.25") << Real(0.25L) << 2 << QByteArray("  0.25");
    QTest::newRow("-0.025 fills the width") << Real(-0.025L) << 3 << QByteArray("-0.025");
    QTest::newRow("-2.5") << Real(-2.5L) << 1 << QByteArray("  -2.5");
    QTest::newRow("sum of tenths")
        << Real(0.1L) + Real(0.1L) + Real(0.1L) << 1 << QByteArray("   0.3");
    QTest::newRow("longer than 6") << Real(-1500) << 0 << QByteArray(" -1500");
    QTest::newRow("ten characters") << Real(-1234567.5L) << 1 << QByteArray("-1234567.5");
    QTest::newRow("cut to ten") << Real(-12345678.5L) << 1 << QByteArray("-12345678.");
}

void TestTicks::xNumberTexts() {
    QFETCH(Real, value);
    QFETCH(int, decimals);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(kx::x_number_text(value, decimals)), text);
}

// Here five characters are both the least and the most. 0.5 gets two blanks, -0.02 fits exactly,
// and 123456 loses its last digit. The cut does not round and can take the point along with the
// decimals, as when -1000.5 becomes -1000.
void TestTicks::yNumberTexts_data() {
    QTest::addColumn<Real>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("1: four blanks") << Real(1) << 0 << QByteArray("    1");
    QTest::newRow("-1: three blanks") << Real(-1) << 0 << QByteArray("   -1");
    QTest::newRow("0.5") << Real(0.5L) << 1 << QByteArray("  0.5");
    QTest::newRow("-0.5") << Real(-0.5L) << 1 << QByteArray(" -0.5");
    QTest::newRow("-0.02 fills five") << Real(-0.02L) << 2 << QByteArray("-0.02");
    QTest::newRow("100") << Real(100) << 0 << QByteArray("  100");
    QTest::newRow("-1500") << Real(-1500) << 0 << QByteArray("-1500");
    QTest::newRow("cut on the right") << Real(-1000.5L) << 1 << QByteArray("-1000");
    QTest::newRow("long value cut") << Real(123456) << 0 << QByteArray("12345");
}

void TestTicks::yNumberTexts() {
    QFETCH(Real, value);
    QFETCH(int, decimals);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(kx::y_number_text(value, decimals)), text);
}

// Sizes 1, 2 and 3 have entries of their own; 0, 4 and -2 must get the entry of size 1, so a
// setting out of range still yields a font.
void TestTicks::numberFonts_data() {
    QTest::addColumn<int>("number_size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size_pt");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("1 small serif") << 1 << "MS Serif" << 6 << 10 << 4;
    QTest::newRow("2 sans") << 2 << "MS Sans Serif" << 8 << 11 << 5;
    QTest::newRow("3 large sans") << 3 << "MS Sans Serif" << 10 << 12 << 6;
    QTest::newRow("0 as 1") << 0 << "MS Serif" << 6 << 10 << 4;
    QTest::newRow("4 as 1") << 4 << "MS Serif" << 6 << 10 << 4;
    QTest::newRow("-2 as 1") << -2 << "MS Serif" << 6 << 10 << 4;
}

void TestTicks::numberFonts() {
    QFETCH(int, number_size);
    QFETCH(QString, name);
    QFETCH(int, size_pt);
    QFETCH(int, dx);
    QFETCH(int, dy);
    const kx::NumberFont font = kx::number_font(number_size);
    QCOMPARE(font.name, name);
    QCOMPARE(font.size_pt, size_pt);
    QCOMPARE(font.dx, dx);
    QCOMPARE(font.dy, dy);
}

// No application object is needed for plain values and texts. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestTicks)
#include "tst_ticks.moc"
