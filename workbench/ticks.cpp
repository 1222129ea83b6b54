/*
 * Chooses a tick step from the span of an axis, produces the tick values for each side of 0, and
 * formats their numbers. The spacing lookups take the result of axis_span, and the step they
 * return is the one tick_values expects. All functions are free of shared mutable state.
 */
#include "workbench/ticks.h"

#include "base/number_text.h"

#include <array>
#include <cmath>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

struct SpacingRow {
    Real span_bound;
    TickSpacing x;
    TickSpacing y;
};

// Bounds and steps as extended literals, so that a span that equals a bound
// in either real type selects that bound's row.
const std::array<SpacingRow, 12> spacing_rows = {{
    {Real(0.2L), {Real(0.01L), 2}, {Real(0.02L), 2}},
    {Real(0.5L), {Real(0.025L), 3}, {Real(0.05L), 2}},
    {Real(1), {Real(0.05L), 2}, {Real(0.1L), 1}},
    {Real(2), {Real(0.1L), 1}, {Real(0.2L), 1}},
    {Real(5), {Real(0.25L), 2}, {Real(0.5L), 1}},
    {Real(10), {Real(0.5L), 1}, {Real(1), 0}},
    {Real(20), {Real(1), 0}, {Real(1), 0}},
    {Real(50), {Real(2.5L), 1}, {Real(5), 0}},
    {Real(100), {Real(5), 0}, {Real(10), 0}},
    {Real(200), {Real(20), 0}, {Real(20), 0}},
    {Real(500), {Real(25), 0}, {Real(25), 0}},
    {Real(1000), {Real(50), 0}, {Real(50), 0}},
}};
const TickSpacing beyond_last_row{Real(100), 0};

// The bounds ascend, so the first match is the tightest row. A span of 7 passes bound 5 and stops
// at 10, giving step 0.5 on x and 1 on y. Above 1000, or for NaN, the result is null and the
// callers use beyond_last_row.
const SpacingRow* row_for(Real span) {
    for (const SpacingRow& row : spacing_rows)
        if (span <= row.span_bound)
            return &row;
    return nullptr;
}

// Steps away from 0 until the first value beyond `edge`. The ticks are
// running sums, not multiples of the step, rounding included.
std::vector<Real> repeated_ticks(Real edge, Real step) {
    std::vector<Real> values;
    Real v = 0;
    // The test follows the push, so edge 1 with step 0.5 gives 0.5, 1 and 1.5. The size limit also
    // ends the loop when the step is 0 and the edge is never passed.
    do {
        v += step;
        values.push_back(v);
    } while (std::abs(v) <= std::abs(edge) && values.size() < max_ticks_per_half_axis);
    return values;
}

std::vector<Real> half_axis_ticks(Real edge, Real step, int scale_mode) {
    switch (scale_mode) {
    // The single tick is not compared with the edge, so it may lie outside the axis range.
    case 2:
        return {step};
    case 3:
        return repeated_ticks(edge, step);
    default:
        return {};
    }
}

} // namespace

Real axis_span(Real low, Real high) {
    return std::abs(low) + std::abs(high);
}

TickSpacing x_tick_spacing(Real span) {
    const SpacingRow* row = row_for(span);
    return row ? row->x : beyond_last_row;
}

TickSpacing y_tick_spacing(Real span) {
    const SpacingRow* row = row_for(span);
    return row ? row->y : beyond_last_row;
}

// Callers pass a positive step; it is negated here for the negative side. For an axis from 2 to 8
// the series still starts at the step, not at low.
AxisTicks tick_values(Real low, Real high, Real step, int scale_mode) {
    AxisTicks ticks;
    if (low < 0)
        ticks.negative = half_axis_ticks(low, -step, scale_mode);
    if (high > 0)
        ticks.positive = half_axis_ticks(high, step, scale_mode);
    return ticks;
}

std::string x_number_text(Real value, int decimals) {
    return format_fixed(value, decimals, 6).substr(0, 10);
}

std::string y_number_text(Real value, int decimals) {
    return pad_text(format_fixed(value, decimals, 1), ' ', 5, 1);
}

// Sizes other than 2 and 3 get the smallest font, including the 0 of a fresh state.
NumberFont number_font(int number_size) {
    switch (number_size) {
    case 2:
        return {QStringLiteral("MS Sans Serif"), 8, 11, 5};
    case 3:
        return {QStringLiteral("MS Sans Serif"), 10, 12, 6};
    default:
        return {QStringLiteral("MS Serif"), 6, 10, 4};
    }
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
