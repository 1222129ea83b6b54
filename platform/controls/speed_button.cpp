#include "platform/controls/speed_button.h"

#include "platform/controls/shortcut_click.h"

namespace kx {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    click_on_every_shortcut(this);
}

void SpeedButtonGroup::add(SpeedButton* button) {
    button->set_sticky(true);
    buttons_.push_back(button);
    QObject::connect(button, &QToolButton::toggled, button, [this, button](bool on) {
        if (on)
            press(button);
    });
}

void SpeedButtonGroup::press(SpeedButton* button) {
    for (SpeedButton* other : buttons_)
        if (other != button)
            other->set_down(false);
    button->set_down(true);
}

} // namespace kx
