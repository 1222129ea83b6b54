// The point tool and the xy-point dialog of the real kxexp, driven from
// outside on the X server of DISPLAY: real clicks and drags into the plot box
// and keys into the dialog, the markers compared pixel by pixel with their
// shapes computed here, and the settings file after quitting.

#include "xvfb_support.h"

using namespace xvfb;

namespace {

const QString xy_caption = " xy-Punkt setzen";

// The standard view on the 1000 x 635 surface: origin (500, 317), 1000 / 16.4
// pixels per unit across, 63.5 up; world to pixel truncates toward zero.
QPoint surface_pixel(double x, double y) {
    return {int(x * (1000 / 16.4) + 500), int(-y * 63.5 + 317)};
}

// The square marker around `centre`: its outline (columns and rows -3 and
// +2) black, its inside white.
bool square_at(const QImage& screen, QPoint centre) {
    for (int dy = -3; dy <= 2; ++dy)
        for (int dx = -3; dx <= 2; ++dx) {
            const bool edge = dx == -3 || dx == 2 || dy == -3 || dy == 2;
            if (screen.pixel(centre + QPoint(dx, dy)) != (edge ? black : white))
                return false;
        }
    return true;
}

// A dotted guide line from `from` toward `to` (axis parallel), three pixels
// on and three off counted from `from`, checked between `first` and `last`
// steps only (elsewhere it crosses the axes and their numbers).
bool dotted_between(const QImage& screen, QPoint from, QPoint to, int first, int last) {
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    for (int k = first; k <= last; ++k)
        if (screen.pixel(from + k * step) != (k % 6 < 3 ? black : white))
            return false;
    return true;
}

int dark_pixels(const QImage& screen, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += screen.pixel(x, y) == black;
    return dark;
}

bool move_to(QPoint point) {
    return xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

// Opens the options menu with its button and takes an item by keys.
// The menu opens at (438, 56) of the plot window's frame; it is open once
// that part of the screen has changed, and closed once it is as before.
bool options_item(const ManagedWindow& plot, const QStringList& keys) {
    const QRect menu_corner(plot.frame().topLeft() + QPoint(440, 58), QSize(40, 10));
    if (!park_pointer())
        return false;
    const QImage before = stable_screen([](const QImage&) { return true; }).copy(menu_corner);
    return click_at(tool_button(plot.client, 448, 58)) &&
           wait_until([&] { return grab_screen().copy(menu_corner) != before; }) &&
           xdotool(QStringList{"key", "--delay", "50"} + keys) && park_pointer() &&
           wait_until([&] { return grab_screen().copy(menu_corner) == before; });
}

} // namespace

class KxexpPointsOnXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void point_tool_clicks_and_drags();
    void coordinates_and_guide_lines_and_the_xy_dialog();
};

void KxexpPointsOnXvfbTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
}

// A click sets a marker; a drag of many moves sets one at its press and one
// more at the box's top-left pixel; with the mode off a click sets none.
void KxexpPointsOnXvfbTest::point_tool_clicks_and_drags() {
    InstalledProgram program;
    program.start();
    const ManagedWindow plot = plot_window_at_start();
    const QPoint surface = surface_at_start(plot.client);
    const QPoint box = plot.client.topLeft() + QPoint(4, 38);
    screen_when_drawn(surface + QPoint(500, 317), black);

    QVERIFY(click_at(tool_button(plot.client, 168)));
    const QPoint first = surface + QPoint(700, 150);
    QVERIFY(click_at(first));
    QVERIFY(park_pointer());
    QImage screen = stable_screen([&](const QImage& s) { return square_at(s, first); });
    QVERIFY(square_at(screen, first));

    const QPoint second = surface + QPoint(800, 100);
    QVERIFY(move_to(second));
    QVERIFY(xdotool({"mousedown", "1"}));
    for (int i = 1; i <= 12; ++i)
        QVERIFY(move_to(second + QPoint(i, i)));
    QVERIFY(xdotool({"mouseup", "1"}));
    QVERIFY(park_pointer());
    // the top-left marker shows its lower right corner: columns and rows 0..2
    const auto corner_marker = [&](const QImage& s) {
        return s.pixel(box + QPoint(2, 0)) == black && s.pixel(box + QPoint(0, 2)) == black &&
               s.pixel(box + QPoint(2, 2)) == black && s.pixel(box + QPoint(1, 1)) == white;
    };
    screen =
        stable_screen([&](const QImage& s) { return square_at(s, second) && corner_marker(s); });
    QVERIFY(square_at(screen, second));
    QVERIFY(corner_marker(screen));
    QVERIFY(!square_at(screen, second + QPoint(12, 12)));

    QVERIFY(click_at(tool_button(plot.client, 168))); // the mode off
    const QPoint third = surface + QPoint(600, 120);
    QVERIFY(click_at(third));
    QVERIFY(park_pointer());
    screen = stable_screen([](const QImage&) { return true; });
    QCOMPARE(screen.pixel(third - QPoint(3, 3)), white);
    QVERIFY(program.stop());
}

