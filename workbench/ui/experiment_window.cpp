/*
 * Routes the keys, wheel turns and focus losses of the child controls through their window, and
 * gives derived windows a slider hit test and a status bar. Once preview_keys_and_wheel has run,
 * eventFilter offers a key to key_down first and then, for line edits, to filter_typed_key; a
 * field that is left goes to field_left.
 */
#include "workbench/ui/experiment_window.h"

#include "platform/controls/system.h"

#include "workbench/ui/field_keys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void ExperimentWindow::preview_keys_and_wheel() {
    // This finds the controls that exist now, nested ones included, so call it after they are
    // made; one added later is not watched.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool ExperimentWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Returning true ends the event, so a key the window took never reaches the control.
        if (key_down(key.key()))
            return true;
        auto* field = qobject_cast<QLineEdit*>(watched);
        return field && filter_typed_key(*field, key);
    }
    case QEvent::FocusOut:
        if (auto* field = qobject_cast<QLineEdit*>(watched);
            field && is_field_exit(*static_cast<QFocusEvent*>(event)))
            field_left(*field);
        // The control must still see its own loss of focus, so the event goes on.
        return false;
    case QEvent::Wheel:
        // The window's handler gets the event as sent to the control, so its local position is
        // relative to that control. Returning true then keeps a slider or field under the pointer
        // from turning as well.
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    default:
        return ToolWindow::eventFilter(watched, event);
    }
}

void ExperimentWindow::keyPressEvent(QKeyEvent* event) {
    // A key that a control ignored comes up to here and meets key_down a second time, so a false
    // answer there should leave nothing changed.
    if (!key_down(event->key()))
        ToolWindow::keyPressEvent(event);
}

int ExperimentWindow::slider_under(QPoint global_position, std::span<QScrollBar* const> sliders,
                                   int margin) const {
    const QPoint at = mapFromGlobal(global_position);
    for (std::size_t row = 0; row < sliders.size(); ++row) {
        const QRect box = sliders[row]->geometry();
        // With top 40, height 16 and margin 4, y from 36 to 60 counts as a hit.
        if (at.x() >= box.left() && at.x() <= box.left() + box.width() &&
            at.y() >= box.top() - margin && at.y() <= box.top() + box.height() + margin)
            return static_cast<int>(row);
    }
    return -1;
}

std::array<QLabel*, 2> ExperimentWindow::create_term_bar(int top, int height,
                                                         std::array<int, 2> widths) {
    auto* fuss = new QFrame(this);
    fuss->setObjectName("fuss");
    // The bar takes the window's width at this moment, so the window needs its final size before
    // the call.
    fuss->setGeometry(0, top, width(), height);
    describe_control(fuss, "Funktionsgleichung", "aktuelle Funktionsgleichung");
    std::array<QLabel*, 2> panels{};
    int left = 0;
    for (int panel = 0; panel < 2; ++panel) {
        auto* label = new QLabel(panel == 0 ? "f(x) = " : "", fuss);
        label->setObjectName(QStringLiteral("fuss_panel%1").arg(panel));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setGeometry(left, 0, widths[panel], height);
        // Fixed: the term text changes on every redraw, and a label that may
        // grow asks its window for a new layout at each change.
        label->setFixedSize(label->size());
        describe_control(label, panel == 0 ? "Funktionsterm" : "Statusfeld",
                         "aktuelle Funktionsgleichung");
        panels[panel] = label;
        left += widths[panel];
    }
    return panels;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
