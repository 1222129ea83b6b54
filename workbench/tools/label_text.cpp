#include "workbench/tools/label_text.h"

#include "platform/fonts.h"
#include "workbench/mapping.h"

#include <QRegularExpression>
#include <cstdlib>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

// The first n characters, counting a surrogate pair as one.
QString first_code_points(const QString& line, int n) {
    qsizetype end = 0;
    for (int count = 0; count < n && end < line.size(); ++count)
        end += line.at(end).isHighSurrogate() && end + 1 < line.size() &&
                       line.at(end + 1).isLowSurrogate()
                   ? 2
                   : 1;
    return line.left(end);
}

} // namespace

LabelLines label_lines(const QString& text) {
    static const QRegularExpression line_break(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    const QStringList parts = text.split(line_break);
    LabelLines lines;
    for (int i = 0; i < label_line_count && i < parts.size(); ++i)
        lines[i] = first_code_points(parts.at(i), label_line_length);
    return lines;
}

int label_line_step(int pixel_height) {
    return std::abs(pixel_height * 12 / 10);
}

void draw_label_text(WorkbenchState& state, PlotHost& host, const LabelLines& lines,
                     const Font& font, Real x, Real y) {
    Canvas& surface = *state.plot.surface;
    const int left = to_pixel_x(state.plot, x);
    const int top = to_pixel_y(state.plot, y);
    const int step = label_line_step(font_pixel_size(font.size_pt));
    surface.font = font;
    // Whatever fill the last drawing left (a hatch pattern, say), a label
    // stands on white; the fill itself is left to the next drawing.
    const Brush fill = surface.brush;
    surface.brush = Brush{qRgb(255, 255, 255), BrushStyle::Solid};
    for (int i = 0; i < label_line_count; ++i)
        if (!lines[i].isEmpty())
            surface.text_out(left, top + i * step, lines[i]);
    surface.brush = fill;
    host.show_surface();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
