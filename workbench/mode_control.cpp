/*
 * Runs the protocol by which one drawing mode at a time is on. The state holds only the mode; the
 * tool that belongs to it is looked up in the tool set, and that tool supplies the button, the
 * message and its own begin and end steps. Switching on ends an active mode first, and ending puts
 * the cursor, scroll bars, buttons and status line back.
 */
#include "workbench/mode_control.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

const Tool& tool_of(const ToolSet& tools, DrawMode mode) {
    const auto found = std::find_if(tools.begin(), tools.end(),
                                    [mode](const Tool* t) { return t->mode() == mode; });
    if (found == tools.end())
        throw std::logic_error("the program has no tool for mode " +
                               std::to_string(static_cast<int>(mode)));
    return **found;
}

const Tool* tool_with_button(const ToolSet& tools, ToolRole button) {
    const auto found = std::find_if(tools.begin(), tools.end(),
                                    [button](const Tool* t) { return t->button() == button; });
    return found == tools.end() ? nullptr : *found;
}

bool any_mode_active(const WorkbenchState& state) {
    return state.mode != DrawMode::None;
}

void switch_mode_on(WorkbenchState& state, const Tool& tool, PlotHost& host,
                    const QString& message) {
    if (any_mode_active(state))
        host.ende();
    host.fuss_anzeige(message, StatusStyle::Green);
    state.mode = tool.mode();
    // Mode and button are set before begin, so the tool's first steps already find their mode
    // switched on.
    if (const std::optional<ToolRole> button = tool.button())
        host.set_button_down(*button, true);
    tool.begin(state, host);
}

void switch_tool_mode(WorkbenchState& state, const Tool& tool, PlotHost& host) {
    if (state.mode == tool.mode())
        tool.switch_off(state, host);
    else
        switch_mode_on(state, tool, host, tool.mode_message());
}

bool end_active_mode(WorkbenchState& state, const ToolSet& tools, PlotHost& host) {
    host.set_default_cursor();
    host.enable_scroll_bars(true);
    if (!any_mode_active(state))
        return true;
    // The lookup needs state.mode, and the tool's end step still sees it set; hence the mode is
    // cleared only afterwards.
    const Tool& tool = tool_of(tools, state.mode);
    tool.end(state, host);
    state.mode = DrawMode::None;
    if (tool.releases_end_button())
        host.set_button_down(ToolRole::ProgramEnd, false);
    if (const std::optional<ToolRole> button = tool.button())
        host.set_button_down(*button, false);
    host.ok_anzeige();
    return false;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
