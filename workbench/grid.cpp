#include "workbench/grid.h"

#include "workbench/mapping.h"
#include "workbench/palette.h"

#include <cmath>
#include <vector>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr Real min_grid_step = Real(0.01L);
constexpr QRgb grid_dot_gray = qRgb(128, 128, 128);
// Keeps a grid of a huge view countable; far beyond any surface's pixels.
constexpr long long max_grid_index = 1LL << 40;
// An origin farther out comes from a scale that no longer fits in pixels;
// within it, sums of pixel offsets stay in int.
constexpr int max_origin_distance = 1 << 28;

// Grid lines or points on one side of an axis: index i lies at the pixel
// trunc(origin + i * ppu * step), for i up to count.
struct GridSeries {
    Real origin;
    Real ppu; // negative toward the left and upward
    Real step;
    long long count;

    Real pixel(long long i) const { return std::trunc(origin + Real(i) * ppu * step); }
};

long long grid_count(Real edge, Real step) {
    const Real n = std::trunc(std::abs(edge / step));
    if (!(n >= 0))
        return 0;
    return n < Real(max_grid_index) ? static_cast<long long>(n) : max_grid_index;
}

Real clamped_step(Real step) {
    return step >= min_grid_step ? step : min_grid_step;
}

// First index in first..last where `holds` is true, last + 1 if none; the
// predicate is false up to some index and true from there on.
template <class Predicate>
long long first_index_where(long long first, long long last, Predicate holds) {
    while (first <= last) {
        const long long middle = first + (last - first) / 2;
        if (holds(middle))
            last = middle - 1;
        else
            first = middle + 1;
    }
    return first;
}

// The pixels of the indices from `first` on that lie within lo..hi, in index
// order and each once: indices sharing a pixel would draw the same line or
// point again, and those off the surface draw nothing.
std::vector<int> pixels_within(const GridSeries& series, long long first, int lo, int hi) {
    const bool rising = series.ppu > 0;
    const Real low = lo;
    const Real high = hi;
    const auto reached = [&](long long i) {
        return rising ? series.pixel(i) >= low : series.pixel(i) <= high;
    };
    const auto passed = [&](long long i) {
        return rising ? series.pixel(i) > high : series.pixel(i) < low;
    };

    std::vector<int> pixels;
    long long i = first_index_where(first, series.count, reached);
    while (i <= series.count && !passed(i)) {
        const Real p = series.pixel(i);
        pixels.push_back(static_cast<int>(p));
        i = first_index_where(i + 1, series.count,
                              [&](long long k) { return series.pixel(k) != p; });
    }
    return pixels;
}

struct GridSides {
    GridSeries left, right, down, up;
};

GridSides grid_sides(const WorkbenchState& state, Real sx, Real sy) {
    const ViewRange& view = state.view;
    const PlotSurface& plot = state.plot;
    const Real ox = plot.origin_x;
    const Real oy = plot.origin_y;
    return {
        {ox, -plot.ppu_x, sx, grid_count(view.xmin, sx)},
        {ox, plot.ppu_x, sx, grid_count(view.xmax, sx)},
        {oy, plot.ppu_y, sy, grid_count(view.ymin, sy)},
        {oy, -plot.ppu_y, sy, grid_count(view.ymax, sy)},
    };
}

// Lines through index 0 too; vertical ones from row 1 to H - 1, horizontal
// ones from column 1 to W - 1, both ends included.
void draw_grid_lines(Canvas& canvas, const GridSides& sides) {
    const int w = canvas.width();
    const int h = canvas.height();
    for (const GridSeries* side : {&sides.left, &sides.right})
        for (int c : pixels_within(*side, 0, 0, w - 1)) {
            canvas.move_to(c, 1);
            canvas.line_to(c, h);
        }
    for (const GridSeries* side : {&sides.down, &sides.up})
        for (int r : pixels_within(*side, 0, 0, h - 1)) {
            canvas.move_to(1, r);
            canvas.line_to(w, r);
        }
}

// `mark` at every grid point off the axes, quadrant by quadrant: upper right,
// upper left, lower right, lower left; columns outer, rows inner. `reach` is
// how far a mark extends beyond its point.
template <class Mark>
void for_grid_points(const Canvas& canvas, const GridSides& sides, int reach, Mark mark) {
    const auto columns = [&](const GridSeries& s) {
        return pixels_within(s, 1, -reach, canvas.width() - 1 + reach);
    };
    const auto rows = [&](const GridSeries& s) {
        return pixels_within(s, 1, -reach, canvas.height() - 1 + reach);
    };
    const std::vector<int> right = columns(sides.right);
    const std::vector<int> left = columns(sides.left);
    const std::vector<int> up = rows(sides.up);
    const std::vector<int> down = rows(sides.down);
    for (const auto* quadrant : {&right, &left})
        for (int c : *quadrant)
            for (int r : up)
                mark(c, r);
    for (const auto* quadrant : {&right, &left})
        for (int c : *quadrant)
            for (int r : down)
                mark(c, r);
}

// 5 x 5 pixels centred on (c, r).
void draw_plus(Canvas& canvas, int c, int r, QRgb colour) {
    for (int d = -2; d <= 2; ++d) {
        canvas.set_pixel(c + d, r, colour);
        canvas.set_pixel(c, r + d, colour);
    }
}

} // namespace

bool scale_is_drawable(const PlotSurface& plot) {
    const auto finite_scale = [](Real ppu) { return std::isfinite(ppu) && ppu != 0; };
    const auto near_surface = [](int origin) {
        return origin > -max_origin_distance && origin < max_origin_distance;
    };
    return finite_scale(plot.ppu_x) && finite_scale(plot.ppu_y) && near_surface(plot.origin_x) &&
           near_surface(plot.origin_y);
}

void raster_zeichnen(WorkbenchState& state, Real sx, Real sy) {
    if (!state.plot.surface || !scale_is_drawable(state.plot))
        return;
    Canvas& canvas = *state.plot.surface;
    const GridSides sides = grid_sides(state, clamped_step(sx), clamped_step(sy));
    const int style = state.grid_style;
    if (style >= 1 && style <= 3) {
        canvas.pen = Pen{state.grid_colour, 1, pen_style_for(style), PenMode::Copy};
        draw_grid_lines(canvas, sides);
    } else if (style == 4) {
        for_grid_points(canvas, sides, 2,
                        [&](int c, int r) { draw_plus(canvas, c, r, state.grid_colour); });
    } else {
        state.grid_colour = grid_dot_gray;
        for_grid_points(canvas, sides, 0,
                        [&](int c, int r) { canvas.set_pixel(c, r, state.grid_colour); });
    }
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
