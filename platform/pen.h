#pragma once
// How the canvas draws lines and the outlines of figures.

#include <QRgb>

namespace kx {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot };
enum class PenMode { Copy, NotXor };

struct Pen {
    QRgb colour = qRgb(0, 0, 0);
    int width = 1; // 1..5 pixels; dashed and dotted styles draw solid above 1
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
};

} // namespace kx
