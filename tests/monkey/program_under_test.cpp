/*
 * Copies a binary into a temporary directory, runs it there as a child process, and tells how it
 * ended and what it wrote to standard error. Each start appends to one stderr.log in that
 * directory, so the log functions read the output of all runs together. The exit status and code
 * count only once the process has ended, so the functions that report them look at the state
 * first.
 */
#include "program_under_test.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace kx::monkey {

ProgramUnderTest::ProgramUnderTest(const QString& binary, const QString& settings_name)
    : settings_name_(settings_name) {
    // Only the part after the last slash is kept: "build/bin/app" becomes "app" in the directory.
    binary_ = dir_.path() + "/" + binary.section('/', -1);
    QFile::copy(binary, binary_);
}

ProgramUnderTest::~ProgramUnderTest() {
    if (process_.state() != QProcess::NotRunning) {
        // kill() does not wait, so the wait lets the process end before dir_ removes the directory
        // with its binary and log.
        process_.kill();
        process_.waitForFinished();
    }
}

bool ProgramUnderTest::start() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    // Leaks are not reported: the toolkit's own caches would drown them.
    env.insert("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1");
    env.insert("UBSAN_OPTIONS", "print_stacktrace=1");
    process_.setProcessEnvironment(env);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(dir_.path() + "/stderr.log", QIODevice::Append);
    process_.start(binary_, {});
    return process_.waitForStarted();
}

bool ProgramUnderTest::wait_for_end(int timeout_ms) {
    // waitForFinished() returns false for a process that has already ended, so the state is asked
    // first.
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeout_ms);
}

bool ProgramUnderTest::ended_cleanly() const {
    return process_.state() == QProcess::NotRunning &&
           process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString ProgramUnderTest::end_description() const {
    if (process_.state() != QProcess::NotRunning)
        return "still running";
    if (process_.exitStatus() == QProcess::CrashExit)
        return "crashed";
    return QString("ended with exit code %1").arg(process_.exitCode());
}

namespace {

QString error_log(const QString& dir) {
    QFile file(dir + "/stderr.log");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

QString ProgramUnderTest::sanitizer_report() const {
    static const QRegularExpression report(
        "^.*(AddressSanitizer|UndefinedBehaviorSanitizer|LeakSanitizer|runtime error:).*$",
        QRegularExpression::MultilineOption);
    QStringList lines;
    for (auto it = report.globalMatch(error_log(dir_.path())); it.hasNext();)
        lines << it.next().captured(0);
    return lines.join('\n');
}

QString ProgramUnderTest::error_log_tail() const {
    const QStringList lines = error_log(dir_.path()).split('\n');
    // With 100 elements the tail starts at index 60; for fewer than 40 the start would be
    // negative, and max() lifts it to 0.
    return lines.mid(std::max<qsizetype>(0, lines.size() - 40)).join('\n');
}

QString ProgramUnderTest::settings_file() const {
    return dir_.path() + "/" + settings_name_;
}

QString ProgramUnderTest::scratch_file() const {
    return dir_.path() + "/scratch.ini";
}

} // namespace kx::monkey
