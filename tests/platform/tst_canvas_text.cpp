// Text: fonts of the pictures on installed families at 96 dpi pixel sizes,
// the text cell opaque on a solid brush and transparent otherwise, no
// anti-aliasing, clipping.

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "support/canvas_art.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QtTest>
#include <climits>

using namespace kx;
using namespace kx::test;

// Checks text on the canvas in two ways: by the rules of the text cell, and by comparing every
// pixel with a picture QPainter draws with the same font. The rule tests write on a one-coloured
// canvas and look at which pixels no longer have that colour. The comparison tests write many
// texts again and again on a restored background, so that a picture kept from an earlier call is
// seen to be placed, clipped and told apart correctly. Exact comparison works only because the
// fonts are not anti-aliased.
Q_DECLARE_METATYPE(kx::BrushStyle)
Q_DECLARE_METATYPE(kx::Font)

namespace {

// Green is none of the colours the tests write with, so a pixel that is still green was not
// touched by the fill or by a glyph.
Canvas green_canvas(int w, int h) {
    return canvas_from_art(QStringList(h, QString(w, 'G')));
}

// The text as a painter draws it straight onto the bitmap, the cell filled
// first on a solid brush.
QImage painted_directly(QImage image, int x, int y, const QString& text, const Font& font,
                        const Brush& brush) {
    const QFont qfont = qt_font(font);
    const QFontMetrics metrics(qfont, &image);
    // The image is this function's own copy. Painting detaches it, so the caller's background
    // stays unchanged for the next comparison.
    QPainter painter(&image);
    // The fill has to come before the text or it would cover the glyphs. The cell is as wide as
    // the text's advance and as high as ascent plus descent, without leading.
    if (brush.style == BrushStyle::Solid)
        painter.fillRect(
            QRect(x, y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()),
            QColor(brush.colour));
    painter.setFont(qfont);
    painter.setPen(QColor(font.colour));
    // drawText takes the baseline while y is the top of the cell, so the ascent is added: at 8
    // points the ascent is 10, and a cell at y = 4 has its baseline at 14.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    return image;
}

// Joins the one-pixel rectangles of all pixels that differ from `untouched`. The result is null if
// nothing changed, and it says nothing about gaps inside the box, so callers that care check the
// pixels as well.
QRect changed_box(const Canvas& canvas, QRgb untouched) {
    QRect box;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != untouched)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestCanvasText : public QObject {
    Q_OBJECT

  private slots:
    void picture_fonts_map_to_installed_families_data();
    void picture_fonts_map_to_installed_families();
    void sizes_are_points_at_96_dpi_data();
    void sizes_are_points_at_96_dpi();
    void eight_point_sans_serif_height();
    void solid_brush_fills_the_text_cell();
    void other_brushes_leave_the_background_data();
    void other_brushes_leave_the_background();
    void glyphs_stay_in_the_cell_and_are_not_smoothed();
    void text_is_clipped();
    void kept_pictures_paint_what_a_painter_paints_data();
    void kept_pictures_paint_what_a_painter_paints();
    void fonts_and_texts_are_told_apart();
};

void TestCanvasText::picture_fonts_map_to_installed_families_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("MS Sans Serif in lower case") << "ms sans serif"
                                                 << "Liberation Sans";
    QTest::newRow("MS Serif") << "MS Serif"
                              << "Liberation Serif";
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("an installed family stays") << "DejaVu Serif"
                                               << "DejaVu Serif";
    // A name that is neither mapped nor installed must end at the sans family instead of whatever
    // the font system would pick; the empty name below takes the same way.
    QTest::newRow("unknown family") << "No Such Font"
                                    << "Liberation Sans";
    QTest::newRow("empty name") << ""
                                << "Liberation Sans";
}

void TestCanvasText::picture_fonts_map_to_installed_families() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QCOMPARE(installed_family(name), family);
    Font font;
    font.name = name;
    // QFontInfo reports the family really matched, not the one asked for. The row therefore also
    // fails on a machine where the expected family is not installed.
    QCOMPARE(QFontInfo(qt_font(font)).family(), family);
}

