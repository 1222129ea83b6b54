// The dynamic marker and the axis-parallel window of the real kxexp on a
// 1024 x 768 Xvfb under openbox, driven from outside with real clicks, keys
// and drags. The pictures are checked pixel by pixel against what is worked
// out here from the description: the marker's cross and dotted guides
// inverted, its value box, the parallels in the line colour. Without a
// settings file the curve is the line y = 1.

#include "xvfb_support.h"

#include <cmath>
#include <vector>

using namespace xvfb;

namespace {

const QString question_caption = " Programmende Kalix Exponentialfunktion";
const QString parallel_caption = " Achsenparallelen";

constexpr QRgb olive = qRgb(128, 128, 0); // the temporary curve
constexpr QRgb teal = qRgb(0, 128, 128);  // the line colour 7
constexpr QRgb aqua = qRgb(0, 255, 255);

// The standard view on the 1000 x 635 surface.
constexpr long double ppu_x = 1000 / 16.4L;
constexpr long double ppu_y = 63.5L;
constexpr int origin_x = 500;
constexpr int origin_y = 317;
constexpr int curve_row = 253; // y = 1

int column_of(long double x) {
    return int(std::trunc(x * ppu_x + origin_x));
}
int row_of(long double y) {
    return int(std::trunc(-y * ppu_y + origin_y));
}
QRgb inverted(QRgb c) {
    return 0xff000000 | (~c & 0xffffff);
}
QRgb not_xor(QRgb under, QRgb pen) {
    return 0xff000000 | (~(under ^ pen) & 0xffffff);
}

ScreenLayout layout;
QRect plot_client;
QList<QRect> covering; // frames of the windows in front of the plot box

QPoint screen_of(QPoint surface) {
    return layout.surface_on_screen + surface;
}
bool in_sight(QPoint surface) {
    if (!layout.shown_surface.contains(surface))
        return false;
    for (const QRect& frame : covering)
        if (frame.contains(screen_of(surface)))
            return false;
    return true;
}
QPoint in_experiment(QPoint client) {
    return layout.experiment_client.topLeft() + client;
}
QPoint in_window(const QString& caption, QPoint client) {
    return managed_window(caption).client.topLeft() + client;
}

// The value a drag to a surface column or row types: the world x or y with
// three decimals; the line's pixel is that value's pixel.
long double dragged_x(int surface_column) {
    return std::round((surface_column - origin_x) / ppu_x * 1000) / 1000;
}
long double dragged_y(int surface_row) {
    return std::round((origin_y - surface_row) / ppu_y * 1000) / 1000;
}

// Expected colours of single surface pixels.
struct Expected {
    std::vector<std::pair<QPoint, QRgb>> pixels;
    void add(QPoint p, QRgb c) {
        if (in_sight(p))
            pixels.push_back({p, c});
    }
};

// The picture's pixel under a surface pixel; black off the screen, where no
// pixel is checked.
QRgb under(const QImage& picture, QPoint surface) {
    const QPoint p = screen_of(surface);
    return picture.rect().contains(p) ? picture.pixel(p) : black;
}

QString mismatch(const QImage& screen, const Expected& expected) {
    int count = 0;
    QString first;
    for (const auto& [p, c] : expected.pixels)
        if (screen.pixel(screen_of(p)) != c && count++ == 0)
            first = QString("surface pixel (%1, %2) is %3 instead of %4")
                        .arg(p.x())
                        .arg(p.y())
                        .arg(QColor(screen.pixel(screen_of(p))).name(), QColor(c).name());
    if (expected.pixels.size() < 40)
        return QString("only %1 pixels in sight").arg(expected.pixels.size());
    return count ? QString("%1 pixels differ; %2").arg(count).arg(first) : QString();
}

QString wait_for(const Expected& expected) {
    QString difference;
    wait_until([&] {
        difference = mismatch(grab_screen(), expected);
        return difference.isEmpty();
    });
    return difference;
}

#define VERIFY_SHOWN(expected)                                                                     \
    do {                                                                                           \
        const QString difference = wait_for(expected);                                             \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                                    \
    } while (false)

// The marker at (x, 1) over the coordinate system and the flat curve: the
// upper and lower arm of the cross inverted, the dotted vertical guide from
// 6 below the point to 6 below the x-axis, and the value box 30 above the
// point (12 below for x < 0) with its gray border and aqua inside.
void add_marker(Expected& e, const QImage& coordinates, long double x) {
    const int px = column_of(x), py = curve_row;
    const QRect box(px - 40, py + (x >= 0 ? -30 : 12), 89, 19);
    for (const int dy : {-5, -4, -3, -2, 2, 3, 4, 5})
        e.add({px, py + dy}, inverted(under(coordinates, {px, py + dy})));
    for (int y = py + 6; y < origin_y + 6; ++y)
        if (!box.contains(px, y))
            e.add({px, y}, (y - py - 6) % 6 < 3 ? inverted(under(coordinates, {px, y}))
                                                : under(coordinates, {px, y}));
    for (int i = 0; i < 89; ++i) {
        e.add({box.left() + i, box.top()}, xvfb::gray);
        e.add({box.left() + i, box.bottom()}, xvfb::gray);
        if (i > 0 && i < 88)
            e.add({box.left() + i, box.top() + 1}, aqua);
    }
    for (int j = 0; j < 19; ++j) {
        e.add({box.left(), box.top() + j}, xvfb::gray);
        e.add({box.right(), box.top() + j}, xvfb::gray);
        if (j > 0 && j < 18)
            for (const int i : {1, 2, 3})
                e.add({box.left() + i, box.top() + j}, aqua);
    }
}

// A fixed copy: the marker's arms and guide without a box, which the live
// marker 0.1 further on does not reach.
void add_fixed_copy(Expected& e, const QImage& coordinates, long double x) {
    const int px = column_of(x);
    for (const int dy : {-5, -4, -3, -2})
        e.add({px, curve_row + dy}, inverted(under(coordinates, {px, curve_row + dy})));
}

// Where nothing of the marker is: the coordinate system, and the curve on its row.
void add_untouched(Expected& e, const QImage& coordinates, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb before = under(coordinates, {x, y});
            e.add({x, y}, y == curve_row ? not_xor(before, olive) : before);
        }
}

