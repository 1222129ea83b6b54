#pragma once
#include "platform/canvas.h"

#include <cstdint>

namespace kx {

// Whether a brush of this style paints pixel (x, y) of the bitmap. The hatch
// patterns repeat every 8 pixels and are aligned to the bitmap's own grid, so
// neighbouring fills continue each other's lines.
bool brush_paints(BrushStyle style, int x, int y);

// The pixels the brush paints, row by row: bit (x & 7) of row(y) for
// pixel (x, y), taken once for a whole figure.
class BrushPattern {
  public:
    explicit BrushPattern(BrushStyle style);
    std::uint8_t row(int y) const { return rows_[y & 7]; }

  private:
    std::uint8_t rows_[8];
};

} // namespace kx
