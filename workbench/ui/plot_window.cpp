#include "workbench/ui/plot_window.h"

#include "base/number_text.h"
#include "platform/controls/frame_report.h"
#include "platform/controls/german_dialog_texts.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/coordinate_system.h"
#include "workbench/cp1252.h"
#include "workbench/mapping.h"
#include "workbench/mode_control.h"
#include "workbench/settings.h"
#include "workbench/start_switches.h"
#include "workbench/ui/experiment_window.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/tool_icons.h"
#include "workbench/ui/tool_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <array>
#include <utility>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr int tool_button_top = 4;
constexpr int tool_button_size = 26;
constexpr int initial_punkt_pos_width = 121;

// The parts of `box` outside `inner` (which lies within it or is empty):
// above, below, left and right of it.
std::array<QRect, 4> strips_around(const QRect& box, const QRect& inner) {
    if (inner.isEmpty())
        return {box, {}, {}, {}};
    return {QRect(QPoint(box.left(), box.top()), QPoint(box.right(), inner.top() - 1)),
            QRect(QPoint(box.left(), inner.bottom() + 1), QPoint(box.right(), box.bottom())),
            QRect(QPoint(box.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())),
            QRect(QPoint(inner.right() + 1, inner.top()), QPoint(box.right(), inner.bottom()))};
}

QLabel* status_panel(QWidget* parent, const char* name, const QString& accessible_name,
                     const QString& text) {
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFont(control_font({}));
    describe_control(panel, accessible_name, {});
    return panel;
}

} // namespace

PlotWindow::PlotWindow(WorkbenchState& state, const ProgramDescription& program,
                       const StartContext& context, const QString& settings_write_path)
    : QWidget(nullptr), state_(state), program_(program),
      settings_write_path_(settings_write_path) {
    // The surface and its first picture need nothing of the controls, nor
    // they of them, and each takes a few milliseconds of the start (the
    // surface's memory, the first font and the first text): the picture is
    // drawn on a thread of its own meanwhile, which loads the fonts while a
    // second one makes the surface (the system hands out its memory page by
    // page). The state is left to them until bild_init takes the picture.
    std::future<AxesDrawn> first_picture =
        std::async(std::launch::async, [this, screen = context.screen] {
            const QSize size = surface_size(program_, screen);
            std::future<Canvas> surface = std::async(
                std::launch::async, [size] { return Canvas(size.width(), size.height()); });
            load_coordinate_system_fonts(state_);
            state_.plot.surface.emplace(surface.get());
            compute_scale(state_);
            return koordinaten_zeichnen(state_);
        });
    setObjectName(program.windows.front().class_name);
    setWindowTitle(program.windows.front().caption);
    describe_control(this, program.windows.front().caption.trimmed(), {});
    show_hints_when_inactive(this);
    on_frame_reported(this, [this] { fit_frame_to_outer_size(); });
    create_controls();
    create_options_menu();
    use_german_dialog_texts(); // the standard dialogs' buttons too, from the start
    connect_tool_bar();
    connect_point_items();
    bild_init(context, first_picture);
}

