#pragma once
// The experiment's live marker on the curve: a cross with dotted guides to
// both axes, drawn and removed with the inverting pen, and the value box with
// its coordinates, drawn over a saved patch of the surface.

#include "apps/kxexp/kxexp_state.h"

#include <optional>
#include <string>

namespace kx {

struct WorldPoint {
    Real x = 0, y = 0;
};

// Cross and guides at the world point, not-xor: drawing twice removes them.
void toggle_marker(WorkbenchState& state, Real x, Real y);

// "x/y" with three decimals each when exact, else one; each number cut to
// 10 characters, the whole to 20.
std::string value_box_text(Real x, Real y, bool exact);

// An 89 x 19 box with its border, its fill and the text cut to 15
// characters at (left + 4, top + 3), drawn with the copy pen.
void draw_text_box(Canvas& canvas, const std::string& text, int left, int top, QRgb text_colour,
                   QRgb border_colour, QRgb fill_colour);

// The 90 x 20 surface pixels at (left, top) into the box patch and back.
void save_box_patch(WorkbenchState& state, int left, int top);
void restore_box_patch(WorkbenchState& state, int left, int top);

// The value box of the marker point: 30 pixels above it for x >= 0, else 12
// below; the surface under it is saved first.
void draw_value_box(WorkbenchState& state, Real x, Real y);

// Removes the live marker and its box from the previous point when they are
// drawn, and draws them at (x, y); the drawn point becomes the previous one.
void update_marker(WorkbenchState& state, bool erase_old, bool draw_new, Real x, Real y);

// Removes the live marker and its value box, if drawn, before something else
// draws where the box's patch would later be put back.
void remove_live_marker(WorkbenchState& state);

// The live marker becomes a fixed copy: its value box goes, cross and guides
// stay drawn with the inverting pen.
void leave_marker_copy(WorkbenchState& state);

// The abscissa where the curve takes the value y: ln(y / k) / (b ln a) - c;
// none where the curve never takes it or takes it everywhere.
std::optional<Real> abscissa_of_value(const ExperimentState& experiment, Real y);

// Where the live marker stands for the start value: (x0, f(x0)) in x0 mode,
// the point of the curve at the value y0 otherwise.
std::optional<WorldPoint> live_marker_point(const KxexpState& own, Real start_value);

} // namespace kx
