#include "x_desktop.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <optional>

namespace kx::monkey {

std::optional<QString> xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

namespace {

// The client area as the X server has it, for a window that is viewable:
// xwininfo, since xdotool's geometry of a window framed by the window
// manager is off by the frame, and its --onlyvisible misses a viewable
// window that the window manager does not manage.
std::optional<QRect> viewable_area(const QString& id) {
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-id", id});
    if (!xwininfo.waitForFinished(10000) || xwininfo.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression field(
        "Absolute upper-left X:\\s+(-?\\d+).*Absolute upper-left Y:\\s+(-?\\d+).*"
        "Width:\\s+(\\d+).*Height:\\s+(\\d+).*Map State:\\s+IsViewable",
        QRegularExpression::DotMatchesEverythingOption);
    const auto match = field.match(QString::fromUtf8(xwininfo.readAllStandardOutput()));
    if (!match.hasMatch())
        return std::nullopt;
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt());
}

// Windows of a pixel or two are the toolkit's helpers, not for the user.
constexpr int smallest_side = 4;

std::optional<DesktopWindow> window_of(const QString& id) {
    const std::optional<QRect> area = viewable_area(id);
    if (!area || area->width() < smallest_side || area->height() < smallest_side)
        return std::nullopt;
    const std::optional<QString> name = xdotool({"getwindowname", id});
    if (!name)
        return std::nullopt;
    // The name keeps its leading blanks; only the line end goes.
    return DesktopWindow{id, name->endsWith('\n') ? name->chopped(1) : *name, *area};
}

} // namespace

std::vector<DesktopWindow> visible_windows(qint64 pid) {
    std::vector<DesktopWindow> windows;
    // xdotool search fails when it finds nothing.
    const std::optional<QString> ids = xdotool({"search", "--pid", QString::number(pid)});
    if (!ids)
        return windows;
    for (const QString& id : ids->split('\n', Qt::SkipEmptyParts))
        if (std::optional<DesktopWindow> window = window_of(id.trimmed()))
            windows.push_back(*window);
    return windows;
}

QImage grab_screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

QRect screen_rect() {
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace kx::monkey
