#pragma once
// What the plot window asks of each program's experiment window (TForm7).

#include "workbench/ui/tool_window.h"

#include <array>
#include <span>

class QKeyEvent;
class QLabel;
class QLineEdit;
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
    // The window sees every key before its controls, as it sees every wheel
    // turn over them: each control's events pass through eventFilter.
    void preview_keys_and_wheel();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The window's own keys (focus moves, Enter, Esc); true when it took the key.
    virtual bool key_down(int key) = 0;
    // A character typed into one of the window's fields: true when the field's
    // key filter took it (dropped it or typed something else instead).
    virtual bool filter_typed_key(QLineEdit& field, const QKeyEvent& event) = 0;
    // The focus left a field for another control of the window: its check runs.
    virtual void field_left(QLineEdit& field) = 0;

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
