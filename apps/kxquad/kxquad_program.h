#pragma once
#include "workbench/program.h"

namespace kx {

// The parabola program ax² + bx + c: names, windows, tool bar and settings lines.
const ProgramDescription& kxquad_program();
// KXQUAD.INI: 28 lines, tags KXQUAD_V1.35, V1.36 and V1.40.
const SettingsLayout& kxquad_settings_layout();

} // namespace kx
