#pragma once
// The settings lines every program's file has alike, lines 2 to 23: the free
// texts, the view, the display and pen settings and the three switches; and
// the fields every program starts with that no settings line keeps.

#include "workbench/settings_layout.h"

#include <vector>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Characters a line of the saved field texts is read by.
inline constexpr int field_text_chars = 6;
// The view lines' range.
inline constexpr AcceptedRange view_range{-1500, 1500};

std::vector<SettingsLine> workbench_settings_lines();

// Grid colour, automatic colours, point shape, calculator texts and the font
// of the coordinate texts.
void set_workbench_start_values(WorkbenchState& state);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
