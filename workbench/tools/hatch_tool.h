#pragma once
// The hatch tool: fills the pressed area with the hatch pattern.

#include "workbench/tools/tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class HatchTool : public Tool {
  public:
    DrawMode mode() const override { return DrawMode::Hatch; }
    std::optional<ToolRole> button() const override { return ToolRole::Hatch; }
    std::optional<int> cursor_slot() const override { return 15; }
    QString mode_message() const override {
        return QStringLiteral("Modus Flächen schraffieren aktiv");
    }
    void end(WorkbenchState& state, PlotHost& host) const override;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