void PlotWindow::create_controls() {
    panel2_ = new QFrame(this);
    panel2_->setObjectName("Panel2");
    panel2_->move(1, 0);
    panel2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    describe_control(panel2_, "Werkzeugleiste", {});
    create_tool_bar();

    paint_box1_ = new PaintBox(this);
    paint_box1_->setObjectName("PaintBox1");
    describe_control(paint_box1_, "Zeichenfläche", {});
    connect(paint_box1_, &PaintBox::paint_requested, this, &PlotWindow::paint_surface);
    overlay_.set_repaint([this](const QRect& box) { paint_box1_->renew(box); });
    paint_box1_->installEventFilter(this);

    scroll_bar1_ = new QScrollBar(Qt::Horizontal, this);
    scroll_bar1_->setInvertedControls(false); // else Qt steps Right toward the minimum
    scroll_bar1_->setObjectName("ScrollBar1");
    describe_control(scroll_bar1_, "Bildlauf waagerecht", "Graphbereich horizontal verschieben");
    scroll_bar2_ = new QScrollBar(Qt::Vertical, this);
    scroll_bar2_->setObjectName("ScrollBar2");
    describe_control(scroll_bar2_, "Bildlauf senkrecht", "Graphbereich vertikal verschieben");
    for (QScrollBar* bar : {scroll_bar1_, scroll_bar2_}) {
        bar->setRange(0, 0);
        bar->setSingleStep(5);
        bar->setPageStep(20);
        connect(bar, &QScrollBar::valueChanged, this, &PlotWindow::show_surface);
        bar->installEventFilter(this);
    }

    panel3_ = new QFrame(this);
    panel3_->setObjectName("Panel3");
    describe_control(panel3_, "Ecke der Bildlaufleisten", {});

    if (program_.status_area == StatusArea::Panel) {
        create_status_panel();
        return;
    }
    fuss_ = status_panel(this, "fuss", "Statuszeile", " Status: ok");
    zwi_fuss_ = status_panel(this, "zwi_fuss", "Trennfeld", {});
    punkt_pos_ = status_panel(this, "punkt_pos", "Mausposition", "0/0");
    punkt_pos_->setAlignment(Qt::AlignCenter);
    punkt_pos_->resize(initial_punkt_pos_width, status_height);
}

void PlotWindow::create_tool_bar() {
    for (const ToolButtonDefinition& definition : program_.tool_buttons) {
        auto* button = new SpeedButton(panel2_);
        button->setObjectName(definition.name);
        button->setGeometry(definition.left, tool_button_top, definition.width, tool_button_size);
        if (definition.caption.isEmpty()) {
            button->setIcon(tool_icon(definition.icon));
            button->setIconSize(QSize(20, 20));
        } else {
            button->setText(definition.caption);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        describe_control(
            button, definition.caption.isEmpty() ? definition.hint.trimmed() : definition.caption,
            definition.hint);
        if (definition.grouped)
            tool_group_.add(button);
        buttons_[definition.role] = button;
    }
    for (int left : program_.tool_separators) {
        auto* separator = new QFrame(panel2_);
        separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        separator->setGeometry(left, tool_button_top, 2, tool_button_size);
    }
}

SpeedButton* PlotWindow::button(ToolRole role) const {
    const auto found = buttons_.find(role);
    if (found == buttons_.end())
        missing_role(role);
    return found->second;
}

void PlotWindow::set_tool_windows(std::vector<ToolWindow*> windows) {
    tool_windows_ = std::move(windows);
    if (isVisible())
        show_windows_after_plot_window();
}

// Shown together, the experiment window is mapped first: the window manager
// makes it the active window and then the plot window. Shown after the plot
// window, it stays in the background, and its activation passes through it
// when the plot window becomes the active one, so that both run the steps
// they would have run.
void PlotWindow::show_windows_after_plot_window() {
    fenster_positionen();
    ExperimentWindow* experiment = experiment_window();
    if (!experiment)
        return;
    experiment->setAttribute(Qt::WA_ShowWithoutActivating);
    experiment->show();
    experiment->setAttribute(Qt::WA_ShowWithoutActivating, false);
    activation_to_pass_ = experiment;
    if (isActiveWindow())
        std::exchange(activation_to_pass_, nullptr)->pass_activation();
}

ToolWindow* PlotWindow::find_tool_window(WindowId id) const {
    for (ToolWindow* window : tool_windows_)
        if (window->definition().id == id)
            return window;
    return nullptr;
}

ToolWindow* PlotWindow::tool_window(WindowId id) const {
    ToolWindow* window = find_tool_window(id);
    if (!window)
        missing_role(id);
    window->build_contents();
    return window;
}

void PlotWindow::bild_init(const StartContext& context, std::future<AxesDrawn>& first_picture) {
    set_app_cursor(AppCursor::Hourglass);
    const QRect frame = initial_plot_frame(program_, context.screen);
    move(frame.topLeft());
    resize(frame.size());
    layout_controls();
    show_axes_background(first_picture.get());
    set_scroll_maxima();
    scroll_bar1_->setValue(scroll_bar1_->maximum());
    scroll_bar2_->setValue(scroll_bar2_->minimum());
    show_point_option_marks();
    apply_k_switch(context.arguments);
    set_app_cursor(AppCursor::Arrow);
}

void PlotWindow::create_options_menu() {
    o_menu_ = new QMenu(this);
    o_menu_->setObjectName("o_menu");
    o_menu_->addAction("Punkt&form")->setObjectName("punkt_form");
    koord_ausgeben_ = o_menu_->addAction("Punkt&koordinaten ausgeben");
    koord_ausgeben_->setObjectName("koord_ausgeben");
    koord_ausgeben_->setCheckable(true);
    hilfs_ausgeben_ = o_menu_->addAction("&Hilfslinien ausgeben");
    hilfs_ausgeben_->setObjectName("hilfs_ausgeben");
    hilfs_ausgeben_->setCheckable(true);
    QAction* farb_param = o_menu_->addAction("Zeichen&farbe");
    farb_param->setObjectName("farb_param");
    connect(farb_param, &QAction::triggered, this, &PlotWindow::farb_paramClick);
    QAction* schraff_param = o_menu_->addAction("&Schraffur-Parameter");
    schraff_param->setObjectName("schraff_param");
    connect(schraff_param, &QAction::triggered, this, &PlotWindow::schraff_paramClick);
    add_picture_items();
    for (ToolRole role : {ToolRole::Options, ToolRole::Info}) {
        SpeedButton* b = button(role);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, b](QPoint at) { o_menu_->popup(b->mapToGlobal(at)); });
    }
}

