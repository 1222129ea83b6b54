#include "workbench/plot_box_input.h"

#include "base/number_text.h"
#include "workbench/mapping.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr std::uint32_t moves_of_a_click = 5;
constexpr int coordinate_length = 10;

const Tool* active_tool(const WorkbenchState& state, const ToolSet& tools) {
    return any_mode_active(state) ? &tool_of(tools, state.mode) : nullptr;
}

QString coordinate_text(double value) {
    return QString::fromStdString(format_fixed(value, 3)).left(coordinate_length);
}

} // namespace

void maus_runter(WorkbenchState& state, const ToolSet& tools, PlotHost& host, QPoint at,
                 Qt::MouseButton button) {
    state.move_count = 0;
    if (const Tool* tool = active_tool(state, tools))
        tool->press(state, host, at, button);
}

// The application-wide cursor goes back to the arrow only while a mode is on:
// it ends a busy cursor that an operation left, so the tool's cursor shows.
void maus_bewegen(WorkbenchState& state, const ToolSet& tools, PlotHost& host, QPoint at) {
    ++state.move_count;
    const Tool* tool = active_tool(state, tools);
    if (!tool) {
        host.set_plot_box_cursor(no_mode_cursor_slot);
        return;
    }
    host.set_default_cursor();
    if (const std::optional<int> slot = tool->cursor_slot())
        host.set_plot_box_cursor(*slot);
    tool->move(state, host, at);
}

// The click after a drag is what finishes a line at its last rubber-band end;
// its own press sets the count back, so its release adds no further click.
void maus_hoch(WorkbenchState& state, const ToolSet& tools, PlotHost& host, QPoint at,
               Qt::MouseButton button) {
    if (const Tool* tool = active_tool(state, tools))
        tool->release(state, host, at, button);
    if (state.move_count > moves_of_a_click) {
        maus_runter(state, tools, host, QPoint(0, 0), Qt::LeftButton);
        maus_hoch(state, tools, host, QPoint(0, 0), Qt::LeftButton);
    }
}

QString position_text(const WorkbenchState& state, QPoint at) {
    return coordinate_text(to_world_x(state.plot, at.x())) + " / " +
           coordinate_text(to_world_y(state.plot, at.y()));
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
