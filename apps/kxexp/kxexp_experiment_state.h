#pragma once
// The experiment's run-time state: its parameters, the samples of its curve
// and where the curve and the marker were last drawn.

#include "workbench/real.h"

#include <QRgb>
#include <array>
#include <string>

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
    // The live marker and its value box are on the surface at the previous
    // point; only then does a redraw remove them.
    bool marker_drawn = false;
    bool value_not_taken = false;                    // y0 mode: the curve never takes the value
    std::string box_text;                            // of the value box last drawn
    int box_column = 0, box_row = 0, box_offset = 0; // its marker pixel and offset
};

} // namespace kx
