#include "platform/canvas.h"

#include "platform/figures.h"
#include "platform/flood_fill.h"
#include "platform/fonts.h"
#include "platform/hatch.h"
#include "platform/pixel_op.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace kx {

namespace {

QRgb* row_of(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

} // namespace

Canvas::Canvas(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

bool Canvas::prepare() {
    // image() hands out the bitmap itself; whoever replaced it may have left
    // another format, and the pixel loops below need 32 bits per pixel.
    if (image_.isNull())
        return false;
    if (image_.format() != QImage::Format_RGB32)
        image_.convertTo(QImage::Format_RGB32);
    return true;
}

void Canvas::paint(const FigureMask& mask) {
    if (prepare())
        mask.paint_onto(image_, pen, brush);
}

void Canvas::move_to(int x, int y) {
    pos_ = QPoint(x, y);
}

void Canvas::line_to(int x, int y) {
    const QPoint to(x, y);
    paint(line_mask(pos_, to, pen, image_.rect()));
    pos_ = to;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    paint(rectangle_mask(QPoint(x1, y1), QPoint(x2, y2), pen, image_.rect()));
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    paint(ellipse_mask(QPoint(x1, y1), QPoint(x2, y2), pen, image_.rect()));
}

void Canvas::polygon(std::span<const QPoint> points) {
    paint(polygon_mask(points, pen, image_.rect()));
}

void Canvas::set_pixel(int x, int y, QRgb colour) {
    if (image_.rect().contains(x, y) && prepare())
        row_of(image_, y)[x] = opaque(colour);
}

QRgb Canvas::pixel(int x, int y) const {
    return image_.rect().contains(x, y) ? image_.pixel(x, y) : 0;
}

void Canvas::text_out(int x, int y, const QString& text) {
    if (!fonts_available() || !prepare())
        return;
    const QFont qfont = qt_font(font);
    const QFontMetrics metrics(qfont, &image_);
    const qint64 width = metrics.horizontalAdvance(text);
    const qint64 height = metrics.ascent() + metrics.descent();
    // Far off the bitmap nothing shows; a margin of one cell height leaves
    // room for italic overhang and keeps the arithmetic below in range.
    const qint64 margin = height;
    if (x - margin >= image_.width() || x + width + margin <= 0 || y - margin >= image_.height() ||
        y + height + margin <= 0)
        return;
    QPainter painter(&image_);
    if (brush.style == BrushStyle::Solid)
        painter.fillRect(QRect(x, y, static_cast<int>(width), static_cast<int>(height)),
                         QColor(brush.colour));
    painter.setFont(qfont);
    painter.setPen(QColor(font.colour));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

int Canvas::text_width(const QString& text) const {
    return fonts_available() ? QFontMetrics(qt_font(font), &image_).horizontalAdvance(text) : 0;
}

int Canvas::text_height() const {
    if (!fonts_available())
        return 0;
    const QFontMetrics metrics(qt_font(font), &image_);
    return metrics.ascent() + metrics.descent();
}

void Canvas::flood_fill(int x, int y, QRgb colour) {
    if (brush.style == BrushStyle::Clear || !prepare())
        return;
    for (const Span& span : connected_spans(image_, QPoint(x, y), colour)) {
        QRgb* pixels = row_of(image_, span.y);
        for (int px = span.left; px <= span.right; ++px)
            if (brush_paints(brush.style, px, span.y))
                paint_pixel(pixels[px], brush.colour, PenMode::Copy);
    }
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
    for (qint64 row = 0; row < ch; ++row)
        std::memcpy(row_of(image_, static_cast<int>(dy + row)) + dx,
                    reinterpret_cast<const QRgb*>(from.constScanLine(static_cast<int>(fy + row))) +
                        fx,
                    static_cast<std::size_t>(cw) * sizeof(QRgb));
}

} // namespace kx
