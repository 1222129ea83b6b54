#pragma once
// The one record of run-time state and settings of a running program. Every
// routine of the workbench takes it by reference; the windows reach the
// program's instance through workbench_state().

#include "platform/canvas.h"
#include "workbench/real.h"

#include <QPoint>
#include <QString>
#include <array>
#include <optional>
#include <string>

namespace kx {

// Texts of the state are bytes in Windows-1252, as the settings file holds them.
using Text = std::string;

struct ViewRange {
    Real xmin = -8.2L;
    Real xmax = 8.2L;
    Real ymin = -5;
    Real ymax = 5;
    Real grid_step_x = 1;
    Real grid_step_y = 1;
};

// The exclusive drawing modes; at most one is on.
struct DrawMode {
    bool point = false;
    bool line = false;
    bool label = false;
    bool eraser = false;
    bool hatch = false;
    bool dynamic_point = false;
    bool axis_parallel = false;
};

// The off-screen picture and its mapping to the world window.
struct PlotSurface {
    std::optional<Canvas> surface; // created once at start-up
    Real ppu_x = 1;                // pixels per world unit
    Real ppu_y = 1;
    int origin_x = 0; // surface column and row of the world point (0, 0)
    int origin_y = 0;
    int scroll_x = 0; // surface pixel shown at the top-left of the plot box
    int scroll_y = 0;
};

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

struct WorkbenchState {
    ViewRange view;

    int scale_mode = 3;  // 1 no ticks, 2 one tick per half-axis, 3 ticks along the axes
    int number_size = 2; // tick number font 1..3
    bool grid_on = true;
    int grid_style = 5; // 1 solid, 2 dashed, 3 dotted lines, 4 plus marks, 5 dots
    QRgb grid_colour = qRgb(192, 192, 192);

    int graph_colour_index = 4;
    int graph_width = 1;
    int curve_colour_index = 4;
    QRgb curve_colour = qRgb(128, 128, 0);
    bool auto_colour = true;
    int line_colour_index = 7;
    int line_width = 1;
    int line_style = 1;
    int hatch_colour_index = 12;
    int hatch_style = 2;
    int point_shape = 4;
    bool show_point_coords = false;
    bool show_guide_lines = false;
    QString coord_font_name = QStringLiteral("Arial");
    int coord_font_size = 8;

    bool angle_in_radians = false;
    Text calc_memory = "0.0";
    Text calc_term = "sin(180)";

    // Last texts of the input fields, at most 10 characters each.
    Text k_text = "1.0";
    Text a_text = "1.0";
    Text b_text = "1.0";
    Text c_text = "1.0";
    std::array<Text, 6> spare_texts{"1.0", "1.0", "1.0", "1.0", "1.0", "1.0"};
    Text xy_text_x = "1.0";
    Text xy_text_y = "1.0";
    Text x0_text = "1.0";
    Text step_text = "0.0";
    Text parallel_text = "1.0";

    // Lines 2 and 3 of the settings file, kept and written back unchanged.
    Text free_text_1;
    Text free_text_2;

    bool x0_mode = true;
    bool dragging = false;
    bool near_line = false;
    bool parallel_shown = false;
    ExperimentState experiment;

    DrawMode mode;
    bool exit_allowed = true;
    int move_count = 0;
    bool erasing = false;
    bool line_in_progress = false;
    QPoint line_start;
    QPoint line_end;
    QPoint label_anchor;

    QString program_dir; // directory of the program file, no trailing separator
    Text os_version_text;
    bool nt_family = true;

    PlotSurface plot;
    std::optional<Canvas> box_patch; // 91 x 21, behind the experiment's value box
};

// Every field to its value at process start.
void init_workbench_state(WorkbenchState& state);
// Every saved field to its default; the settings reader starts with it.
void load_defaults(WorkbenchState& state);
// The next curve takes the configured graph colour again.
void reset_curve_colour(WorkbenchState& state);

} // namespace kx
