#pragma once
// What a hatch fill should give, worked out apart from the canvas: the
// 4-connected pure-white area by a plain breadth-first walk, and the seven
// hatch patterns of the dialog's list as 8 x 8 cells written down by hand,
// aligned to the bitmap's (0, 0).

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <deque>
#include <vector>

namespace kx::test {

// The cell of hatch style 1..7; 'B' marks a painted pixel of the cell.
inline QStringList hatch_cell(int hatch_style) {
    switch (hatch_style) {
    case 2: // diagonal links
        return {"B.......", ".B......", "..B.....", "...B....",
                "....B...", ".....B..", "......B.", ".......B"};
    case 3: // diagonal rechts
        return {".......B", "......B.", ".....B..", "....B...",
                "...B....", "..B.....", ".B......", "B......."};
    case 4: // horizontal
        return {"........", "........", "........", "BBBBBBBB",
                "........", "........", "........", "........"};
    case 5: // vertikal
        return QStringList(8, "....B...");
    case 6: // karriert
        return {"....B...", "....B...", "....B...", "BBBBBBBB",
                "....B...", "....B...", "....B...", "....B..."};
    case 7: // diagonal karriert
        return {"B......B", ".B....B.", "..B..B..", "...BB...",
                "...BB...", "..B..B..", ".B....B.", "B......B"};
    default: // ausgefüllt
        return QStringList(8, "BBBBBBBB");
    }
}

// The pixels connected to `start` through pixels of exactly white, start
// included; empty when the start is off the image or not white.
inline std::vector<QPoint> white_area(const QImage& image, QPoint start) {
    std::vector<QPoint> area;
    const QRgb white = 0xffffffffu;
    if (!image.rect().contains(start) || image.pixel(start) != white)
        return area;
    std::vector<char> seen(std::size_t(image.width()) * std::size_t(image.height()), 0);
    const auto index = [&](QPoint p) { return std::size_t(p.y()) * image.width() + p.x(); };
    std::deque<QPoint> queue{start};
    seen[index(start)] = 1;
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        area.push_back(p);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (image.rect().contains(q) && !seen[index(q)] && image.pixel(q) == white) {
                seen[index(q)] = 1;
                queue.push_back(q);
            }
        }
    }
    return area;
}

// `before` with the area around `start` hatched in `colour` and style 1..7.
inline QImage hatched(const QImage& before, QPoint start, QRgb colour, int hatch_style) {
    QImage after = before.convertToFormat(QImage::Format_RGB32);
    const QStringList cell = hatch_cell(hatch_style);
    for (const QPoint p : white_area(before, start))
        if (cell[p.y() & 7][p.x() & 7] == 'B')
            after.setPixel(p, colour);
    return after;
}

} // namespace kx::test
