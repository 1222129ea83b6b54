#include "workbench/tools/eraser_tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {
constexpr int half_square = 4;
} // namespace

void eraser_press(WorkbenchState& state) {
    state.erasing = true;
}

// The square spans bx - 4 .. bx + 3 and by - 4 .. by + 3; it is left out
// when bx - 4 or by - 4 is not above 0, or bx + 4 or by + 4 not below the
// surface's width or height.
void eraser_move(WorkbenchState& state, PlotHost& host, QPoint at) {
    if (!state.erasing || !state.plot.surface)
        return;
    Canvas& surface = *state.plot.surface;
    const int bx = at.x() + state.plot.scroll_x, by = at.y() + state.plot.scroll_y;
    if (bx - half_square <= 0 || by - half_square <= 0 || bx + half_square >= surface.width() ||
        by + half_square >= surface.height())
        return;
    const Pen pen = surface.pen;
    const Brush brush = surface.brush;
    surface.pen = {qRgb(255, 255, 255), 1, PenStyle::Solid, PenMode::Copy};
    surface.brush = {qRgb(255, 255, 255), BrushStyle::Solid};
    surface.rectangle(bx - half_square, by - half_square, bx + half_square, by + half_square);
    surface.pen = pen;
    surface.brush = brush;
    host.show_surface();
}

void eraser_release(WorkbenchState& state) {
    state.erasing = false;
}

void EraserTool::switch_off(WorkbenchState& state, PlotHost& host) const {
    Tool::switch_off(state, host);
    state.erasing = false;
}

void EraserTool::end(WorkbenchState& state, PlotHost& host) const {
    host.show_surface();
    state.erasing = false;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
