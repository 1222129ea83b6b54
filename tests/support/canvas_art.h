#pragma once
// Small canvases as rows of characters, so that expected pictures can be
// written down in a test: '.' white, '#' black, 'R' red, 'G' green,
// 'B' blue, '?' any other colour.

#include "platform/canvas.h"

#include <QStringList>
#include <QtTest>

namespace kx::test {

inline constexpr QRgb white = 0xffffffffu;
inline constexpr QRgb black = 0xff000000u;
inline constexpr QRgb red = 0xffff0000u;
inline constexpr QRgb green = 0xff00ff00u;
inline constexpr QRgb blue = 0xff0000ffu;

inline QChar art_char(QRgb colour) {
    switch (colour) {
    case white:
        return '.';
    case black:
        return '#';
    case red:
        return 'R';
    case green:
        return 'G';
    case blue:
        return 'B';
    default:
        return '?';
    }
}

inline QStringList art(const Canvas& canvas) {
    QStringList rows;
    for (int y = 0; y < canvas.height(); ++y) {
        QString row;
        for (int x = 0; x < canvas.width(); ++x)
            row += art_char(canvas.pixel(x, y));
        rows << row;
    }
    return rows;
}

// Paints a picture given as art rows onto a canvas of its size.
inline Canvas canvas_from_art(const QStringList& rows) {
    Canvas canvas(rows.isEmpty() ? 0 : static_cast<int>(rows.first().size()),
                  static_cast<int>(rows.size()));
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QChar c = rows[y][x];
            canvas.set_pixel(x, y,
                             c == '#'   ? black
                             : c == 'R' ? red
                             : c == 'G' ? green
                             : c == 'B' ? blue
                                        : white);
        }
    return canvas;
}

inline int count_colour(const Canvas& canvas, QRgb colour) {
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            n += canvas.pixel(x, y) == colour;
    return n;
}

} // namespace kx::test
