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

std::optional<DesktopWindow> window_of(const QString& id) {
    // One call for both: the name on the first line, then X=, Y=, WIDTH=, HEIGHT=.
    const std::optional<QString> output =
        xdotool({"getwindowname", id, "getwindowgeometry", "--shell", id});
    if (!output)
        return std::nullopt;
    const QStringList lines = output->split('\n');
    DesktopWindow window{id, lines.value(0), {}};
    static const QRegularExpression field("^(X|Y|WIDTH|HEIGHT)=(-?\\d+)$");
    int x = 0, y = 0, width = 0, height = 0;
    for (const QString& line : lines) {
        const auto match = field.match(line);
        if (!match.hasMatch())
            continue;
        const int value = match.captured(2).toInt();
        const QString key = match.captured(1);
        (key == "X" ? x : key == "Y" ? y : key == "WIDTH" ? width : height) = value;
    }
    window.rect = QRect(x, y, width, height);
    if (window.rect.isEmpty())
        return std::nullopt;
    return window;
}

} // namespace

std::vector<DesktopWindow> visible_windows(qint64 pid) {
    std::vector<DesktopWindow> windows;
    // xdotool search fails when it finds nothing.
    const std::optional<QString> ids =
        xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)});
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
