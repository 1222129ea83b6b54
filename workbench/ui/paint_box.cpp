#include "workbench/ui/paint_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace kx {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    emit paint_requested(painter, event->rect());
}

} // namespace kx
