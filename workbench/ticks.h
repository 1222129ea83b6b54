#pragma once
// Where the ticks of the axes go and what their numbers read: the spacing
// table, the tick series of the half-axes, the number texts and fonts.

#include "workbench/real.h"

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Distance of the ticks in world units and decimals of their numbers.
struct TickSpacing {
    Real step = 1;
    int decimals = 0;
};

// |low| + |high|, the span the spacing table is looked up with.
Real axis_span(Real low, Real high);
// The first row of the table whose bound the span does not exceed.
TickSpacing x_tick_spacing(Real span);
TickSpacing y_tick_spacing(Real span);

// Tick values of one axis from low to high, in drawing order. scale_mode 2
// gives -step and +step, 3 steps away from 0 by repeated addition until the
// first value beyond the edge (included); any other mode gives none. 0 is
// never a tick. A half-axis holds at most max_ticks_per_half_axis values.
struct AxisTicks {
    std::vector<Real> negative; // only if low < 0
    std::vector<Real> positive; // only if high > 0
};
inline constexpr std::size_t max_ticks_per_half_axis = 10000;
AxisTicks tick_values(Real low, Real high, Real step, int scale_mode);

// Number below an x tick: at least 6 characters, blanks on the left, at most 10.
std::string x_number_text(Real value, int decimals);
// Number left of a y tick: exactly 5 characters, cut on the right, blanks on the left.
std::string y_number_text(Real value, int decimals);

// Font of the tick numbers by number_size, and the offsets of the number's
// top-left corner: left of the x tick by dx, below the x-axis by dy, above
// the y tick by dy.
struct NumberFont {
    QString name;
    int size_pt = 8;
    int dx = 0;
    int dy = 0;
};
NumberFont number_font(int number_size);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
