#pragma once
#include <QWidget>

namespace kx {

// The plot box: shows the visible part of the plot surface. It never draws
// anything of its own; its paint handler asks the plot window to show the surface.
class PaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit PaintBox(QWidget* parent);

    // Repaints `area` (in the box's pixels) soon.
    void renew(const QRect& area);

  signals:
    // `area` bounds what the paint renews; the painter is clipped to it.
    void paint_requested(QPainter& painter, const QRect& area);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// What to repaint for a change within `area` at the screen's scale `ratio`:
// at a fractional scale one device pixel shows parts of two of the box's
// pixels, and Qt rounds a repaint to whole device pixels, so the area takes
// one pixel more on every side.
QRect renewed_area(const QRect& area, qreal ratio);

} // namespace kx
