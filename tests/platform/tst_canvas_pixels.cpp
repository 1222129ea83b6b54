// Bitmaps and single pixels: a new canvas is white, pixels off the bitmap are
// ignored, block copies are clipped at both bitmaps' edges, odd sizes and
// replaced images do not break drawing.

#include "platform/canvas.h"
#include "support/canvas_art.h"

#include <QtTest>
#include <climits>
#include <vector>

using namespace kx;
using namespace kx::test;

namespace {

// Five columns by four rows, each row moved one place left, so neighbours in a row or column
// differ and a copy that is off by one either way shows.
const QStringList source_art{
    "RGB#.", //
    "GB#.R", //
    "B#.RG", //
    "#.RGB", //
};

} // namespace

class TestCanvasPixels : public QObject {
    Q_OBJECT

  private slots:
    void new_canvas_is_white();
    void pixels_off_the_bitmap_are_ignored();
    void set_pixel_stores_opaque_colour();
    void copy_is_clipped_at_both_edges_data();
    void copy_is_clipped_at_both_edges();
    void copy_within_one_canvas_overlapping();
    void bad_sizes_give_an_empty_canvas_data();
    void bad_sizes_give_an_empty_canvas();
    void replaced_image_of_another_format_is_drawn_on();
    void replaced_image_of_longer_rows_is_drawn_on_data();
    void replaced_image_of_longer_rows_is_drawn_on();
};

void TestCanvasPixels::new_canvas_is_white() {
    const Canvas canvas(7, 3);
    QCOMPARE(canvas.width(), 7);
    QCOMPARE(canvas.height(), 3);
    QCOMPARE(canvas.image().format(), QImage::Format_RGB32);
    QCOMPARE(art(canvas), QStringList(3, "......."));
}

void TestCanvasPixels::pixels_off_the_bitmap_are_ignored() {
    Canvas canvas(4, 3);
    // One pixel beyond each of the four edges, then the extremes of int.
    for (const QPoint p : {QPoint(-1, 0), QPoint(4, 0), QPoint(0, -1), QPoint(0, 3),
                           QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)}) {
        canvas.set_pixel(p.x(), p.y(), red);
        // Reading off the bitmap gives 0, whose alpha is 0 too. No opaque colour, not even black,
        // can be mistaken for it.
        QCOMPARE(canvas.pixel(p.x(), p.y()), QRgb(0));
    }
    QCOMPARE(count_colour(canvas, white), 12);
    // The last valid pixel, to show that the bounds check does not cut off the right column or
    // bottom row.
    canvas.set_pixel(3, 2, red);
    QCOMPARE(canvas.pixel(3, 2), red);
    QCOMPARE(count_colour(canvas, white), 11);
}

void TestCanvasPixels::set_pixel_stores_opaque_colour() {
    Canvas canvas(2, 1);
    // The colour is passed with alpha 0, while qRgb sets alpha to 255. The comparison holds only
    // if the canvas fills in the alpha itself.
    canvas.set_pixel(0, 0, 0x00123456u);
    QCOMPARE(canvas.pixel(0, 0), qRgb(0x12, 0x34, 0x56));
}

void TestCanvasPixels::copy_is_clipped_at_both_edges_data() {
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("from");
    QTest::newRow("inside both") << QPoint(1, 1) << QSize(3, 2) << QPoint(1, 1);
    // Cutting the block at the target must move the source start by the same amount: the pixel at
    // (0,0) comes from source (1,2).
    QTest::newRow("over the target's left and top")
        << QPoint(-1, -2) << QSize(3, 4) << QPoint(0, 0);
    QTest::newRow("over the target's right and bottom")
        << QPoint(4, 3) << QSize(4, 4) << QPoint(0, 0);
    QTest::newRow("over the source's left and top")
        << QPoint(2, 2) << QSize(4, 3) << QPoint(-2, -1);
    QTest::newRow("over the source's right and bottom")
        << QPoint(0, 0) << QSize(5, 5) << QPoint(3, 2);
    QTest::newRow("larger than both") << QPoint(-3, -3) << QSize(50, 50) << QPoint(-1, -2);
    QTest::newRow("negative size") << QPoint(1, 1) << QSize(-2, 3) << QPoint(0, 0);
    QTest::newRow("extreme coordinates")
        << QPoint(INT_MAX, INT_MIN) << QSize(INT_MAX, INT_MAX) << QPoint(INT_MIN, INT_MAX);
    // The block ends at INT_MIN + INT_MAX - 1 = -2, just short of the bitmap, so nothing may be
    // copied. Sums that wrap around could bring it back into view.
    QTest::newRow("extreme offsets with a huge block")
        << QPoint(INT_MIN, INT_MIN) << QSize(INT_MAX, INT_MAX) << QPoint(INT_MIN, INT_MIN);
}

void TestCanvasPixels::copy_is_clipped_at_both_edges() {
    QFETCH(QPoint, to);
    QFETCH(QSize, size);
    QFETCH(QPoint, from);
    const Canvas source = canvas_from_art(source_art);
    Canvas target(6, 5);
    target.copy_from(to.x(), to.y(), size.width(), size.height(), source, from.x(), from.y());

    // Pixel by pixel: where the block covers the target and its source pixel
    // exists, the source colour; elsewhere the target stays white.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            // b is the offset within the block, s the source position. They are 64-bit because the
            // extreme rows overflow an int. With target (2,2) and source (-2,-1), pixel (4,3) has
            // offset (2,1) and takes source (0,0), while (2,2) would need column -2 and stays
            // white.
            const qint64 bx = qint64(x) - to.x(), by = qint64(y) - to.y();
            const qint64 sx = from.x() + bx, sy = from.y() + by;
            const bool copied = bx >= 0 && by >= 0 && bx < size.width() && by < size.height() &&
                                sx >= 0 && sy >= 0 && sx < 5 && sy < 4;
            QCOMPARE(target.pixel(x, y),
                     copied ? source.pixel(static_cast<int>(sx), static_cast<int>(sy)) : white);
        }
}

