#include "workbench/state.h"

#include "workbench/palette.h"

namespace kx {

void reset_curve_colour(WorkbenchState& state) {
    state.curve_colour_index = state.graph_colour_index;
    state.curve_colour = palette16(state.curve_colour_index);
}

void init_workbench_state(WorkbenchState& state) {
    state = WorkbenchState{};
    reset_curve_colour(state);
}

void load_defaults(WorkbenchState& state) {
    const WorkbenchState defaults;
    state.view = defaults.view;
    state.scale_mode = defaults.scale_mode;
    state.number_size = defaults.number_size;
    state.grid_on = defaults.grid_on;
    state.grid_style = defaults.grid_style;
    state.graph_colour_index = defaults.graph_colour_index;
    state.line_colour_index = defaults.line_colour_index;
    state.graph_width = defaults.graph_width;
    state.line_width = defaults.line_width;
    state.line_style = defaults.line_style;
    state.hatch_style = defaults.hatch_style;
    state.hatch_colour_index = defaults.hatch_colour_index;
    state.show_point_coords = defaults.show_point_coords;
    state.show_guide_lines = defaults.show_guide_lines;
    state.angle_in_radians = defaults.angle_in_radians;
    state.k_text = defaults.k_text;
    state.a_text = defaults.a_text;
    state.b_text = defaults.b_text;
    state.c_text = defaults.c_text;
    state.spare_texts = defaults.spare_texts;
    state.xy_text_x = defaults.xy_text_x;
    state.xy_text_y = defaults.xy_text_y;
    state.x0_text = defaults.x0_text;
    state.step_text = defaults.step_text;
    state.parallel_text = defaults.parallel_text;
}

} // namespace kx
