/*
 * Applies the rules of filter_key and check_field to a QLineEdit, converting between Qt's Unicode
 * text and the cp1252 characters they work on.
 */
#include "workbench/ui/field_keys.h"

#include "platform/controls/system.h"
#include "workbench/cp1252.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

// Keys that the edit handles itself: Backspace, Tab, Ctrl combinations.
bool control_character(const QString& text) {
    // The size test comes first because keys such as Shift or the arrows have an empty text, where
    // text[0] must not be read.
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
    // An unchanged character is left to the field to enter; a replacement is inserted here, and
    // true keeps the typed one from following it.
    if (*passed == typed)
        return false;
    field.insert(from_cp1252(std::string(1, *passed)));
    return true;
}

bool is_field_exit(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

void check_field_text(QLineEdit& field, const FieldRule& rule) {
    const FieldCheck check = check_field(rule, to_cp1252(field.text()));
    // Set only when different, since setText moves the cursor to the end and clears the undo
    // history.
    if (check.text != to_cp1252(field.text()))
        field.setText(from_cp1252(check.text));
    if (check.beep)
        beep();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
