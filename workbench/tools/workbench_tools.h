#pragma once
// The drawing tools every program has.

#include "workbench/mode_control.h"

namespace kx {

// Point, line, label, eraser and hatch tool.
const ToolSet& workbench_tools();

} // namespace kx
