#pragma once
// The point tool: sets markers where the plot box is pressed.

#include "workbench/tools/tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class PointTool : public Tool {
  public:
    DrawMode mode() const override { return DrawMode::Point; }
    std::optional<ToolRole> button() const override { return ToolRole::Point; }
    std::optional<int> cursor_slot() const override { return 13; }
    QString mode_message() const override { return QStringLiteral("Modus Punkt setzen aktiv"); }
    // One marker under the pressed pixel, whichever button; the mode stays on.
    void press(WorkbenchState& state, PlotHost& host, QPoint at, Qt::MouseButton) const override;
    void end(WorkbenchState& state, PlotHost& host) const override;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
