/*
 * Turns the small numbers kept for colour, line style and hatch into canvas values. Numbers
 * outside the known range are accepted and get a plain result, black or solid, so callers need not
 * check them first.
 */
#include "workbench/palette.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {
constexpr std::array<QRgb, palette_size> palette_rgb = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255),
};
} // namespace

// An index outside 1..15 draws black rather than reading past the table.
QRgb palette16(int index) {
    if (index < 1 || index > palette_size)
        return palette_rgb[0];
    // The table starts at entry 0, so index 9 reads entry 8, which is (192, 192, 192), and index
    // 15 reads the last entry.
    return palette_rgb[static_cast<std::size_t>(index - 1)];
}

PenStyle pen_style_for(int line_style) {
    switch (line_style) {
    case 2:
        return PenStyle::Dash;
    case 3:
        return PenStyle::Dot;
    case 4:
        return PenStyle::DashDot;
    case 5:
        return PenStyle::DashDotDot;
    // Style 1 has no case of its own and becomes solid here, together with every number outside
    // 2..5.
    default:
        return PenStyle::Solid;
    }
}

BrushStyle brush_style_for(int hatch_style) {
    switch (hatch_style) {
    case 2:
        return BrushStyle::FDiagonal;
    case 3:
        return BrushStyle::BDiagonal;
    case 4:
        return BrushStyle::Horizontal;
    case 5:
        return BrushStyle::Vertical;
    case 6:
        return BrushStyle::Cross;
    case 7:
        return BrushStyle::DiagCross;
    default:
        return BrushStyle::Solid;
    }
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
