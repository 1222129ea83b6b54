#include "platform/screen_overlay.h"

#include "platform/thin_line.h"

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
// counted from its start, walked as the canvas walks them; the painter's
// raster operation makes each of them NOT(colour XOR pixel) as the canvas's
// not-xor pen does. They go to the painter as runs along the line's longer
// axis, few calls for a long band.
void ScreenOverlay::paint_band(QPainter& painter, const QRect& area) const {
    const ThinLine line(band_->from, band_->to);
    if (line.steps() == 0)
        return;
    const auto [first, last] = line.steps_inside(area);
    if (first > last)
        return;
    const QPoint major =
        line.x_major() ? QPoint(line.x_direction(), 0) : QPoint(0, line.y_direction());
    const QPoint minor =
        line.x_major() ? QPoint(0, line.y_direction()) : QPoint(line.x_direction(), 0);
    const bool solid = dash_lengths(band_->style).empty();
    std::vector<QRect> runs;
    bool in_run = false;
    QPoint pixel = line.at(first);
    ThinLine::Walk walk = line.walk_from(first);
    for (qint64 k = first;; ++k) {
        if (solid || dash_paints(band_->style, k)) {
            if (in_run)
                runs.back() |= QRect(pixel, QSize(1, 1));
            else
                runs.emplace_back(pixel, QSize(1, 1));
            in_run = true;
        } else {
            in_run = false;
        }
        if (k == last)
            break;
        pixel += major;
        if (walk.next()) {
            pixel += minor;
            in_run = false;
        }
    }
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(band_->colour));
    painter.drawRects(runs.data(), static_cast<int>(runs.size()));
    painter.restore();
}

} // namespace kx
