#pragma once
// The hatch tool: fills the pressed area with the hatch pattern.

#include "workbench/tools/tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Fills, under the busy cursor, every pure-white pixel of the surface
// connected to the one under plot-box pixel `at` (left, right, up and down)
// with the hatch colour and pattern, and shows the surface. A start pixel
// that is not pure white paints nothing.
void hatch_press(WorkbenchState& state, PlotHost& host, QPoint at);

class HatchTool : public Tool {
  public:
    DrawMode mode() const override { return DrawMode::Hatch; }
    std::optional<ToolRole> button() const override { return ToolRole::Hatch; }
    std::optional<int> cursor_slot() const override { return 15; }
    QString mode_message() const override {
        return QStringLiteral("Modus Flächen schraffieren aktiv");
    }
    void press(WorkbenchState& state, PlotHost& host, QPoint at, Qt::MouseButton) const override {
        hatch_press(state, host, at);
    }
    void end(WorkbenchState& state, PlotHost& host) const override;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
