/*
 * Decides pixel by pixel whether a wide pen paints: sample() shifts the pixel by the offset, and
 * both cover tests compare its squared distance with the squared radius, so no root is taken.
 */
#include "platform/wide_pen.h"

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

double squared_distance(QPointF p, QPointF q) {
    const double dx = p.x() - q.x();
    const double dy = p.y() - q.y();
    return dx * dx + dy * dy;
}

double squared(double v) {
    return v * v;
}

} // namespace

WidePen::WidePen(int width) : radius_(width / 2.0), offset_(width % 2 == 0 ? 0.5 : 0.0) {}

int WidePen::reach() const {
    return static_cast<int>(std::ceil(radius_ + offset_));
}

QPointF WidePen::sample(QPoint pixel) const {
    // Width 2 has radius 1 and offset 0.5: for a line on row 0, rows 0 and 1 lie 0.5 away and are
    // covered, rows -1 and 2 lie 1.5 away.
    return {pixel.x() - offset_, pixel.y() - offset_};
}

bool WidePen::covers_point(QPoint pixel, QPointF p) const {
    return squared_distance(sample(pixel), p) <= squared(radius_);
}

bool WidePen::covers_segment(QPoint pixel, QPointF a, QPointF b) const {
    // The end distances are computed exactly as in covers_point, so a segment
    // always covers the pixels that covers_point gives for its ends.
    const QPointF p = sample(pixel);
    double nearest = std::min(squared_distance(p, a), squared_distance(p, b));
    const QPointF d = b - a;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    if (length2 > 0) {
        const QPointF ap = p - a;
        const double t = (ap.x() * d.x() + ap.y() * d.y()) / length2;
        // The perpendicular distance counts only strictly between the ends.
        if (t > 0 && t < 1)
            nearest = std::min(nearest, squared(ap.x() * d.y() - ap.y() * d.x()) / length2);
    }
    return nearest <= squared(radius_);
}

} // namespace kx
