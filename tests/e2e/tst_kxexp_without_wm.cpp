// The real kxexp on an Xvfb without a window manager, as in a kiosk session:
// no window manager activates a window, so what the program keeps at its end
// (ended by SIGTERM as a logout ends it) must not depend on an activation, and
// a window that wants the keyboard must ask for it itself.

#include "xvfb_support.h"

#include <sys/resource.h>

using namespace xvfb;

namespace {

// The file of a first run with the start texts of another run on lines 36 and 37.
QByteArray settings_with_start_texts(const QByteArray& x0, const QByteArray& step) {
    QByteArrayList lines = {"KXEXP_V1.52", "",   "",    "-8.200", "8.200", "-5.000",
                            "5.000",       "3",  "2",   "1.000",  "1.000", "EIN",
                            "5",           "4",  "7",   "1",      "1",     "1",
                            "2",           "12", "AUS", "AUS",    "AUS"};
    for (int text = 0; text < 12; ++text)
        lines.append("1.0");
    lines += {x0, step, "1.0"};
    return lines.join("\r\n") + "\r\n";
}

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool window_manager_running() {
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
    return !xprop.waitForFinished(10000) || xprop.exitCode() != 0 ||
           !xprop.readAllStandardOutput().contains("not found");
}

// Without a window manager there is no client list: the window is found by
// its caption among the mapped windows.
bool unmanaged_window_shown(const QString& caption) {
    return wait_until([&] {
        return !tool_output("xdotool", {"search", "--onlyvisible", "--name",
                                        "^" + QRegularExpression::escape(caption) + "$"})
                    .isEmpty();
    });
}

// The client area of such a window on the screen; empty when it is not shown.
QRect unmanaged_window_rect(const QString& caption) {
    const QString shell = tool_output("xdotool", {"search", "--onlyvisible", "--name",
                                                  "^" + QRegularExpression::escape(caption) + "$",
                                                  "getwindowgeometry", "--shell"});
    QMap<QString, int> values;
    for (const QString& line : shell.split('\n', Qt::SkipEmptyParts))
        values[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    if (!values.contains("WIDTH"))
        return {};
    return QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
}

} // namespace

class WithoutWindowManagerTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void start_texts_survive_an_end_before_any_activation();
    void file_size_limit_zero_keeps_the_old_file();
    void about_box_takes_the_next_key();
    void frame_reported_after_the_last_move_still_fits_the_outer_size();
};

void WithoutWindowManagerTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QVERIFY2(!window_manager_running(), "this test needs an X server without a window manager");
    // The focus follows the pointer here; away from the windows none gets it.
    QVERIFY(park_pointer());
}

void WithoutWindowManagerTest::start_texts_survive_an_end_before_any_activation() {
    InstalledProgram program;
    program.write_settings(settings_with_start_texts("-3.5", "0.5"));
    program.start();
    QVERIFY(unmanaged_window_shown(experiment_caption));
    QVERIFY(program.stop());
    const QByteArrayList lines = file_bytes(program.settings_file()).split('\n');
    QCOMPARE(lines.size(), 39);
    QCOMPARE(lines[35], QByteArray("-3.5\r"));
    QCOMPARE(lines[36], QByteArray("0.5\r"));
}

// With a file-size limit of 0 the settings cannot be written; the program
// still ends the regular way, and the old file stays.
void WithoutWindowManagerTest::file_size_limit_zero_keeps_the_old_file() {
    InstalledProgram program;
    const QByteArray old = settings_with_start_texts("-3.5", "0.5") + "Rest\r\n";
    program.write_settings(old);

    // The program inherits the limit from this process, which writes nothing
    // while it is set. (It would inherit an ignored SIGXFSZ too, so this
    // process leaves the signal as it is.)
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit none = previous;
    none.rlim_cur = 0;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &none), 0);
    program.start();
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &previous), 0);

    QVERIFY(unmanaged_window_shown(experiment_caption));
    QVERIFY(program.stop());
    QCOMPARE(file_bytes(program.settings_file()), old);
}

// Nothing hands the about box the keyboard here but its own request when it
// opens: a key typed with the pointer parked off every window closes it.
void WithoutWindowManagerTest::about_box_takes_the_next_key() {
    const QString about_caption = " Info";
    InstalledProgram program;
    program.start();
    QVERIFY(unmanaged_window_shown(plot_caption));
    const QRect plot = unmanaged_window_rect(plot_caption);
    QVERIFY(!plot.isEmpty());
    QVERIFY(click_at(tool_button(plot, 506, 38)));
    QVERIFY(unmanaged_window_shown(about_caption));
    QVERIFY(park_pointer());
    QVERIFY(xdotool({"key", "x"}));
    QVERIFY(wait_until([&] { return unmanaged_window_rect(about_caption).isEmpty(); }));
    QVERIFY(program.running());
    QVERIFY(program.stop());
}

// A window manager may report the frame (_NET_FRAME_EXTENTS) only after it
// has placed the window for the last time, so that no move or resize
// follows the report. This test plays that window manager: it announces the
// frame extents as supported, lets the program show, and then reports a frame
// of 1, 1, 20, 5 pixels (left, right, top, bottom) without touching the
// window. The client area shrinks by the frame to keep the outer size.
void WithoutWindowManagerTest::frame_reported_after_the_last_move_still_fits_the_outer_size() {
    QVERIFY(run_tool("xprop", {"-root", "-f", "_NET_SUPPORTED", "32a", "-set", "_NET_SUPPORTED",
                               "_NET_FRAME_EXTENTS"}));
    const auto withdraw = qScopeGuard([] {
        run_tool("xprop", {"-root", "-remove", "_NET_SUPPORTED"});
    });
    InstalledProgram program;
    program.start();
    QVERIFY(unmanaged_window_shown(experiment_caption));
    QCOMPARE(unmanaged_window_rect(plot_caption), QRect(146, 95, 732, 578));

    const QString plot_id =
        tool_output("xdotool", {"search", "--onlyvisible", "--name", "^" + plot_caption + "$"})
            .trimmed();
    QVERIFY(run_tool("xprop", {"-id", plot_id, "-f", "_NET_FRAME_EXTENTS", "32c", "-set",
                               "_NET_FRAME_EXTENTS", "1, 1, 20, 5"}));
    QVERIFY(wait_until(
        [&] { return unmanaged_window_rect(plot_caption) == QRect(146, 95, 730, 553); }));
    QVERIFY(program.stop());
}

QTEST_MAIN(WithoutWindowManagerTest)
#include "tst_kxexp_without_wm.moc"
