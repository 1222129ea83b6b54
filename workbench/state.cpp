/*
 * Fills the state record from a program's settings table and keeps the curve colour in step with
 * its index. At start the order matters: blank record, table defaults, start values, and last the
 * curve colour, because it is copied from the graph colour the earlier steps may set.
 */
#include "workbench/state.h"

#include "workbench/palette.h"
#include "workbench/program.h"
#include "workbench/settings_layout.h"

#include <type_traits>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void reset_curve_colour(WorkbenchState& state) {
    state.curve_colour_index = state.graph_colour_index;
    state.curve_colour = palette16(state.curve_colour_index);
}

void advance_curve_colour(WorkbenchState& state) {
    constexpr int last_colour_of_cycle = 14;
    // An index of 14 or above wraps to 1, so a configured 15 also enters the cycle.
    state.curve_colour_index =
        state.curve_colour_index >= last_colour_of_cycle ? 1 : state.curve_colour_index + 1;
    state.curve_colour = palette16(state.curve_colour_index);
}

void init_workbench_state(const ProgramDescription& program, WorkbenchState& state) {
    state = WorkbenchState{};
    load_defaults(*program.settings, state);
    program.set_start_values(state);
    reset_curve_colour(state);
}

// The defaults go into a scratch record first, so the live state changes in these five fields
// only.
void apply_standard_view(const SettingsLayout& layout, WorkbenchState& state) {
    WorkbenchState defaults;
    load_defaults(layout, defaults);
    state.view = defaults.view;
    state.scale_mode = defaults.scale_mode;
    state.number_size = defaults.number_size;
    state.grid_style = defaults.grid_style;
    state.grid_on = defaults.grid_on;
}

void load_defaults(const SettingsLayout& layout, WorkbenchState& state) {
    if (layout.make_program_state && !state.program_state.get())
        state.program_state = layout.make_program_state();
    for (const SettingsLine& line : layout.lines)
        std::visit(
            [&state](const auto& row) {
                // Free text rows are skipped, so their texts stay as they were.
                if constexpr (!std::is_same_v<std::decay_t<decltype(row)>, FreeTextLine>)
                    row.field(state) = row.default_value;
            },
            line.content);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
