#pragma once
// kxexp's state with a surface of a given size, nothing scrolled, and a
// recording host, for the tools' tests without windows.

#include "apps/kxexp/kxexp_program.h"
#include "support/recording_host.h"

struct SurfaceState {
    kx::WorkbenchState state;
    kx::RecordingHost host;

    SurfaceState(int width, int height) {
        kx::init_workbench_state(kx::kxexp_program(), state);
        state.plot.surface.emplace(width, height);
        host.state = &state;
    }
    kx::Canvas& surface() { return *state.plot.surface; }
};
