// The settings reader of every program's layout: any bytes as the file.
// Checked: what the program then writes is sound (the layout's lines with
// CR LF, the tag, each line reading back), and reading and writing that once
// more gives the same bytes, so the state survives the round trip.

#include "fuzz_check.h"
#include "settings_soundness.h"

#include "apps/kxexp/kxexp_settings.h"
#include "workbench/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <cstdint>

using namespace kx;
using kx::fuzz::check;
using kx::test::settings_problem;

namespace {

const std::array<const SettingsLayout*, 1> layouts{&kxexp_settings_layout()};

// In memory where the system offers it: five times as many inputs a second.
const QTemporaryDir& scratch_dir() {
    static const QTemporaryDir dir = [] {
        const QFileInfo shm("/dev/shm");
        return shm.isDir() && shm.isWritable() ? QTemporaryDir("/dev/shm/kx_fuzz_XXXXXX")
                                               : QTemporaryDir();
    }();
    check(dir.isValid(), "a scratch folder for the settings files");
    return dir;
}

void write_file(const QString& path, const std::uint8_t* data, std::size_t size) {
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file is written");
    check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
              static_cast<qint64>(size),
          "the input file is written");
}

QByteArray content_of(const QString& path) {
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "a written settings file can be opened");
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString dir = scratch_dir().path();
    const QString input = dir + "/input.ini";
    const QString written = dir + "/written.ini";
    const QString scratch = dir + "/scratch.ini";
    write_file(input, data, size);

    for (const SettingsLayout* layout : layouts) {
        WorkbenchState state;
        read_settings(*layout, state, input);
        check(write_settings(*layout, state, written), "the state read is written");
        const QString problem = settings_problem(*layout, written, scratch);
        check(problem.isEmpty(), "the written file is sound", problem.toStdString());
        check(content_of(scratch) == content_of(written),
              "the written file read and written again gives the same bytes");
    }
    return 0;
}
