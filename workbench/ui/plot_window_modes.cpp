// The plot window's status line, its exclusive drawing modes, the end of an
// action and the end of the program.

#include "platform/controls/system.h"
#include "workbench/mode_control.h"
#include "workbench/ui/cursors.h"
#include "workbench/ui/experiment_window.h"
#include "workbench/ui/message_box_prompt.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/prompt.h"

#include <QApplication>
#include <QMouseEvent>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr int message_length = 80;

QColor style_colour(StatusStyle style) {
    switch (style) {
    case StatusStyle::Red:
        return QColor(255, 0, 0);
    case StatusStyle::Blue:
        return QColor(0, 0, 255);
    case StatusStyle::Green:
        return QColor(0, 128, 0);
    case StatusStyle::Teal:
        return QColor(0, 128, 128);
    case StatusStyle::Maroon:
        return QColor(128, 0, 0);
    case StatusStyle::Black:
        break;
    }
    return QColor(0, 0, 0);
}

void set_status_look(QLabel* fuss, bool message, const QColor& colour) {
    QFont font = fuss->font();
    font.setBold(message);
    font.setUnderline(message);
    fuss->setFont(font);
    QPalette palette = fuss->palette();
    palette.setColor(QPalette::WindowText, colour);
    fuss->setPalette(palette);
}

} // namespace

void PlotWindow::fuss_anzeige(const QString& text, StatusStyle style) {
    set_status_look(fuss_, true, style_colour(style));
    fuss_->setText(status_lead() + text.left(message_length));
}

void PlotWindow::ok_anzeige() {
    set_status_look(fuss_, false, Qt::black);
    fuss_->setText(status_lead() + "Status: ok");
    set_app_cursor(AppCursor::Arrow);
}

// The status panel's label shows its texts without the leading blank.
QString PlotWindow::status_lead() const {
    return program_.status_area == StatusArea::Panel ? QString() : QStringLiteral(" ");
}

bool PlotWindow::any_mode_active() const {
    return kx::any_mode_active(state_);
}

// A program without the button (kxquad has no end-of-action button) has
// nothing to release.
void PlotWindow::release(ToolRole role) {
    if (const auto found = buttons_.find(role); found != buttons_.end())
        found->second->set_down(false);
}

void PlotWindow::enable_scroll_bars(bool enabled) {
    scroll_bar1_->setEnabled(enabled);
    scroll_bar2_->setEnabled(enabled);
}

bool PlotWindow::end_active_mode() {
    return kx::end_active_mode(state_, program_.tools, *this);
}

void PlotWindow::set_button_down(ToolRole role, bool down) {
    button(role)->set_down(down);
}

void PlotWindow::close_window(WindowId id) {
    if (ToolWindow* window = find_tool_window(id); window && window->isVisible())
        window->close();
}

void PlotWindow::enable_plot_window() {
    setEnabled(true);
}

void PlotWindow::bring_plot_window_to_front() {
    raise();
    activateWindow();
}

void PlotWindow::set_default_cursor() {
    set_app_cursor(AppCursor::Arrow);
}

void PlotWindow::set_application_cursor(int slot) {
    set_app_cursor(AppCursor::Arrow);
    QApplication::setOverrideCursor(cursor_for_slot(slot));
}

void PlotWindow::ende() {
    state_.exit_allowed = false;
    prog_ende();
    state_.exit_allowed = true;
    release(ToolRole::EndAction);
}

bool PlotWindow::close_tool_windows_for_quitting() {
    bool closed = false;
    for (WindowId id :
         {WindowId::XyPoint, WindowId::PointShape, WindowId::Calculator, WindowId::HatchParameters,
          WindowId::Label, WindowId::Colours, WindowId::About, WindowId::AxisParallel})
        if (ToolWindow* window = find_tool_window(id); window && window->isVisible()) {
            window->close();
            closed = true;
        }
    return closed;
}

