#pragma once
// The parabola programs' own part of the WorkbenchState: the experiment
// window's run-time state and the saved texts of its three edits.

#include "workbench/program_state.h"
#include "workbench/state.h"

#include <QRgb>
#include <array>

namespace kx {

inline constexpr int parabola_sample_count = 420;

// The experiment window's run-time part. The coefficients are a, b, c of
// ax² + bx + c or a, d, e of a(x - d)² + e.
struct ParabolaState {
    std::array<long double, 3> coefficients{};
    std::array<double, parabola_sample_count> sample_x{};
    std::array<double, parabola_sample_count> sample_y{};
    long double sample_step = 0;
    long double clip_low = 0, clip_high = 0;
    QRgb next_curve_colour = 0;
    QRgb drawn_curve_colour = 0; // the pen of the temporary curve now on the surface
    int drawn_curve_width = 1;
    bool curve_shown = false;       // drawn since the window was shown or the surface cleared
    bool saved_curve_shown = false; // curve_shown at the last deactivation
    bool keep_next = true;          // nothing of the temporary curve is left to erase
    bool skip_next_change = true;   // the next slider change only clears this flag
};

struct ParabolaProgramState : ProgramState {
    std::unique_ptr<ProgramState> clone() const override {
        return std::make_unique<ParabolaProgramState>(*this);
    }

    ParabolaState experiment;
    // Last texts of the three edits, at most 10 characters each.
    std::array<Text, 3> coefficient_texts;
    // Set by the plot window's clear operation, cleared by every redraw.
    bool picture_cleared = false;
};

// The parabola part of a state that a parabola program's record initialised.
ParabolaProgramState& parabola_state(WorkbenchState& state);
const ParabolaProgramState& parabola_state(const WorkbenchState& state);

} // namespace kx
