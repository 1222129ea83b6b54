#pragma once
// A tool bar button, flat or raised. A sticky button stays down after a click
// until the program releases it (buttons of one SpeedButtonGroup release each
// other); a plain button pops up when released. Each press of its shortcut is
// one click.

#include <QToolButton>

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

} // namespace kx
