/*
 * Sets up a flat, icon-only button that takes no focus from clicks or Tab.
 */
#include "platform/controls/speed_button.h"

#include "platform/controls/shortcut_click.h"

namespace kx {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    click_on_every_shortcut(this);
}

} // namespace kx
