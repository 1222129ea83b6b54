#include "platform/canvas.h"

#include "platform/figures.h"
#include "platform/flood_fill.h"
#include "platform/fonts.h"
#include "platform/hatch.h"
#include "platform/pixel_op.h"
#include "platform/text_pictures.h"
#include "platform/thin_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>

namespace kx {

namespace {

QRgb* row_of(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

} // namespace

Canvas::Canvas(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32),
      changed_(image_.rect()) {
    image_.fill(Qt::white);
}

bool Canvas::prepare() {
    // image() hands out the bitmap itself; whoever replaced it may have left
    // another format, and the pixel loops below need 32 bits per pixel.
    if (image_.isNull())
        return false;
    if (image_.format() != QImage::Format_RGB32) {
        image_.convertTo(QImage::Format_RGB32);
        note_change(image_.rect());
    }
    return true;
}

void Canvas::paint(const FigureMask& mask) {
    if (!prepare())
        return;
    mask.paint_onto(image_, pen, brush);
    note_change(mask.box());
}

void Canvas::move_to(int x, int y) {
    pos_ = QPoint(x, y);
}

void Canvas::line_to(int x, int y) {
    const QPoint to(x, y);
    if (pen.width <= 1)
        paint_thin_line(pos_, to);
    else
        paint(line_mask(pos_, to, pen, image_.rect()));
    pos_ = to;
}

// The line is clipped once; its pixels are then walked on the bitmap's rows
// directly, one step along the longer axis and now and then one along the
// shorter.
void Canvas::paint_thin_line(QPoint from, QPoint to) {
    if (!prepare())
        return;
    const ThinLine line(from, to);
    if (line.steps() == 0)
        return;
    // A line with both ends on the bitmap lies on it completely; the others
    // are clipped to the steps on the bitmap first.
    qint64 first = 0, last = line.steps() - 1;
    QPoint start = from, end = to;
    const auto on_bitmap = [this](QPoint p) {
        return unsigned(p.x()) < unsigned(width()) && unsigned(p.y()) < unsigned(height());
    };
    if (!on_bitmap(from) || !on_bitmap(to)) {
        std::tie(first, last) = line.steps_inside(image_.rect());
        if (first > last)
            return;
        start = line.at(first);
        end = line.at(last);
    }
    note_change_within(start, end);
    const WritableRows rows(image_);
    const qsizetype x_step = line.x_direction();
    const qsizetype y_step = line.y_direction() * rows.step;
    const qsizetype major_step = line.x_major() ? x_step : y_step;
    const qsizetype minor_step = line.x_major() ? y_step : x_step;
    QRgb* pixel = rows.row(start.y()) + start.x();
    ThinLine::Walk walk = line.walk_from(first);
    const bool solid = dash_lengths(pen.style).empty();
    const auto paint_steps = [&](auto paint) {
        for (qint64 k = first;; ++k) {
            if (solid || dash_paints(pen.style, k))
                paint(*pixel);
            if (k == last)
                return;
            pixel += major_step;
            if (walk.next())
                pixel += minor_step;
        }
    };
    const QRgb colour = pen.colour;
    if (pen.mode == PenMode::NotXor)
        paint_steps([colour](QRgb& p) { paint_pixel(p, colour, PenMode::NotXor); });
    else
        paint_steps([colour](QRgb& p) { paint_pixel(p, colour, PenMode::Copy); });
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (pen.width <= 1 && pen.style == PenStyle::Solid) {
        // Edges beyond the bitmap are not painted: clamp them just outside it.
        const auto clamp = [](qint64 v, int size) {
            return static_cast<int>(std::clamp<qint64>(v, -1, size));
        };
        paint_thin_rectangle(clamp(std::min(x1, x2), width()), clamp(std::min(y1, y2), height()),
                             clamp(qint64(std::max(x1, x2)) - 1, width()),
                             clamp(qint64(std::max(y1, y2)) - 1, height()));
    } else
        paint(rectangle_mask(QPoint(x1, y1), QPoint(x2, y2), pen, image_.rect()));
}

// Pixels left..right of row y, clipped, in the pen's mode.
void Canvas::paint_row(int y, int left, int right, QRgb colour) {
    if (y < 0 || y >= image_.height())
        return;
    const int first = std::max(left, 0);
    const int last = std::min(right, image_.width() - 1);
    if (first <= last)
        paint_pattern_row(row_of(image_, y), first, last, 0xff, colour, pen.mode);
}

// The outline on the outermost columns and rows of left..right, top..bottom
// (both included), the brush strictly inside.
void Canvas::paint_thin_rectangle(int left, int top, int right, int bottom) {
    if (left > right || top > bottom || !prepare())
        return;
    note_change(QRect(QPoint(left, top), QPoint(right, bottom)));
    paint_row(top, left, right, pen.colour);
    if (bottom > top)
        paint_row(bottom, left, right, pen.colour);
    const int inner_top = std::max(top + 1, 0);
    const int inner_bottom = std::min(bottom - 1, image_.height() - 1);
    // Once: QImage::width() is not inline, and the loop runs for every row.
    const int width = image_.width();
    const int inner_left = std::max(left + 1, 0);
    const int inner_right = std::min(right - 1, width - 1);
    const bool left_edge = left >= 0 && left < width;
    const bool right_edge = right > left && right >= 0 && right < width;
    const BrushPattern pattern(brush.style);
    // The rows through one pointer: scanLine() asks whether to detach each time.
    const WritableRows rows(image_);
    for (int y = inner_top; y <= inner_bottom; ++y) {
        QRgb* pixels = rows.row(y);
        if (left_edge)
            paint_pixel(pixels[left], pen.colour, pen.mode);
        if (right_edge)
            paint_pixel(pixels[right], pen.colour, pen.mode);
        if (inner_left <= inner_right)
            paint_pattern_row(pixels, inner_left, inner_right, pattern.row(y), brush.colour,
                              pen.mode);
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    paint(ellipse_mask(QPoint(x1, y1), QPoint(x2, y2), pen, image_.rect()));
}

void Canvas::polygon(std::span<const QPoint> points) {
    paint(polygon_mask(points, pen, image_.rect()));
}

// The grid's dots are drawn pixel by pixel: no rectangle arithmetic here.
void Canvas::set_pixel(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height() || !prepare())
        return;
    row_of(image_, y)[x] = opaque(colour);
    note_change_within(QPoint(x, y), QPoint(x, y));
}

QRgb Canvas::pixel(int x, int y) const {
    return image_.rect().contains(x, y) ? image_.pixel(x, y) : 0;
}

void Canvas::text_out(int x, int y, const QString& text) {
    if (!fonts_available() || !prepare())
        return;
    // The bitmap as seen from the text's cell; far off, a window as far off.
    constexpr qint64 far = qint64(1) << 30;
    const QRect window(QPoint(static_cast<int>(std::clamp(-qint64(x), -far, far)),
                              static_cast<int>(std::clamp(-qint64(y), -far, far))),
                       image_.size());
    const TextPicture& picture = text_pictures().picture(font, text, image_, window);
    // What the text paints: its ink, and its cell on a solid brush.
    const bool fills_cell = brush.style == BrushStyle::Solid;
    const QRect painted =
        fills_cell ? picture.covered | QRect(0, 0, picture.width, picture.height) : picture.covered;
    if (painted.isEmpty())
        return;
    const qint64 first_x = qint64(x) + painted.left(), last_x = qint64(x) + painted.right();
    const qint64 first_y = qint64(y) + painted.top(), last_y = qint64(y) + painted.bottom();
    if (first_x >= image_.width() || last_x < 0 || first_y >= image_.height() || last_y < 0)
        return;
    note_change(QRect(QPoint(static_cast<int>(std::max<qint64>(first_x, 0)),
                             static_cast<int>(std::max<qint64>(first_y, 0))),
                      QPoint(static_cast<int>(std::min<qint64>(last_x, image_.width() - 1)),
                             static_cast<int>(std::min<qint64>(last_y, image_.height() - 1)))));
    if (fills_cell)
        fill_clipped(QRect(x, y, picture.width, picture.height), brush.colour);
    const QRgb colour = opaque(font.colour);
    for (const TextPicture::Run& run : picture.runs) {
        const int row = y + run.dy;
        const int left = std::max(x + run.dx, 0);
        const int right = std::min(x + run.dx + run.length, image_.width());
        if (row >= 0 && row < image_.height() && left < right)
            fill_pixels(row_of(image_, row) + left, static_cast<std::size_t>(right - left), colour);
    }
}

int Canvas::text_width(const QString& text) const {
    return fonts_available() ? text_pictures().width(font, text, image_) : 0;
}

int Canvas::text_height() const {
    return fonts_available() ? text_pictures().height(font, image_) : 0;
}

void Canvas::fill_clipped(const QRect& area, QRgb colour) {
    const QRect inside = area & image_.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        fill_pixels(row_of(image_, y) + inside.left(), static_cast<std::size_t>(inside.width()),
                    opaque(colour));
}

TextPictures& Canvas::text_pictures() const {
    if (!text_pictures_)
        text_pictures_ = std::make_shared<TextPictures>();
    return *text_pictures_;
}

void Canvas::flood_fill(int x, int y, QRgb colour) {
    // Checked first, so that a fill that paints nothing does not copy a
    // bitmap shared with others.
    if (brush.style == BrushStyle::Clear || !prepare() ||
        !area_is_there(image_, QPoint(x, y), colour))
        return;
    note_change(
        fill_connected_area(image_, QPoint(x, y), colour, BrushPattern(brush.style), brush.colour));
}

void Canvas::copy_from(int x, int y, int w, int h, const Canvas& source, int sx, int sy) {
    if (!prepare())
        return;
    // A shallow copy: when source is this canvas, writing detaches image_ and
    // the copy keeps the old pixels, so overlapping blocks copy correctly.
    const QImage from = source.image_.convertToFormat(QImage::Format_RGB32);
    qint64 dx = x, dy = y, fx = sx, fy = sy, cw = w, ch = h;
    const qint64 shift_x = std::max({qint64(0), -dx, -fx});
    const qint64 shift_y = std::max({qint64(0), -dy, -fy});
    dx += shift_x, fx += shift_x, cw -= shift_x;
    dy += shift_y, fy += shift_y, ch -= shift_y;
    cw = std::min({cw, image_.width() - dx, from.width() - fx});
    ch = std::min({ch, image_.height() - dy, from.height() - fy});
    if (cw <= 0 || ch <= 0)
        return;
    note_change(QRect(static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(cw),
                      static_cast<int>(ch)));
    for (qint64 row = 0; row < ch; ++row)
        std::memcpy(row_of(image_, static_cast<int>(dy + row)) + dx,
                    reinterpret_cast<const QRgb*>(from.constScanLine(static_cast<int>(fy + row))) +
                        fx,
                    static_cast<std::size_t>(cw) * sizeof(QRgb));
}

} // namespace kx
