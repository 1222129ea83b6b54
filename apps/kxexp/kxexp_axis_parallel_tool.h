#pragma once
// The axis parallels of the experiment: lines parallel to an axis, dragged
// into place; opened with the axis-parallel window, it keeps no button down.

#include "workbench/tools/tool.h"

namespace kx {

class AxisParallelTool : public Tool {
  public:
    DrawMode mode() const override { return DrawMode::AxisParallel; }
    std::optional<ToolRole> button() const override { return std::nullopt; }
    bool releases_end_button() const override { return false; }
    // The experiment sets the plot box's cursor itself.
    std::optional<int> cursor_slot() const override { return std::nullopt; }
    void press(WorkbenchState& state, PlotHost& host, QPoint at,
               Qt::MouseButton button) const override;
    void move(WorkbenchState& state, PlotHost& host, QPoint at) const override;
    void end(WorkbenchState& state, PlotHost& host) const override;
};

} // namespace kx
