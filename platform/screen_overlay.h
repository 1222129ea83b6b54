#pragma once
// What a view shows over its copy of a canvas without drawing it into the
// canvas: a rubber band and figures such as a marker preview. The view
// paints them over the copy on every repaint, so nothing of the canvas has
// to be copied again when they change; only their rectangles are renewed.
// Coordinates are the view's pixels; the canvas pixel under view pixel p is
// p + offset, the offset passed to paint().

#include "platform/canvas.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace kx {

class ScreenOverlay {
  public:
    // Draws a figure onto `canvas` around the canvas pixel `at`, in copy mode.
    using Figure = std::function<void(Canvas& canvas, QPoint at)>;
    // Renews a rectangle of the view (its own pixels).
    using Repaint = std::function<void(const QRect&)>;

    // How far from its anchor a figure may reach; beyond it, it is cut off.
    static constexpr int figure_reach = 16;

    void set_repaint(Repaint repaint) { repaint_ = std::move(repaint); }

    // The figure stays until clear(), above the figures added before it.
    void add_figure(QPoint at, Figure figure);
    // A one-pixel line of the not-xor pen from `from` to `to`, the end pixel
    // left out, dashed as `style`; it replaces the band shown before.
    void set_band(QPoint from, QPoint to, QRgb colour, PenStyle style);
    void remove_band();
    // Nothing over the canvas any more.
    void clear();
    bool empty() const { return figures_.empty() && !band_; }

    // Paints the figures and then the band within `area` of the view; the
    // painter's device already shows the canvas there.
    void paint(QPainter& painter, const QRect& area, const Canvas& canvas, QPoint offset) const;

  private:
    struct Placed {
        QPoint at;
        QRect box; // the pixels the figure can touch, view pixels
        Figure figure;
    };
    struct Band {
        QPoint from, to;
        QRgb colour;
        PenStyle style;
        // Both ends included (QRect::normalized() would leave a pixel out).
        QRect box() const {
            return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                         QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
        }
    };

    void renew(const QRect& box) const {
        if (repaint_ && !box.isEmpty())
            repaint_(box);
    }
    void paint_band(QPainter& painter, const QRect& area) const;

    std::vector<Placed> figures_;
    std::optional<Band> band_;
    Repaint repaint_;
};

} // namespace kx
