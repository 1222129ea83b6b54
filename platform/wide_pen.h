#pragma once
// Pens wider than one pixel. Pixel (x, y) has its centre at the point (x, y).

#include <QPoint>
#include <QPointF>

namespace kx {

// A pen of width 2..5 covers every pixel whose centre lies within width / 2 of
// the centre line, which gives round caps and joins. Even widths cannot be
// centred on a pixel row: their pen sits half a pixel right of and below the
// centre line, so a horizontal line still covers exactly `width` rows.
class WidePen {
  public:
    explicit WidePen(int width);

    // How many pixels beyond the centre line the pen can reach.
    int reach() const;

    bool covers_point(QPoint pixel, QPointF p) const;
    bool covers_segment(QPoint pixel, QPointF a, QPointF b) const;

  private:
    QPointF sample(QPoint pixel) const;

    double radius_;
    double offset_;
};

} // namespace kx
