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

// The plot window's outer frame at start: centred on the screen.
QRect initial_plot_frame(const ProgramDescription& program, QSize screen);

// Surface size for a screen.
QSize surface_size(const ProgramDescription& program, QSize screen);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
