#pragma once
// The numeric fields' key filter and exit check on a QLineEdit.

#include "workbench/fields.h"

class QFocusEvent;
class QKeyEvent;
class QLineEdit;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// A typed character through the filter: true when the filter took the key
// (dropped it, or entered its replacement itself, as a point for a comma).
bool filter_typed_key(QLineEdit& field, KeyFilter filter, const QKeyEvent& event);

// Whether losing the focus leaves the field: a click into another window or
// a menu that opens is no exit.
bool is_field_exit(const QFocusEvent& event);

// The check on leaving the field: an unusable text replaced, and the beep
// when the rule asks for one.
void check_field_text(QLineEdit& field, const FieldRule& rule);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
