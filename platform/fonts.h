#pragma once
// Fonts of the pictures on the installed families. Sizes are points at 96
// pixels per inch; the font is set by pixel size, so the screen's resolution
// does not change the pictures.

#include "platform/font.h"

#include <QFont>

namespace kx {

// Character height in pixels of a font of size_pt points: 8 pt gives 11,
// 6 pt 8, 10 pt 13, 20 pt 27. Sizes are taken as 1..1000 points.
int font_pixel_size(int size_pt);

// The font as drawn into pictures: installed family, pixel size, style, no
// anti-aliasing, so that text pixels take part in not-xor drawing and flood
// fill exactly.
QFont qt_font(const Font& font);

// The font of a window's controls: the same family, pixel size and style,
// drawn as the desktop draws text (anti-aliased, unrounded glyph spacing).
QFont control_font(const Font& font);

// The font a font dialog starts with for `font`: the installed family, the
// size in points, the style.
QFont dialog_font(const Font& font);
// What a font dialog returned, drawn in `colour`: its family, its size in
// whole points (a font set by pixels in points at 96 dpi), its style.
Font picture_font(const QFont& chosen, QRgb colour);

// Fonts need the font database of a QGuiApplication; without one no text is
// drawn or measured.
bool fonts_available();

} // namespace kx
