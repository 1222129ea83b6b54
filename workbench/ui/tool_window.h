#pragma once
#include "workbench/window_outline.h"

#include <QWidget>
#include <functional>

namespace kx {

// A small stay-on-top window beside the plot window, with a system menu and
// a minimise box only; created once at start-up, then shown and hidden.
//
// Start-up creates every window, but most stay hidden for a long time, so a
// window's controls may wait for its first show: the constructor (or the
// factory) keeps what must hold from creation on (name, caption, size,
// flags, state other code reads) and hands the rest to
// build_contents_at_first_show(). Code that reaches into the controls of a
// window that may not have been shown yet calls build_contents() first;
// accessors of controls do that themselves.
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
    // Places the window relative to the plot window's frame and, with
    // limit_size, fixes its size as the largest it may get.
    void place_beside(const QRect& plot_frame, bool limit_size = true);

    // `builder` creates the window's controls when the window is first
    // shown or when build_contents() is called, whichever comes first; a
    // window whose controls are built already runs it at once.
    void build_contents_at_first_show(std::function<void()> builder);
    // Runs the waiting builder, if any; cheap once the controls exist.
    void build_contents();
    // `step` works on the window's controls: it runs right after the
    // builder, or at once where the controls exist.
    void after_contents_built(std::function<void()> step);
    bool contents_built() const { return !contents_builder_; }

    // Runs the steps of an activation that passes through the window at once
    // (its activation, then its deactivation), as when another window takes
    // the keyboard from it straight away; nothing once it has been active or
    // had one passed.
    void pass_activation();

    void setVisible(bool visible) override;

  protected:
    // Enter and cursor-down move the focus to the next control, cursor-up to
    // the previous one, as in every window with fields; true when the key
    // moved it.
    bool move_focus_by_key(int key);
    // The window got or lost the keyboard. Qt counts a tool window as active
    // while its parent window is; these follow QApplication::activeWindow().
    virtual void window_activated() {}
    virtual void window_deactivated() {}
    void changeEvent(QEvent* event) override;

  private:
    WindowOutline definition_;
    bool active_ = false;
    bool been_active_ = false;
    std::function<void()> contents_builder_;
};

// Return or the keypad's Enter.
bool is_enter_key(int key);

} // namespace kx
