#pragma once
// The drawing tools every program has.

#include "workbench/mode_control.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Point, line, label, eraser and hatch tool.
const ToolSet& workbench_tools();

} // namespace KX_REAL_NAMESPACE
} // namespace kx