// A tool's button switches its mode; buttons whose windows are not built yet
// only go down and up again.
void PlotWindow::connect_tool_bar() {
    const std::map<ToolRole, void (PlotWindow::*)()> handlers = {
        {ToolRole::StandardView, &PlotWindow::std_koord_werte},
        {ToolRole::ZoomIn, &PlotWindow::zoom_1},
        {ToolRole::ZoomOut, &PlotWindow::zoom_2},
        {ToolRole::Clear, &PlotWindow::loeschen},
        {ToolRole::Print, &PlotWindow::graph_drucken},
        {ToolRole::Calculator, &PlotWindow::rechen_knecht},
        {ToolRole::AxisParallels, &PlotWindow::parallelen},
        {ToolRole::XyPoint, &PlotWindow::xy_punkt_setzen},
        {ToolRole::EndAction, &PlotWindow::ende},
        {ToolRole::ProgramEnd, &PlotWindow::prog_ende},
        {ToolRole::Options, &PlotWindow::knopf20Click},
        {ToolRole::Info, &PlotWindow::info},
        {ToolRole::Colours, &PlotWindow::farb_paramClick},
    };
    // The colour button shows down while its dialog is the active window.
    if (const auto colours = buttons_.find(ToolRole::Colours); colours != buttons_.end())
        colours->second->set_sticky(true);
    for (auto& [role, button] : buttons_) {
        const auto handler = handlers.find(role);
        if (handler != handlers.end())
            connect(button, &QToolButton::clicked, this, handler->second);
        else if (const Tool* tool = tool_with_button(program_.tools, role))
            connect(button, &QToolButton::clicked, this,
                    [this, tool] { switch_tool_mode(state_, *tool, *this); });
        else
            connect(button, &QToolButton::clicked, button,
                    [button = button] { button->set_down(false); });
    }
}

// The plot window sees the keys its controls leave, Esc among them; the
// windows beside it handle their own keys.
void PlotWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        press_end_button();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlotWindow::knopf20Click() {
    o_menu_->popup(frameGeometry().topLeft() + QPoint(438, 56));
    release(ToolRole::Options);
}

