#pragma once
#include <QIcon>
#include <QString>

namespace kx {

// The picture of a tool bar button by its icon name ("zoom_in", "eraser", ...).
QIcon tool_icon(const QString& name);

} // namespace kx
