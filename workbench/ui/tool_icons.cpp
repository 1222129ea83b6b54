#include "workbench/ui/tool_icons.h"

#include <QFile>

namespace kx {

// Pictures drawn as SVG (resources/icons), so that they stay sharp on a
// scaled desktop.
QIcon tool_icon(const QString& name) {
    const QString path = ":/icons/" + name + ".svg";
    if (name.isEmpty() || !QFile::exists(path))
        return {};
    return QIcon(path);
}

} // namespace kx
