// The plot box's repaints: exactly the changed area at whole scale factors,
// one pixel more on every side at fractional ones, where a device pixel
// shows parts of two of the box's pixels.

#include "workbench/ui/paint_box.h"

#include <QtTest>

class PaintBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void renewed_area_data();
    void renewed_area();
};

void PaintBoxTest::renewed_area_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("renewed");
    const QRect square(20, 30, 8, 8);
    const QRect widened(19, 29, 10, 10);
    QTest::newRow("scale 1") << square << qreal(1) << square;
    QTest::newRow("scale 2") << square << qreal(2) << square;
    QTest::newRow("scale 1.25") << square << qreal(1.25) << widened;
    QTest::newRow("scale 1.5") << square << qreal(1.5) << widened;
    QTest::newRow("scale 2.5") << square << qreal(2.5) << widened;
    QTest::newRow("one pixel at the corner, scale 1.75")
        << QRect(0, 0, 1, 1) << qreal(1.75) << QRect(-1, -1, 3, 3);
}

void PaintBoxTest::renewed_area() {
    QFETCH(QRect, area);
    QFETCH(qreal, ratio);
    QFETCH(QRect, renewed);
    QCOMPARE(kx::renewed_area(area, ratio), renewed);
}

QTEST_APPLESS_MAIN(PaintBoxTest)
#include "tst_paint_box.moc"
