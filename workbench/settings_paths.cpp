/*
 * Works purely on the facts in SettingsPlace: whether the directory is writable and whether the
 * file exists are told by the caller, not tested here. Each candidate path goes through file_in.
 */
#include "workbench/settings_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

QString file_in(const QString& dir, const QString& file_name) {
    // An empty dir gives "/KXEXP.INI", a path in the root directory.
    return QDir::cleanPath(dir + QLatin1Char('/') + file_name);
}

} // namespace

SettingsPaths settings_paths(const SettingsPlace& place) {
    const QString beside_program = file_in(place.program_dir, place.file_name);
    if (place.program_dir_writable)
        return {beside_program, beside_program};
    const QString in_config = file_in(place.config_dir, place.file_name);
    return {place.config_file_exists ? in_config : beside_program, in_config};
}

QString user_settings_dir() {
    return file_in(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                   QStringLiteral("kalix"));
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
