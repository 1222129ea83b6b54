#include "platform/controls/system.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace kx {

void beep() {
    QApplication::beep();
}

void pause_ms(int n) {
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() <= n);
}

void describe_control(QWidget* control, const QString& name, const QString& hint) {
    control->setAccessibleName(name);
    if (!hint.isEmpty()) {
        control->setToolTip(hint);
        control->setAccessibleDescription(hint);
    }
}

void show_hints_when_inactive(QWidget* window) {
    window->setAttribute(Qt::WA_AlwaysShowToolTips);
}

} // namespace kx

namespace kx {

// At most one override cursor is on the stack, so Arrow always restores the
// normal cursor, however often Hourglass was set.
void set_app_cursor(AppCursor cursor) {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (cursor == AppCursor::Hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

} // namespace kx
