#include "platform/figures.h"

#include "platform/ellipse.h"
#include "platform/wide_pen.h"

#include <QPolygon>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kx {

namespace {

// Pens are 1..5 pixels wide; dashed and dotted styles exist only at width 1.
int pen_width(const Pen& pen) {
    return std::clamp(pen.width, 1, 5);
}

int reach(int width) {
    return width == 1 ? 1 : WidePen(width).reach();
}

// The pixels left..right, top..bottom grown by `margin`, cut to `bounds`.
QRect box_within(qint64 left, qint64 top, qint64 right, qint64 bottom, int margin, QRect bounds) {
    left = std::max<qint64>(left - margin, bounds.left());
    top = std::max<qint64>(top - margin, bounds.top());
    right = std::min<qint64>(right + margin, bounds.right());
    bottom = std::min<qint64>(bottom + margin, bounds.bottom());
    if (left > right || top > bottom)
        return {};
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

// The outermost pixel columns and rows inside a box whose right and bottom
// edge are excluded: the centre line of its outline.
struct Frame {
    qint64 left, top, right, bottom;

    Frame(QPoint corner, QPoint opposite)
        : left(std::min(corner.x(), opposite.x())), top(std::min(corner.y(), opposite.y())),
          right(qint64(std::max(corner.x(), opposite.x())) - 1),
          bottom(qint64(std::max(corner.y(), opposite.y())) - 1) {}

    bool empty() const { return right < left || bottom < top; }
    QPointF centre() const { return {(left + right) / 2.0, (top + bottom) / 2.0}; }
    double half_width() const { return (right - left) / 2.0; }
    double half_height() const { return (bottom - top) / 2.0; }
    QRect box(int margin, QRect bounds) const {
        return box_within(left, top, right, bottom, margin, bounds);
    }
};

// The pixels a wide pen covers along a-b for which keep(pixel) holds, looked
// for in bands of rows and in each band only near the line, so that a long
// slanted line does not scan its whole bounding box.
template <typename Keep>
void mark_wide_segment(FigureMask& mask, QPointF a, QPointF b, const WidePen& wide, Keep keep) {
    constexpr int band = 8;
    const int reach = wide.reach();
    const double top = std::min(a.y(), b.y());
    const double bottom = std::max(a.y(), b.y());
    const auto whole = [](double v) { return static_cast<qint64>(v); };
    const QRect box = box_within(whole(std::floor(std::min(a.x(), b.x()))), whole(std::floor(top)),
                                 whole(std::ceil(std::max(a.x(), b.x()))), whole(std::ceil(bottom)),
                                 reach, mask.box());
    const auto x_at = [&](double y) {
        return a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
    };
    for (int y0 = box.top(); y0 <= box.bottom(); y0 += band) {
        const int y1 = std::min(y0 + band - 1, box.bottom());
        double x_lo = std::min(a.x(), b.x());
        double x_hi = std::max(a.x(), b.x());
        if (a.y() != b.y()) {
            const double xa = x_at(std::max(top, double(y0 - reach)));
            const double xb = x_at(std::min(bottom, double(y1 + reach)));
            x_lo = std::min(xa, xb);
            x_hi = std::max(xa, xb);
        }
        const double left = std::max<double>(std::floor(x_lo) - reach, box.left());
        const double right = std::min<double>(std::ceil(x_hi) + reach, box.right());
        if (left > right)
            continue;
        mask.mark_outline(QRect(QPoint(int(left), y0), QPoint(int(right), y1)), [&](QPoint pixel) {
            return wide.covers_segment(pixel, a, b) && keep(pixel);
        });
    }
}

// Pens wider than one pixel: the pen swept along every edge of the closed
// outline.
void mark_wide_outline(FigureMask& mask, const QPolygonF& corners, const WidePen& wide) {
    for (qsizetype i = 0; i < corners.size(); ++i)
        mark_wide_segment(mask, corners[i], corners[(i + 1) % corners.size()], wide,
                          [](QPoint) { return true; });
}

void mark_closed_outline(FigureMask& mask, const QPolygon& corners, const Pen& pen) {
    const int width = pen_width(pen);
    if (width > 1) {
        mark_wide_outline(mask, QPolygonF(corners), WidePen(width));
        return;
    }
    qint64 phase = 0;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const ThinLine edge(corners[i], corners[(i + 1) % corners.size()]);
        mask.mark_thin_line(edge, pen.style, phase);
        phase += edge.steps();
    }
    // All corners on one pixel (a 1 x 1 box): that pixel is the outline.
    if (phase == 0 && !corners.isEmpty())
        mask.mark_outline(mask.box(), [&](QPoint pixel) { return pixel == corners.first(); });
}

// Sorted x positions where row y crosses the edges of the closed polygon;
// between the first and second, third and fourth ... lies the inside
// (odd-even rule).
std::vector<double> row_crossings(const QPolygonF& polygon, double y) {
    std::vector<double> crossings;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % polygon.size()];
        // Half-open in y, so a row through a vertex counts each edge once.
        if ((a.y() > y) != (b.y() > y))
            crossings.push_back(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

} // namespace

FigureMask line_mask(QPoint from, QPoint to, const Pen& pen, QRect bounds) {
    if (from == to)
        return {};
    const int width = pen_width(pen);
    FigureMask mask(box_within(std::min(from.x(), to.x()), std::min(from.y(), to.y()),
                               std::max(from.x(), to.x()), std::max(from.y(), to.y()), reach(width),
                               bounds));
    if (width == 1) {
        mask.mark_thin_line(ThinLine(from, to), pen.style, 0);
        return mask;
    }
    // A wide not-xor line leaves out its end cap as a thin line leaves out its
    // end pixel: the next line of a polyline starts there and paints it, and a
    // pixel inverted by both lines would vanish.
    const WidePen wide(width);
    const bool open_end = pen.mode == PenMode::NotXor;
    mark_wide_segment(mask, from, to, wide,
                      [&](QPoint pixel) { return !(open_end && wide.covers_point(pixel, to)); });
    return mask;
}

FigureMask rectangle_mask(QPoint corner, QPoint opposite, const Pen& pen, QRect bounds) {
    const Frame frame(corner, opposite);
    if (frame.empty())
        return {};
    FigureMask mask(frame.box(reach(pen_width(pen)), bounds));
    const int left = static_cast<int>(frame.left), top = static_cast<int>(frame.top);
    const int right = static_cast<int>(frame.right), bottom = static_cast<int>(frame.bottom);
    mark_closed_outline(
        mask, QPolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}), pen);
    const qint64 first = std::max<qint64>(frame.top, mask.box().top());
    const qint64 last = std::min<qint64>(frame.bottom, mask.box().bottom());
    for (qint64 y = first; y <= last; ++y)
        mask.mark_inside(static_cast<int>(y), frame.left, frame.right);
    return mask;
}

