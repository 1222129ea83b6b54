// What a view shows over its copy of a canvas: the rubber band has exactly
// the pixels of the canvas's not-xor line, only the rectangles that change
// are renewed, figures show over a copy of the canvas and never touch it,
// and clearing leaves the copy equal to the canvas.

#include "platform/screen_overlay.h"
#include "support/canvas_art.h"

#include <QtTest>

using namespace kx;
using namespace kx::test;

Q_DECLARE_METATYPE(kx::PenStyle)

namespace {

// Every pixel a different colour, so that a pixel inverted twice, or once
// too few, shows.
Canvas busy_canvas(int w, int h) {
    Canvas canvas(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            canvas.set_pixel(x, y, qRgb((x * 29 + y * 7) & 255, (x * 5 ^ y * 17) & 255, y & 255));
    return canvas;
}

// The view as a painter leaves it: the canvas from `offset` on, then the overlay.
QImage shown(const Canvas& canvas, const ScreenOverlay& overlay, QSize size, QPoint offset,
             QRect area = {}) {
    QImage view(size, QImage::Format_RGB32);
    QPainter painter(&view);
    painter.drawImage(QPoint(0, 0), canvas.image(), QRect(offset, size));
    overlay.paint(painter, area.isNull() ? view.rect() : area, canvas, offset);
    painter.end();
    return view;
}

QImage part(const Canvas& canvas, QRect rect) {
    return canvas.image().copy(rect);
}

// The rectangle with the two pixels as corners, both included.
QRect spanned(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The first pixel where the two pictures differ outside `renewed`.
QString unrenewed_change(const QImage& before, const QImage& after, const QRegion& renewed) {
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y) && !renewed.contains(QPoint(x, y)))
                return QString("(%1, %2) not renewed").arg(x).arg(y);
    return {};
}

constexpr QRgb olive = 0xff808000u;

} // namespace

class ScreenOverlayTest : public QObject {
    Q_OBJECT
  private slots:
    void band_has_the_pixels_of_the_not_xor_line_data();
    void band_has_the_pixels_of_the_not_xor_line();
    void band_painted_in_parts_equals_band_painted_at_once();
    void moving_the_band_renews_every_changed_pixel();
    void figure_shows_over_a_copy_and_never_on_the_canvas();
    void figure_beneath_the_band_is_inverted_by_it();
    void clearing_renews_everything_and_shows_the_canvas();
};

void ScreenOverlayTest::band_has_the_pixels_of_the_not_xor_line_data() {
    QTest::addColumn<PenStyle>("style");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    const std::pair<PenStyle, const char*> styles[] = {{PenStyle::Solid, "solid"},
                                                       {PenStyle::Dash, "dash"},
                                                       {PenStyle::Dot, "dot"},
                                                       {PenStyle::DashDot, "dash-dot"},
                                                       {PenStyle::DashDotDot, "dash-dot-dot"}};
    const struct {
        const char* name;
        QPoint from, to;
    } lines[] = {{"east", {3, 10}, {75, 22}},
                 {"west", {75, 30}, {2, 5}},
                 {"steep", {40, 2}, {33, 58}},
                 {"north", {10, 55}, {10, 3}},
                 {"off the view", {-20, 40}, {95, -9}}};
    for (const auto& [style, style_name] : styles)
        for (const auto& line : lines)
            QTest::addRow("%s, %s", style_name, line.name) << style << line.from << line.to;
}

// The canvas with the same line drawn by its own not-xor pen is what the view
// must show; the view is scrolled, so the band's pixels are view pixels.
void ScreenOverlayTest::band_has_the_pixels_of_the_not_xor_line() {
    QFETCH(PenStyle, style);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const QPoint offset(7, 4);
    const QSize size(80, 60);
    const Canvas canvas = busy_canvas(100, 70);
    ScreenOverlay overlay;
    overlay.set_band(from, to, olive, style);

    Canvas expected = canvas;
    expected.pen = Pen{olive, 1, style, PenMode::NotXor};
    expected.move_to(from.x() + offset.x(), from.y() + offset.y());
    expected.line_to(to.x() + offset.x(), to.y() + offset.y());

    const QImage view = shown(canvas, overlay, size, offset);
    QCOMPARE(view, part(expected, QRect(offset, size)));
    QVERIFY(view != part(canvas, QRect(offset, size)));
}

// A repaint renews part of the view at a time; the parts must fit together.
void ScreenOverlayTest::band_painted_in_parts_equals_band_painted_at_once() {
    const Canvas canvas = busy_canvas(64, 48);
    ScreenOverlay overlay;
    overlay.set_band({2, 45}, {61, 1}, olive, PenStyle::DashDot);
    const QImage whole = shown(canvas, overlay, {64, 48}, {});
    QImage pieced(64, 48, QImage::Format_RGB32);
    QPainter painter(&pieced);
    for (int y = 0; y < 48; y += 16)
        for (int x = 0; x < 64; x += 16) {
            const QRect tile(x, y, 16, 16);
            painter.setClipRect(tile);
            painter.drawImage(tile.topLeft(), canvas.image(), tile);
            overlay.paint(painter, tile, canvas, {});
        }
    painter.end();
    QCOMPARE(pieced, whole);
}

