// The kxcalc binary: output lines, --raw, standard input and its huge lines,
// exit codes and the usage text.

#include "calc_test_support.h"
#include "support/real_strings.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

#include <sys/resource.h>

#ifndef KXCALC_BINARY
#error "KXCALC_BINARY, the path of kxcalc, comes from calc/CMakeLists.txt"
#endif

namespace {

// An exit code of -1 means that there was no regular end: the start failed, the wait ran out or
// the process crashed. No row expects -1, so each of these fails its test.
struct Run {
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

// Standard input is `input`, or the file input_file when one is named.
Run run_kxcalc(const QStringList& arguments, const QByteArray& input = {},
               const QString& input_file = {}) {
    QProcess process;
    // The redirection only takes effect when it is set before start().
    if (!input_file.isEmpty())
        process.setStandardInputFile(input_file);
    process.start(QStringLiteral(KXCALC_BINARY), arguments);
    if (!process.waitForStarted())
        return {};
    if (input_file.isEmpty()) {
        process.write(input);
        // Closing the channel is the end of input for kxcalc. Without it a run that reads standard
        // input would wait for more until waitForFinished gives up.
        process.closeWriteChannel();
    }
    if (!process.waitForFinished())
        return {};
    // After a crash exitCode() has no meaning, so it is replaced by -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// Each test starts the real binary through run_kxcalc and compares what comes back byte by byte.
// Results and term errors both belong on standard output; standard error stays empty except for a
// usage text that nobody asked for. The exit code is 0 for success, 1 when a term fails and 2 for
// wrong arguments.
class KxcalcTest : public QObject {
    Q_OBJECT
  private slots:
    void prints_one_line_per_term_data();
    void prints_one_line_per_term();
    void shows_whole_number_powers();
    void shows_usage_data();
    void shows_usage();
    void reads_only_the_start_of_a_huge_line();
};

void KxcalcTest::prints_one_line_per_term_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("values") << QStringList{"1/3", "10/4", "sin(180)"} << QByteArray() << 0
                            << QByteArray("0.33333333333\n2.5\n0\n");
    // The term has four characters; position 5 is the place just after them, where the bracket is
    // still open.
    QTest::newRow("term error") << QStringList{"(1+2"} << QByteArray() << 1
                                << QByteArray("Termfehler: Position 5, Code 0\n");
    QTest::newRow("evaluation error")
        << QStringList{"1/0"} << QByteArray() << 1 << QByteArray("ERROR\n");
    QTest::newRow("beyond 1e100") << QStringList{"10^101"} << QByteArray() << 1
                                  << QByteArray("ERROR\n");
    // The failing term does not stop the run: the 2 after it is still printed, and only the exit
    // code remembers the failure.
    QTest::newRow("one failure fails the run")
        << QStringList{"1+1", "ln(0)", "2"} << QByteArray() << 1 << QByteArray("2\nERROR\n2\n");
    QTest::newRow("degrees by default")
        << QStringList{"sin(30)"} << QByteArray() << 0 << QByteArray("0.5\n");
    QTest::newRow("radians") << QStringList{"--rad", "sin(pi/6)"} << QByteArray() << 0
                             << QByteArray("0.5\n");
    // --x takes the next argument as its value even when that starts with a minus: (-2)^3 = -8.
    QTest::newRow("x set") << QStringList{"--x", "-2", "x^3"} << QByteArray() << 0
                           << QByteArray("-8\n");
    QTest::newRow("UTF-8 superscript")
        << QStringList{"--x", "3", "x²"} << QByteArray() << 0 << QByteArray("9\n");
    // The three terms show three fates in one run: a term error for the superscript, an evaluation
    // error, and a value with x at its default 1.
    QTest::newRow("parabola variant")
        << QStringList{"--parabola", "x²", "hypcot(0)", "2x"} << QByteArray() << 1
        << QByteArray("Termfehler: Position 2, Code 4\nERROR\n2\n");
    // One leading minus does not make an option. The power binds before the sign, so this is
    // -(2^2) = -4.
    QTest::newRow("term with a leading minus")
        << QStringList{"-2^2"} << QByteArray() << 0 << QByteArray("-4\n");
    // Two leading minus signs would be taken for an unknown option; after the double dash they are
    // signs, and -(-2) = 2.
    QTest::newRow("terms after double dash")
        << QStringList{"--", "--2"} << QByteArray() << 0 << QByteArray("2\n");
    QTest::newRow("10^12 is whole")
        << QStringList{"10^12"} << QByteArray() << 0 << QByteArray("1000000000000\n");
    QTest::newRow("as many decimals as fit")
        << QStringList{"2/3*10^10"} << QByteArray() << 0 << QByteArray("6666666666.6667\n");
    QTest::newRow("rounded once, from the value")
        << QStringList{"cosec(7)"} << QByteArray() << 0 << QByteArray("8.20550904813\n");
    QTest::newRow("-h after a double dash is a term")
        << QStringList{"--", "-h"} << QByteArray() << 1
        << QByteArray("Termfehler: Position 3, Code 4\n");
    // Only the exact argument -h asks for help, not a term that begins with it.
    QTest::newRow("a term that starts with -h")
        << QStringList{"-hypsin(0)"} << QByteArray() << 0 << QByteArray("0\n");
    QTest::newRow("large result with exponent")
        << QStringList{"10^20"} << QByteArray() << 0 << QByteArray("1E20\n");
    // Each raw line is the value, a tab and a number that is 0 when the evaluation met no fault.
    // Both faults of the second term are summed up in the one number 17.
    QTest::newRow("raw values and sums")
        << QStringList{"--raw", "10/4", "ln(0)+sqrt(-1)"} << QByteArray() << 1
        << QByteArray("2.5\t0\n-1000000000000\t17\n");
    // The digits are those of an 80-bit long double, so these two rows depend on a platform that
    // has one.
    QTest::newRow("raw in 21 digits") << QStringList{"--raw", "e", "pi"} << QByteArray() << 0
                                      << QByteArray("2.71828182845999999991\t0\n"
                                                    "3.14159265358979323851\t0\n");
    // The limit of 1e100 belongs to the formatted text; --raw prints the value itself. The final 2
    // is there because this power of ten has no exact binary form.
    QTest::newRow("raw beyond 1e100 is a value")
        << QStringList{"--raw", "1.e200"} << QByteArray() << 0
        << QByteArray("1.00000000000000000002e+200\t0\n");
    // 10^8000 is beyond the long double range. The number after the tab stays 0, so the exit code
    // 1 comes from the infinite value.
    QTest::newRow("raw overflow fails")
        << QStringList{"--raw", "1.e4000*1.e4000"} << QByteArray() << 1 << QByteArray("inf\t0\n");
    QTest::newRow("raw term error") << QStringList{"--raw", "1+"} << QByteArray() << 1
                                    << QByteArray("Termfehler: Position 3, Code 3\n");
    // Four lines in one input: an empty line gives an empty line, the carriage return before the
    // line end is dropped, and the last line counts without a line end.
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

// Every power b^e of a whole base 2 .. 20 below 10^15 is printed as its
// whole number.
void KxcalcTest::shows_whole_number_powers() {
    QStringList terms;
    QByteArray expected;
    for (const calc_test::WholePower& power : calc_test::whole_number_powers()) {
        terms << QString::fromLatin1(power.term);
        expected += power.text + '\n';
    }
    // All powers go into a single run, which saves starting a process for each of them.
    const Run run = run_kxcalc(terms);
    QCOMPARE(run.err, QByteArray());
    const QList<QByteArray> lines = run.out.split('\n');
    const QList<QByteArray> expected_lines = expected.split('\n');
    QCOMPARE(lines.size(), expected_lines.size());
    // Both texts end with a line end, so split() adds an empty last piece to each list. That index
    // is one past the last term, which is why value(i) is used: it gives an empty string where
    // terms[i] would be out of range.
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i] == expected_lines[i],
                 (terms.value(i).toUtf8() + " gives " + lines[i]).constData());
    QCOMPARE(run.exit_code, 0);
}

void KxcalcTest::shows_usage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("exit_code");

