#pragma once
#include "platform/canvas.h"

#include <cstdint>

namespace kx {

// Whether a brush of this style paints pixel (x, y) of the bitmap. The hatch
// patterns repeat every 8 pixels and are aligned to the bitmap's own grid, so
// neighbouring fills continue each other's lines.
bool brush_paints(BrushStyle style, int x, int y);

// The pixels of row y that the brush paints, bit (x & 7) for column x.
std::uint8_t brush_row(BrushStyle style, int y);

} // namespace kx
