/*
 * Decides for one key or focus event at a time what a kxexp window does with it; nothing is kept
 * between calls, and only a character changed by the filter touches the field itself.
 */
#include "apps/kxexp/kxexp_field_keys.h"

#include "workbench/cp1252.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace kx {

namespace {

// Keys that the edit handles itself: Backspace, Tab, Ctrl combinations.
bool control_character(const QString& text) {
    // Cursor keys come with an empty text, so the size test has to stand before text[0] is read.
    return text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() == 0x7f;
}

} // namespace

bool filter_typed_key(QLineEdit& field, KeyFilter filter, const QKeyEvent& event) {
    if (control_character(event.text()))
        return false;
    const char typed = to_cp1252(event.text()).front();
    const std::optional<char> passed = filter_key(filter, typed);
    if (!passed)
        return true;
    // An unchanged character is left to the edit. A changed one is inserted here, and true tells
    // the caller not to let the typed one in as well.
    if (*passed == typed)
        return false;
    field.insert(from_cp1252(std::string(1, *passed)));
    return true;
}

bool enter_key(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

FocusStep focus_step(int key) {
    if (enter_key(key) || key == Qt::Key_Down)
        return FocusStep::Next;
    return key == Qt::Key_Up ? FocusStep::Previous : FocusStep::None;
}

bool field_exit(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace kx
