#pragma once
// Where the settings file is read and written. It lives in the program's
// directory; an installed program, whose directory is not writable, keeps it
// in the user's configuration directory instead.

#include <QString>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct SettingsPlace {
    QString program_dir; // without a trailing separator; empty for the root
    QString config_dir;  // the user's configuration directory for the programs
    QString file_name;   // "KXEXP.INI"
    bool program_dir_writable = true;
    bool config_file_exists = false; // file_name inside config_dir
};

struct SettingsPaths {
    QString read_path;
    QString write_path;
};

// A writable program directory holds the file. Otherwise it is written to the
// configuration directory and read from there once it exists there, before
// that from the program directory (a file shipped with the program).
SettingsPaths settings_paths(const SettingsPlace& place);

// The user's configuration directory for the programs: <generic config>/kalix.
QString user_settings_dir();

} // namespace KX_REAL_NAMESPACE
} // namespace kx
