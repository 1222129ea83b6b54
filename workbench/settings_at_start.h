#pragma once
// The settings file at start-up: where it is, what an interrupted write left,
// and its values read into the state before any window exists.

#include "workbench/program.h"
#include "workbench/settings_paths.h"
#include "workbench/start_context.h"
#include "workbench/state.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Sets program_dir, removes leftovers of an interrupted write and reads the
// file; `found` tells whether a usable file was read (else the defaults stay).
struct SettingsAtStart {
    SettingsPaths paths;
    bool found = false;
};
SettingsAtStart read_settings_at_start(const ProgramDescription& program,
                                       const StartContext& context, WorkbenchState& state);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
