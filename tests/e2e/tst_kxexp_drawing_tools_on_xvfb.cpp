// The hatch tool, the eraser and the colour and hatch dialogs of the real
// kxexp on a 1024 x 768 Xvfb under openbox, worked by real clicks, drags and
// keys. The pictures are compared with what a fill or an erasing worked out
// here from the picture before gives; the settings file after quitting keeps
// what the dialogs took over.

#include "xvfb_support.h"

#include <deque>

using namespace xvfb;

namespace {

const QString colour_caption = " Zeichenfarbe";
const QString hatch_caption = " Schraffur-Parameter";

// The standard view with solid grid lines, every unit one closed cell.
const QByteArray solid_grid_settings =
    "KXEXP_V1.52\r\n\r\n\r\n-8.200\r\n8.200\r\n-5.000\r\n5.000\r\n3\r\n2\r\n1.000\r\n1.000\r\n"
    "EIN\r\n1\r\n";

// The windows of the program started last.
ScreenLayout layout;
QRect plot_client;

// The plot box on the screen, down to the experiment window's frame.
QRect visible_box() {
    QRect box(layout.surface_on_screen + layout.shown_surface.topLeft(),
              layout.shown_surface.size());
    box.setBottom(layout.experiment_frame.top() - 1);
    return box;
}

// The screen point of a surface pixel.
QPoint on_screen(QPoint surface) {
    return layout.surface_on_screen + surface;
}

bool start(InstalledProgram& program) {
    program.start();
    const ManagedWindow plot = plot_window_at_start();
    if (plot.frame() != plot_frame_at_start) {
        qWarning() << "plot window at" << plot.frame() << "viewable" << plot.viewable;
        return false;
    }
    plot_client = plot.client;
    layout = layout_of(plot.client, managed_window(experiment_caption));
    // the origin of the standard view at surface (500, 317)
    screen_when_drawn(on_screen({500, 317}), black);
    return park_pointer();
}

// The plot box's picture once it holds still and differs from `before`
// (or, without one, at once when still).
QImage picture_after(const QImage& before = {}) {
    const QRect box = visible_box();
    return stable_screen(
               [&](const QImage& screen) { return before.isNull() || screen.copy(box) != before; })
        .copy(box);
}

// A click with the left button at a surface pixel, the pointer parked after.
bool click_surface(QPoint surface) {
    return click_at(on_screen(surface)) && park_pointer();
}

bool click_tool_button(int left, int width = 26) {
    return click_at(tool_button(plot_client, left, width)) && park_pointer();
}

// The 8 x 8 hatch cells of the dialog's list, for styles 2 and 3.
bool hatch_paints(int style, int x, int y) {
    switch (style) {
    case 2: // diagonal links
        return (x & 7) == (y & 7);
    case 3: // diagonal rechts
        return (((x & 7) + (y & 7)) & 7) == 7;
    default:
        return true;
    }
}

// The picture `before` (the visible box, its pixel (0, 0) at surface pixel
// `origin`) with the pure-white 4-connected area around surface pixel `start`
// hatched; the area must lie inside the picture.
QImage hatched(const QImage& before, QPoint origin, QPoint start, QRgb colour, int style) {
    QImage after = before;
    const QRgb pure_white = qRgb(255, 255, 255);
    std::vector<char> seen(std::size_t(before.width()) * before.height(), 0);
    std::deque<QPoint> queue{start - origin};
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        if (!before.rect().contains(p) || seen[std::size_t(p.y()) * before.width() + p.x()] ||
            before.pixel(p) != pure_white)
            continue;
        seen[std::size_t(p.y()) * before.width() + p.x()] = 1;
        const QPoint s = p + origin;
        if (hatch_paints(style, s.x(), s.y()))
            after.setPixel(p, colour);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            queue.push_back(p + step);
    }
    return after;
}

// Surface column and row of world x and y in the standard view of the
// 1000 x 635 surface: origin (500, 317), 1000 / 16.4 and 635 / 10 pixels a unit.
QPoint grid_point(int x, int y) {
    return {int(500 + x * 1000 / 16.4), int(317 - y * 63.5)};
}

// Line n of the settings file, counted from 1.
QByteArray settings_line(const InstalledProgram& program, int n) {
    QFile file(program.settings_file());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n').value(n - 1).trimmed();
}

} // namespace

class DrawingToolsOnXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void hatching_inside_and_outside_closed_outlines();
    void erasing_along_a_drag();
    void colour_dialog_by_mouse_and_keyboard();
    void hatch_dialog_by_keyboard();
};

void DrawingToolsOnXvfbTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
}

