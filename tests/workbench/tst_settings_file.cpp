// The settings file in a hostile environment: what stands in its place may be
// a FIFO, a link to a device, a huge or a locked file; a broken-off write may
// have left its temporary file; the file size may be limited.

#include "apps/kxexp/kxexp_program.h"
#include "apps/kxexp/kxexp_settings.h"
#include "platform/controls/termination.h"
#include "support/test_files.h"
#include "workbench/line_reader.h"
#include "workbench/settings.h"
#include "workbench/settings_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kx;

namespace {

constexpr qint64 mebibyte = qint64{1} << 20;

// How a child process ended.
struct ChildEnd {
    bool in_time = false;   // by itself, before the deadline
    bool by_signal = false; // killed by a signal
    int code = -1;          // exit code, or the signal
};

// Runs `work` in a child process, whose exit code is its result. A child that
// is still busy after a minute counts as hanging and is killed: the callers'
// work takes milliseconds, but a blocked open or an endless read would wait
// for ever.
ChildEnd in_child(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    ChildEnd end;
    if (child < 0)
        return end;
    int status = 0;
    for (int waited_ms = 0; waited_ms < 60000; waited_ms += 5) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            end.in_time = true;
            end.by_signal = WIFSIGNALED(status);
            end.code = end.by_signal ? WTERMSIG(status) : WEXITSTATUS(status);
            return end;
        }
        QTest::qSleep(5);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return end;
}

