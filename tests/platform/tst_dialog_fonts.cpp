// Fonts between a font dialog and the pictures: what the dialog starts with
// and what its answer becomes.

#include "platform/canvas.h"
#include "platform/fonts.h"

#include <QtTest>

using namespace kx;

// Converts fonts in both directions between QFont, as a font dialog uses it, and the picture's own
// Font, and compares the fields. One test takes dialog answers set in points, half points or
// pixels to whole points; another sends a font to the dialog and back. The last looks at the QFont
// used for drawing.
class TestDialogFonts : public QObject {
    Q_OBJECT

  private slots:
    void dialog_answer_becomes_the_picture_font_data();
    void dialog_answer_becomes_the_picture_font();
    void dialog_starts_with_the_font_in_points_data();
    void dialog_starts_with_the_font_in_points();
    void strike_out_reaches_the_drawn_font();
};

void TestDialogFonts::dialog_answer_becomes_the_picture_font_data() {
    QTest::addColumn<QFont>("chosen");
    QTest::addColumn<int>("size_pt");
    QTest::addColumn<int>("pixel_height");
    QTest::addColumn<QString>("style"); // b, i, u, s
    QFont plain("Liberation Serif");
    plain.setPointSize(20);
    QFont styled = plain;
    styled.setPointSize(12);
    styled.setBold(true);
    styled.setItalic(true);
    styled.setUnderline(true);
    styled.setStrikeOut(true);
    QFont half = plain;
    // 10.5 rounds up to 11 points, which are 14.67 and so 15 pixels.
    half.setPointSizeF(10.5);
    QFont by_pixels = plain;
    // A QFont set by pixels reports -1 as its point size, so the points must be worked out from
    // the pixels: 27 * 72 / 96 is 20.25, hence 20.
    by_pixels.setPixelSize(27);
    QFont huge = plain;
    // Sizes are limited to 1000 points, which makes 1333 pixels.
    huge.setPointSize(5000);
    QTest::newRow("20 points") << plain << 20 << 27 << "";
    QTest::newRow("every style") << styled << 12 << 16 << "bius";
    QTest::newRow("half points to the nearest point") << half << 11 << 15 << "";
    QTest::newRow("set by pixels") << by_pixels << 20 << 27 << "";
    QTest::newRow("beyond 1000 points") << huge << 1000 << 1333 << "";
}

void TestDialogFonts::dialog_answer_becomes_the_picture_font() {
    QFETCH(QFont, chosen);
    QFETCH(int, size_pt);
    QFETCH(int, pixel_height);
    QFETCH(QString, style);
    const Font font = picture_font(chosen, qRgb(1, 2, 3));
    // The name is kept as chosen; mapping to an installed family is left to the drawing side.
    QCOMPARE(font.name, chosen.family());
    QCOMPARE(font.size_pt, size_pt);
    QCOMPARE(font_pixel_size(font.size_pt), pixel_height);
    QCOMPARE(font.bold, style.contains('b'));
    QCOMPARE(font.italic, style.contains('i'));
    QCOMPARE(font.underline, style.contains('u'));
    QCOMPARE(font.strike_out, style.contains('s'));
    QCOMPARE(font.colour, qRgb(1, 2, 3));
}

void TestDialogFonts::dialog_starts_with_the_font_in_points_data() {
    QTest::addColumn<int>("size_pt");
    QTest::addColumn<bool>("bold");
    QTest::newRow("8 points") << 8 << false;
    QTest::newRow("20 points bold") << 20 << true;
}

// The dialog shows points; its unchanged answer gives back the same font.
void TestDialogFonts::dialog_starts_with_the_font_in_points() {
    QFETCH(int, size_pt);
    QFETCH(bool, bold);
    Font font;
    font.size_pt = size_pt;
    font.bold = bold;
    const QFont shown = dialog_font(font);
    // This holds only if the dialog's font is set in points; one set in pixels would give -1.
    QCOMPARE(shown.pointSize(), size_pt);
    QCOMPARE(shown.family(), installed_family(font.name));
    QCOMPARE(shown.bold(), bold);
    // A QFont carries no colour, so it is handed over separately.
    const Font back = picture_font(shown, font.colour);
    QCOMPARE(back.size_pt, size_pt);
    QCOMPARE(back.bold, bold);
    // The name does not come back as it was: the dialog was shown the installed family, and that
    // is what it answers with.
    QCOMPARE(back.name, installed_family(font.name));
}

void TestDialogFonts::strike_out_reaches_the_drawn_font() {
    Font font;
    QVERIFY(!qt_font(font).strikeOut());
    font.strike_out = true;
    QVERIFY(qt_font(font).strikeOut());
    // The strategy is a set of flags, so the bit is tested, not the whole value. Strike-out must
    // not cost the font its unsmoothed drawing.
    QVERIFY(qt_font(font).styleStrategy() & QFont::NoAntialias);
}

QTEST_MAIN(TestDialogFonts)
#include "tst_dialog_fonts.moc"
