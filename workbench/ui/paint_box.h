#pragma once
#include <QWidget>

namespace kx {

// The plot box: shows the visible part of the plot surface. It never draws
// anything of its own; its paint handler asks the plot window to show the surface.
class PaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit PaintBox(QWidget* parent);

  signals:
    // `area` bounds what the paint renews; the painter is clipped to it.
    void paint_requested(QPainter& painter, const QRect& area);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kx
