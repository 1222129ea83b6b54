#pragma once
// What the plot window asks of each program's experiment window (TForm7).

#include "workbench/ui/tool_window.h"

#include <array>
#include <span>

class QLabel;
class QScrollBar;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class ExperimentWindow : public ToolWindow {
    Q_OBJECT
  public:
    using ToolWindow::ToolWindow;

    // The drawing was cleared: stop the experiment, forget the temporary
    // curve and marker, take the graph colour again, disable the parameters.
    virtual void reset_after_clearing() = 0;
    // The view changed and the picture was cleared: enable the window and
    // re-apply the first slider.
    virtual void after_view_change() = 0;
    // Whether the screen point lies on one of the parameter sliders; a wheel
    // turned there belongs to the experiment window.
    virtual bool slider_at(QPoint global_position) const = 0;
    // Keeps the texts of the window's fields in the state, as its
    // deactivation does, for a program that ends while the window is active.
    virtual void store_input_texts() = 0;

  protected:
    // The first of the sliders whose box, grown by `margin` pixels above and
    // below, holds the screen point, measured from the window's real client
    // area; right and bottom edge included. -1 for none.
    int slider_under(QPoint global_position, std::span<QScrollBar* const> sliders,
                     int margin) const;
    // The status bar `fuss` at `top` across the window: panel 0 with the term
    // text "f(x) = ", panel 1 empty, of the given widths.
    std::array<QLabel*, 2> create_term_bar(int top, int height, std::array<int, 2> widths);
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