// The options menu switches both extras on; the point tool and the xy-point
// dialog then draw them. In the dialog Enter checks the field before it draws,
// a click on "&zeichnen" takes the text as it stands.
void KxexpPointsOnXvfbTest::coordinates_and_guide_lines_and_the_xy_dialog() {
    InstalledProgram program;
    program.start();
    const ManagedWindow plot = plot_window_at_start();
    const QPoint surface = surface_at_start(plot.client);
    screen_when_drawn(surface + QPoint(500, 317), black);
    QVERIFY(options_item(plot, {"k"}));
    QVERIFY(options_item(plot, {"h"}));

    QVERIFY(click_at(tool_button(plot.client, 168)));
    const QPoint point = QPoint(700, 250); // world x > 0, y > 0
    QVERIFY(click_at(surface + point));
    QVERIFY(park_pointer());
    QImage screen = stable_screen([&](const QImage& s) { return square_at(s, surface + point); });
    QVERIFY(square_at(screen, surface + point));
    // row 250 from column 494 toward 694; column 700 from row 256 toward 323
    QVERIFY(dotted_between(screen, surface + QPoint(494, 250), surface + QPoint(694, 250), 8, 199));
    QCOMPARE(screen.pixel(surface + QPoint(694, 250)), white);
    QVERIFY(dotted_between(screen, surface + QPoint(700, 256), surface + QPoint(700, 323), 0, 54));
    QVERIFY(dark_pixels(screen, QRect(surface + point + QPoint(4, 4), QSize(60, 12))) > 20);
    QCOMPARE(screen.pixel(surface + point + QPoint(3, 4)), white);

    // the dialog ends the point mode; its x field has the focus
    QVERIFY(click_at(tool_button(plot.client, 194)));
    QVERIFY(wait_until([] { return window_active(xy_caption); }));
    QVERIFY(xdotool({"key", "ctrl+a"}));
    QVERIFY(xdotool({"type", "2"}));
    QVERIFY(xdotool({"key", "Return"})); // draws (2, 1.0), the focus on y
    QVERIFY(park_pointer());
    const QPoint at_2_1 = surface + surface_pixel(2, 1);
    screen = stable_screen([&](const QImage& s) { return square_at(s, at_2_1); });
    QVERIFY(square_at(screen, at_2_1));

    QVERIFY(xdotool({"key", "ctrl+a"}));
    QVERIFY(xdotool({"type", "0,5"}));
    const QRect dialog = window_on_screen(xy_caption);
    QVERIFY(click_at(dialog.topLeft() + QPoint(238 + 34, 4 + 12)));
    QVERIFY(park_pointer());
    const QPoint at_2_half = surface + surface_pixel(2, 0.5);
    screen = stable_screen([&](const QImage& s) { return square_at(s, at_2_half); });
    QVERIFY(square_at(screen, at_2_half));

    // 1600 is beyond the field's range: leaving it makes it 100
    QVERIFY(xdotool({"key", "ctrl+a"}));
    QVERIFY(xdotool({"type", "1600"}));
    QVERIFY(xdotool({"key", "Return"}));
    QVERIFY(xdotool({"key", "Escape"}));
    QVERIFY(wait_until([] { return !window_shown(xy_caption); }));

    QVERIFY(key_in(plot_caption, "Escape"));
    const QString question = " Programmende Kalix Exponentialfunktion";
    QVERIFY(wait_until([&] { return window_shown(question); }));
    QVERIFY(key_in(question, "Return"));
    QVERIFY(program.wait_for_end());
    QFile settings(program.settings_file());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = settings.readAll().split('\n');
    QCOMPARE(lines.value(20), QByteArray("EIN\r")); // coordinates
    QCOMPARE(lines.value(21), QByteArray("EIN\r")); // guide lines
    QCOMPARE(lines.value(33), QByteArray("2\r"));
    QCOMPARE(lines.value(34), QByteArray("100\r"));
}

QTEST_MAIN(KxexpPointsOnXvfbTest)
#include "tst_kxexp_points_on_xvfb.moc"
