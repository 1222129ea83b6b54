/*
 * Converts millimetre margins to pixels with each axis's own resolution, then scales the picture
 * to the width left over; bad input gives an all-zero layout.
 */
#include "workbench/print_layout.h"

#include <cmath>

namespace kx {

namespace {

constexpr double left_margin_mm = 20;
constexpr double top_margin_mm = 20;
constexpr double right_margin_mm = 5;

int round_half_up(double value) {
    return static_cast<int>(std::trunc(value + 0.5));
}

} // namespace

PrintLayout print_layout(const PrintableArea& area, int surface_width, int surface_height) {
    PrintLayout layout;
    if (area.width_mm <= 0 || area.height_mm <= 0 || surface_width <= 0 || surface_height <= 0)
        return layout;
    const double ppx = area.width_px / area.width_mm;
    const double ppy = area.height_px / area.height_mm;
    layout.left = round_half_up(left_margin_mm * ppx);
    layout.top = round_half_up(top_margin_mm * ppy);
    layout.right = round_half_up(right_margin_mm * ppx);
    layout.width = area.width_px - layout.left - layout.right;
    // Margins that use up the width leave width and height 0, but the margins stay set.
    if (layout.width <= 0) {
        layout.width = 0;
        return layout;
    }
    // With 10 px per mm and 2100 px across, width is 2100 - 200 - 50 = 1850; a 1000 x 500 surface
    // gives height 925.
    layout.height = round_half_up(
        layout.width * (static_cast<double>(surface_height) / static_cast<double>(surface_width)));
    return layout;
}

} // namespace kx