ExperimentWindow* PlotWindow::experiment_window() const {
    return qobject_cast<ExperimentWindow*>(find_tool_window(WindowId::Experiment));
}

void PlotWindow::loeschen() {
    if (program_.clear_ends_mode && any_mode_active())
        end_active_mode();
    for (int pass = 0; pass < program_.clear_passes; ++pass) {
        set_app_cursor(AppCursor::Hourglass);
        redraw_coordinate_system();
        show_surface();
        set_app_cursor(AppCursor::Arrow);
        release(ToolRole::Clear);
        if (ExperimentWindow* experiment = experiment_window())
            experiment->reset_after_clearing();
    }
}

void PlotWindow::apply_k_switch(const QStringList& arguments) {
    if (!has_k_switch(arguments, program_.k_switch))
        return;
    panel2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    for (const ToolButtonDefinition& definition : program_.tool_buttons)
        if (definition.raised_by_k)
            button(definition.role)->set_flat(false);
}

void PlotWindow::redraw_coordinate_system() {
    show_axes_background(kx::koordinaten_zeichnen(state_));
}

void PlotWindow::show_axes_background(const AxesDrawn& axes) {
    if (axes.y_axis_visible) {
        setAutoFillBackground(true);
        QPalette background = palette();
        background.setColor(QPalette::Window, Qt::white);
        setPalette(background);
    }
}

// Only what was drawn since the last show is renewed on the screen, unless
// the view moved or the box changed its size; what was shown over the
// surface goes.
void PlotWindow::show_surface() {
    overlay_.clear();
    update_scroll_offsets(state_.plot, paint_box1_->width(), paint_box1_->height(),
                          {scroll_bar1_->value(), scroll_bar1_->maximum(), scroll_bar2_->value(),
                           scroll_bar2_->maximum()});
    Canvas& surface = *state_.plot.surface;
    const QRect shown(state_.plot.scroll_x, state_.plot.scroll_y, paint_box1_->width(),
                      paint_box1_->height());
    if (shown != last_shown_)
        paint_box1_->update();
    else if (const QRect changed = surface.changed_rect() & shown; !changed.isEmpty())
        paint_box1_->renew(changed.translated(-shown.topLeft()));
    last_shown_ = shown;
    surface.forget_changes();
}

// The scroll offsets equal the scroll bar positions (their maxima are the
// surface size less the box size); every change of them runs show_surface.
// Where the plot box is larger than the surface it shows the window's
// background, which is filled beside the surface only.
void PlotWindow::paint_surface(QPainter& painter, const QRect& area) {
    const QImage& surface = std::as_const(*state_.plot.surface).image();
    const QRect shown(state_.plot.scroll_x, state_.plot.scroll_y, paint_box1_->width(),
                      paint_box1_->height());
    const QRect covered = (surface.rect() & shown).translated(-shown.topLeft());
    for (const QRect& strip : strips_around(paint_box1_->rect(), covered))
        if (!strip.isEmpty())
            painter.fillRect(strip, palette().color(QPalette::Window));
    painter.drawImage(QPoint(0, 0), surface, shown);
    overlay_.paint(painter, area, *state_.plot.surface, shown.topLeft());
}

void PlotWindow::layout_controls() {
    if (program_.status_area == StatusArea::Panel) {
        layout_with_status_panel();
        return;
    }
    const PlotControlsLayout l = plot_controls_layout(width(), height(), punkt_pos_->width());
    paint_box1_->setGeometry(l.paint_box);
    panel2_->resize(l.tool_bar.size());
    fuss_->setGeometry(l.fuss);
    punkt_pos_->setGeometry(l.punkt_pos);
    zwi_fuss_->setGeometry(l.zwi_fuss);
    scroll_bar1_->setGeometry(l.h_scroll);
    scroll_bar2_->setGeometry(l.v_scroll);
    panel3_->setGeometry(l.corner);
}

