// The plot window's part in labelling: the label tool's button and the font
// dialog that chooses the label font.

#include "platform/controls/system.h"
#include "workbench/mode_control.h"
#include "workbench/tools/label_tool.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/tool_window.h"

#include <QFontDialog>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Made once; the label window runs it. It opens above the windows that stay
// on top, the label window among them.
void PlotWindow::create_font_dialog() {
    font_dialog1_ = new QFontDialog(this);
    font_dialog1_->setObjectName("FontDialog1");
    font_dialog1_->setOption(QFontDialog::DontUseNativeDialog);
    font_dialog1_->setWindowFlag(Qt::WindowStaysOnTopHint);
    describe_control(font_dialog1_, "Schriftart", {});
}

void PlotWindow::beschriften() {
    const auto& tool = dynamic_cast<const LabelTool&>(tool_of(program_.tools, DrawMode::Label));
    tool.switch_mode(state_, *this);
}

void PlotWindow::open_window(WindowId id) {
    if (ToolWindow* window = find_tool_window(id))
        window->show_active();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
