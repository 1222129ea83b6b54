// The mouse cursors drawn from their SVG pictures: one bit per pixel, the
// figure where its strokes lie, a white halo around it.

#include "workbench/ui/cursors.h"

#include <QBitmap>
#include <QImage>
#include <QtTest>

// Each row names a cursor slot with pixels its figure must cover and pixels it must leave free,
// the latter chosen close to the strokes to catch a figure shifted by one pixel.
class CursorsTest : public QObject {
    Q_OBJECT
  private slots:
    void figures_lie_on_their_pixels_data();
    void figures_lie_on_their_pixels();
};

void CursorsTest::figures_lie_on_their_pixels_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<QPoint>>("on");
    QTest::addColumn<QList<QPoint>>("off");
    // The lines run through row 15 and column 15 over the full 32 pixels; (14, 14) and (16, 16)
    // lie diagonally beside their crossing.
    QTest::newRow("cross-hair, 24") << 24 << QList<QPoint>{{0, 15}, {31, 15}, {15, 0}, {15, 31}}
                                    << QList<QPoint>{{0, 0}, {14, 14}, {16, 16}, {31, 31}};
    // The square's outline runs from 0 to 8 and its middle (4, 4) is open.
    QTest::newRow("eraser square, 12") << 12 << QList<QPoint>{{0, 0}, {8, 0}, {0, 8}, {8, 8}}
                                       << QList<QPoint>{{4, 4}, {9, 9}, {20, 18}};
    QTest::newRow("point cross, 13") << 13 << QList<QPoint>{{1, 5}, {9, 5}, {5, 1}, {5, 9}}
                                     << QList<QPoint>{{0, 5}, {10, 5}, {5, 0}, {4, 4}};
}

void CursorsTest::figures_lie_on_their_pixels() {
    QFETCH(int, slot);
    QFETCH(QList<QPoint>, on);
    QFETCH(QList<QPoint>, off);
    const QCursor cursor = kx::cursor_for_slot(slot);
    // In a QBitmap a set bit is black, so after the conversion a grey value below 128 means set.
    const QImage shape = cursor.bitmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage mask = cursor.mask().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shape.size(), QSize(32, 32));
    for (QPoint at : on) {
        QVERIFY2(qGray(shape.pixel(at)) < 128,
                 qPrintable(QString("%1,%2 on").arg(at.x()).arg(at.y())));
        // A figure pixel must be set in the mask as well; outside the mask it would not be drawn
        // as plain black.
        QVERIFY(qGray(mask.pixel(at)) < 128);
    }
    // Only the shape is tested here, since the white halo may cover these pixels in the mask.
    for (QPoint at : off)
        QVERIFY2(qGray(shape.pixel(at)) >= 128,
                 qPrintable(QString("%1,%2 off").arg(at.x()).arg(at.y())));
}

QTEST_MAIN(CursorsTest)
#include "tst_cursors.moc"
