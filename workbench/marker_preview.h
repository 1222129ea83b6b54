#pragma once
// A point marker on the plot box only, as a preview of where a marker will go.

#include "workbench/plot_host.h"
#include "workbench/state.h"

#include <QPoint>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// The current marker shape alone (no text, no guide lines) at plot-box pixel
// `at`, over the surface and not in it; the next show_surface removes it.
void draw_marker_preview(const WorkbenchState& state, PlotHost& host, QPoint at);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