// Whatever differs between the view before and after a move lies in a
// rectangle the overlay asked to renew, and it asks for no more than the
// two bands' rectangles.
void ScreenOverlayTest::moving_the_band_renews_every_changed_pixel() {
    const Canvas canvas = busy_canvas(90, 60);
    ScreenOverlay overlay;
    QRegion renewed;
    overlay.set_repaint([&renewed](const QRect& box) { renewed += box; });
    const QPoint start(20, 30);
    QPoint end(60, 10);
    overlay.set_band(start, end, olive, PenStyle::Solid);
    QCOMPARE(renewed, QRegion(spanned(start, end)));
    for (const QPoint next : {QPoint(61, 12), QPoint(85, 55), QPoint(3, 50), QPoint(20, 30)}) {
        const QImage before = shown(canvas, overlay, {90, 60}, {});
        renewed = QRegion();
        overlay.set_band(start, next, olive, PenStyle::Solid);
        const QImage after = shown(canvas, overlay, {90, 60}, {});
        QCOMPARE(renewed, QRegion(spanned(start, end)) + QRegion(spanned(start, next)));
        QCOMPARE(unrenewed_change(before, after, renewed), QString());
        end = next;
    }
}

void ScreenOverlayTest::figure_shows_over_a_copy_and_never_on_the_canvas() {
    const Canvas canvas = busy_canvas(40, 30);
    const QImage untouched = canvas.image().copy();
    ScreenOverlay overlay;
    QRegion renewed;
    overlay.set_repaint([&renewed](const QRect& box) { renewed += box; });
    const auto cross = [](Canvas& c, QPoint at) {
        c.pen = Pen{};
        c.move_to(at.x() - 2, at.y());
        c.line_to(at.x() + 3, at.y());
        c.move_to(at.x(), at.y() - 2);
        c.line_to(at.x(), at.y() + 3);
    };
    overlay.add_figure({10, 12}, cross);

    Canvas expected = canvas;
    cross(expected, QPoint(10 + 3, 12 + 2));
    const QImage view = shown(canvas, overlay, {36, 27}, {3, 2});
    QCOMPARE(view, part(expected, QRect(3, 2, 36, 27)));
    QCOMPARE(canvas.image(), untouched);
    QCOMPARE(unrenewed_change(part(canvas, QRect(3, 2, 36, 27)), view, renewed), QString());
    QVERIFY(renewed.boundingRect().width() <= 6); // the figure's pixels, not the view
}

void ScreenOverlayTest::figure_beneath_the_band_is_inverted_by_it() {
    const Canvas canvas = busy_canvas(40, 30);
    ScreenOverlay overlay;
    const auto square = [](Canvas& c, QPoint at) {
        c.pen = Pen{};
        c.brush = Brush{};
        c.rectangle(at.x() - 3, at.y() - 3, at.x() + 3, at.y() + 3);
    };
    overlay.add_figure({15, 15}, square);
    overlay.set_band({15, 15}, {35, 25}, olive, PenStyle::Solid);
    Canvas expected = canvas;
    square(expected, {15, 15});
    expected.pen = Pen{olive, 1, PenStyle::Solid, PenMode::NotXor};
    expected.move_to(15, 15);
    expected.line_to(35, 25);
    QCOMPARE(shown(canvas, overlay, {40, 30}, {}), expected.image());
}

void ScreenOverlayTest::clearing_renews_everything_and_shows_the_canvas() {
    const Canvas canvas = busy_canvas(50, 40);
    ScreenOverlay overlay;
    overlay.add_figure({40, 5}, [](Canvas& c, QPoint at) { c.set_pixel(at.x(), at.y(), olive); });
    overlay.set_band({1, 38}, {30, 20}, olive, PenStyle::Dot);
    QVERIFY(!overlay.empty());
    const QImage with_overlay = shown(canvas, overlay, {50, 40}, {});
    QRegion renewed;
    overlay.set_repaint([&renewed](const QRect& box) { renewed += box; });
    overlay.clear();
    QVERIFY(overlay.empty());
    const QImage cleared = shown(canvas, overlay, {50, 40}, {});
    QCOMPARE(cleared, canvas.image());
    QCOMPARE(unrenewed_change(with_overlay, cleared, renewed), QString());
}

QTEST_GUILESS_MAIN(ScreenOverlayTest)
#include "tst_screen_overlay.moc"
