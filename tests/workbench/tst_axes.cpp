// The coordinate system on a 1000 x 635 surface: background and frame, axes
// with arrow heads and letters, ticks, tick numbers and their edge rules.

#include "workbench/coordinate_system.h"

#include "workbench/mapping.h"

#include "support/views.h"

#include <QTest>
#include <limits>

using kx::Real;

namespace {

constexpr int width = 1000;
constexpr int height = 635;
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb silver = qRgb(192, 192, 192);

kx::WorkbenchState state_for(const kx::ViewRange& view) {
    kx::WorkbenchState state;
    set_standard_display(state);
    state.view = view;
    state.plot.surface.emplace(width, height);
    return state;
}

QImage drawn(kx::WorkbenchState state) {
    kx::koordinaten_zeichnen(state);
    return state.plot.surface->image();
}

// The same picture without ticks and numbers.
QImage drawn_without_ticks(kx::WorkbenchState state) {
    state.scale_mode = 1;
    return drawn(state);
}

kx::Font font_of(const QString& name, int size_pt) {
    kx::Font font;
    font.name = name;
    font.size_pt = size_pt;
    return font;
}

const kx::Font letter_font = font_of(QStringLiteral("MS Sans Serif"), 8);
const kx::Font number_font = letter_font;

// The text cell as the canvas draws it alone: opaque white, black glyphs.
QImage text_cell(const QString& text, const kx::Font& font) {
    kx::Canvas probe(1, 1);
    probe.font = font;
    kx::Canvas cell(probe.text_width(text), probe.text_height());
    cell.font = font;
    cell.text_out(0, 0, text);
    return cell.image();
}

// Whether the surface shows `text` with its cell's top-left corner at `at`,
// as far as the cell lies on the surface, with some glyph pixel among it.
bool shows_text(const QImage& surface, QPoint at, const QString& text, const kx::Font& font) {
    const QImage cell = text_cell(text, font);
    bool ink = false;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (!surface.rect().contains(p))
                continue;
            if (surface.pixel(p) != cell.pixel(x, y))
                return false;
            ink = ink || cell.pixel(x, y) == black;
        }
    return ink;
}

// The cell of a text at `at` in the standard number font.
QRect cell_rect(QPoint at, const QString& text) {
    const QImage cell = text_cell(text, number_font);
    return QRect(at, cell.size());
}

