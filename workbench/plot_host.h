#pragma once
// What the windows beside the plot window and the tools may ask of it; they
// get this, not the plot window itself.

#include "workbench/roles.h"
#include "workbench/status_style.h"

#include <QString>

class QFontDialog;

namespace kx {

class ScreenOverlay;

class PlotHost {
  public:
    // Copies the visible part of the surface to the plot box.
    virtual void show_surface() = 0;
    // Ends the active mode (end_active_mode); true when none was active.
    virtual bool end_active_mode() = 0;
    // Ends the active mode, never quits (ende).
    virtual void ende() = 0;
    // Clears the drawing: ends the active mode, redraws the empty coordinate
    // system and resets the experiment.
    virtual void loeschen() = 0;

    // Status line: a message (fuss_anzeige) and back to " Status: ok" (ok_anzeige).
    virtual void fuss_anzeige(const QString& text, StatusStyle style) = 0;
    virtual void ok_anzeige() = 0;

    virtual void set_button_down(ToolRole role, bool down) = 0;
    virtual void enable_scroll_bars(bool enabled) = 0;
    // Closes the window of that role when the program has it and it shows.
    virtual void close_window(WindowId id) = 0;
    // Shows the window of that role in front with the keyboard, its input
    // control focused.
    virtual void open_window(WindowId id) = 0;
    // The plot window's font dialog, made at start-up; none without windows.
    virtual QFontDialog* font_dialog() = 0;
    virtual void enable_plot_window() = 0;
    // Raises and activates the plot window.
    virtual void bring_plot_window_to_front() = 0;
    // The application's cursor back to the arrow.
    virtual void set_default_cursor() = 0;
    // What the plot box shows over the surface without it being drawn there
    // (a rubber band, a marker preview); show_surface removes all of it.
    virtual ScreenOverlay& screen_overlay() = 0;
    // The application's busy cursor, until set_default_cursor.
    virtual void set_busy_cursor() = 0;
    // The plot box's own cursor, by cursor slot; it shows while the
    // application's cursor is the arrow.
    virtual void set_plot_box_cursor(int slot) = 0;
    // The application's cursor by slot until set_default_cursor, for the
    // experiment's drag; a host without an application cursor ignores it.
    virtual void set_application_cursor(int) {}
    // The options menu's check marks for coordinates and guide lines follow
    // the state's flags.
    virtual void show_point_option_marks() = 0;
    // Opens the point-shape dialog; an active mode ends first.
    virtual void punktform_edit() = 0;

  protected:
    ~PlotHost() = default;
};

} // namespace kx
