/*
 * Draws a green tick with a 3-pixel pen on a transparent square of 20 by 20 pixels.
 */
#include "workbench/ui/ok_icon.h"

#include <QPainter>
#include <QPixmap>

namespace kx {

QIcon ok_icon() {
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 3));
    p.drawPolyline(QPolygon({QPoint(4, 10), QPoint(8, 15), QPoint(16, 4)}));
    return QIcon(picture);
}

} // namespace kx
