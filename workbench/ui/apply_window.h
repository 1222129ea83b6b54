#pragma once
// A tool window whose changed values take effect through its buttons: O&K
// applies and closes, the picture button applies and keeps the window open,
// "schli&eßen" closes without applying. Enter is O&K and Esc "schli&eßen",
// whichever control has the focus.

#include "workbench/ui/tool_window.h"

namespace kx {
class SpeedButton;

class ApplyWindow : public ToolWindow {
    Q_OBJECT
  public:
    ApplyWindow(const WindowOutline& definition, QWidget* plot_window);

    SpeedButton* abbruch_knopf() const { return abbruch_knopf_; }
    SpeedButton* ueber_knopf() const { return ueber_knopf_; }
    SpeedButton* ok_knopf() const { return ok_knopf_; }

  protected:
    // The three buttons in a row from `left` at `top`; hints of the apply and
    // the O&K button.
    void create_buttons(int left, int top, const QString& apply_hint, const QString& ok_hint);
    // Routes Enter and Esc of every control made so far to the buttons' steps.
    void take_enter_and_escape();

    virtual void apply() = 0;
    // O&K: apply, then close.
    void apply_and_close();

    // The controls from the state's values (aktiv).
    virtual void show_state() = 0;
    // Further steps each time the window is shown or becomes active.
    virtual void brought_forward() {}
    // The controls show the state when the window is shown and whenever it
    // becomes active again, so that changes not taken over are dropped; not
    // at the activation that follows the showing, which the window system
    // may report after the first keys typed into the window.
    void showEvent(QShowEvent* event) override;
    void window_activated() override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool own_key(QEvent* event) const;
    bool key_down(int key);

    SpeedButton* abbruch_knopf_ = nullptr;
    SpeedButton* ueber_knopf_ = nullptr;
    SpeedButton* ok_knopf_ = nullptr;
    bool just_shown_ = false;
};

} // namespace kx
