// pause_ms: the time passes, messages keep being handled, the processor rests.

#include "platform/controls/system.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <ctime>

class PauseTest : public QObject {
    Q_OBJECT
  private slots:
    void waits_longer_than_asked_and_handles_messages();
    void waits_without_spinning();
};

void PauseTest::waits_longer_than_asked_and_handles_messages() {
    bool handled = false;
    QTimer::singleShot(10, [&handled] { handled = true; });
    QElapsedTimer timer;
    timer.start();
    kx::pause_ms(100);
    QVERIFY(timer.elapsed() > 100);
    QVERIFY(handled);
}

// A busy wait would use about as much processor time as the pause lasts.
void PauseTest::waits_without_spinning() {
    const std::clock_t before = std::clock();
    kx::pause_ms(300);
    const double used_ms = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC;
    QVERIFY2(used_ms < 100, qPrintable(QString("%1 ms of processor time").arg(used_ms)));
}

QTEST_MAIN(PauseTest)
#include "tst_pause.moc"
