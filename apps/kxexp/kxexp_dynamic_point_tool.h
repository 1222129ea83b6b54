#pragma once
// The dynamic point of the experiment: a marker dragged along the curve,
// switched on in the experiment window.

#include "workbench/tools/tool.h"

namespace kx {

class DynamicPointTool : public Tool {
  public:
    DrawMode mode() const override { return DrawMode::DynamicPoint; }
    std::optional<ToolRole> button() const override { return std::nullopt; }
    // The experiment sets the plot box's cursor itself.
    std::optional<int> cursor_slot() const override { return std::nullopt; }
    void press(WorkbenchState& state, PlotHost& host, QPoint at,
               Qt::MouseButton button) const override;
    void move(WorkbenchState& state, PlotHost& host, QPoint at) const override;
    void end(WorkbenchState& state, PlotHost& host) const override;
};

} // namespace kx
