#pragma once
// The window manager's report of a top-level window's frame.

#include <functional>

class QWidget;

namespace kx {

// Calls `then` from the event loop each time the window manager reports the
// frame of the top-level `window` anew (_NET_FRAME_EXTENTS on X11), once the
// window handle's frameMargins() tell the new frame; the widget's
// frameGeometry() follows only at its next move or resize. A window manager
// may report the frame only after its last move or resize of the window, and
// Qt sends the window no event for the report itself. The watch ends with
// the window.
void on_frame_reported(QWidget* window, std::function<void()> then);

} // namespace kx
