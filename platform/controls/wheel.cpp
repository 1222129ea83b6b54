/*
 * Adds up wheel angles and reports them as whole notches, and moves scroll bars within their
 * range.
 */
#include "platform/controls/wheel.h"

#include <cstdlib>

namespace kx {

namespace {
constexpr int notch_angle = 120; // angle delta of one notch, in eighths of a degree
}

void WheelNotches::turn(const QWheelEvent& event, const std::function<void(bool down)>& on_notch) {
    pending_ += event.angleDelta().y();
    while (std::abs(pending_) >= notch_angle) {
        const bool down = pending_ < 0;
        // Taken off before the callback, so a nested turn does not count this notch again. Three
        // deltas of 50 give one notch and leave 30.
        pending_ += down ? notch_angle : -notch_angle;
        on_notch(down);
    }
}

void step_scroll_bar(QScrollBar& bar, bool down, int step) {
    const int position = bar.value();
    if (down)
        bar.setValue(position < bar.maximum() - step ? position + step : bar.maximum());
    else
        bar.setValue(position > bar.minimum() + step ? position - step : bar.minimum());
}

} // namespace kx
