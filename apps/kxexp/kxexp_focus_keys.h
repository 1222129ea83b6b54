#pragma once
// The keys that move the focus in kxexp's windows: Enter and cursor-down to
// the next control, cursor-up to the previous one.

namespace kx {

enum class FocusStep { None, Next, Previous };
FocusStep focus_step(int key);
bool enter_key(int key);

} // namespace kx
