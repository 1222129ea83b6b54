#include "platform/screen_overlay.h"

#include "platform/thin_line.h"

#include <QPen>

namespace kx {

// The pixels a figure touches are found by drawing it once on a blank
// canvas; later it is drawn on a copy of the canvas under that box only.
void ScreenOverlay::add_figure(QPoint at, Figure figure) {
    constexpr int side = 2 * figure_reach + 1;
    Canvas trial(side, side);
    trial.forget_changes();
    figure(trial, QPoint(figure_reach, figure_reach));
    const QRect box = trial.changed_rect().translated(at - QPoint(figure_reach, figure_reach));
    if (box.isEmpty())
        return;
    figures_.push_back({at, box, std::move(figure)});
    renew(box);
}

void ScreenOverlay::set_band(QPoint from, QPoint to, QRgb colour, PenStyle style) {
    remove_band();
    band_ = Band{from, to, colour, style};
    renew(band_->box());
}

void ScreenOverlay::remove_band() {
    if (!band_)
        return;
    renew(band_->box());
    band_.reset();
}

void ScreenOverlay::clear() {
    for (const Placed& placed : figures_)
        renew(placed.box);
    figures_.clear();
    remove_band();
}

void ScreenOverlay::paint(QPainter& painter, const QRect& area, const Canvas& canvas,
                          QPoint offset) const {
    for (const Placed& placed : figures_) {
        const QRect part = placed.box & area;
        if (part.isEmpty())
            continue;
        Canvas patch(part.width(), part.height());
        patch.copy_from(0, 0, part.width(), part.height(), canvas, part.x() + offset.x(),
                        part.y() + offset.y());
        placed.figure(patch, placed.at - part.topLeft());
        painter.drawImage(part.topLeft(), patch.image());
    }
    if (band_)
        paint_band(painter, area);
}

// The band's pixels are those of the canvas's one-pixel line, dashes
// counted from its start; the painter's raster operation makes each of them
// NOT(colour XOR pixel) as the canvas's not-xor pen does.
void ScreenOverlay::paint_band(QPainter& painter, const QRect& area) const {
    const ThinLine line(band_->from, band_->to);
    if (line.steps() == 0)
        return;
    const auto [first, last] = line.steps_inside(area);
    if (first > last)
        return;
    const bool solid = dash_lengths(band_->style).empty();
    std::vector<QPoint> pixels;
    pixels.reserve(static_cast<std::size_t>(last - first + 1));
    for (qint64 k = first; k <= last; ++k)
        if (solid || dash_paints(band_->style, k))
            pixels.push_back(line.at(k));
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(band_->colour), 0));
    painter.drawPoints(pixels.data(), static_cast<int>(pixels.size()));
    painter.restore();
}

} // namespace kx