bool same_within(const QImage& a, const QImage& b, QRect area) {
    area &= a.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

int count_of(const QImage& image, QRgb colour, QRect area) {
    area &= image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

bool column_is(const QImage& image, int x, int from_row, int to_row, QRgb colour) {
    return count_of(image, colour, QRect(QPoint(x, from_row), QPoint(x, to_row))) ==
           to_row - from_row + 1;
}

// Standard view: 2500 / 41 pixels per unit, origin (500, 317), 63.5 pixels
// per unit upward; C++ division truncates toward zero as the mapping does.
int standard_column(int x) {
    return (20500 + 2500 * x) / 41;
}
int standard_row(int y) {
    return (634 - 127 * y) / 2;
}

QString x_text(int value) {
    return QStringLiteral("%1").arg(value, 6);
}
QString y_text(int value) {
    return QStringLiteral("%1").arg(value, 5);
}

} // namespace

class TestAxes : public QObject {
    Q_OBJECT

  private slots:
    void axisVisibility_data();
    void axisVisibility();
    void nextCurveTakesTheGraphColour();
    void pictureIsReplacedByAFramedWhiteSurface();
    void axesWithArrowHeadsOverTheGrid();
    void letters_data();
    void letters();
    void xTicksOfTheStandardView_data();
    void xTicksOfTheStandardView();
    void yTicksOfTheStandardView_data();
    void yTicksOfTheStandardView();
    void zeroHasNoTickAndNoNumber();
    void oneTickPerHalfAxis();
    void noTicksInScaleMode1();
    void spanOnABoundUsesThatRow();
    void viewRightOfTheOrigin();
    void xAxisNearTheBottom();
    void numberFonts_data();
    void numberFonts();
    void numbersNearTheEdges_data();
    void numbersNearTheEdges();
    void noSurfaceOrNoScale();
};

void TestAxes::axisVisibility_data() {
    QTest::addColumn<kx::ViewRange>("view");
    QTest::addColumn<bool>("y_axis");
    QTest::addColumn<bool>("x_axis");
    QTest::newRow("standard") << standard_view() << true << true;
    QTest::newRow("x from 2") << view_of(2, 12, -5, 5) << false << true;
    QTest::newRow("x up to -2") << view_of(-12, -2, -5, 5) << false << true;
    QTest::newRow("x from 0: origin column 0") << view_of(0, 10, -5, 5) << false << true;
    QTest::newRow("x up to 0: origin column W") << view_of(-10, 0, -5, 5) << true << true;
    QTest::newRow("y from 1") << view_of(-8.2L, 8.2L, 1, 6) << true << false;
    QTest::newRow("y up to 0: origin row 0") << view_of(-8.2L, 8.2L, -6.35L, 0) << true << false;
    QTest::newRow("y from 0: origin row H") << view_of(-8.2L, 8.2L, 0, 6.35L) << true << true;
}

void TestAxes::axisVisibility() {
    QFETCH(kx::ViewRange, view);
    QFETCH(bool, y_axis);
    QFETCH(bool, x_axis);
    kx::WorkbenchState state = state_for(view);
    const kx::AxesDrawn axes = kx::koordinaten_zeichnen(state);
    QCOMPARE(axes.y_axis_visible, y_axis);
    QCOMPARE(axes.x_axis_visible, x_axis);
}

void TestAxes::nextCurveTakesTheGraphColour() {
    kx::WorkbenchState state = state_for(standard_view());
    state.graph_colour_index = 13;
    state.curve_colour_index = 9;
    state.curve_colour = qRgb(1, 2, 3);
    kx::koordinaten_zeichnen(state);
    QCOMPARE(state.curve_colour_index, 13);
    QCOMPARE(state.curve_colour, qRgb(0, 0, 255));
}

void TestAxes::pictureIsReplacedByAFramedWhiteSurface() {
    kx::WorkbenchState state = state_for(standard_view());
    state.grid_on = false;
    state.scale_mode = 1;
    state.plot.surface->image().fill(qRgb(255, 0, 0));
    const QImage image = drawn(state);

    QCOMPARE(count_of(image, qRgb(255, 0, 0), image.rect()), 0);
    QVERIFY(column_is(image, 0, 0, height - 1, black));
    QVERIFY(column_is(image, width - 1, 0, height - 1, black));
    QCOMPARE(count_of(image, black, QRect(0, 0, width, 1)), width);
    QCOMPARE(count_of(image, black, QRect(0, height - 1, width, 1)), width);
    // Inside: white but for the axes, arrow heads and letters.
    QCOMPARE(count_of(image, white, QRect(1, 1, 400, 300)), 400 * 300);
    QCOMPARE(count_of(image, white, QRect(600, 330, 380, 300)), 380 * 300);
    QCOMPARE(count_of(image, white, image.rect()) + count_of(image, black, image.rect()),
             width * height);
}

void TestAxes::axesWithArrowHeadsOverTheGrid() {
    kx::WorkbenchState state = state_for(standard_view());
    state.grid_style = 1;
    state.scale_mode = 1;
    const QImage image = drawn(state);

    QVERIFY(column_is(image, 500, 0, height - 1, black));
    QCOMPARE(count_of(image, black, QRect(0, 317, width, 1)), width);
    QCOMPARE(image.pixel(560, 100), silver);

    // y arrow: (497, 10) to (500, 0) to (503, 10), end pixel included.
    for (const QPoint p : {QPoint(497, 10), QPoint(500, 0), QPoint(503, 10)})
        QCOMPARE(image.pixel(p), black);
    QCOMPARE(image.pixel(496, 10), white);
    QCOMPARE(image.pixel(504, 10), white);
    QCOMPARE(image.pixel(497, 11), white);
    QCOMPARE(image.pixel(503, 11), white);
    for (int y = 2; y < 10; ++y) {
        QCOMPARE(count_of(image, black, QRect(497, y, 3, 1)), 1);
        QCOMPARE(count_of(image, black, QRect(501, y, 3, 1)), 1);
    }
    // x arrow: (991, 314) to (999, 317) to (991, 320), end pixel included.
    for (const QPoint p : {QPoint(991, 314), QPoint(991, 320)})
        QCOMPARE(image.pixel(p), black);
    QCOMPARE(image.pixel(990, 314), white);
    QCOMPARE(image.pixel(990, 320), white);
    QCOMPARE(image.pixel(991, 313), white);
    QCOMPARE(image.pixel(991, 321), white);
    for (int x = 992; x < 998; ++x) {
        QCOMPARE(count_of(image, black, QRect(x, 314, 1, 3)), 1);
        QCOMPARE(count_of(image, black, QRect(x, 318, 1, 3)), 1);
    }
}

void TestAxes::letters_data() {
    QTest::addColumn<kx::ViewRange>("view");
    QTest::addColumn<bool>("x_on_surface");
    QTest::addColumn<QPoint>("x_at");
    QTest::addColumn<QRect>("x_not_in");
    // "x" below the axis, 16 rows down; above, 12 rows up, once the axis
    // lies lower than 20 rows above the bottom.
    QTest::newRow("standard: below the axis")
        << standard_view() << true << QPoint(990, 333) << QRect(985, 300, 14, 13);
    QTest::newRow("axis at H - 20: below it, off the surface")
        << view_of(-8.2L, 8.2L, -0.31L, 9.69L) << false << QPoint(990, 631)
        << QRect(985, 600, 14, 12);
    QTest::newRow("axis at H - 19: above it")
        << view_of(-8.2L, 8.2L, -0.3L, 9.7L) << true << QPoint(990, 604) << QRect();
    QTest::newRow("axis at row 622: above it")
        << view_of(-8.2L, 8.2L, -0.1L, 4.9L) << true << QPoint(990, 610) << QRect(985, 627, 14, 7);
}

void TestAxes::letters() {
    QFETCH(kx::ViewRange, view);
    QFETCH(bool, x_on_surface);
    QFETCH(QPoint, x_at);
    QFETCH(QRect, x_not_in);
    const QImage image = drawn(state_for(view));
    QVERIFY(shows_text(image, QPoint(508, 2), QStringLiteral("y"), letter_font));
    if (x_on_surface)
        QVERIFY(shows_text(image, x_at, QStringLiteral("x"), letter_font));
    // No glyph where the other place would be.
    QCOMPARE(count_of(image, black, x_not_in), 0);
}

void TestAxes::xTicksOfTheStandardView_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("number");
    for (int k = -8; k <= 8; ++k)
        if (k != 0)
            QTest::addRow("x = %d", k) << k << (k >= -7 && k <= 7);
}

