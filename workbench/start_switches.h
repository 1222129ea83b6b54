#pragma once
// The command-line switches of the programs.

#include "workbench/program.h"

#include <QStringList>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// /K lowers the tool bar and raises its buttons. With AnyArgument every
// argument counts whose first ten characters in upper case read "/K"; with
// FirstArgument only a first argument that is exactly "/k" or "/K".
bool has_k_switch(const QStringList& arguments, KSwitch rule);

// The parabola programs' /NOXP, /NOFLAT and /FLAT choose the look of the
// buttons on Windows XP only; elsewhere the tool buttons are flat and those
// switches change nothing, so no code reads them.

} // namespace KX_REAL_NAMESPACE
} // namespace kx
