#pragma once
// What the benchmarks of windows share: the platform they run on, and the
// bare reference of a plot box.

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace kx::bench {

// Offscreen unless the environment names a platform (figures that mean
// something come from a real window system, QT_QPA_PLATFORM=xcb on Xvfb).
// The offscreen platform cannot raise the stay-on-top tool windows and says
// so at every start of the program; that line is left out.
inline void prepare_window_platform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QtMessageHandler standard_handler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains("does not support raise()"))
                standard_handler(type, context, message);
        });
}

// A bare Qt child where the plot box would be, painting the part of an image
// that the plot box shows at the right end of the surface.
class ImageBox : public QWidget {
  public:
    ImageBox(QWidget* parent, const QImage& image) : QWidget(parent), image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image_,
                          QRect(image_.width() - width(), 0, width(), height()));
    }

  private:
    QImage image_;
};

} // namespace kx::bench
