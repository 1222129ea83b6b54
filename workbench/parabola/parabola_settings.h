#pragma once
// The parabola programs' settings file: 28 lines, the tag, the view, the
// display and pen settings, three switches, the texts of the experiment's
// three edits and of the xy-point dialog.

#include "workbench/program_state.h"
#include "workbench/settings_layout.h"

#include <memory>
#include <string>
#include <vector>

namespace kx {

// The layout with its tags: line 1 must be one of `accepted_tags`, the
// writer writes `written_tag`.
SettingsLayout parabola_settings_layout(std::vector<std::string> accepted_tags,
                                        std::string written_tag);

// The values at process start that the file's defaults do not give: grid
// steps 0.785 and 0.5, radians, empty coefficient texts, graph colour 4.
void set_parabola_start_values(WorkbenchState& state);

std::unique_ptr<ProgramState> make_parabola_state();

} // namespace kx
