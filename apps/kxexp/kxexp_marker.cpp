/*
 * Draws the live marker straight onto the plot surface and takes it off again without redrawing
 * the curve. Cross and guides vanish when drawn a second time, while the value box is undone by
 * copying back the pixels saved before it was drawn. update_marker runs the cycle: old box off,
 * old cross off, new cross, new box. ExperimentState keeps the last point and the box's place,
 * which the removal needs.
 */
#include "apps/kxexp/kxexp_marker.h"

#include "apps/kxexp/kxexp_curve.h"
#include "base/number_text.h"
#include "workbench/cp1252.h"
#include "workbench/mapping.h"

#include <cmath>

namespace kx {

namespace {

constexpr int guide_gap = 6;  // the guides stop short of the point by this
constexpr int cross_arm = 5;  // pixels on each side of the point
constexpr int box_width = 89; // the value box, border included
constexpr int box_height = 19;
// The patch is one pixel larger each way than the span given to rectangle, 90 x 20, and fits into
// the 91 x 21 canvas of box_patch.
constexpr int patch_width = box_width + 1;
constexpr int patch_height = box_height + 1;
constexpr int box_shift = 40; // the box's left edge left of the point
// Offsets of the box's top edge from the point's row. Above, the box spans -30 to -11, and below
// it starts at 12, so both places clear the cross arms of 5 pixels.
constexpr int box_above = -30;
constexpr int box_below = 12;
constexpr int box_text_length = 15;
constexpr std::size_t number_length = 10;
constexpr std::size_t text_length = 20;

int sign_step(Real value, int positive) {
    return value > 0 ? positive : value < 0 ? -positive : 0;
}

void line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.move_to(x1, y1);
    canvas.line_to(x2, y2);
}

int box_offset_for(Real x) {
    return x >= 0 ? box_above : box_below;
}

} // namespace

void toggle_marker(WorkbenchState& state, Real x, Real y) {
    if (!state.plot.surface)
        return;
    Canvas& canvas = *state.plot.surface;
    const PlotSurface& plot = state.plot;
    const int px = to_pixel_x(plot, x), py = to_pixel_y(plot, y);
    // Both ends of a guide move by the same step, away from the point and past the axis. With the
    // origin at column 200 and a positive x at column 260, the horizontal guide runs from 194 to
    // 254. A coordinate of 0 gives no shift.
    const int dx = -sign_step(x, guide_gap), dy = sign_step(y, guide_gap);
    const Pen previous = canvas.pen;
    // Black with not-xor inverts the pixels, so a second call restores them only if the plot still
    // maps the point to the same pixels.
    canvas.pen = {qRgb(0, 0, 0), 1, PenStyle::Dot, PenMode::NotXor};
    line(canvas, plot.origin_x + dx, py, px + dx, py);
    line(canvas, px, py + dy, px, plot.origin_y + dy);
    canvas.pen.style = PenStyle::Solid;
    line(canvas, px - cross_arm, py, px + cross_arm + 1, py);
    line(canvas, px, py - cross_arm, px, py + cross_arm + 1);
    canvas.pen = previous;
}

std::string value_box_text(Real x, Real y, bool exact) {
    const auto number = [exact](Real value) {
        return (exact ? format_fixed(value, 3, 4) : format_fixed(value, 1, 1))
            .substr(0, number_length);
    };
    // Two numbers of 10 characters and the slash make 21, so the last cut can cost y one more
    // character.
    return (number(x) + "/" + number(y)).substr(0, text_length);
}

