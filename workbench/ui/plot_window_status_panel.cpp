// The parabola programs' status area: the lowered panel Panel1 with the
// status label fuss_1 on the left and the navy position label punkt_pos in
// its bevel at the right end.

#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/plot_window.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr QColor navy(0, 0, 128);
constexpr int punkt_pos_pixel_size = 12;
constexpr QPoint fuss_1_place(16, 16);

} // namespace

// Only fuss_ gets its place here; the other controls stay without geometry until
// layout_with_status_panel() runs, which dereferences them and so has to come after this.
void PlotWindow::create_status_panel() {
    panel1_ = new QFrame(this);
    panel1_->setObjectName("Panel1");
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    describe_control(panel1_, "Statusbereich", {});

    fuss1_ = new QFrame(panel1_);
    fuss1_->setObjectName("fuss1");
    fuss1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    describe_control(fuss1_, "Statusfeld", {});
    fuss_ = new QLabel("Status: ok", fuss1_);
    fuss_->setObjectName("fuss_1");
    fuss_->setFont(control_font({}));
    fuss_->move(fuss_1_place);
    describe_control(fuss_, "Statuszeile", {});

    const QString position_hint = "aktuelle Koordinaten des Mauszeigers";
    // The frame is made before the label that lies over it: both are children of panel1_, and Qt
    // stacks later siblings on top, so swapping the two would put the frame in front of the text.
    fuss_5_ = new QFrame(panel1_);
    fuss_5_->setObjectName("fuss_5");
    fuss_5_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    describe_control(fuss_5_, "Mausposition", position_hint);
    punkt_pos_ = new QLabel("0/0", panel1_);
    punkt_pos_->setObjectName("punkt_pos");
    punkt_pos_->setAlignment(Qt::AlignCenter);
    QFont font = control_font({});
    font.setPixelSize(punkt_pos_pixel_size);
    punkt_pos_->setFont(font);
    QPalette palette = punkt_pos_->palette();
    palette.setColor(QPalette::WindowText, navy);
    punkt_pos_->setPalette(palette);
    describe_control(punkt_pos_, "Mausposition", position_hint);
}

// Places everything from the current window size, so it has to run again after a change of size.
void PlotWindow::layout_with_status_panel() {
    const PanelControlsLayout l = panel_controls_layout(width(), height());
    paint_box1_->setGeometry(l.paint_box);
    // The tool bar is only resized and keeps its position, unlike the controls that get a whole
    // rectangle.
    panel2_->resize(l.tool_bar.size());
    panel1_->setGeometry(l.panel1);
    fuss1_->setGeometry(l.fuss1);
    // The label is a child of fuss1_ and starts 16 pixels inside it. With a fuss1_ 300 wide it
    // becomes 300 - 16 - 4 = 280 wide, which leaves 4 pixels free at the right.
    fuss_->resize(l.fuss1.width() - fuss_->x() - 4, fuss_->sizeHint().height());
    fuss_5_->setGeometry(l.fuss_5);
    punkt_pos_->setGeometry(l.punkt_pos);
    scroll_bar1_->setGeometry(l.h_scroll);
    scroll_bar2_->setGeometry(l.v_scroll);
    panel3_->setGeometry(l.corner);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
