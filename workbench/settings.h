#pragma once
// Reading and writing a settings file by its layout. The file holds
// Windows-1252 bytes, one value a line; lines end in CR LF when written and
// in LF or CR LF when read.

#include "workbench/settings_layout.h"

#include <QString>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Loads the defaults, then takes every line the layout accepts; a bad line
// keeps its default, a missing line reads as empty. Returns false, with the
// defaults kept, when the file cannot be read, is not a regular file (or a
// link to one), its lines do not end within its first MiB, or line 1 is not
// an accepted tag; the caller beeps. The next curve takes the graph colour
// either way.
bool read_settings(const SettingsLayout& layout, WorkbenchState& state, const QString& path);

// Writes every line of the layout at once, through a temporary file beside
// the target that is synced to the disk and then replaces it, creating the
// directory if needed. The new file keeps the old one's mode (and owner, where
// the process may set it). Something other than a regular file in the place,
// or a file with all write permission bits off, is left alone. On failure the
// old file stays as it was and false is returned.
bool write_settings(const SettingsLayout& layout, const WorkbenchState& state, const QString& path);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
