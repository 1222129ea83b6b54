#pragma once
// How the canvas fills figures.

#include <QRgb>

namespace kx {

// Solid fills; the hatch styles paint only their lines and leave the pixels
// between them untouched. Clear paints nothing.
enum class BrushStyle {
    Solid,
    FDiagonal,
    BDiagonal,
    Horizontal,
    Vertical,
    Cross,
    DiagCross,
    Clear
};

struct Brush {
    QRgb colour = qRgb(255, 255, 255);
    BrushStyle style = BrushStyle::Solid;
};

} // namespace kx
