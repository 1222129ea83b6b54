#include "workbench/tools/label_tool.h"

namespace kx {

void LabelTool::end(WorkbenchState&, PlotHost& host) const {
    host.close_window(WindowId::Label);
    host.show_surface();
}

} // namespace kx
