/*
 * Describes the parabola programs' settings file as a layout of numbered lines, and creates and
 * reaches the programs' own part of the state. The layout takes the shared workbench lines and
 * appends five text fields, and it carries the factory for the program state. The accessors of
 * those fields go through parabola_state, so that part must exist before a line is read or
 * written.
 */
#include "workbench/parabola/parabola_settings.h"

#include "workbench/parabola/parabola_state.h"
#include "workbench/workbench_settings_lines.h"

#include <iterator>

namespace kx {

namespace {

// All five saved texts, the xy-point dialog's included, take numbers of the
// coefficients' range only.
constexpr AcceptedRange text_range{-10, 10};

std::vector<SettingsLine> parabola_lines() {
    // The accessors take auto&, so one lambda serves a constant and a changeable state;
    // parabola_state has an overload for each.
    const auto field_text = [](auto field) {
        return FieldTextLine{field, field_text_chars, text_range, "1.0"};
    };
    std::vector<SettingsLine> lines = workbench_settings_lines();
    const SettingsLine own[] = {
        {24, field_text([](auto& s) { return &parabola_state(s).coefficient_texts[0]; })},
        {25, field_text([](auto& s) { return &parabola_state(s).coefficient_texts[1]; })},
        {26, field_text([](auto& s) { return &parabola_state(s).coefficient_texts[2]; })},
        {27, field_text([](auto& s) { return &s.xy_text_x; })},
        {28, field_text([](auto& s) { return &s.xy_text_y; })},
    };
    lines.insert(lines.end(), std::begin(own), std::end(own));
    return lines;
}

} // namespace

SettingsLayout parabola_settings_layout(std::vector<std::string> accepted_tags,
                                        std::string written_tag) {
    return SettingsLayout{
        .accepted_tags = std::move(accepted_tags),
        .written_tag = std::move(written_tag),
        .line_count = 28,
        .lines = parabola_lines(),
        .make_program_state = &make_parabola_state,
        .defaults_before_reading = false,
        .standard_view_after_reading = true,
    };
}

void set_parabola_start_values(WorkbenchState& state) {
    // The shared values come first, so that the parabola's own settings below override them.
    set_workbench_start_values(state);
    state.view.grid_step_x = 0.785;
    state.view.grid_step_y = 0.5;
    state.angle_in_radians = true;
    state.graph_colour_index = 4;
    for (Text& text : parabola_state(state).coefficient_texts)
        text.clear();
}

std::unique_ptr<ProgramState> make_parabola_state() {
    return std::make_unique<ParabolaProgramState>();
}

// The cast is unchecked: program_state must hold the object make_parabola_state creates, neither
// null nor another program's part.
ParabolaProgramState& parabola_state(WorkbenchState& state) {
    return *static_cast<ParabolaProgramState*>(state.program_state.get());
}

const ParabolaProgramState& parabola_state(const WorkbenchState& state) {
    return *static_cast<const ParabolaProgramState*>(state.program_state.get());
}

} // namespace kx
