#pragma once
// The experiment's marker as the pictures expect it, worked out pixel by
// pixel from its description and not by the routines that draw it: a cross
// of two 11-pixel arms and two dotted guides (3 pixels on, 3 off, counted
// from the start pixel, the end pixel left out), each pixel inverted.

#include "workbench/mapping.h"
#include "workbench/state.h"

#include <QImage>
#include <QPoint>
#include <map>
#include <utility>
#include <vector>

namespace kx::test {

// How often each pixel is inverted by one marker at the world point (x, y).
inline std::map<std::pair<int, int>, int> marker_pixels(const PlotSurface& plot, Real x, Real y) {
    std::map<std::pair<int, int>, int> count;
    const int px = to_pixel_x(plot, x), py = to_pixel_y(plot, y);
    const int dx = x > 0 ? -6 : x < 0 ? 6 : 0;
    const int dy = y > 0 ? 6 : y < 0 ? -6 : 0;
    const auto run = [&count](QPoint from, QPoint to, bool dotted) {
        const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                          (to.y() > from.y()) - (to.y() < from.y()));
        for (int k = 0; k < length; ++k)
            if (!dotted || k % 6 < 3)
                ++count[{from.x() + k * step.x(), from.y() + k * step.y()}];
    };
    run({plot.origin_x + dx, py}, {px + dx, py}, true);
    run({px, py + dy}, {px, plot.origin_y + dy}, true);
    run({px - 5, py}, {px + 6, py}, false);
    run({px, py - 5}, {px, py + 6}, false);
    return count;
}

// The picture with one marker inverted into it.
inline void invert_marker(QImage& picture, const PlotSurface& plot, Real x, Real y) {
    for (const auto& [pixel, times] : marker_pixels(plot, x, y))
        if (times % 2 == 1 && picture.rect().contains(pixel.first, pixel.second))
            picture.setPixel(pixel.first, pixel.second,
                             0xff000000u | ~picture.pixel(pixel.first, pixel.second));
}

} // namespace kx::test