void TestCanvasPixels::copy_within_one_canvas_overlapping() {
    Canvas right = canvas_from_art({"RGB#.."});
    // Source and target share pixels, so the result must be as if the source had been read first.
    // Copying left to right in place would reread what it had just written and give RGRGRG.
    right.copy_from(2, 0, 4, 1, right, 0, 0);
    QCOMPARE(art(right), QStringList{"RGRGB#"});

    Canvas left = canvas_from_art({"RGB#.."});
    // The opposite shift, where copying right to left would lose the B before it was read. Columns
    // 4 and 5 lie outside the target block and keep their white.
    left.copy_from(0, 0, 4, 1, left, 2, 0);
    QCOMPARE(art(left), QStringList{"B#...."});

    Canvas down = canvas_from_art({"R", "G", "B", "#"});
    // The same for rows: moving down in place needs the bottom row first, or R would spread to all
    // of them.
    down.copy_from(0, 1, 1, 3, down, 0, 0);
    QCOMPARE(art(down), QStringList({"R", "R", "G", "B"}));
}

void TestCanvasPixels::bad_sizes_give_an_empty_canvas_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("zero") << QSize(0, 0);
    QTest::newRow("no width") << QSize(0, 5);
    QTest::newRow("negative width") << QSize(-3, 5);
    QTest::newRow("negative height") << QSize(5, -1);
    QTest::newRow("most negative") << QSize(INT_MIN, INT_MIN);
}

void TestCanvasPixels::bad_sizes_give_an_empty_canvas() {
    QFETCH(QSize, size);
    Canvas canvas(size.width(), size.height());
    // The product is zero as soon as one side is, so the test does not fix what the other side
    // reports.
    QCOMPARE(canvas.width() * canvas.height(), 0);
    // Every drawing call has to return without touching a pixel, as there is none. The size is
    // checked again afterwards, since none of them may make the bitmap grow.
    canvas.move_to(0, 0);
    canvas.line_to(5, 5);
    canvas.rectangle(0, 0, 5, 5);
    canvas.ellipse(0, 0, 5, 5);
    const QPoint p[] = {{0, 0}, {4, 0}, {0, 4}};
    canvas.polygon(p);
    canvas.set_pixel(0, 0, red);
    canvas.flood_fill(0, 0, white);
    canvas.text_out(0, 0, "x");
    const Canvas other(3, 3);
    canvas.copy_from(0, 0, 3, 3, other, 0, 0);
    QCOMPARE(canvas.pixel(0, 0), QRgb(0));
    QCOMPARE(canvas.width() * canvas.height(), 0);

    Canvas target(3, 3);
    // An empty canvas as the source has nothing to give, so the target stays white.
    target.copy_from(0, 0, 3, 3, canvas, 0, 0);
    QCOMPARE(count_colour(target, white), 9);
}

void TestCanvasPixels::replaced_image_of_another_format_is_drawn_on() {
    Canvas canvas(5, 4);
    // image() hands out a reference, so callers can put in a picture with another pixel layout. A
    // new QImage has undefined contents, hence the fill.
    canvas.image() = QImage(5, 4, QImage::Format_RGB16);
    canvas.image().fill(Qt::white);
    canvas.brush.colour = red;
    // The exclusive right and bottom make this cover the whole 5 x 4 bitmap: a black border around
    // 3 x 2 red pixels, one of which then turns blue.
    canvas.rectangle(0, 0, 5, 4);
    canvas.set_pixel(2, 1, blue);
    const QStringList expected{"#####", "#RBR#", "#RRR#", "#####"};
    QCOMPARE(art(canvas), expected);
    // Drawing has converted the replaced picture back to the canvas's own format.
    QCOMPARE(canvas.image().format(), QImage::Format_RGB32);
}

void TestCanvasPixels::replaced_image_of_longer_rows_is_drawn_on_data() {
    QTest::addColumn<int>("drawing");
    QTest::newRow("flood fill") << 0;
    QTest::newRow("thin line") << 1;
    QTest::newRow("rectangle") << 2;
}

// An image over read-only memory with rows longer than its width: the first
// drawing copies it into a bitmap of its own, whose rows have the usual
// length, and must walk the rows of the copy.
void TestCanvasPixels::replaced_image_of_longer_rows_is_drawn_on() {
    QFETCH(int, drawing);
    constexpr int width = 40, height = 30, row_length = width + 24;
    const std::vector<QRgb> memory(std::size_t(row_length) * height, white);
    Canvas canvas(width, height), plain(width, height);
    canvas.image() = QImage(reinterpret_cast<const uchar*>(memory.data()), width, height,
                            row_length * qsizetype(sizeof(QRgb)), QImage::Format_RGB32);
    for (Canvas* each : {&canvas, &plain}) {
        each->brush = Brush{red, BrushStyle::DiagCross};
        if (drawing == 0)
            each->flood_fill(20, 15, white);
        else if (drawing == 1) {
            each->move_to(0, 0);
            each->line_to(width, height);
        } else
            each->rectangle(2, 2, width - 2, height - 2);
    }
    QVERIFY(canvas.image() == plain.image());
    QVERIFY(memory == std::vector<QRgb>(memory.size(), white));
}

QTEST_APPLESS_MAIN(TestCanvasPixels)
#include "tst_canvas_pixels.moc"
