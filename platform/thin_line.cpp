#include "platform/thin_line.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace kx {

namespace {

// floor(n / d) for d > 0; coordinates up to 2^32 times steps up to 2^32 need
// more than 64 bits.
qint64 floor_div(__int128 n, __int128 d) {
    const __int128 q = n / d;
    return static_cast<qint64>(q * d > n ? q - 1 : q);
}

// y0 + k * dy / n rounded half up.
qint64 rounded_minor(qint64 start, qint64 k, qint64 delta, qint64 n) {
    return start + floor_div(__int128(2) * k * delta + n, __int128(2) * n);
}

std::pair<qint64, qint64> steps_on_axis(qint64 start, qint64 delta, qint64 low, qint64 high) {
    if (delta > 0)
        return {low - start, high - start};
    if (delta < 0)
        return {start - high, start - low};
    return start >= low && start <= high ? std::pair<qint64, qint64>{0, INT64_MAX}
                                         : std::pair<qint64, qint64>{1, 0};
}

} // namespace

ThinLine::ThinLine(QPoint from, QPoint to)
    : x0_(from.x()), y0_(from.y()), dx_(qint64(to.x()) - from.x()), dy_(qint64(to.y()) - from.y()),
      steps_(std::max(std::abs(dx_), std::abs(dy_))) {}

QPoint ThinLine::at(qint64 k) const {
    if (dy_ == 0)
        return QPoint(static_cast<int>(x0_ + (dx_ > 0 ? k : -k)), static_cast<int>(y0_));
    if (dx_ == 0)
        return QPoint(static_cast<int>(x0_), static_cast<int>(y0_ + (dy_ > 0 ? k : -k)));
    if (std::abs(dx_) >= std::abs(dy_))
        return QPoint(static_cast<int>(x0_ + (dx_ > 0 ? k : -k)),
                      static_cast<int>(rounded_minor(y0_, k, dy_, steps_)));
    return QPoint(static_cast<int>(rounded_minor(x0_, k, dx_, steps_)),
                  static_cast<int>(y0_ + (dy_ > 0 ? k : -k)));
}

std::pair<qint64, qint64> ThinLine::steps_within(QRect box) const {
    // Clipping along the longer axis alone leaves at most one step per
    // column (row) of the box to look at.
    const auto [first, last] = std::abs(dx_) >= std::abs(dy_)
                                   ? steps_on_axis(x0_, dx_, box.left(), box.right())
                                   : steps_on_axis(y0_, dy_, box.top(), box.bottom());
    return {std::max<qint64>(first, 0), std::min<qint64>(last, steps_ - 1)};
}

std::span<const int> dash_lengths(PenStyle style) {
    static constexpr std::array dash{18, 6};
    static constexpr std::array dot{3, 3};
    static constexpr std::array dash_dot{9, 6, 3, 6};
    static constexpr std::array dash_dot_dot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case PenStyle::Dash:
        return dash;
    case PenStyle::Dot:
        return dot;
    case PenStyle::DashDot:
        return dash_dot;
    case PenStyle::DashDotDot:
        return dash_dot_dot;
    case PenStyle::Solid:
        break;
    }
    return {};
}

bool dash_paints(PenStyle style, qint64 k) {
    const std::span<const int> lengths = dash_lengths(style);
    qint64 period = 0;
    for (const int length : lengths)
        period += length;
    if (period == 0)
        return true;
    qint64 position = k % period;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        position -= lengths[i];
        if (position < 0)
            return i % 2 == 0;
    }
    return false;
}

} // namespace kx
