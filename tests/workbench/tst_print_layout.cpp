// The place of the picture on the printed page.

#include "workbench/print_layout.h"

#include <QtTest>

using namespace kx;

class PrintLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void layout_data();
    void layout();
};

// Expected values: left is 20 mm and right 5 mm in horizontal pixels, top is 20 mm in vertical
// pixels. The width is what remains, 4960 - 472 - 118 = 4370, and the height follows the surface,
// 4370 * 400 / 700 = 2497.
void PrintLayoutTest::layout_data() {
    QTest::addColumn<int>("width_px");
    QTest::addColumn<int>("height_px");
    QTest::addColumn<double>("width_mm");
    QTest::addColumn<double>("height_mm");
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // 4960 / 210 = 23.619 pixels per millimetre
    QTest::newRow("A4 portrait at 600 dpi, 700 x 400")
        << 4960 << 7016 << 210.0 << 297.0 << QSize(700, 400) << 472 << 472 << 118 << 4370 << 2497;
    // a tall picture runs below the page: 7648 > 7016 - 472; the scale stays
    QTest::newRow("portrait, surface taller than wide")
        << 4960 << 7016 << 210.0 << 297.0 << QSize(400, 700) << 472 << 472 << 118 << 4370 << 7648;
    // 6426 * 635 / 1000 = 4080.51, rounded to 4081.
    QTest::newRow("A4 landscape at 600 dpi, 1000 x 635")
        << 7016 << 4960 << 297.0 << 210.0 << QSize(1000, 635) << 472 << 472 << 118 << 6426 << 4081;
    QTest::newRow("landscape, surface taller than wide")
        << 7016 << 4960 << 297.0 << 210.0 << QSize(635, 1000) << 472 << 472 << 118 << 6426 << 10120;
    // 25.125 pixels per millimetre: 20 mm = 502.5, 5 mm = 125.625, height
    // 376 * 101 / 752 = 50.5; halves go up
    QTest::newRow("halves go up") << 1005 << 1005 << 40.0 << 40.0 << QSize(752, 101) << 503 << 503
                                  << 126 << 376 << 51;
    // the vertical resolution differs from the horizontal one
    QTest::newRow("unequal resolutions")
        << 2000 << 1000 << 200.0 << 200.0 << QSize(100, 100) << 200 << 100 << 50 << 1750 << 1750;
    // 200 - 200 - 50 would be -50; the width stops at 0, and the height with it.
    QTest::newRow("margins wider than the page")
        << 200 << 200 << 20.0 << 20.0 << QSize(100, 100) << 200 << 200 << 50 << 0 << 0;
    // With 0 pixels on 0 millimetres there is no scale to compute, so every field is expected to
    // be 0.
    QTest::newRow("no printable area")
        << 0 << 0 << 0.0 << 0.0 << QSize(100, 100) << 0 << 0 << 0 << 0 << 0;
    // A surface of width 0 gives no ratio for the height. The margins are expected to be 0 too,
    // although the page itself is valid.
    QTest::newRow("empty surface")
        << 4960 << 7016 << 210.0 << 297.0 << QSize(0, 0) << 0 << 0 << 0 << 0 << 0;
}

void PrintLayoutTest::layout() {
    QFETCH(int, width_px);
    QFETCH(int, height_px);
    QFETCH(double, width_mm);
    QFETCH(double, height_mm);
    QFETCH(QSize, surface);
    const PrintLayout l =
        print_layout({width_px, height_px, width_mm, height_mm}, surface.width(), surface.height());
    // QTEST compares with the column of the given name in the current row, so these strings must
    // match the names in layout_data.
    QTEST(l.left, "left");
    QTEST(l.top, "top");
    QTEST(l.right, "right");
    QTEST(l.width, "width");
    QTEST(l.height, "height");
}

QTEST_APPLESS_MAIN(PrintLayoutTest)
#include "tst_print_layout.moc"
