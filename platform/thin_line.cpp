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

// k * delta / n rounded half up is floor((2 k delta + n) / 2n).
__int128 minor_numerator(qint64 k, qint64 delta, qint64 n) {
    return __int128(2) * k * delta + n;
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

qint64 ThinLine::minor_offset(qint64 k) const {
    const qint64 delta = minor_delta();
    if (delta == 0)
        return 0;
    // Lines of ordinary length need no 128-bit division.
    constexpr qint64 short_line = qint64(1) << 30;
    if (steps_ < short_line && k >= 0 && k < short_line) {
        const qint64 numerator = 2 * k * delta + steps_, divisor = 2 * steps_;
        const qint64 q = numerator / divisor;
        return q * divisor > numerator ? q - 1 : q;
    }
    return floor_div(minor_numerator(k, delta, steps_), __int128(2) * steps_);
}

QPoint ThinLine::at(qint64 k) const {
    if (x_major())
        return QPoint(static_cast<int>(x0_ + x_direction() * k),
                      static_cast<int>(y0_ + minor_offset(k)));
    return QPoint(static_cast<int>(x0_ + minor_offset(k)),
                  static_cast<int>(y0_ + y_direction() * k));
}

ThinLine::Walk ThinLine::walk_from(qint64 first) const {
    Walk walk;
    const qint64 delta = minor_delta();
    if (delta == 0 || steps_ == 0)
        return walk;
    // The numerator grows by 2 * delta per step; with |delta| <= n one
    // correction by the modulus 2n keeps the remainder in 0 .. 2n - 1.
    walk.modulus_ = 2 * steps_;
    walk.increment_ = 2 * delta;
    if (first == 0) { // the numerator n itself
        walk.remainder_ = steps_;
        return walk;
    }
    const __int128 numerator = minor_numerator(first, delta, steps_);
    walk.remainder_ = static_cast<qint64>(
        numerator - __int128(floor_div(numerator, walk.modulus_)) * walk.modulus_);
    return walk;
}

std::pair<qint64, qint64> ThinLine::steps_within(QRect box) const {
    // Clipping along the longer axis alone leaves at most one step per
    // column (row) of the box to look at.
    const auto [first, last] = std::abs(dx_) >= std::abs(dy_)
                                   ? steps_on_axis(x0_, dx_, box.left(), box.right())
                                   : steps_on_axis(y0_, dy_, box.top(), box.bottom());
    return {std::max<qint64>(first, 0), std::min<qint64>(last, steps_ - 1)};
}

std::pair<qint64, qint64> ThinLine::steps_inside(QRect box) const {
    auto [first, last] = steps_within(box);
    if (first > last)
        return {first, last};
    // Clip the shorter axis: its coordinate runs monotonically with k.
    const bool x_long = x_major();
    const qint64 start = x_long ? y0_ : x0_;
    const qint64 low = (x_long ? box.top() : box.left()) - start;
    const qint64 high = (x_long ? box.bottom() : box.right()) - start;
    const bool rising = minor_delta() >= 0;
    const auto inside = [&](qint64 k) {
        const qint64 offset = minor_offset(k);
        return offset >= low && offset <= high;
    };
    // The smallest k in from..to for which `reached` holds, which once true
    // stays true; to + 1 when none.
    const auto first_where = [](qint64 from, qint64 to, auto reached) {
        qint64 none = to + 1;
        while (from < none) {
            const qint64 middle = from + (none - from) / 2;
            if (reached(middle))
                none = middle;
            else
                from = middle + 1;
        }
        return from;
    };
    if (!inside(first))
        first = first_where(first, last, [&](qint64 k) {
            return rising ? minor_offset(k) >= low : minor_offset(k) <= high;
        });
    if (first <= last && !inside(last))
        last = first_where(first, last,
                           [&](qint64 k) {
                               return rising ? minor_offset(k) > high : minor_offset(k) < low;
                           }) -
               1;
    if (first <= last && !inside(first))
        return {1, 0};
    return {first, last};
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
