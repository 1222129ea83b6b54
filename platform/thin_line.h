#pragma once
// Lines of the one-pixel pen: one pixel per step along the longer axis, the
// start pixel included and the end pixel left out, whichever way the line
// runs. (Qt's cosmetic pen leaves out the last pixel in its own drawing
// direction, which for lines running left or up is the start pixel.)

#include "platform/pen.h"

#include <QRect>
#include <cstdlib>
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
    // The steps whose pixels do lie inside `box`: the line is straight, so
    // they are one run (first > last when none).
    std::pair<qint64, qint64> steps_inside(QRect box) const;

    // Whether x changes by one at every step (y at most by one).
    bool x_major() const { return std::abs(dx_) >= std::abs(dy_); }
    int x_direction() const { return dx_ > 0 ? 1 : dx_ < 0 ? -1 : 0; }
    int y_direction() const { return dy_ > 0 ? 1 : dy_ < 0 ? -1 : 0; }

    // Step by step along the line from step `first` on: next() tells whether
    // the coordinate of the shorter axis moves on to the following step.
    // Exactly the pixels of at(), with one division at the start.
    class Walk {
      public:
        bool next() {
            remainder_ += increment_;
            if (remainder_ >= modulus_) {
                remainder_ -= modulus_;
                return true;
            }
            if (remainder_ < 0) {
                remainder_ += modulus_;
                return true;
            }
            return false;
        }

      private:
        friend class ThinLine;
        qint64 remainder_ = 0, increment_ = 0, modulus_ = 1;
    };
    Walk walk_from(qint64 first) const;

  private:
    // Position on the shorter axis after k steps, relative to the start.
    qint64 minor_offset(qint64 k) const;
    qint64 minor_delta() const { return x_major() ? dy_ : dx_; }

    qint64 x0_, y0_, dx_, dy_;
    qint64 steps_;
};

// On/off lengths in pixels of the dashed and dotted styles (empty for solid).
std::span<const int> dash_lengths(PenStyle style);

// Whether pixel number `k` of a line (counted from the start of the pattern)
// falls on a dash.
bool dash_paints(PenStyle style, qint64 k);

} // namespace kx