void TestCanvasText::sizes_are_points_at_96_dpi_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("6 pt") << 6 << 8;
    // Pixels are points * 96 / 72, rounded to the nearest: 8 gives 10.67 and so 11, 10 gives 13.33
    // and so 13.
    QTest::newRow("8 pt") << 8 << 11;
    QTest::newRow("10 pt") << 10 << 13;
    QTest::newRow("20 pt") << 20 << 27;
    // Sizes below one point count as one point, which is 1.33 and so 1 pixel. QFont accepts no
    // pixel size of zero or less.
    QTest::newRow("0 pt as 1 pt") << 0 << 1;
    QTest::newRow("negative as 1 pt") << -8 << 1;
}

void TestCanvasText::sizes_are_points_at_96_dpi() {
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(font_pixel_size(points), pixels);
    Font font;
    font.size_pt = points;
    QCOMPARE(QFontInfo(qt_font(font)).pixelSize(), pixels);
}

void TestCanvasText::eight_point_sans_serif_height() {
    // Liberation Sans at 11 pixels: ascent 10 and descent 2.
    Canvas canvas(10, 10);
    QCOMPARE(canvas.font.name, QString("MS Sans Serif"));
    QCOMPARE(canvas.font.size_pt, 8);
    QCOMPARE(canvas.text_height(), 12);
    canvas.font.size_pt = 20;
    // The size is changed in place after a height was asked for, so a height remembered from 8
    // points would fail here. 20 points are 27 pixels, taken as a lower bound only.
    QVERIFY(canvas.text_height() >= 27);
}

void TestCanvasText::solid_brush_fills_the_text_cell() {
    Canvas canvas = green_canvas(50, 20);
    canvas.brush = Brush{red, BrushStyle::Solid};
    canvas.text_out(3, 4, "Hxy1");
    const QRect cell(3, 4, canvas.text_width("Hxy1"), canvas.text_height());
    // Guards the checks below: with an empty or tiny cell they would prove little.
    QVERIFY(cell.width() > 10);
    // Equality proves both directions: the fill reaches all four edges of the cell, and no pixel
    // outside it changed.
    QCOMPARE(changed_box(canvas, green), cell);
    // Red or black only means that no green is left inside the cell and that no glyph edge is
    // blended with the fill.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            QVERIFY(canvas.pixel(x, y) == red || canvas.pixel(x, y) == black);
    QVERIFY(count_colour(canvas, black) > 20);
}

void TestCanvasText::other_brushes_leave_the_background_data() {
    QTest::addColumn<BrushStyle>("style");
    QTest::newRow("no brush") << BrushStyle::Clear;
    QTest::newRow("hatch") << BrushStyle::FDiagonal;
    QTest::newRow("cross hatch") << BrushStyle::Cross;
}

void TestCanvasText::other_brushes_leave_the_background() {
    QFETCH(BrushStyle, style);
    // The opaque text serves as a mask: its black pixels are the glyphs, wherever the font puts
    // them, so no glyph shape has to be written down here.
    Canvas opaque = green_canvas(50, 20);
    opaque.brush = Brush{red, BrushStyle::Solid};
    opaque.text_out(3, 4, "Hxy1");

    Canvas transparent = green_canvas(50, 20);
    transparent.brush = Brush{red, style};
    transparent.text_out(3, 4, "Hxy1");
    // Exactly the glyph pixels of the opaque text, nothing else.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x)
            QCOMPARE(transparent.pixel(x, y), opaque.pixel(x, y) == black ? black : green);
}

void TestCanvasText::glyphs_stay_in_the_cell_and_are_not_smoothed() {
    Canvas canvas(60, 30);
    canvas.font.colour = blue;
    // With a clear brush only glyph pixels change, so the box found below is that of the letters
    // and not of the cell.
    canvas.brush.style = BrushStyle::Clear;
    canvas.text_out(5, 6, "Hg");
    const QRect glyphs = changed_box(canvas, white);
    const QRect cell(5, 6, canvas.text_width("Hg"), canvas.text_height());
    QVERIFY(cell.contains(glyphs));
    // The capital reaches up near the top of the cell, the g's descender
    // down near its bottom.
    QVERIFY(glyphs.top() <= cell.top() + 3);
    QVERIFY(glyphs.bottom() >= cell.bottom() - 2);
    // Blue and white together must make up all 1800 pixels; a smoothed edge would bring in a third
    // colour and leave the sum short.
    QCOMPARE(count_colour(canvas, blue) + count_colour(canvas, white), 60 * 30);
}

