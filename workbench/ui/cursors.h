#pragma once
// The program's mouse cursors, registered once at start-up under the slot
// numbers by which the tools ask for them.

#include <QCursor>

namespace kx {

void register_cursors();
// The cursor of a slot; the arrow for a slot that holds none.
QCursor cursor_for_slot(int slot);

} // namespace kx
