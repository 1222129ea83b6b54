#pragma once
// The eraser: wipes the picture under the pressed mouse.

#include "workbench/tools/tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class EraserTool : public Tool {
  public:
    DrawMode mode() const override { return DrawMode::Eraser; }
    std::optional<ToolRole> button() const override { return ToolRole::Eraser; }
    std::optional<int> cursor_slot() const override { return 12; }
    QString mode_message() const override { return QStringLiteral("Modus Radieren aktiv"); }
    void end(WorkbenchState& state, PlotHost& host) const override;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
