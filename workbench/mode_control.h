#pragma once
// The exclusive drawing modes: switching one on, ending the active one.
// Each mode's own steps are its tool's; these routines hold the protocol.

#include "workbench/plot_host.h"
#include "workbench/state.h"
#include "workbench/tools/tool.h"

#include <vector>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// The tools of a program, one per mode it has.
using ToolSet = std::vector<const Tool*>;

// The tool of a mode; a mode without one in the set throws std::logic_error.
const Tool& tool_of(const ToolSet& tools, DrawMode mode);

// The tool whose mode keeps that tool-bar button down, else nullptr.
const Tool* tool_with_button(const ToolSet& tools, ToolRole button);

bool any_mode_active(const WorkbenchState& state);

// Another active mode ends first (ende); then the mode message in green, the
// mode on, its button down, the tool's own first steps.
void switch_mode_on(WorkbenchState& state, const Tool& tool, PlotHost& host,
                    const QString& message);

// The tool's own button: its mode off when it is on (the tool's switch_off),
// else on with the tool's message.
void switch_tool_mode(WorkbenchState& state, const Tool& tool, PlotHost& host);

// The arrow cursor, the scroll bars enabled; ends the active mode, if any: its tool's end step,
// the mode off, its button and the end button released, " Status: ok".
// True when no mode was active.
bool end_active_mode(WorkbenchState& state, const ToolSet& tools, PlotHost& host);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
