/*
 * Describes the shared settings lines as data and sets the start values that have no such line.
 * Each table entry ties a line number to an accessor for one state field, along with the limits
 * for reading it. The two functions are independent: one builds a fresh table and touches no
 * state, the other writes straight into the state it is given.
 */
#include "workbench/workbench_settings_lines.h"

namespace kx {
// The macro names the namespace, so builds for different real types get distinct symbols while
// callers still write kx::.
inline namespace KX_REAL_NAMESPACE {

namespace {

// The upper bound 1500 itself is not accepted for xmax, hence a range separate from view_range.
constexpr AcceptedRange xmax_range{.low = -1500, .high = 1500, .high_included = false};
// The lower bound keeps zero and negative grid steps out.
constexpr AcceptedRange grid_step_range{0.01L, 1500};

// Reads take the first n characters of a line.
constexpr int free_text_chars = 40;
// Longer text is cut, not rounded: "-1499.5" is read as "-1499.".
constexpr int view_chars = 6;
constexpr int grid_step_chars = 5;
constexpr int on_off_chars = 3;

} // namespace

std::vector<SettingsLine> workbench_settings_lines() {
    // The accessor is a generic lambda returning the field's address, so it works on the field in
    // place.
    const auto free_text = [](auto field) { return FreeTextLine{field, free_text_chars}; };
    // Entries are positional: accessor, character count, range, then a value that must itself lie
    // inside the range. The line number is written out in each entry, so inserting a line means
    // renumbering those after it.
    return {
        {2, free_text([](auto& s) { return &s.free_text_1; })},
        {3, free_text([](auto& s) { return &s.free_text_2; })},
        {4, FixedPointLine{[](auto& s) { return &s.view.xmin; }, view_chars, view_range, -8.2L}},
        {5, FixedPointLine{[](auto& s) { return &s.view.xmax; }, view_chars, xmax_range, 8.2L}},
        {6, FixedPointLine{[](auto& s) { return &s.view.ymin; }, view_chars, view_range, -5}},
        {7, FixedPointLine{[](auto& s) { return &s.view.ymax; }, view_chars, view_range, 5}},
        {8, WholeNumberLine{[](auto& s) { return &s.scale_mode; }, 3, {1, 3}, 3}},
        {9, WholeNumberLine{[](auto& s) { return &s.number_size; }, 1, {1, 3}, 2}},
        {10, FixedPointLine{[](auto& s) { return &s.view.grid_step_x; }, grid_step_chars,
                            grid_step_range, 1}},
        {11, FixedPointLine{[](auto& s) { return &s.view.grid_step_y; }, grid_step_chars,
                            grid_step_range, 1}},
        {12, OnOffLine{[](auto& s) { return &s.grid_on; }, on_off_chars, true}},
        {13, WholeNumberLine{[](auto& s) { return &s.grid_style; }, 1, {1, 5}, 5}},
        {14, WholeNumberLine{[](auto& s) { return &s.graph_colour_index; }, 2, {1, 15}, 4}},
        {15, WholeNumberLine{[](auto& s) { return &s.line_colour_index; }, 2, {1, 15}, 7}},
        {16, WholeNumberLine{[](auto& s) { return &s.graph_width; }, 2, {1, 5}, 1}},
        {17, WholeNumberLine{[](auto& s) { return &s.line_width; }, 2, {1, 5}, 1}},
        {18, WholeNumberLine{[](auto& s) { return &s.line_style; }, 2, {1, 5}, 1}},
        {19, WholeNumberLine{[](auto& s) { return &s.hatch_style; }, 2, {1, 7}, 2}},
        {20, WholeNumberLine{[](auto& s) { return &s.hatch_colour_index; }, 2, {1, 15}, 12}},
        {21, OnOffLine{[](auto& s) { return &s.show_point_coords; }, on_off_chars, false}},
        {22, OnOffLine{[](auto& s) { return &s.show_guide_lines; }, on_off_chars, false}},
        {23, OnOffLine{[](auto& s) { return &s.angle_in_radians; }, on_off_chars, false}},
    };
}

// Overwrites these seven fields unconditionally and leaves the rest alone, so a call on a state
// already in use discards their current values.
void set_workbench_start_values(WorkbenchState& state) {
    state.grid_colour = qRgb(192, 192, 192);
    state.auto_colour = true;
    state.point_shape = 4;
    state.calc_memory = "0.0";
    state.calc_term = "sin(180)";
    state.coord_font_name = QStringLiteral("Arial");
    state.coord_font_size = 8;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
