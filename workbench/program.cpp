#include "workbench/program.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

const WindowDefinition* find_window(const ProgramDescription& program, WindowId id) {
    const auto found = std::find_if(program.windows.begin(), program.windows.end(),
                                    [id](const WindowDefinition& w) { return w.id == id; });
    return found == program.windows.end() ? nullptr : &*found;
}

const ToolButtonDefinition* find_tool_button(const ProgramDescription& program, ToolRole role) {
    const auto found =
        std::find_if(program.tool_buttons.begin(), program.tool_buttons.end(),
                     [role](const ToolButtonDefinition& b) { return b.role == role; });
    return found == program.tool_buttons.end() ? nullptr : &*found;
}

void missing_role(WindowId id) {
    throw std::logic_error("the program has no window of role " +
                           std::to_string(static_cast<int>(id)));
}

void missing_role(ToolRole role) {
    throw std::logic_error("the program has no tool button of role " +
                           std::to_string(static_cast<int>(role)));
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
