/*
 * Fits a label between two columns, moving it left before cutting its width.
 */
#include "platform/controls/label_place.h"

#include <QLabel>
#include <algorithm>

namespace kx {

void place_label_before(QLabel& label, QPoint place, int right_limit, int left_limit) {
    label.adjustSize();
    const int width = std::min(label.width(), right_limit - left_limit);
    // Needs left_limit <= place.x(). Limits 10 and 100, place 60, width 70: clamp(30, 10, 60)
    // gives 30.
    const int left = std::clamp(right_limit - width, left_limit, place.x());
    label.setGeometry(left, place.y(), width, label.height());
}

} // namespace kx