    QTest::newRow("-h") << QStringList{"-h"} << true << 0;
    QTest::newRow("--help") << QStringList{"--help"} << true << 0;
    // The output has to begin with the usage text, so the term before --help must not have been
    // printed: the arguments are looked through before the first result is written.
    QTest::newRow("help after a term") << QStringList{"1", "--help"} << true << 0;
    QTest::newRow("-h after an option") << QStringList{"--rad", "-h"} << true << 0;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << false << 2;
    QTest::newRow("unknown option after a term") << QStringList{"1", "--hlep"} << false << 2;
    QTest::newRow("x without value") << QStringList{"--x"} << false << 2;
    QTest::newRow("x not a number") << QStringList{"--x", "abc", "x"} << false << 2;
    QTest::newRow("x beyond long double") << QStringList{"--x", "1e5000", "x"} << false << 2;
}

void KxcalcTest::shows_usage() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, asked);
    QFETCH(int, exit_code);
    const Run run = run_kxcalc(arguments);
    QCOMPARE(run.exit_code, exit_code);
    // Help that was asked for goes to standard output, help after a mistake to standard error; the
    // other stream must stay empty.
    const QByteArray usage = asked ? run.out : run.err;
    QVERIFY2(usage.startsWith("Aufruf: kxcalc [--rad] [--parabola] [--x WERT] [--raw] [TERM...]\n"),
             usage.constData());
    QVERIFY(QString::fromUtf8(usage).contains(QStringLiteral("Bogenmaß")));
    QCOMPARE(asked ? run.err : run.out, QByteArray());
}

