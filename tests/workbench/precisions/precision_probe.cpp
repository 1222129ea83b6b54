// Compiled once for each real type: scales the 1000-pixel-wide standard view
// with that build of the workbench and reports pixels per unit.

#include "workbench/mapping.h"

#define KX_PROBE_NAME_(space) space##_pixels_per_unit
#define KX_PROBE_NAME(space) KX_PROBE_NAME_(space)

long double KX_PROBE_NAME(KX_REAL_NAMESPACE)() {
    kx::PlotSurface plot;
    kx::ViewRange view;
    view.xmin = kx::Real(-8.2L);
    view.xmax = kx::Real(8.2L);
    view.ymin = -5;
    view.ymax = 5;
    kx::compute_scale(plot, view, 1000, 635);
    return plot.ppu_x;
}
