/*
 * Turns a Qt key code into a focus step; the main and the keypad Enter count alike.
 */
#include "apps/kxexp/kxexp_focus_keys.h"

#include <Qt>

namespace kx {

bool enter_key(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

FocusStep focus_step(int key) {
    if (enter_key(key) || key == Qt::Key_Down)
        return FocusStep::Next;
    return key == Qt::Key_Up ? FocusStep::Previous : FocusStep::None;
}

} // namespace kx
