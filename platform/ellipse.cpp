#include "platform/ellipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kx {

namespace {

// Beyond this many corners per quarter the outline is joined by lines.
constexpr qint64 max_quarter_corners = 1 << 16;

QPoint rounded(double x, double y) {
    return QPoint(static_cast<int>(std::floor(x + 0.5)), static_cast<int>(std::floor(y + 0.5)));
}

bool four_neighbours(QPoint a, QPoint b) {
    return (a - b).manhattanLength() == 1;
}

bool diagonal_neighbours(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) == 1 && std::abs(a.y() - b.y()) == 1;
}

// The top-right quarter from its top pixel to its right pixel: the curve of
// an ellipse with whole-pixel centre (cx, cy) and semi-axes a, b, sampled
// densely and rounded. Where the pixels make an L, the corner pixel is left
// out so the outline stays one pixel thin.
QPolygon quarter(qint64 cx, qint64 cy, qint64 a, qint64 b) {
    const qint64 samples = std::min(2 * (a + b) + 2, max_quarter_corners);
    QPolygon chain;
    for (qint64 i = 0; i <= samples; ++i) {
        const double t = std::numbers::pi / 2 * double(samples - i) / double(samples);
        const QPoint p = rounded(cx + a * std::cos(t), cy - b * std::sin(t));
        if (!chain.isEmpty() && chain.last() == p)
            continue;
        if (chain.size() >= 2 && diagonal_neighbours(chain[chain.size() - 2], p) &&
            four_neighbours(chain.last(), p))
            chain.removeLast();
        chain.append(p);
    }
    return chain;
}

} // namespace

QPolygon ellipse_outline(qint64 left, qint64 top, qint64 right, qint64 bottom) {
    // A box of even width has two middle columns; the right half of the
    // outline is built around the right one and mirrored onto the left half.
    // Rows likewise.
    const qint64 cx = (left + right + 1) >> 1; // >> rounds down, also below zero
    const qint64 cy = (top + bottom) >> 1;
    const QPolygon top_right = quarter(cx, cy, right - cx, cy - top);
    const auto mirror_x = [&](QPoint p) { return QPoint(int(left + right - p.x()), p.y()); };
    const auto mirror_y = [&](QPoint p) { return QPoint(p.x(), int(top + bottom - p.y())); };

    QPolygon outline = top_right;
    for (auto p = top_right.crbegin(); p != top_right.crend(); ++p)
        outline.append(mirror_y(*p));
    for (const QPoint p : top_right)
        outline.append(mirror_x(mirror_y(p)));
    for (auto p = top_right.crbegin(); p != top_right.crend(); ++p)
        outline.append(mirror_x(*p));
    return outline;
}

QPolygonF ellipse_centre_line(qint64 left, qint64 top, qint64 right, qint64 bottom) {
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    const qint64 pieces = 4 * std::min(static_cast<qint64>(2 * (rx + ry)) + 2, max_quarter_corners);
    QPolygonF line;
    for (qint64 i = 0; i < pieces; ++i) {
        const double t = 2 * std::numbers::pi * double(i) / double(pieces);
        line.append(QPointF(cx + rx * std::cos(t), cy - ry * std::sin(t)));
    }
    return line;
}

std::optional<std::pair<double, double>> ellipse_row(double y, QPointF centre, double rx,
                                                     double ry) {
    if (rx <= 0 || ry <= 0)
        return std::nullopt;
    const double v = 1 - std::pow((y - centre.y()) / ry, 2);
    if (v < 0)
        return std::nullopt;
    const double half = rx * std::sqrt(v);
    return std::pair{centre.x() - half, centre.x() + half};
}

} // namespace kx
