#pragma once
// Labels that stand before another control on the same line.

class QLabel;
class QPoint;

namespace kx {

// Sizes the one-line label to its text and puts it at `place`. A text too
// wide to end before `right_limit` (the first column it must leave free)
// moves left, up to `left_limit`, so that its end stays in sight.
void place_label_before(QLabel& label, QPoint place, int right_limit, int left_limit);

} // namespace kx
