#pragma once
// The off-screen picture of the plot window with its scale; mapping.h holds
// the routines between world and pixels.

#include "platform/canvas.h"
#include "workbench/real.h"

#include <optional>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// The off-screen picture and its mapping to the world window.
struct PlotSurface {
    std::optional<Canvas> surface; // created once at start-up
    Real ppu_x = 1;                // pixels per world unit
    Real ppu_y = 1;
    int origin_x = 0; // surface column and row of the world point (0, 0)
    int origin_y = 0;
    int scroll_x = 0; // surface pixel shown at the top-left of the plot box
    int scroll_y = 0;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
