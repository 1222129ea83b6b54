#pragma once
// kxexp's own part of the WorkbenchState: the experiment, the saved texts of
// its fields and the value box's background.

#include "apps/kxexp/kxexp_drag.h"
#include "apps/kxexp/kxexp_experiment_state.h"
#include "workbench/program_state.h"
#include "workbench/state.h"

#include <array>

namespace kx {

struct KxexpState : ProgramState {
    std::unique_ptr<ProgramState> clone() const override {
        return std::make_unique<KxexpState>(*this);
    }

    ExperimentState experiment;

    // Last texts of the experiment's and the axis-parallel tool's fields, at
    // most 10 characters each; the spare texts are kept in the file only.
    Text k_text;
    Text a_text;
    Text b_text;
    Text c_text;
    std::array<Text, 6> spare_texts;
    Text x0_text;
    Text step_text;
    Text parallel_text;

    bool x0_mode = false;     // the start point is given by x0, else by y0
    Canvas box_patch{91, 21}; // behind the experiment's value box

    // The axis-parallel tool: not started with OK yet, the value last taken
    // from its field, and the temporary parallel as it was drawn, so that it
    // is erased with the same pen and orientation whatever changed since.
    bool parallel_idle = true;
    Real parallel_value = 0;
    Real drawn_vertical_x = 0;
    Real drawn_horizontal_y = 0;
    bool drawn_parallel_vertical = true;
    Pen drawn_parallel_pen;

    // The fields the two dragging modes move, set by their windows.
    DragTarget* start_point_field = nullptr;
    DragTarget* parallel_field = nullptr;
};

// kxexp's part of a state that kxexp's record initialised.
KxexpState& kxexp_state(WorkbenchState& state);
const KxexpState& kxexp_state(const WorkbenchState& state);

} // namespace kx
