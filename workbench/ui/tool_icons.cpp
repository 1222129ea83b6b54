#include "workbench/ui/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace kx {

namespace {

constexpr int icon_size = 20;
using Painter = std::function<void(QPainter&)>;

void magnifier(QPainter& p, bool plus) {
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRectF(2, 2, 11, 11));
    p.drawLine(QPointF(12, 12), QPointF(18, 18));
    p.setPen(QPen(Qt::darkBlue, 1.5));
    p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
    if (plus)
        p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
}

void axes(QPainter& p) {
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(2, 12), QPointF(18, 12));
    p.drawLine(QPointF(8, 2), QPointF(8, 18));
    p.drawLine(QPointF(15, 10), QPointF(18, 12));
    p.drawLine(QPointF(15, 14), QPointF(18, 12));
    p.drawLine(QPointF(6, 5), QPointF(8, 2));
    p.drawLine(QPointF(10, 5), QPointF(8, 2));
}

const std::map<QString, Painter>& icon_painters() {
    static const std::map<QString, Painter> painters = {
        {"standard_view",
         [](QPainter& p) {
             axes(p);
             p.setPen(QPen(Qt::darkGreen, 1.5));
             p.drawText(QRectF(10, 1, 10, 10), Qt::AlignCenter, "S");
         }},
        {"zoom_in", [](QPainter& p) { magnifier(p, true); }},
        {"zoom_out", [](QPainter& p) { magnifier(p, false); }},
        {"colours",
         [](QPainter& p) {
             const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
             for (int i = 0; i < 4; ++i)
                 p.fillRect(QRectF(2 + (i % 2) * 8.5, 2 + (i / 2) * 8.5, 7.5, 7.5), colours[i]);
         }},
        {"clear",
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(3, 2, 13, 16));
             p.setPen(QPen(Qt::red, 2));
             p.drawLine(QPointF(5, 5), QPointF(14, 15));
             p.drawLine(QPointF(14, 5), QPointF(5, 15));
         }},
        {"eraser",
         [](QPainter& p) {
             QPainterPath body;
             body.moveTo(3, 13);
             body.lineTo(10, 5);
             body.lineTo(17, 10);
             body.lineTo(10, 18);
             body.closeSubpath();
             p.setPen(Qt::black);
             p.setBrush(QColor(255, 170, 190));
             p.drawPath(body);
         }},
        {"point",
         [](QPainter& p) {
             p.setPen(QPen(Qt::black, 1.5));
             p.drawLine(QPointF(10, 3), QPointF(10, 17));
             p.drawLine(QPointF(3, 10), QPointF(17, 10));
             p.setBrush(Qt::red);
             p.drawEllipse(QPointF(10, 10), 3, 3);
         }},
        {"xy_point",
         [](QPainter& p) {
             p.setBrush(Qt::red);
             p.setPen(Qt::black);
             p.drawEllipse(QPointF(14, 14), 3, 3);
             QFont f = p.font();
             f.setPixelSize(9);
             f.setBold(true);
             p.setFont(f);
             p.drawText(QRectF(0, 0, 14, 10), Qt::AlignLeft, "xy");
         }},
        {"line",
         [](QPainter& p) {
             p.setPen(QPen(Qt::darkBlue, 2));
             p.drawLine(QPointF(3, 17), QPointF(17, 3));
         }},
        {"parallels",
         [](QPainter& p) {
             p.setPen(QPen(Qt::darkGray, 1));
             p.drawLine(QPointF(2, 15), QPointF(18, 15));
             p.setPen(QPen(Qt::darkMagenta, 1.5, Qt::DashLine));
             p.drawLine(QPointF(6, 2), QPointF(6, 18));
             p.drawLine(QPointF(13, 2), QPointF(13, 18));
         }},
        {"label",
         [](QPainter& p) {
             QFont f = p.font();
             f.setPixelSize(15);
             f.setBold(true);
             p.setFont(f);
             p.setPen(Qt::black);
             p.drawText(QRectF(0, 0, icon_size, icon_size), Qt::AlignCenter, "A");
         }},
        {"hatch",
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QBrush(Qt::darkYellow, Qt::FDiagPattern));
             p.drawRect(QRectF(2.5, 2.5, 15, 15));
         }},
        {"print",
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(5, 2, 10, 7));
             p.setBrush(Qt::lightGray);
             p.drawRect(QRectF(2, 8, 16, 7));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(5, 13, 10, 5));
         }},
        {"calculator",
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(220, 220, 200));
             p.drawRect(QRectF(4, 1.5, 12, 17));
             p.setBrush(QColor(170, 220, 170));
             p.drawRect(QRectF(6, 3.5, 8, 4));
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c)
                     p.fillRect(QRectF(6 + c * 3, 9.5 + r * 3, 2, 2), Qt::black);
         }},
        {"end_action",
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(220, 30, 30));
             p.drawEllipse(QRectF(2, 2, 16, 16));
             p.setPen(QPen(Qt::white, 2));
             p.drawLine(QPointF(6, 10), QPointF(14, 10));
         }},
        {"program_end",
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(150, 100, 50));
             p.drawRect(QRectF(4, 2, 10, 16));
             p.setPen(QPen(Qt::darkRed, 2));
             p.drawLine(QPointF(11, 10), QPointF(19, 10));
             p.drawLine(QPointF(16, 7), QPointF(19, 10));
             p.drawLine(QPointF(16, 13), QPointF(19, 10));
         }},
    };
    return painters;
}

} // namespace

QIcon tool_icon(const QString& name) {
    const auto& painters = icon_painters();
    const auto found = painters.find(name);
    if (found == painters.end())
        return {};
    QPixmap pixmap(icon_size, icon_size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
    painter.end();
    return QIcon(pixmap);
}

} // namespace kx
