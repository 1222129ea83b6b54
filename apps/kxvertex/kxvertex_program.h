#pragma once
#include "workbench/program.h"

namespace kx {

// The parabola program in vertex form a(x - d)² + e: names, windows, tool
// bar and settings lines.
const ProgramDescription& kxvertex_program();
// KXVERTEX.INI: 28 lines, tags KXVERTEX_V1.35, V1.36 and V1.40.
const SettingsLayout& kxvertex_settings_layout();

} // namespace kx