// A maximum that would be negative (a plot box larger than the surface) is 0.
// Both are set before the view is shown again: a position that the first
// new maximum cuts back would otherwise be shown with the other bar's old
// maximum.
void PlotWindow::set_scroll_maxima() {
    const Canvas& surface = *state_.plot.surface;
    const int h_pos = scroll_bar1_->value();
    const int v_pos = scroll_bar2_->value();
    {
        const QSignalBlocker h_blocker(scroll_bar1_);
        const QSignalBlocker v_blocker(scroll_bar2_);
        scroll_bar1_->setMaximum(std::max(0, surface.width() - paint_box1_->width()));
        scroll_bar2_->setMaximum(std::max(0, surface.height() - paint_box1_->height()));
    }
    if (scroll_bar1_->value() != h_pos || scroll_bar2_->value() != v_pos)
        show_surface();
}

void PlotWindow::fenster_positionen() {
    const QRect plot_frame = outer_frame();
    for (ToolWindow* window : tool_windows_)
        window->place_beside(plot_frame, program_.calculator_size_limited ||
                                             window->definition().id != WindowId::Calculator);
}

void PlotWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) // shown again after being minimised
        return;
    fit_frame_to_outer_size();
    FormShow();
}

// The start size is the outer size; the window system adds its frame to the
// client size, so the client shrinks by the frame once it is known (a window
// manager may tell it only after the window shows, even after its last move
// of it), the view keeps starting at the right end of the surface and the
// other windows are placed anew.
void PlotWindow::fit_frame_to_outer_size() {
    if (frame_fitted_ || !isVisible())
        return;
    const QSize extra = outer_frame().size() - size();
    if (extra == QSize(0, 0))
        return;
    frame_fitted_ = true;
    resize(size() - extra);
    scroll_bar1_->setValue(scroll_bar1_->maximum());
    fenster_positionen();
}

// The window with the frame the window manager reports now. The frame
// geometry of the widget is brought up to date only by the next move or
// resize, and a window manager may report the frame without either.
QRect PlotWindow::outer_frame() const {
    const QWindow* window = windowHandle();
    return window ? geometry().marginsAdded(window->frameMargins()) : frameGeometry();
}

void PlotWindow::FormShow() {
    fenster_positionen();
    if (program_.buttons_raised_when_shown)
        for (auto& [role, button] : buttons_)
            button->set_flat(false);
    if (ExperimentWindow* experiment = experiment_window())
        experiment->show();
}

void PlotWindow::bildwerte() {
    panel2_->setGeometry(1, 0, panel2_->width(), tool_bar_height);
    if (panel1_)
        panel1_->setGeometry(1, panel1_->y(), panel1_->width(), panel1_height);
    else
        fuss_->setGeometry(1, fuss_->y(), fuss_->width(), status_height);
    set_app_cursor(AppCursor::Arrow);
}

void PlotWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (activation_to_pass_)
        std::exchange(activation_to_pass_, nullptr)->pass_activation();
    bildwerte();
}

void PlotWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_controls();
    if (state_.plot.surface)
        set_scroll_maxima();
    fit_frame_to_outer_size();
}

void PlotWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fit_frame_to_outer_size();
}

// A close request (close box, system menu, Alt+F4) takes the way of the end
// button; the window closes once the question is answered with yes.
void PlotWindow::closeEvent(QCloseEvent* event) {
    if (!quit_confirmed_) {
        event->ignore();
        QMetaObject::invokeMethod(this, &PlotWindow::prog_ende, Qt::QueuedConnection);
        return;
    }
    FormClose();
    event->accept();
}

void PlotWindow::FormClose() {
    set_app_cursor(AppCursor::Hourglass);
    fuss_->setText(status_lead() + "Augenblick bitte ...");
    fuss_->repaint();
    write_settings(*program_.settings, state_, settings_write_path_);
    set_app_cursor(AppCursor::Arrow);
    emit program_ended();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
