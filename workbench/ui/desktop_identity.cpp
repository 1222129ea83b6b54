#include "workbench/ui/desktop_identity.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace kx {

QIcon svg_icon(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    // Drawn here rather than through Qt's SVG icon plugin, so that the icon
    // needs only the SVG library the program links.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void apply_desktop_identity(const QString& desktop_id) {
    QGuiApplication::setDesktopFileName(desktop_id);
}

void apply_window_icon(const QString& desktop_id) {
    QGuiApplication::setWindowIcon(svg_icon(":/desktop/" + desktop_id + ".svg"));
}

} // namespace kx
