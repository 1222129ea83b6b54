#include "workbench/ui/desktop_identity.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

namespace kx {

namespace {

constexpr int desktop_sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon at the sizes desktops ask for, drawn each time it is asked for:
// the window system takes a copy of each size as a window shows, so keeping
// the pictures would only hold their memory.
class DesktopIcon : public QIconEngine {
  public:
    explicit DesktopIcon(std::shared_ptr<QSvgRenderer> renderer) : renderer_(std::move(renderer)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer_->render(&painter);
        painter.end();
        return QPixmap::fromImage(image);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : desktop_sizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new DesktopIcon(renderer_); }
    QString key() const override { return QStringLiteral("kx_desktop_icon"); }

  private:
    std::shared_ptr<QSvgRenderer> renderer_;
};

} // namespace

// Drawn here rather than through Qt's SVG icon plugin, so that the icon needs
// only the SVG library the program links.
QIcon svg_icon(const QString& path) {
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid())
        return {};
    return QIcon(new DesktopIcon(std::move(renderer)));
}

void apply_desktop_identity(const QString& desktop_id) {
    QGuiApplication::setDesktopFileName(desktop_id);
}

void apply_window_icon(const QString& desktop_id) {
    QGuiApplication::setWindowIcon(svg_icon(":/desktop/" + desktop_id + ".svg"));
}

} // namespace kx
