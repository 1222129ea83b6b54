#include "workbench/ui/tool_icons.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace kx {

namespace {

// Draws an SVG file as Qt's own SVG icon engine does (the picture's default
// size fitted into the size asked for, on a transparent image, the other
// modes made by the style), but reads the file only when the first picture
// is asked for and only once: the tool bar makes its icons before the window
// shows, and Qt's engine parses every file there once just to check it and
// again for every picture.
class SvgPicture : public QIconEngine {
  public:
    explicit SvgPicture(QString path) : path_(std::move(path)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const QString key = QStringLiteral("kx_tool_icon_%1_%2x%3_%4")
                                .arg(path_)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode));
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;
        QSvgRenderer& svg = renderer();
        if (!svg.isValid())
            return {};
        QSize actual = svg.defaultSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        if (actual.isEmpty())
            return {};
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x00000000);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        picture = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated =
                QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!generated.isNull())
                picture = generated;
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap picture = pixmap(size, mode, state);
        return picture.isNull() ? QSize() : picture.size();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QSize size = rect.size() * painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QIconEngine* clone() const override { return new SvgPicture(path_); }
    QString key() const override { return QStringLiteral("kx_svg_picture"); }

  private:
    QSvgRenderer& renderer() {
        if (!renderer_)
            renderer_ = std::make_unique<QSvgRenderer>(path_);
        return *renderer_;
    }

    QString path_;
    std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace

// Pictures drawn as SVG (resources/icons), so that they stay sharp on a
// scaled desktop.
QIcon tool_icon(const QString& name) {
    const QString path = ":/icons/" + name + ".svg";
    if (name.isEmpty() || !QFile::exists(path))
        return {};
    return QIcon(new SvgPicture(path));
}

} // namespace kx
