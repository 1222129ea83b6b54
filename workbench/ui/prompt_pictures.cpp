/*
 * Draws small icons at run time instead of loading image files. Each public function hands a fixed
 * size and a drawing routine to picture(), which supplies the cleared canvas and the antialiased
 * painter. Coordinates are pixels from the top left corner, so changing a size means redrawing its
 * points too.
 */
#include "workbench/ui/prompt_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace kx {

namespace {

QImage picture(int width, int height, const std::function<void(QPainter&)>& draw) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without the fill, whatever the drawing leaves uncovered
    // would show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

constexpr int button_picture_size = 16;

} // namespace

QImage warning_picture() {
    return picture(37, 41, [](QPainter& p) {
        QPainterPath triangle;
        // The tip lies at half the width of 37, and midway between the lower corners: (2 + 35) / 2
        // = 18.5.
        triangle.moveTo(18.5, 3);
        triangle.lineTo(35, 36);
        triangle.lineTo(2, 36);
        triangle.closeSubpath();
        p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 0));
        p.drawPath(triangle);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The bar narrows from 4 pixels at the top to 2 at the bottom. It ends at 26, and the dot
        // begins at 30.5 - 2.2 = 28.3, which keeps a gap between them.
        QPainterPath bar;
        bar.moveTo(16.5, 13);
        bar.lineTo(20.5, 13);
        bar.lineTo(19.5, 26);
        bar.lineTo(17.5, 26);
        bar.closeSubpath();
        p.drawPath(bar);
        p.drawEllipse(QPointF(18.5, 30.5), 2.2, 2.2);
    });
}

QImage question_picture() {
    return picture(38, 40, [](QPainter& p) {
        QPainterPath bubble;
        bubble.addEllipse(QRectF(1.5, 1.5, 35, 29));
        QPainterPath tail;
        tail.moveTo(9, 25);
        tail.lineTo(5, 38);
        tail.lineTo(18, 29);
        tail.closeSubpath();
        p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        // Uniting the two paths gives a single outline; drawn separately, their borders would
        // cross where the tail enters the bubble.
        p.drawPath(bubble.united(tail));
        p.setPen(QPen(QColor(0, 0, 128), 3.5, Qt::SolidLine, Qt::RoundCap));
        // drawPath() fills open paths as well, so the brush left from the bubble is switched off
        // to keep the hook a mere stroke.
        p.setBrush(Qt::NoBrush);
        QPainterPath hook;
        hook.moveTo(13.5, 11);
        hook.cubicTo(13.5, 4.5, 24.5, 4.5, 24.5, 11);
        hook.cubicTo(24.5, 15, 19, 15.5, 19, 20);
        p.drawPath(hook);
        // With the pen left on, its 3.5 pixel line would enlarge the dot's radius from 2 to 3.75.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        p.drawEllipse(QPointF(19, 25), 2, 2);
    });
}

QImage yes_picture() {
    return picture(button_picture_size, button_picture_size, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The pen reaches 1.25 pixels beyond the points, so the tick ends at 13.5 + 1.25 = 14.75,
        // inside the 16 pixels.
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
    });
}

QImage no_picture() {
    return picture(button_picture_size, button_picture_size, [](QPainter& p) {
        p.setPen(QPen(QColor(192, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        // Both strokes cross at (8, 8), the middle of the picture.
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

QImage cancel_picture() {
    return picture(button_picture_size, button_picture_size, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 192), 2.2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath hook;
        hook.moveTo(4.5, 5);
        hook.cubicTo(4.5, 0.8, 11.5, 0.8, 11.5, 5);
        hook.cubicTo(11.5, 7.5, 8, 7.8, 8, 10.5);
        // No brush needs clearing here, as a new painter starts without one.
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 192));
        p.drawEllipse(QPointF(8, 13.8), 1.4, 1.4);
    });
}

QImage close_picture() {
    return picture(button_picture_size, button_picture_size, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(160, 96, 32));
        p.drawRect(QRectF(2.5, 1.5, 8, 13));
        p.setBrush(QColor(255, 255, 0));
        p.drawEllipse(QPointF(8.5, 8.5), 0.8, 0.8);
        p.setPen(QPen(QColor(0, 128, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Drawn after the door so that it lies over the door's right edge at 10.5. The tip at 15
        // plus half the pen width of 2 just reaches the border at 16.
        p.drawLine(QPointF(9, 8), QPointF(15, 8));
        p.drawPolyline(QPolygonF({QPointF(12.5, 5.5), QPointF(15, 8), QPointF(12.5, 10.5)}));
    });
}

} // namespace kx
