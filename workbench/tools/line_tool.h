#pragma once
// The line tool: draws straight lines with a rubber band. A press fixes the
// start; the band follows the mouse on the screen only; the next press (or
// the click that ends a drag) draws the line into the surface from the
// start to the band's last end, whatever pixel that press is on.

#include "workbench/tools/tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class LineTool : public Tool {
  public:
    DrawMode mode() const override { return DrawMode::Line; }
    std::optional<ToolRole> button() const override { return ToolRole::Line; }
    std::optional<int> cursor_slot() const override { return 14; }
    void press(WorkbenchState& state, PlotHost& host, QPoint at,
               Qt::MouseButton button) const override;
    void move(WorkbenchState& state, PlotHost& host, QPoint at) const override;
    QString mode_message() const override { return QStringLiteral("Modus Linien zeichnen aktiv"); }
    // The view cannot be scrolled away from a rubber band.
    void begin(WorkbenchState& state, PlotHost& host) const override;
    void end(WorkbenchState& state, PlotHost& host) const override;
    void switch_off(WorkbenchState& state, PlotHost& host) const override;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
