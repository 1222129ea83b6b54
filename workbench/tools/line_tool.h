#pragma once
// The line tool: draws straight lines with a rubber band.

#include "workbench/tools/tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class LineTool : public Tool {
  public:
    DrawMode mode() const override { return DrawMode::Line; }
    std::optional<ToolRole> button() const override { return ToolRole::Line; }
    std::optional<int> cursor_slot() const override { return 14; }
    QString mode_message() const override { return QStringLiteral("Modus Linien zeichnen aktiv"); }
    void end(WorkbenchState& state, PlotHost& host) const override;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
