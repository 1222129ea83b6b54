/*
 * Derives control rectangles from the client size by fixed offsets, for the status line and the
 * status panel, and sizes the outer frame and the surface from the screen. Later rectangles build
 * on earlier ones, so the order of assignments matters. Nothing is clamped: the paint box needs a
 * width above 24 and a height above 86, or 104 with the panel.
 */
#include "workbench/window_layout.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

PlotControlsLayout plot_controls_layout(int width, int height, int punkt_pos_width) {
    PlotControlsLayout l;
    l.paint_box = QRect(paint_box_left, paint_box_top, width - 24, height - 86);
    l.tool_bar = QRect(1, 0, width - 2, tool_bar_height);
    l.fuss = QRect(1, height - 25, width - punkt_pos_width - 6, status_height);
    l.punkt_pos = QRect(width - 124, l.fuss.top(), 124, status_height);
    // Uses left() + width() because QRect::right() is one less. At width 600 and punkt_pos_width
    // 124 this strip covers 471 to 475 and punkt_pos starts at 476.
    l.zwi_fuss = QRect(l.fuss.left() + l.fuss.width(), l.fuss.top(), zwi_fuss_width, status_height);
    l.h_scroll = QRect(0, l.fuss.top() - 17, width - 16, scroll_thickness);
    l.v_scroll = QRect(width - 16, l.tool_bar.height() + 2, v_scroll_width,
                       height - l.fuss.height() - l.tool_bar.height() - 20);
    l.corner = QRect(l.v_scroll.left(), l.h_scroll.top(), v_scroll_width, scroll_thickness);
    return l;
}

PanelControlsLayout panel_controls_layout(int width, int height) {
    PanelControlsLayout l;
    l.paint_box = QRect(paint_box_left, paint_box_top, width - 24, height - 104);
    l.tool_bar = QRect(1, 0, width - 2, tool_bar_height);
    l.panel1 = QRect(1, height - 47, width - 2, panel1_height);
    // The next three rectangles are relative to Panel1, not to the window.
    const int panel_width = l.panel1.width();
    l.fuss1 = QRect(4, 4, panel_width - 132, panel1_height - 8);
    l.fuss_5 = QRect(panel_width - 125, 5, 122, 40);
    l.punkt_pos = QRect(panel_width - 117, 16, 108, 18);
    l.h_scroll = QRect(0, l.panel1.top() - 16, width - 16, scroll_thickness);
    l.v_scroll = QRect(width - 16, tool_bar_height, v_scroll_width,
                       height - panel1_height - tool_bar_height - 14);
    l.corner = QRect(l.v_scroll.left(), l.h_scroll.top(), v_scroll_width, scroll_thickness);
    return l;
}

QRect initial_plot_frame(const ProgramDescription& program, QSize screen) {
    // A frame larger than the screen gets a negative origin.
    return QRect((screen.width() - program.plot_width) / 2,
                 (screen.height() - program.plot_height) / 2, program.plot_width,
                 program.plot_height);
}

QSize surface_size(const ProgramDescription& program, QSize screen) {
    // Takes off the same 24 as the paint box does from the client width.
    return QSize(screen.width() - 24, screen.height() - program.surface_height_offset);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
