#pragma once
// Where the plot window's controls and the other windows go; plain geometry.

#include "workbench/program.h"
#include "workbench/window_outline.h"

#include <QRect>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct PlotControlsLayout {
    QRect paint_box;
    QRect tool_bar;
    QRect fuss;
    QRect zwi_fuss;
    QRect punkt_pos;
    QRect h_scroll;
    QRect v_scroll;
    QRect corner; // Panel3, where the scroll bars meet
};

// Heights and widths the window definition gives the controls.
inline constexpr int tool_bar_height = 34;
inline constexpr int status_height = 25;
inline constexpr int zwi_fuss_width = 5;
inline constexpr int scroll_thickness = 17;
inline constexpr int v_scroll_width = 16;
inline constexpr int paint_box_left = 4;
inline constexpr int paint_box_top = 38;

// The controls for a client area of width x height. punkt_pos_width is the
// width the position panel has before the call (121 at first, 124 after).
PlotControlsLayout plot_controls_layout(int width, int height, int punkt_pos_width);

// The controls with the status panel Panel1 instead of the status line.
struct PanelControlsLayout {
    QRect paint_box;
    QRect tool_bar;
    QRect panel1;    // holds fuss1 and fuss_5
    QRect fuss1;     // in Panel1, holds the label fuss_1
    QRect fuss_5;    // in Panel1, the bevel around punkt_pos
    QRect punkt_pos; // in Panel1
    QRect h_scroll;
    QRect v_scroll;
    QRect corner;
};

inline constexpr int panel1_height = 50;

PanelControlsLayout panel_controls_layout(int width, int height);

// The plot window's outer frame at start: centred on the screen.
QRect initial_plot_frame(const ProgramDescription& program, QSize screen);

// Surface size for a screen.
QSize surface_size(const ProgramDescription& program, QSize screen);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
