#pragma once
#include "platform/canvas.h"

namespace kx {

// Whether a brush of this style paints pixel (x, y) of the bitmap. The hatch
// patterns repeat every 8 pixels and are aligned to the bitmap's own grid, so
// neighbouring fills continue each other's lines.
bool brush_paints(BrushStyle style, int x, int y);

} // namespace kx
