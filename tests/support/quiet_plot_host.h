#pragma once
// A plot host for tests without a plot window: every request does nothing
// (end_active_mode answers that no mode was active). A test overrides the
// requests it records or answers, so that a new request of the host does not
// touch every test host.

#include "platform/screen_overlay.h"
#include "workbench/plot_host.h"

namespace kx {

class QuietPlotHost : public PlotHost {
  public:
    virtual ~QuietPlotHost() = default;

    void show_surface() override {}
    bool end_active_mode() override { return true; }
    void ende() override {}
    void loeschen() override {}
    void fuss_anzeige(const QString&, StatusStyle) override {}
    void ok_anzeige() override {}
    void set_button_down(ToolRole, bool) override {}
    void enable_scroll_bars(bool) override {}
    void close_window(WindowId) override {}
    void open_window(WindowId) override {}
    QFontDialog* font_dialog() override { return nullptr; }
    void enable_plot_window() override {}
    void bring_plot_window_to_front() override {}
    void set_default_cursor() override {}
    void set_busy_cursor() override {}
    void set_plot_box_cursor(int) override {}
    void show_point_option_marks() override {}
    void punktform_edit() override {}
    ScreenOverlay& screen_overlay() override { return overlay_; }

  private:
    ScreenOverlay overlay_;
};

} // namespace kx
