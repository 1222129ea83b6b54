#pragma once
// The program as the desktop sees it: the desktop entry it belongs to and the
// icon of its windows.

#include <QIcon>
#include <QString>

namespace kx {

// The icon drawn from an SVG file at the sizes desktops ask for; a null icon
// when the file cannot be read.
QIcon svg_icon(const QString& path);

// Names the desktop entry desktop_id (".desktop" left off) for the window
// system.
void apply_desktop_identity(const QString& desktop_id);

// Gives every window, shown or not, the icon ":/desktop/<desktop_id>.svg".
void apply_window_icon(const QString& desktop_id);

} // namespace kx