// A parallel over the rows above the curve or across the columns, in the
// line colour: inverting while temporary, copied when permanent.
void add_vertical(Expected& e, const QImage& coordinates, int column, bool permanent) {
    for (int y = 0; y < curve_row - 1; ++y) {
        e.add({column, y}, permanent ? teal : not_xor(under(coordinates, {column, y}), teal));
    }
}
void add_horizontal(Expected& e, const QImage& coordinates, int row, bool permanent) {
    for (int x = 0; x < 1000; ++x)
        e.add({x, row}, permanent ? teal : not_xor(under(coordinates, {x, row}), teal));
}

QImage start_showing_coordinates(InstalledProgram& program) {
    program.start();
    const ManagedWindow plot = plot_window_at_start();
    const ManagedWindow experiment = managed_window(experiment_caption);
    if (plot.frame() != plot_frame_at_start)
        return {};
    plot_client = plot.client;
    layout = layout_of(plot.client, experiment);
    covering = {experiment.frame()};
    park_pointer();
    return screen_when_drawn(layout.surface_on_screen + QPoint(origin_x, origin_y), black);
}

// A drag with the left button held from one surface pixel to another in
// small steps, released there: more than five moves, so the click after the
// drag ends it.
bool drag(QPoint from, QPoint to) {
    const QPoint start = screen_of(from);
    if (!xdotool({"mousemove", QString::number(start.x()), QString::number(start.y())}) ||
        !xdotool({"mousemove", QString::number(start.x() + 1), QString::number(start.y())}) ||
        !xdotool({"mousedown", "1"}))
        return false;
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = screen_of(from + (to - from) * i / steps);
        if (!xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())}))
            return false;
    }
    return xdotool({"mouseup", "1"});
}

// An active mode ends first, by the end-of-action button knopf15; then Esc
// asks whether to quit.
bool quit(InstalledProgram& program, bool mode_active) {
    if (mode_active && !click_at(tool_button(plot_client, 386)))
        return false;
    return key_in(plot_caption, "Escape") &&
           wait_until([] { return window_shown(question_caption); }) &&
           key_in(question_caption, "Return") && program.wait_for_end();
}

} // namespace

class KxexpMarkerOnXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void marker_follows_the_field_the_drag_and_punkt();
    void axis_parallel_window_by_keyboard_and_mouse();
};

void KxexpMarkerOnXvfbTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
}