void TestCanvasText::text_is_clipped() {
    Canvas canvas = green_canvas(20, 12);
    canvas.brush = Brush{red, BrushStyle::Solid};
    canvas.text_out(-3, -4, "Hxy");
    QCOMPARE(canvas.pixel(0, 0), red);
    const QRect cell(-3, -4, canvas.text_width("Hxy"), canvas.text_height());
    // A cell 12 high that starts at -4 ends at row 7, so rows 8 to 11 of the bitmap must stay
    // green.
    QCOMPARE(changed_box(canvas, green), cell & QRect(0, 0, 20, 12));

    Canvas far = green_canvas(20, 12);
    far.brush = Brush{red, BrushStyle::Solid};
    // At the ends of the int range, x plus the text width no longer fits an int and could wrap
    // round onto the bitmap. (20, 12) is the nearest such case, the first point past the bottom
    // right corner.
    for (const QPoint p : {QPoint(INT_MAX, 0), QPoint(INT_MIN, 0), QPoint(0, INT_MAX),
                           QPoint(0, INT_MIN), QPoint(INT_MAX, INT_MAX), QPoint(20, 12)})
        far.text_out(p.x(), p.y(), "Hxy");
    // This point is on the bitmap and the brush is solid, but an empty text has a cell of width 0,
    // so nothing may be filled.
    far.text_out(2, 2, "");
    QCOMPARE(count_colour(far, green), 20 * 12);
    QCOMPARE(far.text_width(""), 0);
}

void TestCanvasText::kept_pictures_paint_what_a_painter_paints_data() {
    QTest::addColumn<Font>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<BrushStyle>("brush");
    // The three flags are bold, italic and underline. Strike-out is not given and keeps its
    // default.
    const Font numbers{"MS Sans Serif", 8, false, false, false, qRgb(0, 0, 0)};
    const Font serif_italic{"MS Serif", 20, false, true, false, qRgb(200, 0, 30)};
    const Font arial_bold{"Arial", 14, true, true, true, qRgb(0, 0, 128)};
    const Font tiny{"Arial", 1, false, false, true, qRgb(10, 200, 10)};
    // 72 points are 96 pixels, more than the 80 rows of the bitmap used below.
    const Font huge{"MS Sans Serif", 72, true, false, false, qRgb(0, 0, 0)};
    QTest::newRow("tick number") << numbers << "-0,25" << QPoint(30, 20) << BrushStyle::Clear;
    QTest::newRow("tick number on white") << numbers << "1000" << QPoint(5, 5) << BrushStyle::Solid;
    QTest::newRow("axis letter") << numbers << "y" << QPoint(61, 2) << BrushStyle::Clear;
    QTest::newRow("italic serif") << serif_italic << QString::fromUtf8("Häufigkeit ∫ f")
                                  << QPoint(3, 9) << BrushStyle::Solid;
    QTest::newRow("bold italic underlined")
        << arial_bold << "Talvora Verlag" << QPoint(2, 30) << BrushStyle::FDiagonal;
    QTest::newRow("one point") << tiny << "abc" << QPoint(40, 40) << BrushStyle::Solid;
    QTest::newRow("larger than the bitmap")
        << huge << "Wg" << QPoint(-20, -15) << BrushStyle::Solid;
    QTest::newRow("over the left edge")
        << numbers << "-12,5" << QPoint(-9, 50) << BrushStyle::Solid;
    QTest::newRow("over the right edge")
        << serif_italic << "xyz" << QPoint(100, 30) << BrushStyle::Clear;
    QTest::newRow("over the top") << arial_bold << "Qg" << QPoint(20, -12) << BrushStyle::Solid;
    QTest::newRow("over the bottom") << serif_italic << "Qg" << QPoint(20, 70) << BrushStyle::Clear;
    // Too large to keep: drawn afresh, as far as the bitmap reaches.
    const Font giant{"MS Serif", 300, false, true, false, qRgb(0, 90, 0)};
    const Font banner{"Arial", 150, true, false, true, qRgb(90, 0, 0)};
    QTest::newRow("giant, over the top left")
        << giant << "Wg" << QPoint(-60, -150) << BrushStyle::Solid;
    QTest::newRow("giant, from inside") << giant << "Qj" << QPoint(30, 20) << BrushStyle::Clear;
    // No part of the cell reaches the bitmap, with any of the shifts, so the expected picture is
    // the plain background.
    QTest::newRow("giant, below the bitmap")
        << giant << "Ay" << QPoint(0, 700) << BrushStyle::Solid;
    QTest::newRow("long banner line") << banner << QString::fromUtf8("Wachstum ∑ Zerfall")
                                      << QPoint(-400, -60) << BrushStyle::Solid;
    QTest::newRow("empty") << numbers << "" << QPoint(10, 10) << BrushStyle::Solid;
    // Blanks have an advance but no glyph pixels: the cell is filled, unlike for the empty text
    // above.
    QTest::newRow("blanks") << numbers << "   " << QPoint(10, 10) << BrushStyle::Solid;
}

