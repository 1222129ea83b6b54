#pragma once
// The eraser: wipes the picture under the pressed mouse.

#include "workbench/tools/tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// The mouse button went down: the moves that follow erase. The press itself
// erases nothing.
void eraser_press(WorkbenchState& state);
// While erasing: the 8 x 8 square around the surface pixel under plot-box
// pixel `at` becomes white, unless it would reach the surface's border, and
// that square is shown. Each move erases one square; fast moves leave gaps.
void eraser_move(WorkbenchState& state, PlotHost& host, QPoint at);
void eraser_release(WorkbenchState& state);

class EraserTool : public Tool {
  public:
    DrawMode mode() const override { return DrawMode::Eraser; }
    std::optional<ToolRole> button() const override { return ToolRole::Eraser; }
    std::optional<int> cursor_slot() const override { return 12; }
    void press(WorkbenchState& state, PlotHost&, QPoint, Qt::MouseButton) const override {
        eraser_press(state);
    }
    void move(WorkbenchState& state, PlotHost& host, QPoint at) const override {
        eraser_move(state, host, at);
    }
    void release(WorkbenchState& state, PlotHost&, QPoint, Qt::MouseButton) const override {
        eraser_release(state);
    }
    void end(WorkbenchState& state, PlotHost& host) const override;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
