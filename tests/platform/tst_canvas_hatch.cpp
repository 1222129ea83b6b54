// Brush patterns: which pixels of the 8 x 8 cell each hatch paints, gaps left
// untouched, and the patterns aligned to the bitmap's grid wherever a figure
// lies.

#include "platform/canvas.h"
#include "support/canvas_art.h"

#include <QtTest>
#include <functional>

using namespace kx;
using namespace kx::test;

// Test data columns and QFETCH carry their values in QVariant, so the enum has to be registered as
// a metatype. The macro specialises a Qt template, which is why it stands at global scope and uses
// the qualified name.
Q_DECLARE_METATYPE(kx::BrushStyle)

namespace {

using Figure = std::function<void(Canvas&)>;

// In each cell the list index is y and the position in the string is x. B marks a painted pixel
// and a dot one left alone. This one paints where x == y, the next where x + y == 7.
const QStringList falling{"B.......", ".B......", "..B.....", "...B....",
                          "....B...", ".....B..", "......B.", ".......B"};
const QStringList rising{".......B", "......B.", ".....B..", "....B...",
                         "...B....", "..B.....", ".B......", "B......."};
const QStringList horizontal{"........", "........", "........", "BBBBBBBB",
                             "........", "........", "........", "........"};
const QStringList vertical(8, "....B...");
// The union of the two cells above: row 3 and column 4, sharing the pixel at (4,3).
const QStringList cross{"....B...", "....B...", "....B...", "BBBBBBBB",
                        "....B...", "....B...", "....B...", "....B..."};
// The union of falling and rising. With an even cell size the two diagonals never share a pixel,
// so each row has exactly two painted ones.
const QStringList diagonal_cross{"B......B", ".B....B.", "..B..B..", "...BB...",
                                 "...BB...", "..B..B..", ".B....B.", "B......B"};
const QStringList solid(8, "BBBBBBBB");
const QStringList clear(8, "........");

// The cell with '.' turned into the colour of the untouched background.
QStringList on_green(QStringList cell) {
    // The list is passed by value, so this edits a copy and the shared constants keep their dots
    // for the other rows.
    for (QString& row : cell)
        row.replace('.', 'G');
    return cell;
}

// Both tests take their rows from here, so a new style is added once. The column names and types
// must match the QFETCH calls.
void add_pattern_rows() {
    QTest::addColumn<BrushStyle>("style");
    QTest::addColumn<QStringList>("cell");
    QTest::newRow("solid (ausgefuellt)") << BrushStyle::Solid << solid;
    QTest::newRow("falling diagonal (diagonal links)") << BrushStyle::FDiagonal << falling;
    QTest::newRow("rising diagonal (diagonal rechts)") << BrushStyle::BDiagonal << rising;
    QTest::newRow("horizontal") << BrushStyle::Horizontal << horizontal;
    QTest::newRow("vertical (vertikal)") << BrushStyle::Vertical << vertical;
    QTest::newRow("cross (karriert)") << BrushStyle::Cross << cross;
    QTest::newRow("diagonal cross (diagonal karriert)") << BrushStyle::DiagCross << diagonal_cross;
    QTest::newRow("clear") << BrushStyle::Clear << clear;
}

} // namespace

class TestCanvasHatch : public QObject {
    Q_OBJECT

  private slots:
    void pattern_cell_data() { add_pattern_rows(); }
    void pattern_cell();
    void patterns_follow_the_bitmap_grid_data() { add_pattern_rows(); }
    void patterns_follow_the_bitmap_grid();
};

void TestCanvasHatch::pattern_cell() {
    QFETCH(BrushStyle, style);
    QFETCH(QStringList, cell);
    // The outline of the rectangle lies just outside the 8 x 8 bitmap, so
    // only the brush shows.
    Canvas canvas = canvas_from_art(QStringList(8, "GGGGGGGG"));
    canvas.brush = Brush{blue, style};
    // Right and bottom are exclusive: the outline runs along -1 and 8, which leaves 0 to 7 in both
    // directions for the brush.
    canvas.rectangle(-1, -1, 9, 9);
    QCOMPARE(art(canvas), on_green(cell));
}

void TestCanvasHatch::patterns_follow_the_bitmap_grid() {
    QFETCH(BrushStyle, style);
    QFETCH(QStringList, cell);
    // Bitmap coordinates are reduced to the cell, y choosing the row and x the character: (13,11)
    // looks up row 3, column 5. The remainder is a valid index only for coordinates that are not
    // negative.
    const auto pattern_at = [&](int x, int y) { return cell[y % 8][x % 8] == 'B'; };
    const std::pair<const char*, Figure> figures[] = {
        {"rectangle", [](Canvas& c) { c.rectangle(5, 3, 22, 21); }},
        {"ellipse", [](Canvas& c) { c.ellipse(3, 6, 23, 22); }},
        {"polygon",
         [](Canvas& c) {
             const QPoint p[] = {{13, 1}, {22, 20}, {2, 15}};
             c.polygon(p);
         }},
    };
    for (const auto& [name, figure] : figures) {
        // Three cells each way. The figures start off the multiples of 8, so a pattern anchored to
        // the figure would miss: the rectangle's first horizontal hatch line must be at y = 11,
        // not three rows below its top.
        Canvas canvas = canvas_from_art(QStringList(24, QString(24, 'G')));
        canvas.brush = Brush{blue, style};
        figure(canvas);
        int inside = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const QRgb p = canvas.pixel(x, y);
                // Black is the outline drawn by the default pen, which may cross any pattern
                // pixel.
                if (p == black)
                    continue;
                // Brush colour only on pattern pixels; everything else untouched.
                QVERIFY2(p == green || (p == blue && pattern_at(x, y)),
                         qPrintable(QString("%1 at %2,%3").arg(name).arg(x).arg(y)));
                inside += p == blue;
            }
        // Without this count a figure that painted nothing would pass the loop above. Clear is the
        // one style that must leave no brush pixel.
        QCOMPARE(inside > 0, style != BrushStyle::Clear);
    }
    // Inside the rectangle, every pattern pixel is painted.
    Canvas canvas = canvas_from_art(QStringList(24, QString(24, 'G')));
    canvas.brush = Brush{blue, style};
    canvas.rectangle(5, 3, 22, 21);
    // The loop above cannot tell a missed pattern pixel from one outside the figure. Here the
    // interior is known: the outline lies on columns 5 and 21 and rows 3 and 20, so the brush owns
    // 6 to 20 by 4 to 19.
    for (int y = 4; y <= 19; ++y)
        for (int x = 6; x <= 20; ++x)
            QCOMPARE(canvas.pixel(x, y), pattern_at(x, y) ? blue : green);
}

QTEST_APPLESS_MAIN(TestCanvasHatch)
#include "tst_canvas_hatch.moc"
