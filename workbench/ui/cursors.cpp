#include "workbench/ui/cursors.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <map>

namespace kx {

namespace {

constexpr int cursor_size = 32;

std::map<int, QCursor>& cursor_table() {
    static std::map<int, QCursor> table;
    return table;
}

struct CursorPicture {
    int slot;
    QPoint hot_spot;
    const char* name; // resources/cursors/NAME.svg
};

const CursorPicture pictures[] = {
    {13, {5, 5}, "point"},
    {14, {8, 22}, "pencil"},
    {8, {5, 5}, "label"},
    {15, {2, 17}, "paint_bucket"},
    {12, {4, 4}, "eraser"},
    {16, {3, 3}, "inverting_cross"},
    {2, {6, 7}, "open_hand"},
    {17, {8, 3}, "pointing_hand"},
    {18, {16, 21}, "target_x0"},
    {19, {15, 15}, "four_way_arrow"},
    {20, {15, 15}, "horizontal_arrow"},
    {23, {15, 15}, "vertical_arrow"},
    {21, {10, 9}, "arrow_cross"},
    {22, {16, 21}, "target_y0"},
    {24, {15, 15}, "cross_hair"},
};

// The figure of the picture's SVG in black, every pixel that it covers at
// least half; cursors of the window system are one bit deep.
QBitmap figure_bitmap(const char* name) {
    QImage drawn(cursor_size, cursor_size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QSvgRenderer svg(QString(":/cursors/%1.svg").arg(name));
        QPainter p(&drawn);
        svg.render(&p, QRectF(0, 0, cursor_size, cursor_size));
    }
    QImage bits(cursor_size, cursor_size, QImage::Format_MonoLSB);
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < cursor_size; ++y)
        for (int x = 0; x < cursor_size; ++x)
            bits.setPixel(x, y, qAlpha(drawn.pixel(x, y)) >= 128 ? 1 : 0);
    return QBitmap::fromImage(bits);
}

// The figure in black with a one-pixel white halo, so that the cursor shows
// on the white picture and on dark curves alike.
QCursor monochrome_cursor(const char* name, QPoint hot_spot) {
    const QBitmap shape = figure_bitmap(name);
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

// The cursors hold pixmaps, which must go before the application does.
void register_cursors() {
    qAddPostRoutine([] { cursor_table().clear(); });
    for (const CursorPicture& picture : pictures)
        cursor_table()[picture.slot] = monochrome_cursor(picture.name, picture.hot_spot);
}

} // namespace

QCursor cursor_for_slot(int slot) {
    if (cursor_table().empty())
        register_cursors();
    const auto found = cursor_table().find(slot);
    return found == cursor_table().end() ? QCursor(Qt::ArrowCursor) : found->second;
}

} // namespace kx
