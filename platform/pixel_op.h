#pragma once
// The one operation by which pens and brushes change a pixel.

#include "platform/canvas.h"

namespace kx {

// Format_RGB32 keeps every pixel's alpha byte at 0xff.
inline QRgb opaque(QRgb colour) {
    return colour | 0xff000000u;
}

// Copy sets the colour. NotXor makes NOT(dest XOR colour): applying it twice
// with the same colour gives dest back exactly.
inline void paint_pixel(QRgb& dest, QRgb colour, PenMode mode) {
    dest = mode == PenMode::NotXor ? opaque(~(dest ^ colour)) : opaque(colour);
}

} // namespace kx
