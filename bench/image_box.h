#pragma once
// The bare reference of the plot box: a plain child widget that paints an
// image of the surface from its right-hand end, as the plot box shows it at
// the start, and nothing else.

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace kx::bench {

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
