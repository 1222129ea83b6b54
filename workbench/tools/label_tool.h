#pragma once
// The label tool: writes texts of the label window onto the picture.

#include "workbench/tools/tool.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class LabelTool : public Tool {
  public:
    DrawMode mode() const override { return DrawMode::Label; }
    std::optional<ToolRole> button() const override { return ToolRole::Label; }
    std::optional<int> cursor_slot() const override { return 8; }
    QString mode_message() const override {
        return QStringLiteral("Modus Grafik beschriften aktiv");
    }
    void end(WorkbenchState& state, PlotHost& host) const override;

    // label_press: the press fixes the label's anchor and opens the text
    // window for typing; nothing is drawn until the window's O&K. A further
    // press moves the anchor and keeps the text typed so far.
    void press(WorkbenchState& state, PlotHost& host, QPoint at,
               Qt::MouseButton button) const override;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
