#pragma once
#include "workbench/state.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Names the operating system and its version in os_version_text (at most
// 100 characters) and sets nt_family. Every system here runs several
// instances side by side, as the NT family does.
void detect_windows_version(WorkbenchState& state);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
