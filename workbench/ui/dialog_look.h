#pragma once
// What the program's record says about the dialogs' buttons, applied to a
// dialog once its controls are made: the close button's caption and, with
// push buttons, O&K as the default and the close button as the cancel
// button.

namespace kx {
class ToolWindow;
inline namespace KX_REAL_NAMESPACE {

struct ProgramDescription;

// The buttons are found by their names `ok_knopf` and `abbruch_knopf`, as
// soon as the dialog has made its controls.
void adopt_dialog_look(ToolWindow* dialog, const ProgramDescription& program);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
