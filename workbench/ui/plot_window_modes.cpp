// The plot window's status line, its exclusive drawing modes, the end of an
// action and the end of the program.

#include "platform/controls/system.h"
#include "workbench/ui/experiment_window.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/prompt.h"

#include <QApplication>
#include <QMouseEvent>

namespace kx {

namespace {

constexpr int message_length = 80;

QColor style_colour(int style) {
    switch (style) {
    case 1:
        return QColor(255, 0, 0);
    case 2:
        return QColor(0, 0, 255);
    case 3:
        return QColor(0, 128, 0);
    case 4:
        return QColor(0, 128, 128);
    case 5:
        return QColor(128, 0, 0);
    default:
        return QColor(0, 0, 0);
    }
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

void TForm1::fuss_anzeige(const QString& text, int style) {
    set_status_look(fuss_, true, style_colour(style));
    fuss_->setText(' ' + text.left(message_length));
}

void TForm1::ok_anzeige() {
    set_status_look(fuss_, false, Qt::black);
    fuss_->setText(" Status: ok");
    set_app_cursor(AppCursor::Arrow);
}

bool TForm1::any_mode_active() const {
    const DrawMode& m = state_.mode;
    return m.point || m.line || m.label || m.eraser || m.hatch || m.dynamic_point ||
           m.axis_parallel;
}

void TForm1::release(const char* name) {
    if (SpeedButton* b = button(name))
        b->set_down(false);
}

void TForm1::enable_scroll_bars(bool enabled) {
    scroll_bar1_->setEnabled(enabled);
    scroll_bar2_->setEnabled(enabled);
}

// Ends the first active mode in a fixed order; each tool adds its own steps
// to its branch.
bool TForm1::end_active_mode() {
    set_app_cursor(AppCursor::Arrow);
    enable_scroll_bars(true);
    DrawMode& m = state_.mode;
    if (m.point) {
        show_surface();
        release("knopf19");
        release("knopf07");
        m.point = false;
        ok_anzeige();
    } else if (m.label) {
        if (ToolWindow* label_window = tool_window("Tform6");
            label_window && label_window->isVisible())
            label_window->close();
        show_surface();
        release("knopf19");
        release("knopf11");
        m.label = false;
        ok_anzeige();
    } else if (m.eraser) {
        show_surface();
        release("knopf19");
        release("knopf06");
        m.eraser = false;
        state_.erasing = false;
        ok_anzeige();
    } else if (m.hatch) {
        show_surface();
        release("knopf19");
        release("knopf12");
        m.hatch = false;
        ok_anzeige();
    } else if (m.line) {
        release("knopf19");
        release("knopf09");
        m.line = false;
        ok_anzeige();
        if (state_.line_in_progress) {
            state_.line_in_progress = false;
            show_surface();
        }
    } else if (m.dynamic_point) {
        m.dynamic_point = false;
        release("knopf19");
        ok_anzeige();
        if (state_.dragging) {
            state_.dragging = false;
            show_surface();
        }
    } else if (m.axis_parallel) {
        m.axis_parallel = false;
        ok_anzeige();
        if (state_.dragging) {
            state_.dragging = false;
            show_surface();
        }
    } else {
        return true;
    }
    return false;
}

void TForm1::ende() {
    state_.exit_allowed = false;
    prog_ende();
    state_.exit_allowed = true;
    release("knopf15");
}

void TForm1::close_tool_windows_for_quitting() {
    for (const char* name :
         {"TForm2", "TForm3", "TForm4", "Tform5", "Tform6", "TForm8", "TForm9", "TForm10"})
        if (ToolWindow* window = tool_window(name); window && window->isVisible())
            window->close();
}

void TForm1::prog_ende() {
    if (!end_active_mode())
        return;
    if (!state_.exit_allowed)
        return;
    close_tool_windows_for_quitting();
    if (prompt_question(program_.quit_line1, program_.quit_line2, program_.quit_title, 2, 1) == 6) {
        end_program();
        return;
    }
    release("knopf19");
    setEnabled(true);
}

void TForm1::end_program() {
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
void TForm1::press_end_button() {
    if (end_button_pressing_)
        return;
    SpeedButton* end_button = button("knopf19");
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

void TForm1::autor_zeigen() {
    if (any_mode_active())
        ende();
}

// Only the window's own background counts: presses on its controls that the
// controls leave unhandled reach this handler too.
void TForm1::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (childAt(event->position().toPoint()))
        return;
    background_pressed_ = event->button() == Qt::LeftButton;
    autor_zeigen();
}

// A click on the background (press and release on it) shows the about box.
void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    const bool clicked = background_pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(at) && !childAt(at);
    background_pressed_ = false;
    if (clicked)
        info();
}

// The box takes the focus, so that a key closes it.
void TForm1::info() {
    if (ToolWindow* about = tool_window("TForm9"))
        about->show_active();
    release("knopf21");
}

void TForm1::rechen_knecht() {
    if (any_mode_active())
        ende();
    if (ToolWindow* calculator = tool_window("TForm4"))
        calculator->show_active();
}

int TForm1::prompt(const char* window, const QString& line1, const QString& line2,
                   const QString& title, int buttons, int emphasis) {
    auto* prompt_window = qobject_cast<Prompt*>(tool_window(window));
    return prompt_window ? prompt_window->ask(line1, line2, title, buttons, emphasis) : 2;
}

int TForm1::prompt_question(const QString& line1, const QString& line2, const QString& title,
                            int buttons, int emphasis) {
    return prompt("TForm92", line1, line2, title, buttons, emphasis);
}

int TForm1::prompt_warning(const QString& line1, const QString& line2, const QString& title,
                           int buttons, int emphasis) {
    return prompt("TForm91", line1, line2, title, buttons, emphasis);
}

} // namespace kx