void draw_text_box(Canvas& canvas, const std::string& text, int left, int top, QRgb text_colour,
                   QRgb border_colour, QRgb fill_colour) {
    const Pen pen = canvas.pen;
    const Brush brush = canvas.brush;
    const Font font = canvas.font;
    canvas.pen = {border_colour, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {fill_colour, BrushStyle::Solid};
    canvas.rectangle(left, top, left + box_width, top + box_height);
    // A fresh font keeps the settings of other text on this canvas out of the box.
    canvas.font = Font{};
    canvas.font.colour = text_colour;
    canvas.text_out(left + 4, top + 3, from_cp1252(text.substr(0, box_text_length)));
    canvas.pen = pen;
    canvas.brush = brush;
    canvas.font = font;
}

void save_box_patch(WorkbenchState& state, int left, int top) {
    if (state.plot.surface)
        kxexp_state(state).box_patch.copy_from(0, 0, patch_width, patch_height, *state.plot.surface,
                                               left, top);
}

void restore_box_patch(WorkbenchState& state, int left, int top) {
    if (state.plot.surface)
        state.plot.surface->copy_from(left, top, patch_width, patch_height,
                                      kxexp_state(state).box_patch, 0, 0);
}

void draw_value_box(WorkbenchState& state, Real x, Real y) {
    if (!state.plot.surface)
        return;
    ExperimentState& e = kxexp_state(state).experiment;
    // Offset, column and row are stored because leave_marker_copy must find the same corner again.
    // A point with x >= 0 at column 300, row 200 puts the box at (260, 170).
    e.box_offset = box_offset_for(x);
    e.box_text = value_box_text(x, y, e.exact_values);
    e.box_column = to_pixel_x(state.plot, x);
    e.box_row = to_pixel_y(state.plot, y);
    const int left = e.box_column - box_shift, top = e.box_row + e.box_offset;
    // Saved before the box is drawn, otherwise the patch would hold the box itself.
    save_box_patch(state, left, top);
    draw_text_box(*state.plot.surface, e.box_text, left, top, qRgb(0, 0, 0), qRgb(128, 128, 128),
                  qRgb(0, 255, 255));
}

// There is a single box patch, so drawing a new marker while one is shown needs erase_old; without
// it the old box's background is overwritten.
void update_marker(WorkbenchState& state, bool erase_old, bool draw_new, Real x, Real y) {
    ExperimentState& e = kxexp_state(state).experiment;
    if (erase_old && e.marker_drawn) {
        // The box goes first: a guide can run under it, and putting the patch back after the
        // toggle would bring that piece of the old guide back.
        leave_marker_copy(state);
        toggle_marker(state, e.prev_marker_x, e.prev_marker_y);
    }
    if (draw_new) {
        toggle_marker(state, x, y);
        draw_value_box(state, x, y);
        e.prev_marker_x = x;
        e.prev_marker_y = y;
        e.marker_drawn = true;
    }
}

void remove_live_marker(WorkbenchState& state) {
    update_marker(state, true, false, 0, 0);
}

void leave_marker_copy(WorkbenchState& state) {
    ExperimentState& e = kxexp_state(state).experiment;
    if (!e.marker_drawn)
        return;
    restore_box_patch(state, e.box_column - box_shift, e.box_row + e.box_offset);
    // With the flag cleared, update_marker no longer erases this cross, which is how it becomes a
    // fixed copy.
    e.marker_drawn = false;
}

std::optional<Real> abscissa_of_value(const ExperimentState& e, Real y) {
    // These tests keep out a division by zero and the logarithm of a number that is not positive;
    // a = 1 would make ln a zero. The negated comparison also turns away a NaN.
    if (e.k == 0 || e.a <= 0 || e.a == 1 || e.b == 0 || !(y / e.k > 0))
        return std::nullopt;
    // With k = 2, a = 2, b = 1, c = 0 and y = 8 this is ln 4 / ln 2 = 2. A very small b can still
    // overflow, hence the test for a finite result.
    const Real x = std::log(y / e.k) / (e.b * std::log(e.a)) - e.c;
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

std::optional<WorldPoint> live_marker_point(const KxexpState& own, Real start_value) {
    // The start value is read as x0 or as y0 depending on the mode, and only a y0 can leave the
    // marker without a point.
    if (own.x0_mode)
        return WorldPoint{start_value, exp_value(own.experiment, start_value)};
    if (const std::optional<Real> x = abscissa_of_value(own.experiment, start_value))
        return WorldPoint{*x, start_value};
    return std::nullopt;
}

} // namespace kx
