// The tests' own texts of values: long doubles with every telling digit.

#include "support/real_strings.h"

#include <QtTest>
#include <memory>

// Checks that QTest::toString prints a long double with enough digits to tell it from its nearest
// double.
class TestStringsTest : public QObject {
    Q_OBJECT
  private slots:
    void long_doubles_show_their_digits_data();
    void long_doubles_show_their_digits();
};

void TestStringsTest::long_doubles_show_their_digits_data() {
    QTest::addColumn<long double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("extended -8.2") << -8.2L << QByteArray("-8.19999999999999999983");
    // The literal is rounded to double first and then widened, so its digits drift from those of
    // -8.2L.
    QTest::newRow("double -8.2") << static_cast<long double>(-8.2)
                                 << QByteArray("-8.19999999999999928946");
    QTest::newRow("1.5") << 1.5L << QByteArray("1.5");
}

void TestStringsTest::long_doubles_show_their_digits() {
    QFETCH(long double, value);
    QFETCH(QByteArray, text);
    // toString allocates with new[] and leaves the array to the caller; unique_ptr<char[]> frees
    // it.
    const std::unique_ptr<char[]> shown(QTest::toString(value));
    QCOMPARE(QByteArray(shown.get()), text);
}

QTEST_APPLESS_MAIN(TestStringsTest)
#include "tst_test_strings.moc"
