#pragma once
// A tool bar button, flat or raised. A sticky button stays down after a click
// until the program releases it; buttons of one SpeedButtonGroup release each
// other, and all of them may be up. A plain button pops up when released.
// Each press of its shortcut is one click.

#include <QToolButton>
#include <vector>

namespace kx {

class SpeedButton : public QToolButton {
    Q_OBJECT
  public:
    explicit SpeedButton(QWidget* parent);

    void set_sticky(bool sticky) { setCheckable(sticky); }
    bool down() const { return isChecked() || isDown(); }
    void set_down(bool down) { setChecked(down); }
    void set_flat(bool flat) { setAutoRaise(flat); }
    bool flat() const { return autoRaise(); }

  protected:
    // A click leaves a sticky button down; its handler releases it when done.
    void nextCheckState() override { setChecked(true); }
};

class SpeedButtonGroup {
  public:
    void add(SpeedButton* button);
    // Presses `button` and releases the group's other buttons.
    void press(SpeedButton* button);

  private:
    std::vector<SpeedButton*> buttons_;
};

} // namespace kx
