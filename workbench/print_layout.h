#pragma once
// Where the picture goes on a printed page: plain arithmetic over the
// printable area of the device.

namespace kx {

// The printable area of a page: its size in device pixels and in millimetres.
struct PrintableArea {
    int width_px = 0;
    int height_px = 0;
    double width_mm = 0;
    double height_mm = 0;
};

// The picture rectangle in device pixels, relative to the printable area's
// top-left corner; right is the right margin.
struct PrintLayout {
    int left = 0;
    int top = 0;
    int right = 0;
    int width = 0;
    int height = 0;
};

// Margins of 20 mm at the left and the top and 5 mm at the right, each
// rounded half up to whole device pixels; the picture fills the width between
// them and keeps the proportions of the surface (surface_width x
// surface_height pixels), however far it runs below the page.
PrintLayout print_layout(const PrintableArea& area, int surface_width, int surface_height);

} // namespace kx