void PlotWindow::prog_ende() {
    if (program_.end_stops_at_open_dialogs) {
        set_app_cursor(AppCursor::Arrow);
        enable_scroll_bars(true);
    }
    if (!end_active_mode())
        return;
    if (!state_.exit_allowed)
        return;
    if (close_tool_windows_for_quitting() && program_.end_stops_at_open_dialogs) {
        release(ToolRole::ProgramEnd);
        return;
    }
    if (program_.end_stops_at_open_dialogs)
        setEnabled(false);
    if (prompt_question(program_.quit_line1, program_.quit_line2, program_.quit_title,
                        program_.quit_buttons, PromptEmphasis::Yes) == PromptAnswer::Yes) {
        quit_without_asking();
        return;
    }
    release(ToolRole::ProgramEnd);
    setEnabled(true);
}

void PlotWindow::quit_without_asking() {
    if (ExperimentWindow* experiment = experiment_window())
        experiment->store_input_texts();
    quit_confirmed_ = true;
    close();
}

// Esc shows the end button pressed for a moment; its click ends the action
// or asks whether to quit. Other handlers may run during the pause; an Esc
// among them (a held key repeats faster) belongs to the press under way, else
// each repeat would start a press of its own and put the click off until the
// key is let go.
void PlotWindow::press_end_button() {
    if (end_button_pressing_)
        return;
    SpeedButton* end_button = button(ToolRole::ProgramEnd);
    const QPointF centre = QRectF(end_button->rect()).center();
    const QPointF global = end_button->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(end_button, &press);
    end_button_pressing_ = true;
    pause_ms(100);
    end_button_pressing_ = false;
    QMouseEvent up(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(end_button, &up);
}

void PlotWindow::autor_zeigen() {
    if (any_mode_active())
        ende();
}

// Only the window's own background counts: presses on its controls that the
// controls leave unhandled reach this handler too.
void PlotWindow::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (childAt(event->position().toPoint()))
        return;
    background_pressed_ = event->button() == Qt::LeftButton;
    autor_zeigen();
}

// A click on the background (press and release on it) shows the about box.
void PlotWindow::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    const bool clicked = background_pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(at) && !childAt(at);
    background_pressed_ = false;
    if (clicked)
        info();
}

// The box takes the focus, so that a key closes it.
void PlotWindow::info() {
    tool_window(WindowId::About)->show_active();
    release(ToolRole::Info);
}

void PlotWindow::rechen_knecht() {
    if (any_mode_active())
        ende();
    tool_window(WindowId::Calculator)->show_active();
}

void PlotWindow::parallelen() {
    if (any_mode_active())
        ende();
    ToolWindow* window = tool_window(WindowId::AxisParallel);
    if (window->isVisible()) {
        window->close();
        release(ToolRole::AxisParallels);
    } else {
        window->show_active();
    }
}

PromptAnswer PlotWindow::prompt(WindowId window, const QString& line1, const QString& line2,
                                const QString& title, PromptButtons buttons,
                                PromptEmphasis emphasis) {
    if (program_.prompts_in_message_boxes)
        return ask_in_message_box(this, window == WindowId::WarningPrompt, line1, line2, title,
                                  buttons);
    auto* prompt_window = qobject_cast<Prompt*>(tool_window(window));
    if (!prompt_window)
        missing_role(window);
    return prompt_window->ask(line1, line2, title, buttons, emphasis);
}

PromptAnswer PlotWindow::prompt_question(const QString& line1, const QString& line2,
                                         const QString& title, PromptButtons buttons,
                                         PromptEmphasis emphasis) {
    return prompt(WindowId::QuestionPrompt, line1, line2, title, buttons, emphasis);
}

PromptAnswer PlotWindow::prompt_warning(const QString& line1, const QString& line2,
                                        const QString& title, PromptButtons buttons,
                                        PromptEmphasis emphasis) {
    return prompt(WindowId::WarningPrompt, line1, line2, title, buttons, emphasis);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
