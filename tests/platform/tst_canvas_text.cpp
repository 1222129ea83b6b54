// Text: fonts of the pictures on installed families at 96 dpi pixel sizes,
// the text cell opaque on a solid brush and transparent otherwise, no
// anti-aliasing, clipping.

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "support/canvas_art.h"

#include <QFontInfo>
#include <QtTest>
#include <climits>

using namespace kx;
using namespace kx::test;

Q_DECLARE_METATYPE(kx::BrushStyle)

namespace {

Canvas green_canvas(int w, int h) {
    return canvas_from_art(QStringList(h, QString(w, 'G')));
}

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
    QCOMPARE(QFontInfo(qt_font(font)).family(), family);
}

void TestCanvasText::sizes_are_points_at_96_dpi_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("6 pt") << 6 << 8;
    QTest::newRow("8 pt") << 8 << 11;
    QTest::newRow("10 pt") << 10 << 13;
    QTest::newRow("20 pt") << 20 << 27;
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
    QVERIFY(canvas.text_height() >= 27);
}

void TestCanvasText::solid_brush_fills_the_text_cell() {
    Canvas canvas = green_canvas(50, 20);
    canvas.brush = Brush{red, BrushStyle::Solid};
    canvas.text_out(3, 4, "Hxy1");
    const QRect cell(3, 4, canvas.text_width("Hxy1"), canvas.text_height());
    QVERIFY(cell.width() > 10);
    QCOMPARE(changed_box(canvas, green), cell);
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
    canvas.brush.style = BrushStyle::Clear;
    canvas.text_out(5, 6, "Hg");
    const QRect glyphs = changed_box(canvas, white);
    const QRect cell(5, 6, canvas.text_width("Hg"), canvas.text_height());
    QVERIFY(cell.contains(glyphs));
    // The capital reaches up near the top of the cell, the g's descender
    // down near its bottom.
    QVERIFY(glyphs.top() <= cell.top() + 3);
    QVERIFY(glyphs.bottom() >= cell.bottom() - 2);
    QCOMPARE(count_colour(canvas, blue) + count_colour(canvas, white), 60 * 30);
}

void TestCanvasText::text_is_clipped() {
    Canvas canvas = green_canvas(20, 12);
    canvas.brush = Brush{red, BrushStyle::Solid};
    canvas.text_out(-3, -4, "Hxy");
    QCOMPARE(canvas.pixel(0, 0), red);
    const QRect cell(-3, -4, canvas.text_width("Hxy"), canvas.text_height());
    QCOMPARE(changed_box(canvas, green), cell & QRect(0, 0, 20, 12));

    Canvas far = green_canvas(20, 12);
    far.brush = Brush{red, BrushStyle::Solid};
    for (const QPoint p : {QPoint(INT_MAX, 0), QPoint(INT_MIN, 0), QPoint(0, INT_MAX),
                           QPoint(0, INT_MIN), QPoint(INT_MAX, INT_MAX), QPoint(20, 12)})
        far.text_out(p.x(), p.y(), "Hxy");
    far.text_out(2, 2, "");
    QCOMPARE(count_colour(far, green), 20 * 12);
    QCOMPARE(far.text_width(""), 0);
}

QTEST_MAIN(TestCanvasText)
#include "tst_canvas_text.moc"
