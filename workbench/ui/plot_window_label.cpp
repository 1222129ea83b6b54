// The plot window's part for the tools' windows: opening them, and the font
// dialog that chooses the label font.

#include "platform/controls/system.h"
#include "workbench/ui/font_colour_choice.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/tool_window.h"

#include <QFontDialog>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Made once; the label window runs it. It opens above the windows that stay
// on top, the label window among them.
QFontDialog* PlotWindow::font_dialog() {
    if (!font_dialog1_)
        create_font_dialog();
    return font_dialog1_;
}

void PlotWindow::create_font_dialog() {
    font_dialog1_ = new QFontDialog(this);
    font_dialog1_->setObjectName("FontDialog1");
    font_dialog1_->setOption(QFontDialog::DontUseNativeDialog);
    font_dialog1_->setWindowFlag(Qt::WindowStaysOnTopHint);
    describe_control(font_dialog1_, "Schriftart", {});
    font_dialog1_->setProperty("help_context", 530);
    add_colour_choice(*font_dialog1_);
}

void PlotWindow::open_window(WindowId id) {
    if (ToolWindow* window = find_tool_window(id))
        window->show_active();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