FigureMask ellipse_mask(QPoint corner, QPoint opposite, const Pen& pen, QRect bounds) {
    const Frame frame(corner, opposite);
    if (frame.empty())
        return {};
    const int width = pen_width(pen);
    FigureMask mask(frame.box(reach(width), bounds));
    const QPointF centre = frame.centre();
    const double rx = frame.half_width();
    const double ry = frame.half_height();
    if (width == 1)
        mark_closed_outline(mask, ellipse_outline(frame.left, frame.top, frame.right, frame.bottom),
                            pen);
    else
        mark_wide_outline(mask,
                          ellipse_centre_line(frame.left, frame.top, frame.right, frame.bottom),
                          WidePen(width));
    for (int y = mask.box().top(); y <= mask.box().bottom(); ++y)
        if (const auto columns = ellipse_row(y, centre, rx, ry))
            mask.mark_inside(y, columns->first, columns->second);
    return mask;
}

FigureMask polygon_mask(std::span<const QPoint> points, const Pen& pen, QRect bounds) {
    if (points.empty())
        return {};
    const QPolygon corners(QList<QPoint>(points.begin(), points.end()));
    const QPolygonF exact(corners);
    const auto [min_x, max_x] = std::minmax_element(
        points.begin(), points.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [min_y, max_y] = std::minmax_element(
        points.begin(), points.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    FigureMask mask(
        box_within(min_x->x(), min_y->y(), max_x->x(), max_y->y(), reach(pen_width(pen)), bounds));
    mark_closed_outline(mask, corners, pen);
    for (int y = mask.box().top(); y <= mask.box().bottom(); ++y) {
        const std::vector<double> crossings = row_crossings(exact, y);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            mask.mark_inside(y, crossings[i], crossings[i + 1]);
    }
    return mask;
}

} // namespace kx
