#include "workbench/coordinate_system.h"

#include "workbench/grid.h"
#include "workbench/mapping.h"
#include "workbench/ticks.h"

#include <initializer_list>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);
// Numbers keep this far from the edges of the surface, in pixels.
constexpr int number_margin = 20;

enum class Half { negative, positive };

// The axes' letters x and y.
Font letter_font() {
    return Font{QStringLiteral("MS Sans Serif"), 8};
}

Font canvas_font(const NumberFont& font) {
    return Font{font.name, font.size_pt};
}

void set_black_pen(Canvas& canvas) {
    canvas.pen = Pen{black, 1, PenStyle::Solid, PenMode::Copy};
}

// Lines through the points, each leaving out its end pixel.
void polyline(Canvas& canvas, std::initializer_list<QPoint> points) {
    canvas.move_to(points.begin()->x(), points.begin()->y());
    for (const QPoint* p = points.begin() + 1; p != points.end(); ++p)
        canvas.line_to(p->x(), p->y());
}

// The same with the last end pixel set too.
void polyline_with_end(Canvas& canvas, std::initializer_list<QPoint> points) {
    polyline(canvas, points);
    const QPoint end = *(points.end() - 1);
    canvas.set_pixel(end.x(), end.y(), canvas.pen.colour);
}

// White with a one-pixel black outline. The brush stays solid white for the texts.
void draw_background(Canvas& canvas) {
    canvas.brush = Brush{white, BrushStyle::Solid};
    set_black_pen(canvas);
    canvas.rectangle(0, 0, canvas.width(), canvas.height());
}

// Over the grid; the bottom line lies one row below the surface.
void draw_frame(Canvas& canvas) {
    const int w = canvas.width();
    const int h = canvas.height();
    set_black_pen(canvas);
    polyline(canvas, {{0, 0}, {w - 1, 0}, {w - 1, h}, {0, h}, {0, 0}});
}

void draw_y_axis(Canvas& canvas, int column) {
    polyline_with_end(canvas, {{column, 0}, {column, canvas.height()}});
    polyline_with_end(canvas, {{column - 3, 10}, {column, 0}, {column + 3, 10}});
    canvas.text_out(column + 8, 2, QStringLiteral("y"));
}

void draw_x_axis(Canvas& canvas, int row) {
    const int w = canvas.width();
    const int h = canvas.height();
    polyline_with_end(canvas, {{0, row}, {w, row}});
    polyline_with_end(canvas, {{w - 9, row - 3}, {w, row}, {w - 9, row + 3}});
    const bool near_bottom = row > h - number_margin;
    canvas.text_out(w - 10, near_bottom ? row - 12 : row + 16, QStringLiteral("x"));
}

// Tick below the x-axis, its number below it unless that would come too
// close to the edge the half-axis runs to, or to the top or bottom.
void draw_x_tick(Canvas& canvas, const PlotSurface& plot, Real v, int decimals,
                 const NumberFont& font, Half half) {
    const int column = to_pixel_x(plot, v);
    const int row = plot.origin_y;
    polyline_with_end(canvas, {{column, row}, {column, row + 4}});

    const int left = column - font.dx;
    const int top = row + font.dy;
    const bool row_fits = number_margin < top && top < canvas.height() - number_margin;
    const bool column_fits = half == Half::negative ? left > 2 : left < canvas.width() - 30;
    if (row_fits && column_fits)
        canvas.text_out(left, top, QString::fromLatin1(x_number_text(v, decimals)));
}

// Tick left of the y-axis, its number further left, kept off the edges.
void draw_y_tick(Canvas& canvas, const PlotSurface& plot, Real v, int decimals,
                 const NumberFont& font, Half half) {
    const int row = to_pixel_y(plot, v);
    const int column = plot.origin_x;
    polyline_with_end(canvas, {{column - 4, row}, {column, row}});

    const int left = column - 16 - font.dx;
    const int top = row - font.dy;
    const bool column_fits = number_margin < left && left < canvas.width() - number_margin;
    const bool row_fits =
        half == Half::negative ? top < canvas.height() - number_margin : top > number_margin;
    if (column_fits && row_fits)
        canvas.text_out(left, top, QString::fromLatin1(y_number_text(v, decimals)));
}

// Ticks go where the view puts them, also when their axis line is off the surface.
void draw_ticks(Canvas& canvas, const WorkbenchState& state, const NumberFont& font) {
    const ViewRange& view = state.view;
    const PlotSurface& plot = state.plot;

    const TickSpacing x_spacing = x_tick_spacing(axis_span(view.xmin, view.xmax));
    const AxisTicks x_ticks = tick_values(view.xmin, view.xmax, x_spacing.step, state.scale_mode);
    for (Real v : x_ticks.negative)
        draw_x_tick(canvas, plot, v, x_spacing.decimals, font, Half::negative);
    for (Real v : x_ticks.positive)
        draw_x_tick(canvas, plot, v, x_spacing.decimals, font, Half::positive);

    const TickSpacing y_spacing = y_tick_spacing(axis_span(view.ymin, view.ymax));
    const AxisTicks y_ticks = tick_values(view.ymin, view.ymax, y_spacing.step, state.scale_mode);
    for (Real v : y_ticks.negative)
        draw_y_tick(canvas, plot, v, y_spacing.decimals, font, Half::negative);
    for (Real v : y_ticks.positive)
        draw_y_tick(canvas, plot, v, y_spacing.decimals, font, Half::positive);
}

} // namespace

AxesDrawn koordinaten_zeichnen(WorkbenchState& state) {
    if (!state.plot.surface)
        return {};
    compute_scale(state);
    reset_curve_colour(state);

    Canvas& canvas = *state.plot.surface;
    const PlotSurface& plot = state.plot;
    const AxesDrawn drawn{0 < plot.origin_x && plot.origin_x <= canvas.width(),
                          0 < plot.origin_y && plot.origin_y <= canvas.height()};

    draw_background(canvas);
    if (state.grid_on)
        raster_zeichnen(state, state.view.grid_step_x, state.view.grid_step_y);
    draw_frame(canvas);

    canvas.font = letter_font();
    if (drawn.y_axis_visible)
        draw_y_axis(canvas, plot.origin_x);
    if (drawn.x_axis_visible)
        draw_x_axis(canvas, plot.origin_y);

    const NumberFont font = number_font(state.number_size);
    canvas.font = canvas_font(font);
    if (scale_is_drawable(plot))
        draw_ticks(canvas, state, font);
    return drawn;
}

void load_coordinate_system_fonts(const WorkbenchState& state) {
    Canvas scratch(1, 1);
    for (const Font& font : {letter_font(), canvas_font(number_font(state.number_size))}) {
        scratch.font = font;
        scratch.text_width(QStringLiteral("0"));
    }
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