// The settings of a first run with grid style 2 instead of 5, so that a file
// that is read shows.
QByteArray sound_file() {
    const QTemporaryDir dir;
    WorkbenchState state;
    init_workbench_state(kx::kxexp_program(), state);
    state.grid_style = 2;
    const QString path = dir.filePath("KXEXP.INI");
    QFile file(path);
    if (!write_settings(kxexp_settings_layout(), state, path) || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The sound file with line 2 padded so that the file has `size` bytes.
QByteArray sound_file_of_size(qint64 size) {
    QByteArray bytes = sound_file();
    const qsizetype after_tag = bytes.indexOf('\n') + 1;
    bytes.insert(after_tag, QByteArray(size - bytes.size(), 'x'));
    return bytes;
}

unsigned mode_of(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

bool make_fifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

bool make_link(const QString& target, const QString& link) {
    return QFile::link(target, link);
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void hostile_places_are_read_without_waiting_data();
    void hostile_places_are_read_without_waiting();
    void lines_keep_only_the_characters_their_row_reads();
    void leftovers_of_an_interrupted_write_are_removed_data();
    void leftovers_of_an_interrupted_write_are_removed();
    void locked_file_stays_as_it_is_data();
    void locked_file_stays_as_it_is();
    void what_is_not_a_regular_file_is_not_replaced_data();
    void what_is_not_a_regular_file_is_not_replaced();
    void file_size_limit_zero_keeps_the_old_file();

  private:
    QString path(const QString& name = QStringLiteral("KXEXP.INI")) const {
        return dir_->filePath(name);
    }
    QStringList entries() const {
        return QDir(dir_->path())
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System,
                       QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

void SettingsFileTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void SettingsFileTest::hostile_places_are_read_without_waiting_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to a FIFO") << "link to fifo" << false;
    QTest::newRow("link to /dev/zero") << "link to zero" << false;
    QTest::newRow("link to a regular file") << "link to file" << true;
    QTest::newRow("4 GiB without line feeds after the tag") << "sparse" << false;
    QTest::newRow("just over 1 MiB without line feeds") << "over a MiB" << false;
    QTest::newRow("lines end with the last byte of the first MiB") << "ending at a MiB" << true;
    QTest::newRow("lines end one byte beyond the first MiB") << "ending beyond a MiB" << false;
    QTest::newRow("2 MiB after lines that end early") << "long tail" << true;
}

// A file that is not regular, or whose lines do not end within 1 MiB, counts
// as a rejected file: defaults, and the caller beeps.
void SettingsFileTest::hostile_places_are_read_without_waiting() {
    QFETCH(QString, place);
    QFETCH(bool, accepted);
    const QString settings = path();
    const QByteArray sound = sound_file();
    QVERIFY(!sound.isEmpty());
    if (place == "fifo") {
        QVERIFY(make_fifo(settings));
    } else if (place == "link to fifo") {
        QVERIFY(make_fifo(path("fifo")));
        QVERIFY(make_link(path("fifo"), settings));
    } else if (place == "link to zero") {
        QVERIFY(make_link("/dev/zero", settings));
    } else if (place == "link to file") {
        QVERIFY(put_file(path("elsewhere"), sound));
        QVERIFY(make_link(path("elsewhere"), settings));
    } else if (place == "sparse") {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("KXEXP_V1.52\r\n") > 0);
        QVERIFY(file.resize(4 * 1024 * mebibyte));
    } else if (place == "over a MiB") {
        QVERIFY(put_file(settings, "KXEXP_V1.52\r\n" + QByteArray(mebibyte, 'x')));
    } else if (place == "ending at a MiB") {
        QVERIFY(put_file(settings, sound_file_of_size(mebibyte)));
    } else if (place == "ending beyond a MiB") {
        QVERIFY(put_file(settings, sound_file_of_size(mebibyte + 1)));
    } else {
        QVERIFY(put_file(settings, sound + QByteArray(2 * mebibyte, '\0')));
    }

    const ChildEnd end = in_child([&] {
        WorkbenchState state;
        init_workbench_state(kx::kxexp_program(), state);
        const bool read = read_settings(kxexp_settings_layout(), state, settings);
        if (read && state.grid_style == 2)
            return 1;
        return !read && state.grid_style == 5 ? 0 : 2;
    });
    QVERIFY2(end.in_time, "reading did not end");
    QVERIFY(!end.by_signal);
    QCOMPARE(end.code, accepted ? 1 : 0);
}

void SettingsFileTest::lines_keep_only_the_characters_their_row_reads() {
    QBuffer device;
    device.setData("abcdef\r\nghij\r\nklm\r\n");
    QVERIFY(device.open(QIODevice::ReadOnly));
    const auto lines = read_lines(device, {3, 10, 1, 4}, 1000);
    QVERIFY(lines);
    QCOMPARE(*lines, (std::vector<std::string>{"abc", "ghij", "k", ""}));
}

void SettingsFileTest::leftovers_of_an_interrupted_write_are_removed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("removed");
    const QByteArray complete = sound_file();
    QTest::newRow("complete temporary file") << "KXEXP.INI.AbCdEf"
                                             << "file" << complete << true;
    QTest::newRow("lower-case letters") << "KXEXP.INI.qwertz"
                                        << "file" << complete << true;
    QTest::newRow("only the tag line") << "KXEXP.INI.ZZZZZZ"
                                       << "file" << QByteArray("KXEXP_V1.52\r\n") << true;
    QTest::newRow("other content") << "KXEXP.INI.Notize"
                                   << "file" << QByteArray("Notizen zur Stunde\r\n") << false;
    QTest::newRow("tag cut short") << "KXEXP.INI.AbCdEf"
                                   << "file" << QByteArray("KXEXP_V1") << false;
    QTest::newRow("a digit in the suffix") << "KXEXP.INI.AbCdE1"
                                           << "file" << complete << false;
    QTest::newRow("seven letters") << "KXEXP.INI.AbCdEfG"
                                   << "file" << complete << false;
    QTest::newRow("five letters") << "KXEXP.INI.AbCdE"
                                  << "file" << complete << false;
    QTest::newRow("backup suffix") << "KXEXP.INI.bak"
                                   << "file" << complete << false;
    QTest::newRow("another program's file") << "KXQUAD.INI.AbCdEf"
                                            << "file" << complete << false;
    QTest::newRow("longer name") << "XKXEXP.INI.AbCdEf"
                                 << "file" << complete << false;
    QTest::newRow("directory") << "KXEXP.INI.AbCdEf"
                               << "directory" << QByteArray() << false;
    QTest::newRow("link") << "KXEXP.INI.AbCdEf"
                          << "link" << complete << false;
    QTest::newRow("FIFO") << "KXEXP.INI.AbCdEf"
                          << "fifo" << QByteArray() << false;
}

void SettingsFileTest::leftovers_of_an_interrupted_write_are_removed() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, removed);
    QVERIFY(put_file(path(), sound_file()));
    const QString candidate = path(name);
    if (kind == "file") {
        QVERIFY(put_file(candidate, content));
    } else if (kind == "directory") {
        QVERIFY(QDir().mkpath(candidate + "/inside"));
    } else if (kind == "link") {
        QVERIFY(put_file(path("target"), content));
        QVERIFY(make_link(path("target"), candidate));
    } else {
        QVERIFY(make_fifo(candidate));
    }
    const QStringList before = entries();

    const ChildEnd end = in_child([&] {
        remove_write_leftovers(path(), kxexp_settings_layout().written_tag);
        return 0;
    });
    QVERIFY2(end.in_time, "the clean-up did not end");
    QCOMPARE(end.code, 0);
    QStringList expected = before;
    if (removed)
        expected.removeOne(name);
    QCOMPARE(entries(), expected);
    QVERIFY(entries().contains("KXEXP.INI"));
}

