#pragma once
// The plot box's mouse events: one dispatcher hands them to the active
// mode's tool, keeps the count of moves since the last press, sets the cursor
// and completes a drag with a click at the box's top-left pixel.

#include "workbench/mode_control.h"

#include <QPoint>
#include <QString>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// The cursor slot of the plot box while no mode is on: the thin cross-hair.
inline constexpr int no_mode_cursor_slot = 24;

// A press (any button) at plot-box pixel `at`: the move count back to 0,
// then the active mode's press; a right press acts like a left one for every
// tool that does not ask for the button.
void maus_runter(WorkbenchState& state, const ToolSet& tools, PlotHost& host, QPoint at,
                 Qt::MouseButton button);

// A move, with or without a button held: the move count up by one, the
// cursor for the active mode, then the mode's move. A tool without a cursor
// slot sets the plot box's cursor itself. The caller then shows the position
// (position_text).
void maus_bewegen(WorkbenchState& state, const ToolSet& tools, PlotHost& host, QPoint at);

// A release: the active mode's release; after more than five moves since the
// press, a left press and release at (0, 0) through this same dispatcher.
void maus_hoch(WorkbenchState& state, const ToolSet& tools, PlotHost& host, QPoint at,
               Qt::MouseButton button);

// The world point under plot-box pixel `at` as the position panel shows it:
// x and y with three decimals, each cut to 10 characters, " / " between.
QString position_text(const WorkbenchState& state, QPoint at);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
