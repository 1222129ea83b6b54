#pragma once
// The X desktop as the monkey sees it from outside the program: the visible
// windows of a process (by _NET_WM_PID, through xdotool), real input events
// (XTEST through xdotool) and the pixels of the screen.

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace kx::monkey {

struct DesktopWindow {
    QString id;   // X window id, decimal
    QString name; // _NET_WM_NAME
    QRect rect;   // client area on the screen
};

// Runs xdotool; its standard output, or nothing when it failed.
std::optional<QString> xdotool(const QStringList& arguments);

std::vector<DesktopWindow> visible_windows(qint64 pid);

QImage grab_screen();

// The screen's size, to keep the pointer on it.
QRect screen_rect();

} // namespace kx::monkey
