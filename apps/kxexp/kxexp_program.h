#pragma once
#include "workbench/program.h"

namespace kx {

// The exponential program: names, windows, tool bar and settings lines.
const ProgramDescription& kxexp_program();

} // namespace kx
