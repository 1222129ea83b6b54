// The changed rectangle of a canvas: every pixel a drawing operation changes
// lies inside it, and it stays close around the figure, so that a copy shown
// elsewhere can be renewed there only. Writing through image() counts as a
// change of the whole bitmap.

#include "platform/canvas.h"
#include "support/canvas_art.h"

#include <QGuiApplication>
#include <QtTest>
#include <climits>
#include <functional>

using namespace kx;
using namespace kx::test;

Q_DECLARE_METATYPE(std::function<void(kx::Canvas&)>)

namespace {

using Drawing = std::function<void(Canvas&)>;

// Every pixel a different colour, so that any operation changes what it touches.
Canvas patterned_canvas() {
    Canvas canvas(64, 48);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.set_pixel(x, y, qRgb(x * 4, y * 5, (x + y) * 2));
    return canvas;
}

Drawing line(QPoint from, QPoint to, int width = 1, PenMode mode = PenMode::Copy) {
    return [=](Canvas& c) {
        c.pen = {qRgb(1, 2, 3), width, PenStyle::Solid, mode};
        c.move_to(from.x(), from.y());
        c.line_to(to.x(), to.y());
    };
}

} // namespace

class TestCanvasChanges : public QObject {
    Q_OBJECT

  private slots:
    void new_canvas_is_changed_as_a_whole();
    void changed_rectangle_holds_every_changed_pixel_data();
    void changed_rectangle_holds_every_changed_pixel();
    void changes_add_up_until_forgotten();
    void writing_through_image_changes_everything();
};

void TestCanvasChanges::new_canvas_is_changed_as_a_whole() {
    QCOMPARE(Canvas(30, 20).changed_rect(), QRect(0, 0, 30, 20));
    QVERIFY(Canvas(0, 0).changed_rect().isEmpty());
}

void TestCanvasChanges::changed_rectangle_holds_every_changed_pixel_data() {
    QTest::addColumn<Drawing>("draw");
    // The rectangle the change may take at most: the figure's own box (one
    // pixel more around the figures worked out as masks).
    QTest::addColumn<QRect>("at_most");
    QTest::newRow("line right down") << line({3, 4}, {40, 20}) << QRect(3, 4, 38, 17);
    QTest::newRow("line left up") << line({40, 20}, {3, 4}) << QRect(3, 4, 38, 17);
    QTest::newRow("line right up, steep") << line({10, 40}, {14, 2}) << QRect(10, 2, 5, 39);
    QTest::newRow("line left down") << line({50, 3}, {20, 9}) << QRect(20, 3, 31, 7);
    QTest::newRow("line across the bitmap")
        << line({INT_MIN, 10}, {INT_MAX, 12}) << QRect(0, 10, 64, 3);
    QTest::newRow("not-xor line") << line({5, 30}, {60, 25}, 1, PenMode::NotXor)
                                  << QRect(5, 25, 56, 6);
    QTest::newRow("wide line") << line({10, 10}, {30, 20}, 5) << QRect(7, 7, 27, 17);
    QTest::newRow("rectangle") << Drawing([](Canvas& c) { c.rectangle(5, 6, 20, 30); })
                               << QRect(5, 6, 15, 24);
    QTest::newRow("hatched not-xor rectangle") << Drawing([](Canvas& c) {
        c.pen.mode = PenMode::NotXor;
        c.brush.style = BrushStyle::DiagCross;
        c.rectangle(-5, -6, 20, 30);
    }) << QRect(0, 0, 20, 30);
    QTest::newRow("ellipse") << Drawing([](Canvas& c) { c.ellipse(8, 9, 40, 30); })
                             << QRect(7, 8, 34, 23);
    QTest::newRow("polygon") << Drawing([](Canvas& c) {
        const QPoint corners[] = {{10, 5}, {50, 12}, {30, 40}};
        c.polygon(corners);
    }) << QRect(9, 4, 43, 38);
    QTest::newRow("pixel") << Drawing([](Canvas& c) { c.set_pixel(7, 8, qRgb(1, 1, 1)); })
                           << QRect(7, 8, 1, 1);
    QTest::newRow("copy") << Drawing([](Canvas& c) {
        const Canvas source(10, 10);
        c.copy_from(50, 40, 10, 10, source, 0, 0);
    }) << QRect(50, 40, 10, 8);
    QTest::newRow("flood fill of a walled area") << Drawing([](Canvas& c) {
        c.brush.colour = qRgb(255, 0, 0);
        c.flood_fill(15, 15, qRgb(255, 255, 255));
    }) << QRect(11, 11, 18, 13);
    QTest::newRow("text") << Drawing([](Canvas& c) {
        c.brush.style = BrushStyle::Clear;
        c.text_out(12, 14, "Wg");
    }) << QRect(0, 0, 64, 48);
    // Accents stacked high above their letter reach far beyond the cell.
    QTest::newRow("text with stacked accents") << Drawing([](Canvas& c) {
        c.brush.style = BrushStyle::Clear;
        c.text_out(20, 34, QString("a") + QString(12, QChar(0x0301)));
    }) << QRect(0, 0, 64, 48);
    // The cell (about 10 x 12 pixels) and the ink of the letters, no more.
    QTest::newRow("text on a solid brush")
        << Drawing([](Canvas& c) { c.text_out(30, 20, "Tj"); }) << QRect(27, 18, 20, 16);
}

void TestCanvasChanges::changed_rectangle_holds_every_changed_pixel() {
    QFETCH(Drawing, draw);
    QFETCH(QRect, at_most);
    Canvas canvas = patterned_canvas();
    // A white area inside black walls for the fill.
    canvas.rectangle(10, 10, 30, 25);
    const QImage before = canvas.image().copy();
    canvas.forget_changes();
    draw(canvas);
    const QRect changed = canvas.changed_rect();
    int changed_pixels = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != before.pixel(x, y)) {
                ++changed_pixels;
                QVERIFY2(changed.contains(x, y),
                         qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
    QVERIFY(changed_pixels > 0);
    QVERIFY2(at_most.contains(changed), qPrintable(QStringLiteral("changed %1, %2, %3 x %4")
                                                       .arg(changed.x())
                                                       .arg(changed.y())
                                                       .arg(changed.width())
                                                       .arg(changed.height())));
}

void TestCanvasChanges::changes_add_up_until_forgotten() {
    Canvas canvas(40, 40);
    canvas.forget_changes();
    QVERIFY(canvas.changed_rect().isEmpty());
    canvas.set_pixel(3, 4, black);
    canvas.set_pixel(20, 30, black);
    QCOMPARE(canvas.changed_rect(), QRect(QPoint(3, 4), QPoint(20, 30)));
    canvas.forget_changes();
    canvas.move_to(-10, 5);
    canvas.line_to(-1, 20); // off the bitmap: nothing changes
    QVERIFY(canvas.changed_rect().isEmpty());
}

void TestCanvasChanges::writing_through_image_changes_everything() {
    Canvas canvas(40, 30);
    canvas.forget_changes();
    const QImage& read = std::as_const(canvas).image();
    QCOMPARE(read.width(), 40);
    QVERIFY(canvas.changed_rect().isEmpty());
    canvas.image().setPixel(0, 0, black);
    QCOMPARE(canvas.changed_rect(), QRect(0, 0, 40, 30));
}

QTEST_MAIN(TestCanvasChanges)
#include "tst_canvas_changes.moc"
