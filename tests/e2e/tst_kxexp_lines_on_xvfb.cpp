// Lines drawn with the line tool of the real kxexp by real clicks and a real
// drag (XTEST), checked on the screen against a picture computed here: the
// picture before, a square marker at both ends (black outline, white inside,
// columns and rows centre - 3 .. centre + 2), and over them the line in the
// default line colour, one pixel wide, its end pixel left out.

#include "xvfb_support.h"

using namespace xvfb;

namespace {

constexpr QRgb teal = 0xff008080; // colour index 7, the default line colour
constexpr int line_button_left = 220;

// The plot box's pixel (0, 0) on the screen.
QPoint box_on_screen(const QRect& plot_client) {
    return plot_client.topLeft() + QPoint(4, 38);
}

bool move_to(QPoint point) {
    return xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

// The picture of `before` with a finished line from `from` to `to` (screen
// pixels, a diagonal or a straight line, so its pixels are plain steps).
QImage with_line(const QImage& before, QPoint from, QPoint to) {
    QImage picture = before.copy();
    for (const QPoint centre : {from, to})
        for (int y = centre.y() - 3; y <= centre.y() + 2; ++y)
            for (int x = centre.x() - 3; x <= centre.x() + 2; ++x) {
                const bool edge = x == centre.x() - 3 || x == centre.x() + 2 ||
                                  y == centre.y() - 3 || y == centre.y() + 2;
                picture.setPixel(x, y, edge ? black : white);
            }
    const QPoint delta = to - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    const QPoint step(delta.x() / steps, delta.y() / steps);
    for (int k = 0; k < steps; ++k)
        picture.setPixel(from + step * k, teal);
    return picture;
}

// The first pixel within `area` where the screen differs from `expected`.
QString first_difference(const QImage& screen, const QImage& expected, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (screen.pixel(x, y) != expected.pixel(x, y))
                return QString("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(screen.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

// The screen once `area` shows `expected` and holds still; what differs when
// it does not within the patience.
QString settles_to(const QImage& expected, const QRect& area) {
    const QImage screen = stable_screen(
        [&](const QImage& s) { return first_difference(s, expected, area).isEmpty(); });
    return first_difference(screen, expected, area);
}

// The program started, its picture drawn, the line tool on.
struct LineTool {
    InstalledProgram program;
    QPoint box;
    QImage before;

    LineTool() {
        program.start();
        const QRect client = plot_window_at_start().client;
        QVERIFY(!client.isEmpty());
        box = box_on_screen(client);
        const QPoint origin = surface_at_start(client) + QPoint(500, 317);
        QVERIFY(click_at(tool_button(client, line_button_left)));
        QVERIFY(move_to(box + QPoint(300, 300))); // away from the button's hint
        before = screen_when_drawn(origin, black);
    }
};

} // namespace

class KxexpLinesOnXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void lines_by_clicks_and_by_a_drag();
    void rubber_band_goes_with_escape();
};

void KxexpLinesOnXvfbTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
}

// Two clicks with moves between them, then a press, more than five moves
// and the release: the drag ends with the program's own click, and both
// lines end where the mouse was last moved.
void KxexpLinesOnXvfbTest::lines_by_clicks_and_by_a_drag() {
    LineTool t;
    const QPoint a = t.box + QPoint(150, 120), b = t.box + QPoint(230, 200);
    QVERIFY(click_at(a));
    for (const QPoint at : {QPoint(400, 60), QPoint(190, 260), QPoint(230, 200)})
        QVERIFY(move_to(t.box + at));
    QVERIFY(click_at(b));
    const QImage first = with_line(t.before, a, b);
    const QRect area = QRect(a, b).adjusted(-20, -20, 20, 20);
    QCOMPARE(settles_to(first, area), QString());

    const QPoint c = t.box + QPoint(450, 120), d = t.box + QPoint(370, 200);
    QVERIFY(move_to(c));
    QVERIFY(xdotool({"mousedown", "1"}));
    for (int i = 1; i <= 10; ++i)
        QVERIFY(move_to(c + (d - c) * i / 10));
    QVERIFY(xdotool({"mouseup", "1"}));
    const QImage both = with_line(first, c, d);
    QCOMPARE(settles_to(both, area.united(QRect(d, c).adjusted(-20, -20, 20, 20))), QString());
    QVERIFY(t.program.stop());
}

// The band and the marker preview show on the screen only: Esc ends the
// mode and the screen shows the picture as it was.
void KxexpLinesOnXvfbTest::rubber_band_goes_with_escape() {
    LineTool t;
    const QPoint a = t.box + QPoint(560, 100), e = t.box + QPoint(640, 180);
    QVERIFY(click_at(a));
    QVERIFY(move_to(e));
    const QRect area = QRect(a, e).adjusted(-20, -20, 20, 20);
    // the not-xor pen on the screen: NOT(colour XOR pixel)
    const QPoint on_band = a + QPoint(40, 40);
    const QRgb inverted = ~(teal ^ t.before.pixel(on_band)) | 0xff000000u;
    const QImage band = stable_screen([&](const QImage& s) {
        return s.pixel(on_band) == inverted && s.pixel(a + QPoint(-3, -3)) == black;
    });
    QCOMPARE(band.pixel(on_band), inverted);
    QCOMPARE(band.pixel(e), t.before.pixel(e));
    QVERIFY(key_in(plot_caption, "Escape"));
    QCOMPARE(settles_to(t.before, area), QString());
    QVERIFY(t.program.stop());
}

QTEST_MAIN(KxexpLinesOnXvfbTest)
#include "tst_kxexp_lines_on_xvfb.moc"