// The canvas keeps what each text paints; every time it writes the text,
// first or again, anywhere, the pixels are those of a painter writing it.
void TestCanvasText::kept_pictures_paint_what_a_painter_paints() {
    QFETCH(Font, font);
    QFETCH(QString, text);
    QFETCH(QPoint, at);
    QFETCH(BrushStyle, brush);
    Canvas canvas = green_canvas(120, 80);
    const QImage background = canvas.image();
    canvas.font = font;
    canvas.brush = {qRgb(255, 255, 255), brush};
    // The same place twice compares the first writing with a repeated one; the other shifts move
    // the text and its clipping. "Over the top" starts at y = -12 and ends at -1, so a picture
    // kept as first clipped would lack 11 rows.
    for (const QPoint shift : {QPoint(0, 0), QPoint(0, 0), QPoint(7, -3), QPoint(-5, 11)}) {
        // Without this the earlier text would still be there and the comparison would fail.
        canvas.image() = background;
        canvas.text_out(at.x() + shift.x(), at.y() + shift.y(), text);
        const QImage expected = painted_directly(background, at.x() + shift.x(), at.y() + shift.y(),
                                                 text, font, canvas.brush);
        QCOMPARE(canvas.image(), expected);
    }
    const QFontMetrics metrics(qt_font(font));
    QCOMPARE(canvas.text_width(text), metrics.horizontalAdvance(text));
    QCOMPARE(canvas.text_height(), metrics.ascent() + metrics.descent());
}

// Texts and fonts that differ in one thing only each get their own pixels,
// also after the font changed back and forth.
void TestCanvasText::fonts_and_texts_are_told_apart() {
    const Font plain{"MS Sans Serif", 10, false, false, false, qRgb(0, 0, 0)};
    // Entry 0 stays plain; each of the others differs from it in one field, so a font comparison
    // that forgets that field gives the wrong pixels.
    std::vector<Font> fonts(7, plain);
    // 10 points are 13 pixels and 11 points are 15, so this one step really changes the drawn
    // size.
    fonts[1].size_pt = 11;
    fonts[2].bold = true;
    fonts[3].italic = true;
    fonts[4].underline = true;
    fonts[5].name = "MS Serif";
    fonts[6].strike_out = true;
    Canvas canvas = green_canvas(90, 30);
    const QImage background = canvas.image();
    canvas.brush.style = BrushStyle::Clear;
    // The second round returns to each font after all the others were used, which shows whether an
    // earlier picture is found again under the right font.
    for (int round = 0; round < 2; ++round)
        for (const Font& font : fonts)
            for (const QString& text : {QString("12"), QString("1,2"), QString("-12")}) {
                canvas.font = font;
                canvas.image() = background;
                canvas.text_out(4, 6, text);
                QCOMPARE(canvas.image(),
                         painted_directly(background, 4, 6, text, font, canvas.brush));
            }
}

// Fonts and their metrics need a running GUI application, so the variant without one will not do
// here.
QTEST_MAIN(TestCanvasText)
#include "tst_canvas_text.moc"
