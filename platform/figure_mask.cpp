/*
 * Collects one mark per pixel of a box and paints them all in a single pass. Outline wins over
 * every other mark, while gaps and the inside take only untouched pixels. The outline therefore
 * has to be marked before the inside, or the gaps of a dashed line would be filled by the brush.
 */
#include "platform/figure_mask.h"

#include "platform/hatch.h"
#include "platform/pixel_op.h"

#include <algorithm>
#include <cmath>

namespace kx {

FigureMask::FigureMask(QRect box) : box_(box) {
    if (!box_.isEmpty())
        marks_.assign(static_cast<std::size_t>(box_.width()) * box_.height(), Untouched);
}

uchar* FigureMask::row(int y) {
    return marks_.data() + static_cast<std::size_t>(y - box_.top()) * box_.width();
}

const uchar* FigureMask::row(int y) const {
    return marks_.data() + static_cast<std::size_t>(y - box_.top()) * box_.width();
}

void FigureMask::mark_thin_line(const ThinLine& line, PenStyle style, qint64 phase) {
    const auto [first, last] = line.steps_within(box_);
    for (qint64 k = first; k <= last; ++k) {
        const QPoint pixel = line.at(k);
        if (!box_.contains(pixel))
            continue;
        uchar& mark = row(pixel.y())[pixel.x() - box_.left()];
        // k counts from the start of the line even where the box cuts it off, so clipping does not
        // shift the dashes.
        if (dash_paints(style, phase + k))
            mark = Outline;
        else if (mark == Untouched)
            mark = OutlineGap;
    }
}

void FigureMask::mark_inside(int y, double x_from, double x_to) {
    if (y < box_.top() || y > box_.bottom())
        return;
    // Limited to the box while still double, so the casts below stay in int range. From 2.3 to 5.7
    // the pixels 3 to 5 are marked.
    const double first = std::max<double>(std::ceil(x_from), box_.left());
    const double last = std::min<double>(std::floor(x_to), box_.right());
    if (first > last)
        return;
    uchar* marks = row(y);
    for (int x = static_cast<int>(first); x <= static_cast<int>(last); ++x)
        if (marks[x - box_.left()] == Untouched)
            marks[x - box_.left()] = Inside;
}

void FigureMask::paint_onto(QImage& image, const Pen& pen, const Brush& brush) const {
    const QRect area = box_ & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* marks = row(y);
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const uchar mark = marks[x - box_.left()];
            // OutlineGap and Untouched pixels keep the image's colour; the fill combines with the
            // image by the pen's mode too.
            if (mark == Outline)
                paint_pixel(pixels[x], pen.colour, pen.mode);
            else if (mark == Inside && brush_paints(brush.style, x, y))
                paint_pixel(pixels[x], brush.colour, pen.mode);
        }
    }
}

} // namespace kx
