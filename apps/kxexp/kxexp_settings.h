#pragma once
#include "workbench/program_state.h"
#include "workbench/settings_layout.h"

#include <memory>

namespace kx {

// KXEXP.INI: 38 lines, tag "KXEXP_V1.52", with the defaults of the saved fields.
const SettingsLayout& kxexp_settings_layout();
// The fields the file does not keep, at every start.
void set_kxexp_start_values(WorkbenchState& state);
std::unique_ptr<ProgramState> make_kxexp_state();

} // namespace kx
