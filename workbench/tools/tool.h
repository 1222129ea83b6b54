#pragma once
// A drawing mode's behaviour: the plot box's dispatcher hands it the mouse
// events while its mode is on, and the mode control calls its end step.
// Each tool is one class; the program record lists the tools it has.

#include "workbench/draw_mode.h"
#include "workbench/plot_host.h"
#include "workbench/state.h"

#include <QPoint>
#include <QString>
#include <optional>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class Tool {
  public:
    virtual ~Tool() = default;

    virtual DrawMode mode() const = 0;
    // The tool-bar button kept down while the mode is on; the experiment's
    // modes have none.
    virtual std::optional<ToolRole> button() const = 0;
    // Whether ending the mode releases the end button too.
    virtual bool releases_end_button() const { return true; }
    // The plot box's cursor slot while the mode is on; without one the tool
    // sets the cursor itself.
    virtual std::optional<int> cursor_slot() const = 0;
    // The green status message while the mode is on, when its button
    // switched it on.
    virtual QString mode_message() const { return {}; }

    // Mouse events on the plot box, in plot-box pixels; until a tool draws,
    // they do nothing.
    virtual void press(WorkbenchState&, PlotHost&, QPoint, Qt::MouseButton) const {}
    virtual void move(WorkbenchState&, PlotHost&, QPoint) const {}
    virtual void release(WorkbenchState&, PlotHost&, QPoint, Qt::MouseButton) const {}

    // The tool's own steps when its mode ends, before the mode control
    // switches it off, releases the buttons and restores the status line.
    virtual void end(WorkbenchState& state, PlotHost& host) const = 0;
    // The tool's own steps once its mode is on, its message shown and its
    // button down.
    virtual void begin(WorkbenchState&, PlotHost&) const {}
    // The tool's own button pressed while its mode is on: by default the
    // surface shown again, " Status: ok", the mode off and the button up.
    virtual void switch_off(WorkbenchState& state, PlotHost& host) const;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