// A line of 100 MB is read for the 250 characters that the evaluator reads
// and skipped after them: kxcalc neither keeps it nor converts it whole.
void KxcalcTest::reads_only_the_start_of_a_huge_line() {
    // 250 characters, then digits that end the term with a fault if one of
    // them were read.
    const QByteArray start = "1+2" + QByteArray(247, ' ');
    constexpr qsizetype huge = 100 * 1024 * 1024;
    QTemporaryFile input;
    QVERIFY(input.open());
    QVERIFY(input.write(start) == start.size());
    const QByteArray digits(1024 * 1024, '9');
    // 250 bytes and 100 blocks of 1 MiB make the line just longer than huge. Writing in blocks
    // keeps the test itself from holding the whole line.
    for (qsizetype written = start.size(); written < huge; written += digits.size())
        QVERIFY(input.write(digits) == digits.size());
    // The line end closes the huge line. The 1+1 after it shows that skipping stops there and the
    // next term is read from its start.
    QVERIFY(input.write("\n1+1\n") == 5);
    // The file object buffers its writes, and kxcalc opens the file by name; bytes still in the
    // buffer would be missing from its input.
    QVERIFY(input.flush());

    const Run run = run_kxcalc({}, {}, input.fileName());
    QCOMPARE(run.out, QByteArray("3\n2\n"));
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exit_code, 0);

    // The largest resident size of any kxcalc run so far: a small part of the line.
    rusage usage{};
    // RUSAGE_CHILDREN covers children that have ended and been waited for, which run_kxcalc has
    // done by now.
    QCOMPARE(getrusage(RUSAGE_CHILDREN, &usage), 0);
    const long largest_kib = usage.ru_maxrss;
    // Linux gives ru_maxrss in KiB, hence the factor 1024. The limit is half the line, 50 MiB: a
    // run that kept the line would need at least twice that.
    QVERIFY2(largest_kib * 1024 < huge / 2, QByteArray::number(largest_kib).constData());
}

// QProcess needs an application object but no display, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(KxcalcTest)
#include "tst_kxcalc.moc"
