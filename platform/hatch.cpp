/*
 * Decides from coordinates reduced to an 8 x 8 cell whether a brush style paints a pixel, and
 * packs those answers into one byte per row.
 */
#include "platform/hatch.h"

namespace kx {

namespace {

// Position inside the 8 x 8 pattern cell; & keeps negative coordinates periodic.
int cell(int v) {
    return v & 7;
}

bool falling_diagonal(int x, int y) {
    return cell(x) == cell(y);
}
// The cell coordinates must add up to 7, as in (3, 4); the largest sum, 14, folds to 6, so no
// other sum passes.
bool rising_diagonal(int x, int y) {
    return cell(cell(x) + cell(y)) == 7;
}
bool horizontal_line(int y) {
    return cell(y) == 3;
}
bool vertical_line(int x) {
    return cell(x) == 4;
}

} // namespace

bool brush_paints(BrushStyle style, int x, int y) {
    switch (style) {
    case BrushStyle::Solid:
        return true;
    case BrushStyle::FDiagonal:
        return falling_diagonal(x, y);
    case BrushStyle::BDiagonal:
        return rising_diagonal(x, y);
    case BrushStyle::Horizontal:
        return horizontal_line(y);
    case BrushStyle::Vertical:
        return vertical_line(x);
    case BrushStyle::Cross:
        return horizontal_line(y) || vertical_line(x);
    case BrushStyle::DiagCross:
        return falling_diagonal(x, y) || rising_diagonal(x, y);
    case BrushStyle::Clear:
        break;
    }
    // Clear ends here and paints nothing.
    return false;
}

// For FDiagonal row y holds the single bit 1 << y, so rows_[3] is 0x08.
BrushPattern::BrushPattern(BrushStyle style) {
    for (int y = 0; y < 8; ++y) {
        rows_[y] = 0;
        for (int x = 0; x < 8; ++x)
            if (brush_paints(style, x, y))
                rows_[y] |= std::uint8_t(1u << x);
    }
}

} // namespace kx
