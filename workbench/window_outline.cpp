/*
 * Turns a window's outline and the plot frame into a rectangle, deriving left and top
 * independently by one rule.
 */
#include "workbench/window_outline.h"

namespace kx {

namespace {
// Integer division truncating toward zero, as C++ does.
int place(const Placement& p, int plot_origin, int plot_extent, int size) {
    // Centring a 300 wide window on a 201 wide plot at 50 gives -99 / 2 = -49, so 1 plus the
    // offset.
    return p.centred ? (plot_extent - size) / 2 + plot_origin + p.offset : plot_origin + p.offset;
}
} // namespace

QRect window_position(const WindowOutline& window, const QRect& plot_frame) {
    return QRect(place(window.left, plot_frame.left(), plot_frame.width(), window.width),
                 place(window.top, plot_frame.top(), plot_frame.height(), window.height),
                 window.width, window.height);
}

} // namespace kx
