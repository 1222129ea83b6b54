/*
 * A button that goes down, by click or by code, reaches press through its toggled signal; the
 * others' off signals are ignored, ending the chain.
 */
#include "platform/controls/speed_button_group.h"

namespace kx {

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
