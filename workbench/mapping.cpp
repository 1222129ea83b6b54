#include "workbench/mapping.h"

#include <algorithm>
#include <cmath>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// A view whose edges coincide has an infinite scale; such values, and any far
// beyond the surface, saturate at +-2^30 pixels, which is off every surface
// and leaves room for the offsets the drawing adds. NaN maps to 0.
// Converting an extended real to int directly, or std::trunc of it, switches
// the x87 rounding mode twice, which costs more than the rest of a curve's
// mapping (and stalls on the exponentials before it). So the value is rounded
// to double and truncated there; where that rounding crossed a whole number
// (the error is below 2^-22 here), one step back mends it, so the result is
// the whole part of the value itself.
int trunc_to_int(Real value) {
    constexpr Real limit = Real(1 << 30);
    if (std::isnan(value))
        return 0;
    const Real clamped = std::clamp(value, -limit, limit);
    int whole = static_cast<int>(static_cast<double>(clamped));
    if (clamped >= 0 && Real(whole) > clamped)
        --whole;
    else if (clamped < 0 && Real(whole) < clamped)
        ++whole;
    return whole;
}

void compute_scale(PlotSurface& plot, const ViewRange& view, int width, int height) {
    plot.ppu_x = width / (view.xmax - view.xmin);
    plot.ppu_y = height / (view.ymax - view.ymin);
    plot.origin_x = trunc_to_int(-view.xmin * plot.ppu_x + Real(0.5));
    plot.origin_y = height - trunc_to_int(-view.ymin * plot.ppu_y + Real(0.5));
}

void compute_scale(WorkbenchState& state) {
    const Canvas& surface = *state.plot.surface;
    compute_scale(state.plot, state.view, surface.width(), surface.height());
}

int to_pixel_x(const PlotSurface& plot, Real x) {
    return trunc_to_int(x * plot.ppu_x + plot.origin_x);
}

int to_pixel_y(const PlotSurface& plot, Real y) {
    return trunc_to_int(-y * plot.ppu_y + plot.origin_y);
}

double to_world_x(const PlotSurface& plot, int col) {
    return static_cast<double>((col + plot.scroll_x - plot.origin_x) / plot.ppu_x);
}

double to_world_y(const PlotSurface& plot, int row) {
    return static_cast<double>((plot.origin_y - (row + plot.scroll_y)) / plot.ppu_y);
}

void update_scroll_offsets(PlotSurface& plot, int box_width, int box_height,
                           const ScrollPositions& bars) {
    const Canvas& surface = *plot.surface;
    // Multiplied first: with the maximum equal to the span, as the plot
    // window sets it, the offset is then the position itself, where the
    // rounded quotient times the span falls one short for some positions.
    plot.scroll_x =
        bars.h_max <= 0
            ? 0
            : trunc_to_int(Real(surface.width() - box_width) * Real(bars.h_pos) / bars.h_max);
    plot.scroll_y =
        bars.v_max <= 0
            ? 0
            : trunc_to_int(Real(surface.height() - box_height) * Real(bars.v_pos) / bars.v_max);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
