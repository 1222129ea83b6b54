#pragma once
// Whether a settings file written by a program is sound: exactly the
// layout's lines, each ending in CR LF, the written tag on line 1, and every
// line reading back as written, that is, the file read and written again
// gives the same first characters of each line that the reader takes. A
// saved field text (at most 10 characters) may instead read back as its
// default: the program saves the text a field holds, checked or not.

#include "workbench/settings_layout.h"

#include <QByteArray>
#include <QString>

namespace kx::test {

// The file's content read and written again by the layout, through the
// scratch file; empty when reading or writing fails.
QByteArray rewritten(const SettingsLayout& layout, const QString& path, const QString& scratch);

// Empty when the file at path is sound, else what is wrong with it. The
// scratch file is overwritten.
QString settings_problem(const SettingsLayout& layout, const QString& path, const QString& scratch);

} // namespace kx::test