void SettingsFileTest::locked_file_stays_as_it_is_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("through_link");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("0444") << 0444 << false << false;
    QTest::newRow("0400") << 0400 << false << false;
    QTest::newRow("0000") << 0000 << false << false;
    QTest::newRow("0444 behind a link") << 0444 << true << false;
    QTest::newRow("0644") << 0644 << false << true;
    QTest::newRow("0640 kept") << 0640 << false << true;
    QTest::newRow("0200 kept") << 0200 << false << true;
    QTest::newRow("0660 behind a link") << 0660 << true << true;
}

// An administrator may lock a classroom's settings by taking away the write
// permission; that holds for a program run as root too (the tests run as
// root here, where the permission bits alone tell).
void SettingsFileTest::locked_file_stays_as_it_is() {
    QFETCH(int, mode);
    QFETCH(bool, through_link);
    QFETCH(bool, replaced);
    const QByteArray old = "KXEXP_V1.52\r\ngesperrt\r\n";
    const QString file = through_link ? path("locked") : path();
    QVERIFY(put_file(file, old));
    QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
    if (through_link)
        QVERIFY(make_link(file, path()));

    WorkbenchState state;
    init_workbench_state(kx::kxexp_program(), state);
    QCOMPARE(write_settings(kxexp_settings_layout(), state, path()), replaced);

    // Sizes, as a file without read permission cannot be read by a tester
    // who is not root.
    const qint64 new_size = sound_file().size();
    QVERIFY(new_size != old.size());
    QCOMPARE(QFileInfo(file).size(), replaced ? new_size : old.size());
    QCOMPARE(mode_of(file) & 07777, unsigned(mode));
    QCOMPARE(QFileInfo(path()).isSymLink(), through_link);
}

void SettingsFileTest::what_is_not_a_regular_file_is_not_replaced_data() {
    QTest::addColumn<bool>("through_link");
    QTest::newRow("FIFO") << false;
    QTest::newRow("link to a FIFO") << true;
}

// Replacing it would take the place of a FIFO, or of a device behind a link,
// such as /dev/zero, for a program run as root.
void SettingsFileTest::what_is_not_a_regular_file_is_not_replaced() {
    QFETCH(bool, through_link);
    const QString fifo = through_link ? path("fifo") : path();
    QVERIFY(make_fifo(fifo));
    if (through_link)
        QVERIFY(make_link(fifo, path()));
    WorkbenchState state;
    init_workbench_state(kx::kxexp_program(), state);
    QVERIFY(!write_settings(kxexp_settings_layout(), state, path()));
    QVERIFY(S_ISFIFO(mode_of(fifo)));
    QCOMPARE(entries().size(), through_link ? 2 : 1);
}

// The program ignores SIGXFSZ from its start on; a write beyond the limit then
// fails like any other and the old file stays.
void SettingsFileTest::file_size_limit_zero_keeps_the_old_file() {
    const QByteArray old = sound_file();
    QVERIFY(put_file(path(), old));
    const ChildEnd end = in_child([&] {
        ignore_file_size_signal();
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 3;
        limit.rlim_cur = 0;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 3;
        WorkbenchState state;
        init_workbench_state(kx::kxexp_program(), state);
        return write_settings(kxexp_settings_layout(), state, path()) ? 1 : 0;
    });
    QVERIFY2(end.in_time, "writing did not end");
    QVERIFY2(!end.by_signal, "ended by a signal");
    QCOMPARE(end.code, 0);
    QCOMPARE(file_bytes(path()), old);
    QCOMPARE(entries(), QStringList{"KXEXP.INI"});
}

QTEST_APPLESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
