#pragma once
// Which pixels of one figure the pen paints and which the brush fills, worked
// out before anything is painted, so that every pixel of the bitmap gets at
// most one operation. That keeps not-xor figures exact: the outline is never
// inverted a second time by the fill, and drawing a figure twice restores the
// picture.

#include "platform/brush.h"
#include "platform/pen.h"
#include "platform/thin_line.h"

#include <QImage>
#include <QRect>
#include <vector>

namespace kx {

class FigureMask {
  public:
    enum Mark : uchar { Untouched = 0, Inside = 1, OutlineGap = 2, Outline = 3 };

    FigureMask() = default;
    // `box` in bitmap pixels, already limited to the bitmap.
    explicit FigureMask(QRect box);

    QRect box() const { return box_; }

    // A line of the one-pixel pen; `phase` is the number of pixels of the
    // dash pattern used up by the lines before it in the same outline. The
    // pixels of the gaps between dashes become OutlineGap.
    void mark_thin_line(const ThinLine& line, PenStyle style, qint64 phase);

    // Every pixel of `area` (within the box) for which covers(pixel) holds
    // becomes Outline.
    template <typename Covers> void mark_outline(QRect area, Covers covers);

    // Pixels x_from..x_to of row y that are not part of the outline become
    // Inside; the ends may lie beyond the box.
    void mark_inside(int y, double x_from, double x_to);

    void paint_onto(QImage& image, const Pen& pen, const Brush& brush) const;

  private:
    uchar* row(int y);
    const uchar* row(int y) const;

    QRect box_;
    std::vector<uchar> marks_; // one Mark per pixel of box_, row by row
};

template <typename Covers> void FigureMask::mark_outline(QRect area, Covers covers) {
    area &= box_;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar* marks = row(y);
        for (int x = area.left(); x <= area.right(); ++x)
            if (covers(QPoint(x, y)))
                marks[x - box_.left()] = Outline;
    }
}

} // namespace kx