// Two neighbouring grid cells: the first takes the hatch, the grid line
// between them holds it, the second takes its own; a click on a grid line
// paints nothing.
void DrawingToolsOnXvfbTest::hatching_inside_and_outside_closed_outlines() {
    InstalledProgram program;
    program.write_settings(solid_grid_settings);
    QVERIFY(start(program));
    const QPoint origin = visible_box().topLeft() - layout.surface_on_screen;
    QVERIFY(click_tool_button(298)); // knopf12
    const QImage before = picture_after();

    // cell 2 .. 3 by 2 .. 3 with the defaults: yellow, "diagonal links"
    const QPoint first = (grid_point(2, 2) + grid_point(3, 3)) / 2;
    QVERIFY(click_surface(first));
    const QImage once = picture_after(before);
    QCOMPARE(once, hatched(before, origin, first, qRgb(255, 255, 0), 2));
    QVERIFY(once.pixel(first - origin + QPoint(40, 0)) == white); // the next cell stays white

    // a click on the grid line between the cells paints nothing
    const QPoint on_line(grid_point(3, 0).x(), first.y());
    QVERIFY(click_surface(on_line));
    QCOMPARE(picture_after(), once);

    // the neighbouring cell: its own area only, the lines running on
    const QPoint second = (grid_point(3, 2) + grid_point(4, 3)) / 2;
    QVERIFY(click_surface(second));
    const QImage twice = picture_after(once);
    QCOMPARE(twice, hatched(once, origin, second, qRgb(255, 255, 0), 2));

    QVERIFY(program.stop());
}

// A drag wipes 8 x 8 squares around the reported positions only, each pixel
// white; moving without the button erases nothing; a full repaint of the box
// (scrolled away and back) shows the same picture, so the surface holds it.
void DrawingToolsOnXvfbTest::erasing_along_a_drag() {
    InstalledProgram program;
    program.write_settings(solid_grid_settings);
    QVERIFY(start(program));
    const QRect box = visible_box();
    QVERIFY(click_tool_button(142)); // knopf06
    const QImage before = picture_after();

    const int row = 317;            // along the x axis
    const int from = 420, to = 696; // moves 6 pixels apart
    QStringList drag{"mousemove", QString::number(on_screen({from, row}).x()),
                     QString::number(on_screen({from, row}).y()), "mousedown", "1"};
    for (int x = from + 6; x <= to; x += 6)
        drag << "mousemove" << QString::number(on_screen({x, row}).x())
             << QString::number(on_screen({x, row}).y());
    drag << "mouseup"
         << "1";
    QVERIFY(xdotool(drag));
    QVERIFY(park_pointer());
    const QImage erased = picture_after(before);
    const QPoint origin = box.topLeft() - layout.surface_on_screen;
    int wiped = 0;
    for (int y = 0; y < erased.height(); ++y)
        for (int x = 0; x < erased.width(); ++x) {
            if (erased.pixel(x, y) == before.pixel(x, y))
                continue;
            const QPoint s = QPoint(x, y) + origin;
            QVERIFY2(erased.pixel(x, y) == white, "erased pixels are white");
            QVERIFY2(s.y() >= row - 4 && s.y() <= row + 3 && s.x() >= from - 4 && s.x() <= to + 3,
                     qPrintable(QString("pixel %1, %2 off the drag").arg(s.x()).arg(s.y())));
            ++wiped;
        }
    QVERIFY(wiped > 0);
    // the square of the last position
    for (int y = row - 4; y < row + 4; ++y)
        for (int x = to - 4; x < to + 4; ++x)
            QCOMPARE(erased.pixel(QPoint(x, y) - origin), white);

    // moves without the button
    QVERIFY(xdotool({"mousemove", QString::number(on_screen({450, 250}).x()),
                     QString::number(on_screen({450, 250}).y()), "mousemove",
                     QString::number(on_screen({600, 250}).x()),
                     QString::number(on_screen({600, 250}).y())}));
    QVERIFY(park_pointer());
    QCOMPARE(picture_after(), erased);

    // scrolled five pixels left and back: the whole box repainted from the surface
    QVERIFY(click_tool_button(386)); // knopf15 ends the eraser, the scroll bars work
    const QPoint left_arrow = plot_client.topLeft() + QPoint(8, plot_client.height() - 25 - 9);
    const QPoint right_arrow =
        plot_client.topLeft() + QPoint(plot_client.width() - 16 - 8, plot_client.height() - 25 - 9);
    QVERIFY(click_at(left_arrow) && park_pointer());
    picture_after(erased);
    QVERIFY(click_at(right_arrow) && park_pointer());
    QVERIFY(QTest::qWaitFor([&] { return grab_screen().copy(box) == erased; }, patience_ms));

    QVERIFY(program.stop());
}