// "dynamische Punktmarkierung" with x0 = 1; 3 typed into s_x0; the marker
// dragged to about x = -1 (box below); "&Punkt"; "Ordinate", where y = 1 is
// never a single point: the live marker goes, the copy stays. The start text
// of the end is saved.
void KxexpMarkerOnXvfbTest::marker_follows_the_field_the_drag_and_punkt() {
    InstalledProgram program;
    const QImage coordinates = start_showing_coordinates(program);
    QVERIFY(!coordinates.isNull());

    QVERIFY(click_at(in_experiment({306 + 7, 78}))); // dyn_punkt
    QVERIFY(park_pointer());
    Expected at_1;
    add_marker(at_1, coordinates, 1);
    VERIFY_SHOWN(at_1);

    QVERIFY(click_at(in_experiment({388 + 45, 17}))); // s_x0
    QVERIFY(key_in(experiment_caption, "ctrl+a"));
    QVERIFY(type_in(experiment_caption, "3"));
    QVERIFY(park_pointer());
    Expected at_3;
    add_marker(at_3, coordinates, 3);
    add_untouched(at_3, coordinates, QRect(column_of(1) - 40, curve_row - 30, 89, 19));
    VERIFY_SHOWN(at_3);

    QVERIFY(activate(plot_caption));
    const QPoint grab(column_of(3) + 4, 120);
    const QPoint drop(column_of(-1) + 2, 160);
    QVERIFY(drag(grab, drop));
    QVERIFY(park_pointer());
    const long double x = dragged_x(drop.x());
    Expected dragged;
    add_marker(dragged, coordinates, x);
    add_untouched(dragged, coordinates, QRect(column_of(3) - 40, curve_row - 30, 89, 19));
    VERIFY_SHOWN(dragged);

    QVERIFY(click_at(in_experiment({208 + 30, 100}))); // "&Punkt"
    QVERIFY(park_pointer());
    Expected fixed;
    add_fixed_copy(fixed, coordinates, x);
    add_marker(fixed, coordinates, x + 0.1L);
    VERIFY_SHOWN(fixed);

    QVERIFY(click_at(in_experiment({388 + 7, 59}))); // "Ordinate"
    QVERIFY(park_pointer());
    Expected ordinate;
    add_fixed_copy(ordinate, coordinates, x);
    // the box went; the copy's guide runs through where it was
    const QRect box(column_of(x + 0.1L) - 40, curve_row + 12, 89, 19);
    add_untouched(ordinate, coordinates,
                  QRect(box.topLeft(), QPoint(column_of(x) - 1, box.bottom())));
    add_untouched(ordinate, coordinates,
                  QRect(QPoint(column_of(x) + 1, box.top()), box.bottomRight()));
    for (const int dy : {-5, -4, -3, -2})
        add_untouched(ordinate, coordinates, QRect(column_of(x + 0.1L), curve_row + dy, 1, 1));
    VERIFY_SHOWN(ordinate);

    QVERIFY(quit(program, true));
    const QByteArrayList lines = settings_lines(program);
    QCOMPARE(lines.size(), 39);
    const long double saved = std::round((x + 0.1L) * 1000) / 1000;
    QCOMPARE(lines[35].toDouble(), double(saved));
}

// knopf10 opens the window; by keyboard: 2 and Enter draw x = 2 (the axis
// of the start is the y-axis's parallel); by mouse: the x-axis item, which
// erases it, OK for y = 2, a drag of the line to about y = -1.5, the
// parallel button; Esc closes the window and the permanent line stays. The
// value of the end is saved.
void KxexpMarkerOnXvfbTest::axis_parallel_window_by_keyboard_and_mouse() {
    InstalledProgram program;
    const QImage coordinates = start_showing_coordinates(program);
    QVERIFY(!coordinates.isNull());

    QVERIFY(click_at(tool_button(plot_client, 246)));
    QVERIFY(wait_until([] { return window_shown(parallel_caption); }));
    covering << managed_window(parallel_caption).frame();
    QVERIFY(key_in(parallel_caption, "ctrl+a"));
    QVERIFY(type_in(parallel_caption, "2"));
    QVERIFY(key_in(parallel_caption, "Return"));
    QVERIFY(park_pointer());
    Expected vertical;
    add_vertical(vertical, coordinates, column_of(2), false);
    VERIFY_SHOWN(vertical);

    QVERIFY(click_at(in_window(parallel_caption, {114 + 7, 40}))); // "Parallele zur x-Achse"
    QVERIFY(park_pointer());
    Expected erased;
    add_untouched(erased, coordinates, QRect(column_of(2), 0, 1, curve_row - 1));
    VERIFY_SHOWN(erased);

    QVERIFY(click_at(in_window(parallel_caption, {228 + 14, 57 + 12}))); // OK
    QVERIFY(park_pointer());
    Expected horizontal;
    add_horizontal(horizontal, coordinates, row_of(2), false);
    add_untouched(horizontal, coordinates, QRect(column_of(2), 0, 1, row_of(2) - 1));
    VERIFY_SHOWN(horizontal);

    QVERIFY(activate(plot_caption));
    const QPoint drop(420, row_of(-1.5L) + 1);
    QVERIFY(drag({420, row_of(2) + 5}, drop));
    const long double y = dragged_y(drop.y());
    QVERIFY(click_at(in_window(parallel_caption, {4 + 14, 57 + 12}))); // the parallel button
    QVERIFY(key_in(parallel_caption, "Escape"));
    QVERIFY(wait_until([] { return !window_shown(parallel_caption); }));
    covering.removeLast();
    QVERIFY(park_pointer());
    Expected permanent;
    add_horizontal(permanent, coordinates, row_of(y), true);
    add_untouched(permanent, coordinates, QRect(0, row_of(2), 1000, 1));
    VERIFY_SHOWN(permanent);

    QVERIFY(quit(program, false));
    const QByteArrayList lines = settings_lines(program);
    QCOMPARE(lines.size(), 39);
    QCOMPARE(lines[37].toDouble(), double(y));
}

QTEST_MAIN(KxexpMarkerOnXvfbTest)
#include "tst_kxexp_marker_on_xvfb.moc"
