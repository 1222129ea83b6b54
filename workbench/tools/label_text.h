#pragma once
// A label's text as it goes into the picture: at most ten lines of at most
// sixty characters, the first line's top-left corner at a world point.

#include "platform/font.h"
#include "workbench/plot_host.h"
#include "workbench/state.h"

#include <QString>
#include <array>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

constexpr int label_line_count = 10;
constexpr int label_line_length = 60; // characters

// Exactly ten lines; lines without text are empty.
using LabelLines = std::array<QString, label_line_count>;

// The first ten lines of `text`, each cut to its first sixty characters (a
// character outside the basic plane counts once). Any of CR, LF, CR LF and
// the Unicode line and paragraph separators ends a line.
LabelLines label_lines(const QString& text);

// The distance from one line's top to the next for a font whose characters
// are pixel_height pixels high: 1.2 times that, truncated toward zero, taken
// as a positive number.
int label_line_step(int pixel_height);

// Draws the lines into the surface, line i with its top-left corner at
// (to_pixel_x(x), to_pixel_y(y) + i * step), each on an opaque white text
// cell, then shows the surface. An empty line draws nothing but takes its step.
void draw_label_text(WorkbenchState& state, PlotHost& host, const LabelLines& lines,
                     const Font& font, Real x, Real y);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
