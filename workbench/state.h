#pragma once
// The one record of run-time state and settings of a running program. Every
// routine of the workbench takes it by reference; the windows get the
// program's instance when they are created. The values a program starts with
// are its settings table's defaults and its list of start values
// (init_workbench_state), not the initialisers here.

#include "workbench/draw_mode.h"
#include "workbench/own_program_state.h"
#include "workbench/plot_surface.h"
#include "workbench/real.h"
#include "workbench/view_range.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Texts of the state are bytes in Windows-1252, as the settings file holds them.
using Text = std::string;

struct WorkbenchState {
    ViewRange view;

    int scale_mode = 0;  // 1 no ticks, 2 one tick per half-axis, 3 ticks along the axes
    int number_size = 0; // tick number font 1..3
    bool grid_on = false;
    int grid_style = 0; // 1 solid, 2 dashed, 3 dotted lines, 4 plus marks, 5 dots
    QRgb grid_colour = 0;

    int graph_colour_index = 0;
    int graph_width = 0;
    int curve_colour_index = 0;
    QRgb curve_colour = 0;
    bool auto_colour = false;
    int line_colour_index = 0;
    int line_width = 0;
    int line_style = 0;
    int hatch_colour_index = 0;
    int hatch_style = 0;
    int point_shape = 0;
    bool show_point_coords = false;
    bool show_guide_lines = false;
    QString coord_font_name;
    int coord_font_size = 0;

    bool angle_in_radians = false;
    Text calc_memory;
    Text calc_term;

    // Last texts of the xy-point dialog's fields, at most 10 characters each.
    Text xy_text_x;
    Text xy_text_y;

    // Lines 2 and 3 of the settings file, kept and written back unchanged.
    Text free_text_1;
    Text free_text_2;

    bool dragging = false;
    bool near_line = false;
    bool parallel_shown = false;

    DrawMode mode = DrawMode::None;
    bool exit_allowed = true;
    std::uint32_t move_count = 0; // moves on the plot box since its last press
    bool erasing = false;
    bool line_in_progress = false;
    QPoint line_start;
    QPoint line_end;
    QPoint label_anchor;

    QString program_dir; // directory of the program file, no trailing separator
    Text os_version_text;
    bool nt_family = true;

    PlotSurface plot;

    OwnProgramState program_state; // of the running program
};

struct ProgramDescription;
struct SettingsLayout;

// Every field to its value at process start: the defaults of the program's
// settings table, then its start values.
void init_workbench_state(const ProgramDescription& program, WorkbenchState& state);
// Every saved field to its default in the settings table, the program's own
// part of the state made first where there is none; the settings reader
// starts with it.
void load_defaults(const SettingsLayout& layout, WorkbenchState& state);
// The view, the scale and the grid display to their defaults in the table.
void apply_standard_view(const SettingsLayout& layout, WorkbenchState& state);
// The next curve takes the configured graph colour again.
void reset_curve_colour(WorkbenchState& state);
// The next colour of the automatic cycle 1, 2, .., 14, 1: entry 15 is never
// reached by cycling.
void advance_curve_colour(WorkbenchState& state);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
