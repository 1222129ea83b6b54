#pragma once
#include "platform/canvas.h"

#include <array>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Drawing colours by index 1..15; index 0 is unused.
inline constexpr int palette_size = 15;
QRgb palette16(int index);

// Line styles 1..5 and hatch styles 1..7 as stored in the settings.
PenStyle pen_style_for(int line_style);
BrushStyle brush_style_for(int hatch_style);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
