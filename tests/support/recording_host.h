/*
 * Requests append a text to one shared list, so a test can compare both which requests the code
 * under test made and in what order. Requests not overridden here, such as font_dialog or
 * punktform_edit, keep the quiet base's answer and leave no entry. Only ende also changes the
 * workbench state.
 */
#pragma once
// A plot host without windows for tests of the mode control and the tools.

#include "support/quiet_plot_host.h"
#include "workbench/state.h"

#include <QStringList>

namespace kx {

// Writes down every call as one word, in order.
class RecordingHost : public QuietPlotHost {
  public:
    QStringList calls;
    // Not owned; must be set before ende is called, which writes the mode through it.
    WorkbenchState* state = nullptr;

    void show_surface() override { calls << "show"; }
    bool end_active_mode() override {
        calls << "end_active_mode";
        return true;
    }
    void ende() override {
        calls << "ende";
        state->mode = DrawMode::None;
    }
    void loeschen() override { calls << "loeschen"; }
    void fuss_anzeige(const QString& text, StatusStyle style) override {
        calls << QString("message %1 %2").arg(text).arg(static_cast<int>(style));
    }
    void ok_anzeige() override { calls << "ok"; }
    void set_button_down(ToolRole role, bool down) override {
        // Codes are written as numbers, so pressing the role with value 3 gives "down 3" and
        // reordering ToolRole changes the expected texts.
        calls << QString("%1 %2").arg(down ? "down" : "up").arg(static_cast<int>(role));
    }
    void enable_scroll_bars(bool enabled) override { calls << (enabled ? "bars on" : "bars off"); }
    void close_window(WindowId id) override {
        calls << QString("close %1").arg(static_cast<int>(id));
    }
    void open_window(WindowId id) override {
        calls << QString("open %1").arg(static_cast<int>(id));
    }
    void enable_plot_window() override { calls << "enable"; }
    void bring_plot_window_to_front() override { calls << "front"; }
    void set_default_cursor() override { calls << "arrow"; }
    void set_busy_cursor() override { calls << "busy"; }
    void set_plot_box_cursor(int slot) override { calls << QString("cursor %1").arg(slot); }
};

} // namespace kx
