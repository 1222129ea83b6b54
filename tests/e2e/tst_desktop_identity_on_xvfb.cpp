// An installed program on the X server of DISPLAY against its desktop entry
// (KX_DESKTOP_ENTRY, in an install tree): every window of the program has the
// entry's StartupWMClass as its class and the entry's icon, drawn from the
// installed SVG file, as its window icon (_NET_WM_ICON).

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktop_entry(const QString& path) {
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool in_group = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
            in_group = line == "[Desktop Entry]";
        else if (in_group && line.contains('='))
            keys.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return keys;
}

QString output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The visible windows of a process; waits until there are at least `count`.
QStringList visible_windows(qint64 pid, int count) {
    QStringList windows;
    for (int attempt = 0; attempt < 100 && windows.size() < count; ++attempt) {
        windows = output_of("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)})
                      .split('\n', Qt::SkipEmptyParts);
        if (windows.size() < count)
            QTest::qWait(200);
    }
    return windows;
}

// WM_CLASS: instance and class name.
QStringList window_class(const QString& window) {
    const QString text = output_of("xprop", {"-id", window, "-notype", "WM_CLASS"});
    QStringList names;
    static const QRegularExpression quoted("\"([^\"]*)\"");
    for (auto match = quoted.globalMatch(text); match.hasNext();)
        names << match.next().captured(1);
    return names;
}

// _NET_WM_ICON: width, height and ARGB pixels, for every size given.
QMap<int, QImage> window_icons(const QString& window) {
    const QString text = output_of(
        "xprop", {"-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "=$0+", "_NET_WM_ICON"});
    QMap<int, QImage> icons;
    const QStringList values = text.section('=', 1).split(',', Qt::SkipEmptyParts);
    qsizetype at = 0;
    while (at + 2 <= values.size()) {
        const int width = values[at].trimmed().toInt();
        const int height = values[at + 1].trimmed().toInt();
        at += 2;
        if (width <= 0 || height <= 0 || at + width * height > values.size())
            break;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, values[at++].trimmed().toUInt());
        icons.insert(width, image);
    }
    return icons;
}

QImage drawn_svg(const QString& path, int size) {
    QSvgRenderer renderer(path);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one channel between two images of one size.
int largest_difference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

} // namespace

class DesktopIdentityTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void windows_have_the_entrys_class();
    void windows_have_the_entrys_icon_data();
    void windows_have_the_entrys_icon();
    void cleanupTestCase();

  private:
    QMap<QString, QString> entry_;
    QString icon_file_;
    QTemporaryDir home_;
    QProcess program_;
    QStringList windows_;
};

void DesktopIdentityTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    const QString entry_path = qEnvironmentVariable("KX_DESKTOP_ENTRY");
    entry_ = desktop_entry(entry_path);
    QVERIFY2(!entry_.value("Exec").isEmpty(), qPrintable(entry_path));
    QVERIFY(!entry_.value("StartupWMClass").isEmpty());
    QVERIFY(!entry_.value("Icon").isEmpty());
    const QDir prefix(QFileInfo(entry_path).absolutePath() + "/../..");
    icon_file_ =
        prefix.filePath("share/icons/hicolor/scalable/apps/" + entry_.value("Icon") + ".svg");
    QVERIFY2(QSvgRenderer(icon_file_).isValid(), qPrintable(icon_file_));

    // A copy under the same name, so that the settings file lands beside it
    // and not in the install tree.
    const QString binary = home_.filePath(entry_.value("Exec"));
    QVERIFY(QFile::copy(prefix.filePath("bin/" + entry_.value("Exec")), binary));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home_.path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(binary, {});
    QVERIFY(program_.waitForStarted());
    // The plot window and the experiment window beside it.
    windows_ = visible_windows(program_.processId(), 2);
    QCOMPARE(windows_.size(), 2);
}

void DesktopIdentityTest::windows_have_the_entrys_class() {
    for (const QString& window : std::as_const(windows_)) {
        const QStringList names = window_class(window);
        QCOMPARE(names.size(), 2);
        QCOMPARE(names[1], entry_.value("StartupWMClass"));
    }
}

void DesktopIdentityTest::windows_have_the_entrys_icon_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64})
        QTest::newRow(qPrintable(QString("%1 px").arg(size))) << size;
}

void DesktopIdentityTest::windows_have_the_entrys_icon() {
    QFETCH(int, size);
    const QImage expected = drawn_svg(icon_file_, size);
    for (const QString& window : std::as_const(windows_)) {
        // The icon follows the plot window's first picture.
        QMap<int, QImage> icons;
        QVERIFY2(
            QTest::qWaitFor([&] { return (icons = window_icons(window)).contains(size); }, 20000),
            qPrintable(window));
        QCOMPARE(icons[size].size(), QSize(size, size));
        // Both are drawn by the same SVG renderer; a pixmap's round trip may
        // change a channel by a little.
        QVERIFY2(largest_difference(icons[size], expected) <= 4, qPrintable(window));
    }
}

void DesktopIdentityTest::cleanupTestCase() {
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished();
    }
}

QTEST_MAIN(DesktopIdentityTest)
#include "tst_desktop_identity_on_xvfb.moc"
