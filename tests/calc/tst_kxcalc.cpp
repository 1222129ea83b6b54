// The kxcalc binary: output lines, --raw, standard input, exit codes and the
// usage text.

#include <QProcess>
#include <QTest>

#ifndef KXCALC_BINARY
#error "KXCALC_BINARY, the path of kxcalc, comes from calc/CMakeLists.txt"
#endif

namespace {

struct Run {
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

Run run_kxcalc(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(QStringLiteral(KXCALC_BINARY), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished())
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class KxcalcTest : public QObject {
    Q_OBJECT
  private slots:
    void prints_one_line_per_term_data();
    void prints_one_line_per_term();
    void shows_usage_data();
    void shows_usage();
};

void KxcalcTest::prints_one_line_per_term_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("values") << QStringList{"1/3", "10/4", "sin(180)"} << QByteArray() << 0
                            << QByteArray("0.33333333333\n2.5\n0\n");
    QTest::newRow("term error") << QStringList{"(1+2"} << QByteArray() << 1
                                << QByteArray("Termfehler: Position 5, Code 0\n");
    QTest::newRow("evaluation error")
        << QStringList{"1/0"} << QByteArray() << 1 << QByteArray("ERROR\n");
    QTest::newRow("beyond 1e100") << QStringList{"10^101"} << QByteArray() << 1
                                  << QByteArray("ERROR\n");
    QTest::newRow("one failure fails the run")
        << QStringList{"1+1", "ln(0)", "2"} << QByteArray() << 1 << QByteArray("2\nERROR\n2\n");
    QTest::newRow("degrees by default")
        << QStringList{"sin(30)"} << QByteArray() << 0 << QByteArray("0.5\n");
    QTest::newRow("radians") << QStringList{"--rad", "sin(pi/6)"} << QByteArray() << 0
                             << QByteArray("0.5\n");
    QTest::newRow("x set") << QStringList{"--x", "-2", "x^3"} << QByteArray() << 0
                           << QByteArray("-8\n");
    QTest::newRow("UTF-8 superscript")
        << QStringList{"--x", "3", "x²"} << QByteArray() << 0 << QByteArray("9\n");
    QTest::newRow("parabola variant")
        << QStringList{"--parabola", "x²", "hypcot(0)", "2x"} << QByteArray() << 1
        << QByteArray("Termfehler: Position 2, Code 4\nERROR\n2\n");
    QTest::newRow("term with a leading minus")
        << QStringList{"-2^2"} << QByteArray() << 0 << QByteArray("-4\n");
    QTest::newRow("terms after double dash")
        << QStringList{"--", "--2"} << QByteArray() << 0 << QByteArray("2\n");
    QTest::newRow("large result with exponent")
        << QStringList{"10^20"} << QByteArray() << 0 << QByteArray("1E20\n");
    QTest::newRow("raw values and sums")
        << QStringList{"--raw", "10/4", "ln(0)+sqrt(-1)"} << QByteArray() << 1
        << QByteArray("2.5\t0\n-1000000000000\t17\n");
    QTest::newRow("raw in 21 digits") << QStringList{"--raw", "e", "pi"} << QByteArray() << 0
                                      << QByteArray("2.71828182845999999991\t0\n"
                                                    "3.14159265358979323851\t0\n");
    QTest::newRow("raw beyond 1e100 is a value")
        << QStringList{"--raw", "1.e200"} << QByteArray() << 0
        << QByteArray("1.00000000000000000002e+200\t0\n");
    QTest::newRow("raw overflow fails")
        << QStringList{"--raw", "1.e4000*1.e4000"} << QByteArray() << 1 << QByteArray("inf\t0\n");
    QTest::newRow("raw term error") << QStringList{"--raw", "1+"} << QByteArray() << 1
                                    << QByteArray("Termfehler: Position 3, Code 3\n");
    QTest::newRow("standard input") << QStringList() << QByteArray("1+1\n\n2*3\r\n(1") << 1
                                    << QByteArray("2\n\n6\nTermfehler: Position 3, Code 0\n");
    QTest::newRow("standard input with options")
        << QStringList{"--rad", "--raw"} << QByteArray("cos(pi)\n") << 0 << QByteArray("-1\t0\n");
    QTest::newRow("standard input in UTF-8")
        << QStringList() << QByteArray("2\xC2\xB3\n") << 0 << QByteArray("8\n");
    QTest::newRow("empty standard input") << QStringList() << QByteArray() << 0 << QByteArray();
}

void KxcalcTest::prints_one_line_per_term() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exit_code);
    QFETCH(QByteArray, output);
    const Run run = run_kxcalc(arguments, input);
    QCOMPARE(run.out, output);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exit_code, exit_code);
}

void KxcalcTest::shows_usage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("asked");

    QTest::newRow("help") << QStringList{"--help"} << true;
    QTest::newRow("help after a term") << QStringList{"1", "--help"} << true;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << false;
    QTest::newRow("x without value") << QStringList{"--x"} << false;
    QTest::newRow("x not a number") << QStringList{"--x", "abc", "x"} << false;
    QTest::newRow("x beyond long double") << QStringList{"--x", "1e5000", "x"} << false;
}

void KxcalcTest::shows_usage() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, asked);
    const Run run = run_kxcalc(arguments);
    QCOMPARE(run.exit_code, 2);
    const QByteArray usage = asked ? run.out : run.err;
    QVERIFY2(usage.startsWith("Aufruf: kxcalc [--rad] [--parabola] [--x WERT] [--raw] [TERM...]\n"),
             usage.constData());
    QVERIFY(QString::fromUtf8(usage).contains(QStringLiteral("Bogenmaß")));
    QCOMPARE(asked ? run.err : run.out, QByteArray());
}

QTEST_GUILESS_MAIN(KxcalcTest)
#include "tst_kxcalc.moc"
