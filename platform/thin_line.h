#pragma once
// Lines of the one-pixel pen: one pixel per step along the longer axis, the
// start pixel included and the end pixel left out, whichever way the line
// runs. (Qt's cosmetic pen leaves out the last pixel in its own drawing
// direction, which for lines running left or up is the start pixel.)

#include "platform/canvas.h"

#include <QRect>
#include <span>
#include <utility>

namespace kx {

class ThinLine {
  public:
    ThinLine(QPoint from, QPoint to);

    // Number of pixels; the pixels are steps 0 .. steps() - 1.
    qint64 steps() const { return steps_; }
    // The pixel of step k: the exact position rounded half up, so a line and
    // its reverse pass through the same pixels.
    QPoint at(qint64 k) const;
    // The steps whose pixels can lie inside `box` (first > last when none).
    std::pair<qint64, qint64> steps_within(QRect box) const;

  private:
    qint64 x0_, y0_, dx_, dy_;
    qint64 steps_;
};

// On/off lengths in pixels of the dashed and dotted styles (empty for solid).
std::span<const int> dash_lengths(PenStyle style);

// Whether pixel number `k` of a line (counted from the start of the pattern)
// falls on a dash.
bool dash_paints(PenStyle style, qint64 k);

} // namespace kx
