#pragma once
// Driving the real kxexp on the X server of DISPLAY (a 1024 x 768 Xvfb
// without a window manager, so windows have no frames) from outside its
// process: xwininfo for the windows, xdotool for real clicks, wheel turns and
// keys (XTEST), a grab of the root window for the pixels.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace xvfb {

inline const QString plot_caption = " Kalix Exponentialfunktion";
constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;
constexpr QRgb gray = 0xff808080;

// A copy of the program in a folder of its own, so that its settings file
// lands there.
class InstalledProgram {
  public:
    InstalledProgram() {
        binary_ = dir_.path() + "/kxexp";
        QFile::copy(KXEXP_BINARY, binary_);
    }
    QString settings_file() const { return dir_.path() + "/KXEXP.INI"; }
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
    QString binary_;
    QProcess process_;
};

// The window's outer rectangle on the screen as the X server reports it.
inline QRect window_on_screen(const QString& name) {
    QRegularExpression field(
        "Absolute upper-left X:\\s+(-?\\d+).*Absolute upper-left Y:\\s+(-?\\d+).*"
        "Width:\\s+(\\d+).*Height:\\s+(\\d+)",
        QRegularExpression::DotMatchesEverythingOption);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QProcess xwininfo;
        xwininfo.start("xwininfo", {"-name", name});
        xwininfo.waitForFinished();
        const auto match = field.match(QString::fromUtf8(xwininfo.readAllStandardOutput()));
        if (xwininfo.exitCode() == 0 && match.hasMatch())
            return QRect(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt(), match.captured(4).toInt());
        QTest::qWait(200);
    }
    return {};
}

inline QImage grab_screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// The screen once the program has drawn its picture (the probe pixel has the
// expected colour).
inline QImage screen_when_drawn(QPoint probe, QRgb expected) {
    QImage screen;
    for (int attempt = 0; attempt < 100; ++attempt) {
        screen = grab_screen();
        if (screen.pixel(probe) == expected)
            return screen;
        QTest::qWait(100);
    }
    return screen;
}

// Runs xdotool with the arguments; true when it succeeded.
inline bool xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start("xdotool", arguments);
    return tool.waitForFinished(10000) && tool.exitCode() == 0;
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

// Gives the keyboard focus to the named window and types a real key (XTEST),
// which goes to the window with the focus.
inline bool key_in(const QString& window_name, const QString& key) {
    return xdotool({"search", "--onlyvisible", "--name", "^" + window_name + "$", "windowfocus"}) &&
           xdotool({"key", key});
}

// Like key_in, for a text typed character by character.
inline bool type_in(const QString& window_name, const QString& text) {
    return xdotool({"search", "--onlyvisible", "--name", "^" + window_name + "$", "windowfocus"}) &&
           xdotool({"type", "--delay", "10", text});
}

inline bool window_shown(const QString& name) {
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-name", name});
    xwininfo.waitForFinished();
    return xwininfo.exitCode() == 0 && xwininfo.readAllStandardOutput().contains("IsViewable");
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

// Tool bar buttons at (left + 13, 17) of the tool bar, which sits at (1, 0).
inline QPoint tool_button(const QRect& window, int left, int width = 26) {
    return window.topLeft() + QPoint(1 + left + width / 2, 4 + 13);
}

} // namespace xvfb
