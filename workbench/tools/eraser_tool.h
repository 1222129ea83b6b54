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
    QString mode_message() const override { return QStringLiteral("Modus Radieren aktiv"); }
    void press(WorkbenchState& state, PlotHost&, QPoint, Qt::MouseButton) const override {
        eraser_press(state);
    }
    void move(WorkbenchState& state, PlotHost& host, QPoint at) const override {
        eraser_move(state, host, at);
    }
    void release(WorkbenchState& state, PlotHost&, QPoint, Qt::MouseButton) const override {
        eraser_release(state);
    }
    // The own button also ends erasing.
    void switch_off(WorkbenchState& state, PlotHost& host) const override;
    void end(WorkbenchState& state, PlotHost& host) const override;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
