#include "platform/controls/system.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#ifdef KX_HAVE_XCB
#include "platform/controls/x11_connection.h"
#endif

namespace kx {

void beep() {
    QApplication::beep();
}

void flush_window_system() {
#ifdef KX_HAVE_XCB
    if (xcb_connection_t* connection = x11_connection())
        xcb_flush(connection);
#endif
}

// A nested event loop sleeps until a message or the timer comes; the timer
// ends it once more than n milliseconds have passed.
void pause_ms(int n) {
    QEventLoop loop;
    QTimer::singleShot(std::max(n, 0) + 1, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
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
