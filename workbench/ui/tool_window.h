#pragma once
#include "workbench/window_outline.h"

#include <QWidget>

namespace kx {

// A small stay-on-top window beside the plot window, with a system menu and
// a minimise box only; created once at start-up, then shown and hidden.
class ToolWindow : public QWidget {
    Q_OBJECT
  public:
    ToolWindow(const WindowOutline& definition, QWidget* plot_window);

    const WindowOutline& definition() const { return definition_; }
    // Shows the window, restored when minimised, in front of the others and
    // asks the window system for the keyboard: a window the user opens
    // becomes the active window.
    // A window with an input control of its own focuses it too.
    virtual void show_active();
    // Places the window relative to the plot window's frame and fixes its
    // size as the largest it may get.
    void place_beside(const QRect& plot_frame);

  protected:
    // The window got or lost the keyboard. Qt counts a tool window as active
    // while its parent window is; these follow QApplication::activeWindow().
    virtual void window_activated() {}
    virtual void window_deactivated() {}
    void changeEvent(QEvent* event) override;

  private:
    WindowOutline definition_;
    bool active_ = false;
};

} // namespace kx
