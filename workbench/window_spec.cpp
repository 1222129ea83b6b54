#include "workbench/window_spec.h"

namespace kx {

namespace {
// Integer division truncating toward zero, as C++ does.
int place(const Placement& p, int plot_origin, int plot_extent, int size) {
    return p.centred ? (plot_extent - size) / 2 + plot_origin + p.offset : plot_origin + p.offset;
}
} // namespace

QRect window_position(const WindowSpec& spec, const QRect& plot_frame) {
    return QRect(place(spec.left, plot_frame.left(), plot_frame.width(), spec.width),
                 place(spec.top, plot_frame.top(), plot_frame.height(), spec.height), spec.width,
                 spec.height);
}

} // namespace kx
