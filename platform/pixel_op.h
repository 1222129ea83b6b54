#pragma once
// The one operation by which pens and brushes change a pixel.

#include "platform/canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// A bitmap's rows, written through its own memory. bits() is called first
// (the members' order): it detaches a shared bitmap, and the copy may have
// rows of another length than the bitmap it was made from.
struct WritableRows {
    explicit WritableRows(QImage& image)
        : bits(reinterpret_cast<QRgb*>(image.bits())),
          step(image.bytesPerLine() / qsizetype(sizeof(QRgb))) {}
    QRgb* row(int y) const { return bits + y * step; }

    QRgb* bits;
    qsizetype step; // in pixels
};

// Pixels left..right of `pixels` that the 8-pixel row pattern `row` marks.
inline void paint_pattern_row(QRgb* pixels, int left, int right, std::uint8_t row, QRgb colour,
                              PenMode mode) {
    if (row == 0xff && mode == PenMode::Copy) {
        fill_pixels(pixels + left, static_cast<std::size_t>(right - left + 1), opaque(colour));
        return;
    }
    if (row == 0)
        return;
    // Each marked column of the pattern, every eighth pixel: a hatch marks
    // one or two of eight, and each pixel is painted once in any order.
    for (int bit = 0; bit < 8; ++bit)
        if (row & (1u << bit))
            for (int x = left + ((bit - left) & 7); x <= right; x += 8)
                paint_pixel(pixels[x], colour, mode);
}

} // namespace kx
