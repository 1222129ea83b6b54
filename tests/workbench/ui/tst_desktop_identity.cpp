// The windows' icon drawn from an SVG file, and what a file that is no icon
// gives.

#include "workbench/ui/desktop_identity.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kx;

class DesktopIdentityTest : public QObject {
    Q_OBJECT
  private slots:
    void icon_is_drawn_at_the_desktop_sizes();
    void unreadable_file_gives_a_null_icon_data();
    void unreadable_file_gives_a_null_icon();
};

void DesktopIdentityTest::icon_is_drawn_at_the_desktop_sizes() {
    const QString svg = QFINDTESTDATA("../../../apps/kxexp/de.kalix.kxexp.svg");
    QVERIFY(!svg.isEmpty());
    const QIcon icon = svg_icon(svg);
    QCOMPARE(
        icon.availableSizes(),
        (QList<QSize>{
            {16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    // At 16 px: the white face inside the frame, the dark y-axis in column 5
    // and the red curve at the top right.
    const QImage small = icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(small.pixel(3, 4), qRgb(255, 255, 255));
    QVERIFY(qRed(small.pixel(5, 4)) < 0x60 && qAlpha(small.pixel(5, 4)) == 255);
    QVERIFY(qRed(small.pixel(13, 3)) > 0xb0 && qGreen(small.pixel(13, 3)) < 0x80);
    QCOMPARE(qAlpha(small.pixel(0, 0)), 0); // the rounded corner
}

void DesktopIdentityTest::unreadable_file_gives_a_null_icon_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("not SVG") << QByteArray("KXEXP_V1.52\r\n");
    QTest::newRow("broken SVG") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
}

void DesktopIdentityTest::unreadable_file_gives_a_null_icon() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("icon.svg");
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QVERIFY(svg_icon(path).isNull());
}

QTEST_MAIN(DesktopIdentityTest)
#include "tst_desktop_identity.moc"