// Ticks down from the axis, 5 pixels; numbers 11 left, 5 below, unless
// they come within 2 pixels of the left or 30 of the right edge.
void TestAxes::xTicksOfTheStandardView() {
    QFETCH(int, value);
    QFETCH(bool, number);
    const kx::WorkbenchState state = state_for(standard_view());
    const QImage image = drawn(state);

    const int column = standard_column(value);
    QVERIFY(column_is(image, column, 317, 321, black));
    const QPoint at(column - 11, 322);
    if (number)
        QVERIFY(shows_text(image, at, x_text(value), number_font));
    else
        QVERIFY(same_within(image, drawn_without_ticks(state), cell_rect(at, x_text(value))));
}

void TestAxes::yTicksOfTheStandardView_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("number");
    for (int k = -5; k <= 5; ++k)
        if (k != 0)
            QTest::addRow("y = %d", k) << k << (k >= -4 && k <= 4);
}

// Ticks left of the axis, 5 pixels; numbers 27 pixels left of the axis and 5
// up, unless they come within 20 pixels of the top or bottom.
void TestAxes::yTicksOfTheStandardView() {
    QFETCH(int, value);
    QFETCH(bool, number);
    const kx::WorkbenchState state = state_for(standard_view());
    const QImage image = drawn(state);

    const int row = standard_row(value);
    QCOMPARE(count_of(image, black, QRect(496, row, 5, 1)), 5);
    const QPoint at(473, row - 5);
    if (number)
        QVERIFY(shows_text(image, at, y_text(value), number_font));
    else
        QVERIFY(same_within(image, drawn_without_ticks(state), cell_rect(at, y_text(value))));
}

