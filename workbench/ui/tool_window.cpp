/*
 * Ties the building of a window's controls and its keyboard handlers to showing and activation. A
 * builder waits in contents_builder_ until setVisible() or a direct build_contents() takes it out
 * and runs it, so an empty contents_builder_ means nothing is left to build. changeEvent() reduces
 * Qt's activation events to one handler call per real change, and pass_activation() plays one
 * activation for a window that has had none.
 */
#include "workbench/ui/tool_window.h"

#include "platform/controls/system.h"
#include "workbench/window_outline.h"

#include <QApplication>
#include <QEvent>
#include <utility>

namespace kx {

ToolWindow::ToolWindow(const WindowOutline& definition, QWidget* plot_window)
    : QWidget(plot_window, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint),
      definition_(definition) {
    setObjectName(definition.class_name);
    setWindowTitle(definition.caption);
    describe_control(this, definition.caption.trimmed(), {});
    show_hints_when_inactive(this);
    resize(definition.width, definition.height);
}

void ToolWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    const bool active = QApplication::activeWindow() == this;
    if (active == active_)
        return;
    // Stored before the handlers run, so that an activation event arriving from inside one is
    // compared with the new value and does not call the handler again.
    active_ = active;
    been_active_ = been_active_ || active;
    if (active)
        window_activated();
    else
        window_deactivated();
}

bool is_enter_key(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void ToolWindow::pass_activation() {
    if (std::exchange(been_active_, true))
        return;
    window_activated();
    window_deactivated();
}

bool ToolWindow::move_focus_by_key(int key) {
    if (is_enter_key(key) || key == Qt::Key_Down)
        focusNextChild();
    else if (key == Qt::Key_Up)
        focusPreviousChild();
    else
        return false;
    return true;
}

void ToolWindow::show_active() {
    showNormal();
    raise();
    activateWindow();
}

void ToolWindow::build_contents_at_first_show(std::function<void()> builder) {
    // Runs an earlier builder that still waits, as the next line would overwrite it.
    build_contents();
    contents_builder_ = std::move(builder);
    if (isVisible())
        build_contents();
}

void ToolWindow::build_contents() {
    // Taken out first: a builder that asks for a control of its own window
    // must not run twice.
    if (std::function<void()> builder = std::exchange(contents_builder_, nullptr))
        builder();
}

void ToolWindow::after_contents_built(std::function<void()> step) {
    if (!contents_builder_) {
        step();
        return;
    }
    // The new function wraps the old one, so steps added as A, then B run in the order builder, A,
    // B.
    contents_builder_ = [builder = std::move(contents_builder_), step = std::move(step)] {
        builder();
        step();
    };
}

// Not at the polish: showing the plot window polishes its tool windows too.
// The controls made here are polished and shown with the window.
void ToolWindow::setVisible(bool visible) {
    // Must precede the base call: child widgets made under a window already shown stay hidden
    // until they are shown themselves.
    if (visible)
        build_contents();
    QWidget::setVisible(visible);
}

void ToolWindow::place_beside(const QRect& plot_frame, bool limit_size) {
    const QRect place = window_position(definition_, plot_frame);
    move(place.topLeft());
    resize(place.size());
    if (limit_size)
        setMaximumSize(place.size());
}

} // namespace kx
