#pragma once
// What kxexp's windows do with the keys typed into their entry fields and
// with a field losing the focus.

#include "workbench/fields.h"

class QFocusEvent;
class QKeyEvent;
class QLineEdit;

namespace kx {

// A typed character goes through the field's key filter, which may drop it
// or turn a comma into a point; true when the key is dealt with here.
bool filter_typed_key(QLineEdit& field, KeyFilter filter, const QKeyEvent& event);

// The keys that move the focus in kxexp's windows: Enter and cursor-down to
// the next control, cursor-up to the previous one.
enum class FocusStep { None, Next, Previous };
FocusStep focus_step(int key);
bool enter_key(int key);

// Leaving a field by a click into another window or by a menu is no exit.
bool field_exit(const QFocusEvent& event);

} // namespace kx
