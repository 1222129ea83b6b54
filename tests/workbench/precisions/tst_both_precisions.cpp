// Both builds of the workbench linked into one program keep apart: each
// probe reaches its own build's mapping, with its own real type.

#include <QTest>
#include <cmath>

long double real_ext_pixels_per_unit();
long double real_dbl_pixels_per_unit();

class BothPrecisionsTest : public QObject {
    Q_OBJECT
  private slots:
    void each_build_scales_with_its_own_real_type();
};

void BothPrecisionsTest::each_build_scales_with_its_own_real_type() {
    const long double in_extended = 1000 / (8.2L - -8.2L);
    const double in_double = 1000 / (8.2 - -8.2);
    QVERIFY(static_cast<long double>(in_double) != in_extended); // the types tell apart here
    QCOMPARE(real_ext_pixels_per_unit(), in_extended);
    QCOMPARE(real_dbl_pixels_per_unit(), static_cast<long double>(in_double));
}

QTEST_APPLESS_MAIN(BothPrecisionsTest)
#include "tst_both_precisions.moc"
