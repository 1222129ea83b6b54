/*
 * Gathers the directories and the file name, lets settings_paths choose the paths, then tidies up
 * at the write path and reads from the read path, which need not be the same. The program's
 * settings layout must be set beforehand.
 */
#include "workbench/settings_at_start.h"

#include "workbench/settings.h"
#include "workbench/settings_file.h"

#include <QFileInfo>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

SettingsAtStart read_settings_at_start(const ProgramDescription& program,
                                       const StartContext& context, WorkbenchState& state) {
    state.program_dir = context.program_dir;
    SettingsPlace place;
    place.program_dir = context.program_dir;
    place.config_dir = context.config_dir;
    place.file_name = program.settings_file_name;
    place.program_dir_writable = context.program_dir_writable;
    place.config_file_exists =
        QFileInfo::exists(context.config_dir + '/' + program.settings_file_name);
    SettingsAtStart result;
    result.paths = settings_paths(place);
    // The written tag distinguishes this program's own leftovers from other files with a similar
    // name.
    remove_write_leftovers(result.paths.write_path, program.settings->written_tag);
    result.found = read_settings(*program.settings, state, result.paths.read_path);
    return result;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
