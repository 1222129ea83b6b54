#include "workbench/ui/tool_window.h"

#include "platform/controls/system.h"
#include "workbench/window_layout.h"

namespace kx {

ToolWindow::ToolWindow(const WindowSpec& spec, QWidget* plot_window)
    : QWidget(plot_window, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint),
      spec_(spec) {
    setObjectName(spec.class_name);
    setWindowTitle(spec.caption);
    describe_control(this, spec.caption.trimmed(), {});
    resize(spec.width, spec.height);
}

void ToolWindow::place_beside(const QRect& plot_frame) {
    const QRect place = window_position(spec_, plot_frame);
    move(place.topLeft());
    resize(place.size());
    setMaximumSize(place.size());
}

} // namespace kx
