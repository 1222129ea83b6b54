#pragma once
// kxexp's own part of the WorkbenchState: the experiment, the saved texts of
// its fields and the value box's background.

#include "workbench/program_state.h"
#include "workbench/state.h"

#include <array>

namespace kx {

inline constexpr int sample_count = 420;

// The experiment window's run-time part.
struct ExperimentState {
    bool running = false;
    bool curve_shown = false;
    bool marker_shown = false;
    bool exact_values = true;
    Real k = 1, a = 1, b = 1, c = 1;
    Real x0 = 0, step = 0;
    std::array<Real, sample_count> sample_x{};
    std::array<Real, sample_count> sample_y{};
    Real sample_step = 0;
    Real clip_low = 0, clip_high = 0;
    QRgb drawn_curve_colour = 0;
    int drawn_curve_width = 1;
    Real marker_x = 0, marker_y = 0;           // (x0, f(x0)) after the last redraw
    Real prev_marker_x = 0, prev_marker_y = 0; // where the last redraw put the marker
};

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
};

// kxexp's part of a state that kxexp's record initialised.
KxexpState& kxexp_state(WorkbenchState& state);
const KxexpState& kxexp_state(const WorkbenchState& state);

} // namespace kx
