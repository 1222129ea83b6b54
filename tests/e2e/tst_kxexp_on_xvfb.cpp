// Starts the real kxexp on the X server of DISPLAY (a 1024 x 768 Xvfb under
// openbox) and checks its windows and picture from outside: the window
// manager's client list and frames for the geometry, a grab of the root
// window for the pixels.

#include "xvfb_support.h"

using namespace xvfb;

class KxexpOnXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void standard_view_without_settings_file();
    void view_from_a_settings_file();
    void zoom_and_standard_view_change_the_picture();
    void about_box_opens_and_closes();
    void escape_and_enter_end_the_program();
};

void KxexpOnXvfbTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
}

void KxexpOnXvfbTest::standard_view_without_settings_file() {
    InstalledProgram program;
    program.start();
    const ManagedWindow plot = plot_window_at_start();
    QCOMPARE(plot.frame(), plot_frame_at_start);
    // The experiment window floats with its frame at (268, 532) in front.
    QCOMPARE(frame_on_screen(" Experiment mit Exponentialfunktionen").topLeft(), QPoint(268, 532));

    // Surface 1000 x 635: origin (500, 317).
    const QPoint box = surface_at_start(plot.client);
    const int left_column = plot.client.left() + 4 - box.x();
    const QImage screen = screen_when_drawn(box + QPoint(500, 317), black);
    // y-axis down to the experiment window
    QVERIFY(column_is(screen, box.x() + 500, box.y() + 11, 531, black));
    QVERIFY(row_is(screen, box.y() + 317, box.x() + left_column, box.x() + 999 - 10,
                   black)); // x-axis
    // ticks: x = 1 at column 560, x = -1 at 439, y = 1 at row 253, y = 2 at 190
    for (int column : {560, 439})
        QVERIFY(column_is(screen, box.x() + column, box.y() + 317, box.y() + 321, black));
    QCOMPARE(screen.pixel(box.x() + 561, box.y() + 320), white);
    // (y = -1 at row 380 lies under the experiment window)
    for (int row : {253, 190})
        QVERIFY(row_is(screen, box.y() + row, box.x() + 496, box.x() + 500, black));
    // grid dots in gray at the grid points off the axes
    QCOMPARE(screen.pixel(box.x() + 560, box.y() + 253), gray);
    QCOMPARE(screen.pixel(box.x() + 621, box.y() + 190), gray);
    QCOMPARE(screen.pixel(box.x() + 561, box.y() + 253), white);

    QVERIFY(program.stop());
    QFile settings(program.settings_file());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray content = settings.readAll();
    QVERIFY(content.startsWith("KXEXP_V1.52\r\n\r\n\r\n-8.200\r\n8.200\r\n-5.000\r\n5.000\r\n"));
    QCOMPARE(content.count("\r\n"), 38);
}

void KxexpOnXvfbTest::view_from_a_settings_file() {
    InstalledProgram program;
    // x from 2 to 12, y from -1 to 9: origin at column trunc(-2 * 100 + 0.5) = -199
    // (no y-axis), row 635 - trunc(63.5 + 0.5) = 571; grid as lines (style 1)
    QByteArray lines =
        "KXEXP_V1.52\r\nfrei 1\r\nfrei 2\r\n2.000\r\n12.000\r\n-1.000\r\n9.000\r\n3\r\n2\r\n"
        "1.000\r\n1.000\r\nEIN\r\n1\r\n";
    program.write_settings(lines);
    program.start();
    const ManagedWindow plot = plot_window_at_start();
    QCOMPARE(plot.frame(), plot_frame_at_start);
    const QPoint box = surface_at_start(plot.client);
    const int left_column = plot.client.left() + 4 - box.x();
    const QImage screen = screen_when_drawn(box + QPoint(300, 571), black);
    QVERIFY(row_is(screen, box.y() + 571, box.x() + left_column, box.x() + 980, black)); // x-axis
    // silver grid line at x = 5: column trunc(-199 + 5 * 100) = 301, above the axis
    QCOMPARE(screen.pixel(box.x() + 301, box.y() + 100), qRgb(192, 192, 192));
    QCOMPARE(screen.pixel(box.x() + 350, box.y() + 100), white);

    QVERIFY(program.stop());
    QFile settings(program.settings_file());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray content = settings.readAll();
    QVERIFY(content.startsWith(
        "KXEXP_V1.52\r\nfrei 1\r\nfrei 2\r\n2.000\r\n12.000\r\n-1.000\r\n9.000\r\n"));
}

void KxexpOnXvfbTest::zoom_and_standard_view_change_the_picture() {
    InstalledProgram program;
    program.start();
    const QRect window = plot_window_at_start().client;
    const QPoint box = surface_at_start(window);
    screen_when_drawn(box + QPoint(500, 317), black);
    // zoom out: x from -16.4 to 16.4, ticks every 2.5: x = 2.5 at column trunc(2.5 * 1000 / 32.8 +
    // 500) = 576
    const QPoint tick_576 = box + QPoint(576, 319);
    QCOMPARE(grab_screen().pixel(tick_576), white);
    QVERIFY(click_at(tool_button(window, 54)));
    QImage screen = screen_when_drawn(tick_576, black);
    QVERIFY(column_is(screen, tick_576.x(), box.y() + 317, box.y() + 321, black));
    QCOMPARE(screen.pixel(box + QPoint(560, 319)), white);
    // the standard view brings back the ticks every 1 (column 560) and scrolls to the right end
    QVERIFY(click_at(tool_button(window, 2)));
    screen = screen_when_drawn(box + QPoint(560, 319), black);
    QCOMPARE(screen.pixel(tick_576), white);
    QVERIFY(column_is(screen, box.x() + 500, box.y() + 11, 531, black));
    QVERIFY(program.stop());
}

// The window manager gives the new box the focus, so a key closes it without
// any help from outside; the plot window gets the focus back.
void KxexpOnXvfbTest::about_box_opens_and_closes() {
    InstalledProgram program;
    program.start();
    const QRect window = plot_window_at_start().client;
    QVERIFY(!window_shown(" Info"));
    QVERIFY(click_at(tool_button(window, 506, 38)));
    QVERIFY(wait_until([] { return window_shown(" Info"); }));
    QVERIFY(wait_until([] { return window_active(" Info"); }));
    QVERIFY(xdotool({"key", "space"}));
    QVERIFY(wait_until([] { return !window_shown(" Info"); }));
    QVERIFY(wait_until([] { return window_active(plot_caption); }));
    QVERIFY(program.stop());
}

void KxexpOnXvfbTest::escape_and_enter_end_the_program() {
    InstalledProgram program;
    program.start();
    plot_window_at_start();
    QVERIFY(key_in(plot_caption, "Escape"));
    const QString question = " Programmende Kalix Exponentialfunktion";
    QVERIFY(wait_until([&] { return window_shown(question); }));
    QVERIFY(key_in(question, "Return"));
    QVERIFY(program.wait_for_end());
    QFile settings(program.settings_file());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll().count("\r\n"), 38);
}

QTEST_MAIN(KxexpOnXvfbTest)
#include "tst_kxexp_on_xvfb.moc"
