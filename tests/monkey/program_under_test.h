#pragma once
// The program the monkey plays with: a copy in a folder of its own (so that
// its settings file lands there), started with its standard error in a log
// that is searched for sanitizer reports.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace kx::monkey {

class ProgramUnderTest {
  public:
    ProgramUnderTest(const QString& binary, const QString& settings_name);
    ~ProgramUnderTest();

    bool start();
    // Without an event loop the process's end is seen only when asked for.
    bool running() {
        process_.waitForFinished(0);
        return process_.state() == QProcess::Running;
    }
    qint64 pid() const { return process_.processId(); }
    // Waits up to timeout_ms for the end; true once it has ended.
    bool wait_for_end(int timeout_ms);
    // After the end: exit code 0, no signal.
    bool ended_cleanly() const;
    QString end_description() const;

    // Sanitizer or runtime-error lines in everything the program wrote to
    // standard error so far, over all its runs; empty when there are none.
    QString sanitizer_report() const;
    QString error_log_tail() const;

    QString settings_file() const;
    QString scratch_file() const;

  private:
    QTemporaryDir dir_;
    QString binary_;
    QString settings_name_;
    QProcess process_;
};

} // namespace kx::monkey