void TestAxes::zeroHasNoTickAndNoNumber() {
    const kx::WorkbenchState state = state_for(standard_view());
    const QImage image = drawn(state);
    const QImage without = drawn_without_ticks(state);
    QVERIFY(same_within(image, without, cell_rect(QPoint(489, 322), x_text(0))));
    QVERIFY(same_within(image, without, cell_rect(QPoint(473, 312), y_text(0))));
    QVERIFY(same_within(image, without, QRect(496, 312, 4, 11)));
}

void TestAxes::oneTickPerHalfAxis() {
    kx::WorkbenchState state = state_for(standard_view());
    state.scale_mode = 2;
    const QImage image = drawn(state);
    const QImage without = drawn_without_ticks(state);

    for (int k : {-1, 1}) {
        QVERIFY(column_is(image, standard_column(k), 317, 321, black));
        QVERIFY(shows_text(image, QPoint(standard_column(k) - 11, 322), x_text(k), number_font));
        QCOMPARE(count_of(image, black, QRect(496, standard_row(k), 5, 1)), 5);
        QVERIFY(shows_text(image, QPoint(473, standard_row(k) - 5), y_text(k), number_font));
    }
    // Everything else as without ticks: below the x-axis and left of the y-axis.
    const QRect near_x_axis(0, 318, width, 20);
    const QRect near_y_axis(460, 0, 40, height);
    QVERIFY(count_of(image, black, near_x_axis) > count_of(without, black, near_x_axis));
    for (int k : {-8, -2, 2, 7})
        QVERIFY(same_within(image, without, QRect(standard_column(k) - 11, 318, 25, 20)));
    for (int k : {-4, -2, 2, 4})
        QVERIFY(same_within(image, without, QRect(460, standard_row(k) - 5, 40, 15)));
    QVERIFY(!same_within(image, without, near_y_axis));
}

void TestAxes::noTicksInScaleMode1() {
    kx::WorkbenchState state = state_for(standard_view());
    state.scale_mode = 1;
    const QImage image = drawn(state);
    // Below the x-axis, left of the arrow head, only the y-axis and the frame
    // are black; left of the y-axis, below its arrow head, only the x-axis.
    QCOMPARE(count_of(image, black, QRect(0, 318, 985, 14)), 2 * 14);
    QCOMPARE(count_of(image, black, QRect(1, 11, 499, height - 12)), 499);
    QVERIFY(shows_text(image, QPoint(990, 333), QStringLiteral("x"), letter_font));
}

// Span 20 takes the row of 20: ticks every 1, not every 2.5.
void TestAxes::spanOnABoundUsesThatRow() {
    const QImage image = drawn(state_for(view_of(-10, 10, -5, 5)));
    for (int column : {450, 550, 600, 950})
        QVERIFY(column_is(image, column, 317, 321, black));
    for (int column : {525, 575, 625})
        QVERIFY(!column_is(image, column, 317, 321, black));
    QVERIFY(shows_text(image, QPoint(539, 322), x_text(1), number_font));
}

// 100 pixels per unit, origin at column -199: the ticks of 1 .. 13 lie at
// 100 x - 199; 2 .. 11 fall on the surface.
void TestAxes::viewRightOfTheOrigin() {
    kx::WorkbenchState state = state_for(view_of(2, 12, -5, 5));
    const kx::AxesDrawn axes = kx::koordinaten_zeichnen(state);
    const QImage image = state.plot.surface->image();
    QVERIFY(!axes.y_axis_visible);

    for (int x = 2; x <= 11; ++x) {
        QVERIFY(column_is(image, 100 * x - 199, 317, 321, black));
        QVERIFY(shows_text(image, QPoint(100 * x - 199 - 11, 322), x_text(x), number_font));
    }
    // No y-axis line and no tick between the x ticks.
    for (int x = 1; x < width - 1; ++x)
        QVERIFY2(!column_is(image, x, 0, height - 1, black), qPrintable(QString::number(x)));
    QVERIFY(!column_is(image, 51, 317, 321, black));
    // Nothing of the y-axis: left of column 40 only the frame, the x-axis,
    // the tick at column 1 and the number of 2.
    const QImage without = drawn_without_ticks(state);
    QVERIFY(same_within(image, without, QRect(0, 0, 40, 317)));
    QVERIFY(same_within(image, without, QRect(0, 340, 40, height - 340)));
}

