/*
 * Hands each paint event on as a signal and widens repaint requests at fractional screen scales.
 */
#include "workbench/ui/paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace kx {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // Qt no longer erases the background, so the receiver of paint_requested has to cover the
    // whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

// At ratio 1.5 a 20 by 20 area at (10, 10) becomes 22 by 22 at (9, 9); at 2.0 it stays.
QRect renewed_area(const QRect& area, qreal ratio) {
    return ratio == std::floor(ratio) ? area : area.adjusted(-1, -1, 1, 1);
}

void PaintBox::renew(const QRect& area) {
    update(renewed_area(area, devicePixelRatioF()));
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    emit paint_requested(painter, event->rect());
}

} // namespace kx
