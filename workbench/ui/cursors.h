#pragma once
// The program's mouse cursors under the slot numbers by which the tools ask
// for them, made once when the first is asked for (no cursor shows before a
// tool asks for one, and start-up has better things to do first).

#include <QCursor>

namespace kx {

// The cursor of a slot; the arrow for a slot that holds none.
QCursor cursor_for_slot(int slot);

} // namespace kx
