#pragma once
// Small services of the window system.

class QWidget;
class QString;

namespace kx {

// The system's default sound.
void beep();

// Hands the requests waiting for the window system (a window to show, say)
// to it now rather than at the event loop's next turn.
void flush_window_system();

// Waits n milliseconds while window messages keep being processed.
void pause_ms(int n);

// Caption or short German name for screen readers, and the hint as tooltip
// and accessible description.
void describe_control(QWidget* control, const QString& name, const QString& hint);

// The hints of the window's controls show also while another window is the
// active one (during an experiment the experiment window is).
void show_hints_when_inactive(QWidget* window);

} // namespace kx

namespace kx {

// The application-wide cursor.
enum class AppCursor { Arrow, Hourglass };
void set_app_cursor(AppCursor cursor);

} // namespace kx