// Mouse: the line colour red (cell 9), "AUS", a width typed into the line
// spinner; keyboard: the style typed into the field and Enter for O&K.
void DrawingToolsOnXvfbTest::colour_dialog_by_mouse_and_keyboard() {
    InstalledProgram program;
    QVERIFY(start(program));
    QVERIFY(click_tool_button(90)); // knopf04
    QVERIFY(wait_until([] { return window_active(colour_caption); }));
    const QRect dialog = window_on_screen(colour_caption);
    const auto click_in_dialog = [&](QPoint at) { return click_at(dialog.topLeft() + at); };
    // l_farbe at (100, 20), 21 pixels a cell
    QVERIFY(click_in_dialog({100 + 1 * 21 + 10, 20 + 2 * 21 + 10}));
    QVERIFY(click_in_dialog({210, 47})); // aus_knopf
    QVERIFY(click_in_dialog({325, 49})); // ls_breite's field
    QVERIFY(xdotool({"key", "ctrl+a", "4"}));
    QVERIFY(click_in_dialog({250, 92})); // ll_art's field
    QVERIFY(xdotool({"key", "ctrl+a"}));
    QVERIFY(xdotool({"type", "--delay", "10", "gepunktet"}));
    QVERIFY(xdotool({"key", "Return"}));
    QVERIFY(wait_until([] { return !window_shown(colour_caption); }));
    QVERIFY(program.stop());
    QCOMPARE(settings_line(program, 14), QByteArray("4"));  // graph colour
    QCOMPARE(settings_line(program, 15), QByteArray("10")); // line colour: red
    QCOMPARE(settings_line(program, 16), QByteArray("1"));  // graph width
    QCOMPARE(settings_line(program, 17), QByteArray("4"));  // line width
    QCOMPARE(settings_line(program, 18), QByteArray("3"));  // gepunktet
}

// The options menu by the keyboard, the colour one cell back with the cursor
// key, Tab to the list, one row down, Enter; then a cell hatched in green
// with "diagonal rechts".
void DrawingToolsOnXvfbTest::hatch_dialog_by_keyboard() {
    InstalledProgram program;
    program.write_settings(solid_grid_settings);
    QVERIFY(start(program));
    // the menu opens at (438, 56) of the plot window's frame
    const QRect menu(plot_frame_at_start.topLeft() + QPoint(438, 56), QSize(60, 40));
    const QImage without_menu = grab_screen().copy(menu);
    QVERIFY(click_tool_button(448, 58)); // knopf20 "&Optionen"
    // drawn in full and holding still, so it has the keyboard
    QVERIFY(stable_screen([&](const QImage& screen) {
                return screen.copy(menu) != without_menu;
            }).copy(menu) != without_menu);
    QVERIFY(xdotool({"key", "s"})); // "&Schraffur-Parameter"
    QVERIFY(wait_until([] { return window_active(hatch_caption); }));
    // The grid has the keyboard once its chosen cell, yellow at (8 + 3 * 21,
    // 18 + 2 * 21), shows the focus frame inside it.
    const QRect dialog = window_on_screen(hatch_caption);
    const QRect inside_cell(dialog.topLeft() + QPoint(8 + 3 * 21 + 3, 18 + 2 * 21 + 3),
                            QSize(15, 15));
    QVERIFY(wait_until([&] {
        const QImage cell = grab_screen().copy(inside_cell);
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                if (cell.pixel(x, y) != qRgb(255, 255, 0))
                    return true;
        return false;
    }));
    QVERIFY(xdotool({"key", "Left", "Tab", "Down", "Return"}));
    QVERIFY(wait_until([] { return !window_shown(hatch_caption); }));

    QVERIFY(click_tool_button(298)); // knopf12
    const QImage before = picture_after();
    const QPoint origin = visible_box().topLeft() - layout.surface_on_screen;
    const QPoint cell = (grid_point(1, 1) + grid_point(2, 2)) / 2;
    QVERIFY(click_surface(cell));
    QCOMPARE(picture_after(before), hatched(before, origin, cell, qRgb(0, 255, 0), 3));

    QVERIFY(program.stop());
    QCOMPARE(settings_line(program, 19), QByteArray("3"));  // hatch style
    QCOMPARE(settings_line(program, 20), QByteArray("11")); // hatch colour
}

QTEST_MAIN(DrawingToolsOnXvfbTest)
#include "tst_kxexp_drawing_tools_on_xvfb.moc"
