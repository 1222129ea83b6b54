/*
 * Gives dialogs a common row of close, apply and O&K buttons and a common rule for when their
 * controls are reloaded. A derived window passes its control builder to build_at_first_show and
 * supplies apply, which writes the values, and show_state, which reads them. Enter and Esc are
 * caught in the window and, through an event filter, in each control, and both ways end in
 * key_down.
 */
#include "workbench/ui/apply_window.h"

#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/ui/dialog_buttons.h"
#include "workbench/ui/prompt_pictures.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <utility>

namespace kx {

ApplyWindow::ApplyWindow(const WindowOutline& definition, QWidget* plot_window,
                         DialogButtonKind button_kind)
    : ToolWindow(definition, plot_window), button_kind_(button_kind) {
    setFont(control_font({}));
}

// For left = 159 the buttons start at 159, 242 and 275 and the row ends at 354, which is
// button_row_width (195) further on.
void ApplyWindow::create_buttons(int left, int top, const QString& apply_hint,
                                 const QString& ok_hint) {
    abbruch_knopf_ =
        dialog_button(this, "abbruch_knopf", QString::fromUtf8("schli&eßen"),
                      QString::fromUtf8("Fenster ohne Übernahme der geänderten Werte schließen"),
                      {left, top, text_button_width, button_height}, close_picture(), button_kind_);
    left += text_button_width + 4;
    ueber_knopf_ = dialog_button(this, "ueber_knopf", {}, apply_hint,
                                 {left, top, picture_button_width, button_height}, apply_picture(),
                                 button_kind_);
    left += picture_button_width + 4;
    ok_knopf_ =
        dialog_button(this, "ok_knopf", "O&K", ok_hint,
                      {left, top, text_button_width, button_height}, yes_picture(), button_kind_);
    connect(abbruch_knopf_, &QAbstractButton::clicked, this, &QWidget::close);
    connect(ueber_knopf_, &QAbstractButton::clicked, this, [this] { apply(); });
    connect(ok_knopf_, &QAbstractButton::clicked, this, &ApplyWindow::apply_and_close);
}

QAbstractButton* ApplyWindow::abbruch_knopf() {
    build_contents();
    return abbruch_knopf_;
}

QAbstractButton* ApplyWindow::ueber_knopf() {
    build_contents();
    return ueber_knopf_;
}

QAbstractButton* ApplyWindow::ok_knopf() {
    build_contents();
    return ok_knopf_;
}

// The filters go on after create_controls because findChildren sees only widgets that exist by
// then; a control added later would handle Enter and Esc itself. show_state comes last as it needs
// the controls.
void ApplyWindow::build_at_first_show(std::function<void()> create_controls) {
    build_contents_at_first_show([this, create_controls = std::move(create_controls)] {
        create_controls();
        for (QWidget* control : findChildren<QWidget*>())
            control->installEventFilter(this);
        show_state();
    });
}

void ApplyWindow::apply_and_close() {
    apply();
    close();
}

void ApplyWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    show_state();
    // Lets window_activated skip one reload. Otherwise an activation reported late would overwrite
    // what was typed since the showing; the next activation reloads again.
    just_shown_ = true;
    brought_forward();
}

void ApplyWindow::window_activated() {
    if (!just_shown_)
        show_state();
    just_shown_ = false;
    brought_forward();
}

// The plot window's shortcuts reach into this tool window; Enter and Esc are
// taken before them.
bool ApplyWindow::own_key(QEvent* event) const {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Expects a key that own_key has let through: everything but Esc applies and closes.
bool ApplyWindow::key_down(int key) {
    if (key == Qt::Key_Escape)
        close();
    else
        apply_and_close();
    return true;
}

bool ApplyWindow::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && own_key(event)) {
        // An accepted ShortcutOverride makes Qt deliver the key as an ordinary key press instead
        // of firing the shortcut.
        event->accept();
        return true;
    }
    return ToolWindow::event(event);
}

// Runs before the control sees the key, so a focused spin box or button cannot use up Enter.
bool ApplyWindow::eventFilter(QObject* watched, QEvent* event) {
    if (own_key(event)) {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        return key_down(static_cast<QKeyEvent*>(event)->key());
    }
    return ToolWindow::eventFilter(watched, event);
}

// Serves keys that reach the window itself, for instance when no control has the focus.
void ApplyWindow::keyPressEvent(QKeyEvent* event) {
    if (own_key(event)) {
        key_down(event->key());
        return;
    }
    ToolWindow::keyPressEvent(event);
}

} // namespace kx
