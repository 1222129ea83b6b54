/*
 * Draws point markers, with coordinates and guide lines on request, on the plot's off-screen
 * surface, and bare marker shapes through a QPainter. The two surface entries, by plot-box pixel
 * and by world point, both work out a centre in surface pixels and the world values, then share
 * draw_marker(). The QPainter variant copies images that were made once by the same shape routine,
 * so both outputs have equal pixels. Drawing on a canvas leaves its pen, brush and possibly font
 * changed for whatever is drawn next.
 */
#include "workbench/point_marker.h"

#include "base/number_text.h"
#include "workbench/mapping.h"

#include <QPainter>
#include <array>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr int pixel_number_length = 10;
constexpr int world_number_length = 20;
constexpr int coordinates_length = 20;
constexpr int text_offset = 4;  // the text's top-left corner from the centre
constexpr int guide_offset = 6; // the guide lines' shift toward the axis
// Marks pixels no shape has drawn on; it works because the shapes use nothing but black and white.
constexpr QRgb untouched = qRgb(1, 2, 3);

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// Sets the mode too, since the canvas may still hold another one from earlier drawing. The white
// brush makes closed shapes cover what lies beneath them.
void set_marker_pen(Canvas& canvas) {
    canvas.pen = Pen{black, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = Brush{white, BrushStyle::Solid};
}

void line(Canvas& canvas, QPoint from, QPoint to) {
    canvas.move_to(from.x(), from.y());
    canvas.line_to(to.x(), to.y());
}

// Toward the axis along the line's own direction: a line left of the marker
// for a point right of the y axis, and so on.
int shift_x(long double x) {
    return x > 0 ? -guide_offset : x < 0 ? guide_offset : 0;
}
// The signs are opposite to shift_x() because pixel rows grow downward: a point with y > 0 lies
// above the x axis, and +6 leads down to it.
int shift_y(long double y) {
    return y > 0 ? guide_offset : y < 0 ? -guide_offset : 0;
}

// Each line runs between axis and marker, moved as a whole. With the origin at column 200 and a
// point at column 260, the horizontal one goes from 194 to 254 and so stops short of the marker.
void draw_guide_lines(WorkbenchState& state, QPoint centre, long double x, long double y) {
    Canvas& canvas = *state.plot.surface;
    canvas.pen = Pen{black, 1, PenStyle::Dot, PenMode::Copy};
    const int dx = shift_x(x), dy = shift_y(y);
    line(canvas, {state.plot.origin_x + dx, centre.y()}, {centre.x() + dx, centre.y()});
    line(canvas, {centre.x(), centre.y() + dy}, {centre.x(), state.plot.origin_y + dy});
}

// The centre is in surface pixels; x and y serve only for the text and the direction of the guide
// lines. The surface must exist, as it is dereferenced untested.
void draw_marker(WorkbenchState& state, QPoint centre, long double x, long double y,
                 int number_length, bool with_coords, bool with_guide_lines) {
    Canvas& canvas = *state.plot.surface;
    draw_marker_shape(canvas, state.point_shape, centre);
    if (with_coords) {
        canvas.font =
            Font{state.coord_font_name, state.coord_font_size, false, false, false, black};
        canvas.text_out(centre.x() + text_offset, centre.y() + text_offset,
                        marker_coordinates_text(x, y, number_length));
    }
    if (with_guide_lines)
        draw_guide_lines(state, centre, x, y);
}

} // namespace

// The raster rules of the canvas give the box figures (circle, square) their
// right and bottom edge left out, the lines their end pixel.
void draw_marker_shape(Canvas& canvas, int shape, QPoint c) {
    set_marker_pen(canvas);
    const int x = c.x(), y = c.y();
    switch (shape) {
    case 2:
        // The +4 makes up for the missing end pixel: x - 3 to x + 3 are drawn, seven pixels around
        // the centre. The circle and square below reach only x + 2.
        line(canvas, {x - 3, y}, {x + 4, y});
        line(canvas, {x, y - 3}, {x, y + 4});
        break;
    case 3:
        canvas.ellipse(x - 3, y - 3, x + 3, y + 3);
        break;
    case 4:
        canvas.rectangle(x - 3, y - 3, x + 3, y + 3);
        break;
    case 5: {
        const QPoint diamond[] = {{x - 3, y}, {x, y - 3}, {x + 3, y}, {x, y + 3}};
        canvas.polygon(diamond);
        break;
    }
    case 6: {
        const QPoint up[] = {{x - 4, y + 3}, {x, y - 3}, {x + 4, y + 3}};
        canvas.polygon(up);
        break;
    }
    case 7: {
        const QPoint down[] = {{x - 4, y - 3}, {x + 4, y - 3}, {x, y + 3}};
        canvas.polygon(down);
        break;
    }
    // Other numbers, 0 and 1 among them, draw nothing.
    default:
        break;
    }
}

QImage marker_shape_image(int shape) {
    // Filled on the first call and kept; the index is the shape number itself.
    static const std::array<QImage, point_shape_count + 2> images = [] {
        std::array<QImage, point_shape_count + 2> made;
        for (int s = 0; s < int(made.size()); ++s) {
            // Just large enough for the triangles, the widest shapes: x - 4 to x + 4 and y - 3 to
            // y + 3.
            Canvas canvas(9, 7);
            canvas.image().fill(untouched);
            draw_marker_shape(canvas, s, marker_image_centre);
            // Transparency needs an alpha channel. Only untouched pixels become clear, so the
            // white inside of a closed shape stays opaque.
            QImage image = canvas.image().convertToFormat(QImage::Format_ARGB32);
            for (int row = 0; row < image.height(); ++row)
                for (int col = 0; col < image.width(); ++col)
                    if (image.pixel(col, row) == untouched)
                        image.setPixel(col, row, qRgba(0, 0, 0, 0));
            made[s] = image;
        }
        return made;
    }();
    // A number out of range gets image 0, which is fully transparent.
    return shape >= 0 && shape < int(images.size()) ? images[shape] : images[0];
}

void draw_marker_shape(QPainter& painter, int shape, QPoint centre) {
    painter.save();
    // The clear pixels leave the background alone only in this mode, whatever mode the caller had
    // set.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(centre - marker_image_centre, marker_shape_image(shape));
    painter.restore();
}

QString marker_coordinates_text(long double x, long double y, int number_length) {
    const auto number = [number_length](long double value) {
        return QString::fromStdString(format_fixed(value, 3)).left(number_length);
    };
    // The second cut acts on the whole text: -12345.678 for both values makes 23 characters and
    // ends as "-12345.678 / -12345.".
    return (number(x) + " / " + number(y)).left(coordinates_length);
}

void draw_marker_at_pixel(WorkbenchState& state, QPoint at) {
    const PlotSurface& plot = state.plot;
    // The world conversion takes the plot-box pixel, the drawing a surface pixel: with the scroll
    // at (100, 30), box pixel (50, 40) is drawn at (150, 70).
    draw_marker(state, at + QPoint(plot.scroll_x, plot.scroll_y), to_world_x(plot, at.x()),
                to_world_y(plot, at.y()), pixel_number_length, state.show_point_coords,
                state.show_guide_lines);
}

void draw_marker_at_world(WorkbenchState& state, bool with_coords, bool with_guide_lines, Real x,
                          Real y) {
    // to_pixel_x() and to_pixel_y() supply the surface position directly, so no scroll is added.
    // The text shows the given world values, not those of the rounded pixel.
    const QPoint centre(to_pixel_x(state.plot, x), to_pixel_y(state.plot, y));
    draw_marker(state, centre, x, y, world_number_length, with_coords, with_guide_lines);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