// Axis at row 622: numbers below it (row 627) would come within 20 rows of
// the bottom and are left out; the ticks stay.
void TestAxes::xAxisNearTheBottom() {
    const kx::WorkbenchState state = state_for(view_of(-8.2L, 8.2L, -0.1L, 4.9L));
    const QImage image = drawn(state);
    const QImage without = drawn_without_ticks(state);

    for (int k : {-7, -1, 1, 7}) {
        QVERIFY(column_is(image, standard_column(k), 622, 626, black));
        QVERIFY(same_within(image, without,
                            cell_rect(QPoint(standard_column(k) - 11, 627), x_text(k))));
    }
    // y: span 5, ticks every 0.5 with one decimal, 127 pixels per unit.
    QCOMPARE(count_of(image, black, QRect(496, 558, 5, 1)), 5);
    QVERIFY(shows_text(image, QPoint(473, 553), QStringLiteral("  0.5"), number_font));
    QVERIFY(shows_text(image, QPoint(473, 495 - 5), QStringLiteral("  1.0"), number_font));
}

void TestAxes::numberFonts_data() {
    QTest::addColumn<int>("number_size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size_pt");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("1: small serif") << 1 << "MS Serif" << 6 << 10 << 4;
    QTest::newRow("2: sans") << 2 << "MS Sans Serif" << 8 << 11 << 5;
    QTest::newRow("3: large sans") << 3 << "MS Sans Serif" << 10 << 12 << 6;
    QTest::newRow("0: as 1") << 0 << "MS Serif" << 6 << 10 << 4;
}

// The numbers of 1 in the standard view; with dy 4 the x number's cell
// covers the last pixel of its tick.
void TestAxes::numberFonts() {
    QFETCH(int, number_size);
    QFETCH(QString, name);
    QFETCH(int, size_pt);
    QFETCH(int, dx);
    QFETCH(int, dy);
    kx::WorkbenchState state = state_for(standard_view());
    state.number_size = number_size;
    const QImage image = drawn(state);

    const kx::Font font = font_of(name, size_pt);
    QVERIFY(shows_text(image, QPoint(560 - dx, 317 + dy), x_text(1), font));
    QVERIFY(shows_text(image, QPoint(500 - 16 - dx, 253 - dy), y_text(1), font));
    QVERIFY(shows_text(image, QPoint(439 - dx, 317 + dy), x_text(-1), font));
    QVERIFY(shows_text(image, QPoint(500 - 16 - dx, 380 - dy), y_text(-1), font));
}

