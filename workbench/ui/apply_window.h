#pragma once
// A tool window whose changed values take effect through its buttons: O&K
// applies and closes, the picture button applies and keeps the window open,
// "schli&eßen" closes without applying. Enter is O&K and Esc "schli&eßen",
// whichever control has the focus.

#include "workbench/ui/dialog_buttons.h"
#include "workbench/ui/tool_window.h"

class QAbstractButton;

namespace kx {

class ApplyWindow : public ToolWindow {
    Q_OBJECT
  public:
    ApplyWindow(const WindowOutline& definition, QWidget* plot_window,
                DialogButtonKind button_kind = DialogButtonKind::Speed);

    QAbstractButton* abbruch_knopf();
    QAbstractButton* ueber_knopf();
    QAbstractButton* ok_knopf();

  protected:
    static constexpr int button_height = 25;
    static constexpr int text_button_width = 79;
    static constexpr int picture_button_width = 29;
    static constexpr int button_row_width = 2 * text_button_width + picture_button_width + 2 * 4;

    // The three buttons in a row from `left` at `top`, 4 pixels apart; hints
    // of the apply and the O&K button.
    void create_buttons(int left, int top, const QString& apply_hint, const QString& ok_hint);
    // `create_controls` makes the window's controls at its first show; Enter
    // and Esc of each of them go to the buttons' steps, and the controls show
    // the state from then on.
    void build_at_first_show(std::function<void()> create_controls);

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

    QAbstractButton* abbruch_knopf_ = nullptr;
    QAbstractButton* ueber_knopf_ = nullptr;
    QAbstractButton* ok_knopf_ = nullptr;
    DialogButtonKind button_kind_;
    bool just_shown_ = false;
};

} // namespace kx
