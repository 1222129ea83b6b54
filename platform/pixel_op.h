#pragma once
// The one operation by which pens and brushes change a pixel.

#include "platform/canvas.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>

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

// Sets `count` pixels to `colour`. Where wchar_t has 32 bits, the C
// library's wmemset does it with the widest stores the processor has.
inline void fill_pixels(QRgb* pixels, std::size_t count, QRgb colour) {
    if constexpr (sizeof(wchar_t) == sizeof(QRgb))
        std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(colour), count);
    else
        std::fill(pixels, pixels + count, colour);
}

} // namespace kx