void TestAxes::numbersNearTheEdges_data() {
    QTest::addColumn<kx::ViewRange>("view");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");

    // Spans 20 by 10: 50 pixels per unit across, 63.5 up. The x-axis views
    // keep y at -5 .. 5 (axis row 317), the y-axis views x at -8.2 .. 8.2
    // (axis column 500) unless the row says otherwise.
    QTest::newRow("x, left: 2 from the edge, out") << view_of(-9.25L, 10.75L, -5, 5) // origin 463
                                                   << QPoint(2, 322) << x_text(-9) << false;
    QTest::newRow("x, left: 3 from the edge, in")
        << view_of(-9.28125L, 10.71875L, -5, 5) // origin 464
        << QPoint(3, 322) << x_text(-9) << true;
    QTest::newRow("x, right: at W - 30, out") << view_of(-9.625L, 10.375L, -5, 5) // origin 481
                                              << QPoint(970, 322) << x_text(10) << false;
    QTest::newRow("x, right: at W - 31, in") << view_of(-9.609375L, 10.390625L, -5, 5) // origin 480
                                             << QPoint(969, 322) << x_text(10) << true;
    QTest::newRow("x, bottom: at H - 20, out")
        << view_of(-8.2L, 8.2L, -0.39375L, 9.60625L) // axis row 610
        << QPoint(549, 615) << x_text(1) << false;
    QTest::newRow("x, bottom: at H - 21, in") << view_of(-8.2L, 8.2L, -0.41L, 9.59L) // axis row 609
                                              << QPoint(549, 614) << x_text(1) << true;
    QTest::newRow("x, top: at 20, out") << view_of(-8.2L, 8.2L, -9.76L, 0.24L) // axis row 15
                                        << QPoint(549, 20) << x_text(1) << false;
    QTest::newRow("x, top: at 21, in") << view_of(-8.2L, 8.2L, -9.745L, 0.255L) // axis row 16
                                       << QPoint(549, 21) << x_text(1) << true;
    QTest::newRow("y, left: at 20, out") << view_of(-0.935L, 19.065L, -5, 5) // axis column 47
                                         << QPoint(20, 248) << y_text(1) << false;
    QTest::newRow("y, left: at 21, in") << view_of(-0.955L, 19.045L, -5, 5) // axis column 48
                                        << QPoint(21, 248) << y_text(1) << true;
    QTest::newRow("y, right: at W - 20, out")
        << view_of(-20.135L, -0.135L, -5, 5) // axis column 1007
        << QPoint(980, 248) << y_text(1) << false;
    QTest::newRow("y, right: at W - 21, in, axis off the surface")
        << view_of(-20.115L, -0.115L, -5, 5) // axis column 1006
        << QPoint(979, 248) << y_text(1) << true;
    QTest::newRow("y, bottom: at H - 20, out")
        << view_of(-8.2L, 8.2L, -1.23L, 8.77L) // axis row 557
        << QPoint(473, 615) << y_text(-1) << false;
    QTest::newRow("y, bottom: at H - 21, in") << view_of(-8.2L, 8.2L, -1.24L, 8.76L) // axis row 556
                                              << QPoint(473, 614) << y_text(-1) << true;
    QTest::newRow("y, top: at 20, out") << view_of(-8.2L, 8.2L, -8.6L, 1.4L) // axis row 89
                                        << QPoint(473, 20) << y_text(1) << false;
    QTest::newRow("y, top: at 21, in") << view_of(-8.2L, 8.2L, -8.58L, 1.42L) // axis row 90
                                       << QPoint(473, 21) << y_text(1) << true;
}

void TestAxes::numbersNearTheEdges() {
    QFETCH(kx::ViewRange, view);
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    const kx::WorkbenchState state = state_for(view);
    const QImage image = drawn(state);
    if (shown)
        QVERIFY(shows_text(image, at, text, number_font));
    else
        QVERIFY(same_within(image, drawn_without_ticks(state), cell_rect(at, text)));
}

void TestAxes::noSurfaceOrNoScale() {
    kx::WorkbenchState without_surface;
    const kx::AxesDrawn axes = kx::koordinaten_zeichnen(without_surface);
    QVERIFY(!axes.x_axis_visible && !axes.y_axis_visible);

    // Zero width: no scale, only the framed white surface.
    kx::WorkbenchState flat = state_for(view_of(1, 1, -5, 5));
    flat.plot.surface->image().fill(qRgb(255, 0, 0));
    flat.graph_colour_index = 3;
    kx::koordinaten_zeichnen(flat);
    const QImage image = flat.plot.surface->image();
    QCOMPARE(flat.curve_colour, qRgb(0, 128, 0));
    QCOMPARE(count_of(image, qRgb(255, 0, 0), image.rect()), 0);
    QVERIFY(column_is(image, 0, 0, height - 1, black));
    QCOMPARE(count_of(image, white, QRect(1, 1, 400, 300)), 400 * 300);
}

QTEST_MAIN(TestAxes)
#include "tst_axes.moc"
