#pragma once
// Driving the real kxexp from outside its process on the X server of DISPLAY:
// a 1024 x 768 Xvfb that openbox manages (tests/e2e/on_xvfb_desktop), so
// that the windows have frames, and activation and focus come from the window
// manager as on a user's desktop. The windows are found in the window
// manager's client list (xprop, xdotool), real clicks, wheel turns and keys
// go through XTEST (xdotool), the pixels come from a grab of the root window.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMargins>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace xvfb {

inline const QString plot_caption = " Kalix Exponentialfunktion";
inline const QString experiment_caption = " Experiment mit Exponentialfunktionen";
constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;
constexpr QRgb gray = 0xff808080;

// A copy of the program in a folder of its own, so that its settings file
// lands there.
class InstalledProgram {
  public:
    InstalledProgram() : InstalledProgram(KXEXP_BINARY, "KXEXP.INI") {}
    // Another program: its binary and the name of its settings file.
    InstalledProgram(const QString& binary, const QString& settings_name)
        : settings_name_(settings_name) {
        binary_ = dir_.path() + '/' + QFileInfo(binary).fileName();
        QFile::copy(binary, binary_);
    }
    QString settings_file() const { return dir_.path() + '/' + settings_name_; }
    void write_settings(const QByteArray& content) const {
        QFile file(settings_file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(binary_, {});
        QVERIFY(process_.waitForStarted());
    }
    bool running() const { return process_.state() == QProcess::Running; }

    // Asks the program to end the regular way and waits for it.
    bool stop() {
        process_.terminate();
        return wait_for_end();
    }
    bool wait_for_end() {
        return process_.waitForFinished(20000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

    ~InstalledProgram() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

  private:
    QTemporaryDir dir_;
    QString settings_name_;
    QString binary_;
    QProcess process_;
};

// The lines of the settings file the program wrote, the empty rest after the
// last line end included.
inline QByteArrayList settings_lines(const InstalledProgram& program) {
    QFile file(program.settings_file());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().replace("\r\n", "\n").split('\n');
}

// Generous: the program may start slowly on a busy machine.
constexpr int patience_ms = 20000;

// Polls the condition until it holds or the time is up; whether it held.
inline bool wait_until(const std::function<bool()>& condition, int timeout_ms = patience_ms) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.hasExpired(timeout_ms))
            return false;
        QTest::qWait(50);
    }
    return true;
}

