#pragma once
// A window's name, caption, size and place beside the plot window: what every
// window is made from, whatever the precision of the program's view.

#include "workbench/roles.h"

#include <QRect>
#include <QString>

namespace kx {

// One coordinate of a window's place relative to the plot window:
// centred: (plot extent - size) div 2 + plot origin + offset, else plot origin + offset.
struct Placement {
    bool centred = false;
    int offset = 0;
};

struct WindowOutline {
    WindowId id;
    QString class_name; // the window's objectName, such as TForm2
    QString caption;
    int width = 0; // client size
    int height = 0;
    Placement left;
    Placement top;
};

// The frame of a window placed relative to the plot window's outer frame.
// The size is the window's client size.
QRect window_position(const WindowOutline& window, const QRect& plot_frame);

} // namespace kx
