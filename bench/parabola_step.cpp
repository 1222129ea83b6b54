/*
 * Keeps a workbench state with one parabola on its own plot surface and redraws that curve on
 * request. The constructor prepares view, surface, coordinate system and sampling before the first
 * curve; each step then changes one coefficient and replaces the curve in the same state.
 */
#include "bench/parabola_step.h"

#include "apps/kxquad/kxquad_program.h"
#include "apps/kxvertex/kxvertex_program.h"
#include "workbench/coordinate_system.h"
#include "workbench/palette.h"
#include "workbench/parabola/parabola_curve.h"

namespace kx::bench {

struct ParabolaSurface::Parts {
    WorkbenchState state;
    const ParabolaForm* form = nullptr;
};

ParabolaSurface::ParabolaSurface(bool vertex_form, QSize size) : parts_(std::make_unique<Parts>()) {
    WorkbenchState& state = parts_->state;
    init_workbench_state(vertex_form ? kxvertex_program() : kxquad_program(), state);
    apply_standard_view(*(vertex_form ? kxvertex_program() : kxquad_program()).settings, state);
    parts_->form = vertex_form ? &vertex_parabola() : &standard_parabola();
    state.plot.surface.emplace(size.width(), size.height());
    koordinaten_zeichnen(state);
    ParabolaState& p = parabola_state(state).experiment;
    prepare_parabola_sampling(p, state.view);
    p.coefficients = {0.8L, 1.3L, 1};
    p.next_curve_colour = palette16(state.graph_colour_index);
    p.keep_next = true;
    replace_temporary_parabola(state, *parts_->form);
}

// Defaulted here because the unique_ptr can delete Parts only where that type is complete.
ParabolaSurface::~ParabolaSurface() = default;

void ParabolaSurface::step(int step) {
    ParabolaState& p = parabola_state(parts_->state).experiment;
    // For steps from 0 up the argument runs from 10 to 19 and repeats: step 23 passes 13.
    p.coefficients[2] = coefficient_value(10 + step % 10);
    replace_temporary_parabola(parts_->state, *parts_->form);
}

const QImage& ParabolaSurface::image() const {
    return std::as_const(*parts_->state.plot.surface).image();
}

} // namespace kx::bench