// The standard output of an X tool; empty when it failed.
inline QString tool_output(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

using WindowId = unsigned long;

// The windows of a window property of the root, e.g. "_NET_CLIENT_LIST".
inline QList<WindowId> root_windows(const char* property) {
    const QString text = tool_output("xprop", {"-root", "-notype", property});
    QList<WindowId> ids;
    const int hash = text.indexOf('#');
    if (hash < 0)
        return ids;
    for (const QString& id : text.mid(hash + 1).split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const WindowId value = id.trimmed().toULong(&ok, 16);
        if (ok && value != 0)
            ids << value;
    }
    return ids;
}

inline QString window_id_text(WindowId id) {
    return "0x" + QString::number(id, 16);
}

// The window the window manager manages under that caption; 0 when none.
inline WindowId client_window(const QString& name) {
    for (WindowId id : root_windows("_NET_CLIENT_LIST"))
        if (tool_output("xdotool", {"getwindowname", QString::number(id)}) == name + "\n")
            return id;
    return 0;
}

inline WindowId active_window() {
    const QList<WindowId> ids = root_windows("_NET_ACTIVE_WINDOW");
    return ids.isEmpty() ? 0 : ids.first();
}

// Whether the window manager has made the named window the active one.
inline bool window_active(const QString& name) {
    const WindowId id = client_window(name);
    return id != 0 && active_window() == id;
}

// A managed window: its client area on the screen and the frame the window
// manager puts around it.
struct ManagedWindow {
    WindowId id = 0;
    bool viewable = false;
    QRect client;
    QMargins extents; // _NET_FRAME_EXTENTS: left, right, top, bottom
    QRect frame() const { return client.marginsAdded(extents); }
};

inline ManagedWindow managed_window_now(const QString& name) {
    ManagedWindow window;
    window.id = client_window(name);
    if (window.id == 0)
        return window;
    static const QRegularExpression field(
        "Absolute upper-left X:\\s+(-?\\d+).*Absolute upper-left Y:\\s+(-?\\d+).*"
        "Width:\\s+(\\d+).*Height:\\s+(\\d+).*Map State:\\s+(\\w+)",
        QRegularExpression::DotMatchesEverythingOption);
    const auto match = field.match(tool_output("xwininfo", {"-id", window_id_text(window.id)}));
    static const QRegularExpression extents("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)");
    const auto frame = extents.match(
        tool_output("xprop", {"-id", window_id_text(window.id), "-notype", "_NET_FRAME_EXTENTS"}));
    if (!match.hasMatch() || !frame.hasMatch()) {
        window.id = 0;
        return window;
    }
    window.client = QRect(match.captured(1).toInt(), match.captured(2).toInt(),
                          match.captured(3).toInt(), match.captured(4).toInt());
    window.viewable = match.captured(5) == "IsViewable";
    window.extents = QMargins(frame.captured(1).toInt(), frame.captured(3).toInt(),
                              frame.captured(2).toInt(), frame.captured(4).toInt());
    return window;
}

// The named window once it shows under the window manager with its frame;
// id 0 when it does not within the patience.
inline ManagedWindow managed_window(const QString& name) {
    ManagedWindow window;
    wait_until([&] {
        window = managed_window_now(name);
        return window.id != 0 && window.viewable;
    });
    return window;
}

// The window's client area on the screen.
inline QRect window_on_screen(const QString& name) {
    return managed_window(name).client;
}

// The window's outer rectangle, its frame included.
inline QRect frame_on_screen(const QString& name) {
    return managed_window(name).frame();
}

inline bool window_shown(const QString& name) {
    const ManagedWindow window = managed_window_now(name);
    return window.id != 0 && window.viewable;
}

inline QImage grab_screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// The screen once it holds still: two grabs in a row, some time apart, are
// equal and satisfy the condition. The last grab when that does not happen
// within the patience.
inline QImage stable_screen(const std::function<bool(const QImage&)>& condition) {
    QImage previous, screen;
    wait_until([&] {
        previous = screen;
        QTest::qWait(150);
        screen = grab_screen();
        return screen == previous && condition(screen);
    });
    return screen;
}

// The screen once the program has drawn its picture: the probe pixel has the
// expected colour and the picture holds still.
inline QImage screen_when_drawn(QPoint probe, QRgb expected) {
    return stable_screen([&](const QImage& screen) { return screen.pixel(probe) == expected; });
}

// At the start the plot window stands centred with its frame, outer size
// 732 x 578; the program fits its client area into that once the window
// manager has told it the frame.
inline const QRect plot_frame_at_start(146, 95, 732, 578);

// The plot window once it stands at its start place; its last state when it
// does not get there within the patience.
inline ManagedWindow plot_window_at_start() {
    ManagedWindow window;
    wait_until([&] {
        window = managed_window_now(plot_caption);
        return window.viewable && window.frame() == plot_frame_at_start;
    });
    return window;
}

// Where the surface's pixel (0, 0) lies on the screen at the start: the plot
// box sits at (4, 38) of the client area, client width - 24 wide, and shows
// the 1000 pixels wide surface from the right end, from row 0.
inline QPoint surface_at_start(const QRect& plot_client) {
    const int box_width = plot_client.width() - 24;
    return plot_client.topLeft() + QPoint(4, 38) - QPoint(1000 - box_width, 0);
}

// Where the windows of a program at its start stand. openbox frames them,
// so the client areas lie inside the frames the program placed. The plot box
// at client (4, 38) of the plot window shows (client width - 24) x (client
// height - 86) pixels of the 1000 x 635 surface from the column where the
// horizontal scroll bar stands at its right end, and from row 0.
struct ScreenLayout {
    QPoint surface_on_screen;
    QRect shown_surface;
    QRect experiment_client;
    QRect experiment_frame;
};
inline ScreenLayout layout_of(const QRect& plot_client, const ManagedWindow& experiment) {
    const QSize box(plot_client.width() - 24, plot_client.height() - 86);
    return {surface_at_start(plot_client), QRect(QPoint(1000 - box.width(), 0), box),
            experiment.client, experiment.frame()};
}

// Runs an X tool with the arguments; true when it succeeded.
inline bool run_tool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    return tool.waitForFinished(10000) && tool.exitCode() == 0;
}

inline bool xdotool(const QStringList& arguments) {
    return run_tool("xdotool", arguments);
}

// A real click (XTEST) at a screen point.
inline bool click_at(QPoint point) {
    return xdotool(
        {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

// Real wheel notches at a screen point: X button 4 turns the wheel up, 5 down.
inline bool wheel_at(QPoint point, bool down, int notches = 1) {
    return xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click",
                    "--repeat", QString::number(notches), "--delay", "10", down ? "5" : "4"});
}

// The pointer to the bottom right corner of the screen, where no window lies,
// so that no hint window covers the picture.
inline bool park_pointer() {
    return xdotool({"mousemove", "1020", "764"});
}

// Asks the window manager to activate the named window, as a click on its
// frame would, and waits until it is the active one.
inline bool activate(const QString& window_name) {
    const WindowId id = client_window(window_name);
    return id != 0 && xdotool({"windowactivate", "--sync", QString::number(id)}) &&
           wait_until([&] { return active_window() == id; });
}

// Activates the named window and types a real key (XTEST), which goes to the
// window with the focus.
inline bool key_in(const QString& window_name, const QString& key) {
    return activate(window_name) && xdotool({"key", key});
}

// Like key_in, for a text typed character by character.
inline bool type_in(const QString& window_name, const QString& text) {
    return activate(window_name) && xdotool({"type", "--delay", "10", text});
}

inline bool column_is(const QImage& image, int x, int top, int bottom, QRgb colour) {
    for (int y = top; y <= bottom; ++y)
        if (image.pixel(x, y) != colour)
            return false;
    return true;
}

inline bool row_is(const QImage& image, int y, int left, int right, QRgb colour) {
    for (int x = left; x <= right; ++x)
        if (image.pixel(x, y) != colour)
            return false;
    return true;
}

// Tool bar buttons at (left + 13, 17) of the tool bar, which sits at (1, 0)
// of the plot window's client area.
inline QPoint tool_button(const QRect& window, int left, int width = 26) {
    return window.topLeft() + QPoint(1 + left + width / 2, 4 + 13);
}

} // namespace xvfb
