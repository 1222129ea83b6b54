#include "workbench/ui/cursors.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <map>

namespace kx {

namespace {

constexpr int cursor_size = 32;
using Figure = std::function<void(QPainter&)>;

std::map<int, QCursor>& cursor_table() {
    static std::map<int, QCursor> table;
    return table;
}

// Draws the figure in black with a one-pixel white halo, so that the cursor
// shows on the white picture and on dark curves alike.
QCursor monochrome_cursor(const Figure& figure, QPoint hot_spot) {
    QBitmap shape(cursor_size, cursor_size);
    shape.fill(Qt::color0);
    {
        QPainter p(&shape);
        p.setPen(QPen(Qt::color1, 1));
        p.setBrush(Qt::NoBrush);
        figure(p);
    }
    QBitmap mask(cursor_size, cursor_size);
    mask.fill(Qt::color0);
    {
        QPainter p(&mask);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                p.drawPixmap(dx, dy, shape);
    }
    return QCursor(shape, mask, hot_spot.x(), hot_spot.y());
}

void small_cross(QPainter& p, QPoint at, int arm) {
    p.drawLine(at.x() - arm, at.y(), at.x() + arm, at.y());
    p.drawLine(at.x(), at.y() - arm, at.x(), at.y() + arm);
}

void double_arrow(QPainter& p, bool horizontal) {
    p.save();
    if (!horizontal) {
        p.translate(31, 0);
        p.rotate(90);
    }
    p.drawLine(4, 15, 26, 15);
    p.drawLine(4, 15, 8, 11);
    p.drawLine(4, 15, 8, 19);
    p.drawLine(26, 15, 22, 11);
    p.drawLine(26, 15, 22, 19);
    p.restore();
}

void cross_hair_in_circle(QPainter& p, const char* word) {
    QFont font = p.font();
    font.setPixelSize(8);
    p.setFont(font);
    p.drawText(QRect(0, 0, 32, 10), Qt::AlignCenter, word);
    p.drawEllipse(QPoint(16, 21), 7, 7);
    small_cross(p, QPoint(16, 21), 9);
}

struct CursorPicture {
    int slot;
    QPoint hot_spot;
    Figure figure;
};

const CursorPicture pictures[] = {
    {13,
     {5, 5},
     [](QPainter& p) {
         small_cross(p, {5, 5}, 4);
         p.drawEllipse(QPoint(16, 16), 6, 6);
     }},
    {14,
     {8, 22},
     [](QPainter& p) {
         p.drawLine(8, 22, 11, 15);
         p.drawLine(8, 22, 15, 19);
         p.drawLine(11, 15, 24, 2);
         p.drawLine(15, 19, 28, 6);
         p.drawLine(24, 2, 28, 6);
     }},
    {8,
     {5, 5},
     [](QPainter& p) {
         small_cross(p, {5, 5}, 4);
         p.drawRect(11, 11, 16, 10);
         p.drawLine(14, 16, 24, 16);
     }},
    {15,
     {2, 17},
     [](QPainter& p) {
         QPainterPath bucket;
         bucket.moveTo(8, 10);
         bucket.lineTo(18, 4);
         bucket.lineTo(26, 16);
         bucket.lineTo(16, 22);
         bucket.closeSubpath();
         p.drawPath(bucket);
         p.drawLine(2, 17, 8, 10);
     }},
    {12,
     {4, 4},
     [](QPainter& p) {
         p.drawRect(0, 0, 8, 8);
         p.drawRect(12, 14, 16, 8);
     }},
    {16,
     {3, 3},
     [](QPainter& p) {
         small_cross(p, {3, 3}, 3);
         p.drawRect(9, 10, 14, 14);
     }},
    {2,
     {6, 7},
     [](QPainter& p) {
         for (int finger = 0; finger < 4; ++finger)
             p.drawRect(4 + finger * 4, 4, 3, 10);
         p.drawRect(4, 14, 15, 10);
     }},
    {17,
     {8, 3},
     [](QPainter& p) {
         p.drawRect(7, 2, 3, 12);
         p.drawRect(7, 14, 12, 10);
     }},
    {18, {16, 21}, [](QPainter& p) { cross_hair_in_circle(p, "x0"); }},
    {19,
     {15, 15},
     [](QPainter& p) {
         double_arrow(p, true);
         double_arrow(p, false);
     }},
    {20, {15, 15}, [](QPainter& p) { double_arrow(p, true); }},
    {23, {15, 15}, [](QPainter& p) { double_arrow(p, false); }},
    {21,
     {10, 9},
     [](QPainter& p) {
         small_cross(p, {10, 9}, 8);
         p.drawLine(2, 9, 5, 6);
         p.drawLine(18, 9, 15, 6);
         p.drawLine(10, 1, 7, 4);
         p.drawLine(10, 17, 7, 14);
     }},
    {22, {16, 21}, [](QPainter& p) { cross_hair_in_circle(p, "y0"); }},
    {24,
     {15, 15},
     [](QPainter& p) {
         p.drawLine(0, 15, 31, 15);
         p.drawLine(15, 0, 15, 31);
     }},
};

// The cursors hold pixmaps, which must go before the application does.
void register_cursors() {
    qAddPostRoutine([] { cursor_table().clear(); });
    for (const CursorPicture& picture : pictures)
        cursor_table()[picture.slot] = monochrome_cursor(picture.figure, picture.hot_spot);
}

} // namespace

QCursor cursor_for_slot(int slot) {
    if (cursor_table().empty())
        register_cursors();
    const auto found = cursor_table().find(slot);
    return found == cursor_table().end() ? QCursor(Qt::ArrowCursor) : found->second;
}

} // namespace kx
