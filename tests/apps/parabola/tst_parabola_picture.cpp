// The parabola on the surface, compared pixel by pixel with a picture the
// test draws from its own samples: slider sweeps that leave only the last
// curve, "&Graph", the vertex form with a = 0, clearing and zoom.

#include "apps/kxquad/kxquad_program.h"
#include "apps/kxvertex/kxvertex_program.h"
#include "support/parabola_fixture.h"
#include "workbench/coordinate_system.h"
#include "workbench/mapping.h"
#include "workbench/palette.h"

#include <cmath>

using namespace kx;

namespace {

long double parabola_at(const QByteArray& program, long double a, long double b, long double c,
                        long double x) {
    if (program == "kxquad")
        return a * x * x + b * x + c;
    return a * (x - b) * (x - b) + c;
}

// The parabola as the experiment draws it: 420 samples from xmin, each
// abscissa the one before plus (xmax - xmin) / 419, one segment per pair of
// neighbours whose values both lie in the band.
void draw_expected(Canvas& canvas, const WorkbenchState& state, const QByteArray& program,
                   long double a, long double b, long double c, QRgb colour, int width,
                   PenMode mode) {
    const ViewRange& v = state.view;
    const long double step = static_cast<long double>(v.xmax - v.xmin) / 419;
    const long double low = v.ymin - 4 * std::fabs(static_cast<long double>(v.ymin));
    const long double high = v.ymax + 4 * std::fabs(static_cast<long double>(v.ymax));
    std::vector<double> xs, ys;
    long double x = v.xmin;
    for (int i = 0; i < 420; ++i, x += step) {
        xs.push_back(static_cast<double>(x));
        ys.push_back(static_cast<double>(parabola_at(program, a, b, c, x)));
    }
    canvas.pen = {colour, width, PenStyle::Solid, mode};
    for (int i = 1; i < 420; ++i) {
        if (ys[i - 1] < low || ys[i - 1] > high || ys[i] < low || ys[i] > high)
            continue;
        canvas.move_to(to_pixel_x(state.plot, xs[i - 1]), to_pixel_y(state.plot, ys[i - 1]));
        canvas.line_to(to_pixel_x(state.plot, xs[i]), to_pixel_y(state.plot, ys[i]));
    }
}

long double value_of(QScrollBar* slider) {
    return slider->value() / 10.0L;
}

// Number of pixels in which two pictures differ.
int differing_pixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

class ParabolaPictureTest : public QObject {
    Q_OBJECT
  private slots:
    void ok_draws_the_parabola_data() { add_parabola_program_rows(); }
    void ok_draws_the_parabola();
    void sweep_leaves_only_the_last_curve_data() { add_parabola_program_rows(); }
    void sweep_leaves_only_the_last_curve();
    void graph_fixes_the_curve_and_steps_the_third_data() { add_parabola_program_rows(); }
    void graph_fixes_the_curve_and_steps_the_third();
    void vertex_form_with_a_zero_is_a_horizontal_line();
    void clearing_leaves_nothing_to_erase_data() { add_parabola_program_rows(); }
    void clearing_leaves_nothing_to_erase();
    void zoom_redraws_the_parabola_in_the_new_view_data() { add_parabola_program_rows(); }
    void zoom_redraws_the_parabola_in_the_new_view();
};

// With the texts of a default settings file (1.0 each) OK draws x² + x + 1,
// or (x - 1)² + 1, in the graph colour.
void ParabolaPictureTest::ok_draws_the_parabola() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    const QByteArray tag = program == "kxquad" ? "KXQUAD_V1.40" : "KXVERTEX_V1.40";
    QByteArray file = tag + "\r\n";
    for (int line = 2; line <= 23; ++line)
        file += "\r\n";
    file += "1.0\r\n1.0\r\n1.0\r\n";
    f.write_settings_file(file);
    f.start();
    QVERIFY(f.activate());
    const QImage start = f.surface();
    f.window().ok_knopfClick();
    Canvas expected(start.width(), start.height());
    expected.image() = start;
    draw_expected(expected, f.state(), program, 1, 1, 1, palette16(4), 1, PenMode::NotXor);
    QVERIFY(f.surface() == expected.image());
    QVERIFY(f.surface() != start);
    const QString sq = QString::fromUtf8("²");
    QCOMPARE(f.window().fuss_panel(0)->text(),
             program == "kxquad" ? " f(x) = 1 x" + sq + "+1 x+1" : " f(x) = 1*(x-1)" + sq + "+1");
}

// Every step erases the curve before with the not-xor pen, bit for bit.
void ParabolaPictureTest::sweep_leaves_only_the_last_curve() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    QVERIFY(f.activate());
    const QImage start = f.surface();
    ParabolaWindow& w = f.window();
    w.ok_knopfClick();
    const int steps[][2] = {{0, 3},   {0, 7},   {1, -4},   {2, 25}, {0, -12}, {1, 33},
                            {2, -60}, {0, 100}, {1, -100}, {2, 5},  {0, -2}};
    for (const auto& [row, position] : steps)
        w.slider(row)->setValue(position);
    Canvas expected(start.width(), start.height());
    expected.image() = start;
    draw_expected(expected, f.state(), program, value_of(w.slider(0)), value_of(w.slider(1)),
                  value_of(w.slider(2)), palette16(4), 1, PenMode::NotXor);
    QCOMPARE(differing_pixels(f.surface(), expected.image()), 0);
}

// "&Graph" at c (or e) = 10: the curve stays in the copy pen of width 1, the
// third slider steps down to 9.9 and the new temporary curve takes the next
// colour.
void ParabolaPictureTest::graph_fixes_the_curve_and_steps_the_third() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    QVERIFY(f.activate());
    const QImage start = f.surface();
    ParabolaWindow& w = f.window();
    w.slider(2)->setValue(100); // clears the skip
    w.slider(0)->setValue(10);  // draws a = 1
    f.state().graph_width = 3;  // the fixed curve is of width 1 whatever the width
    w.slider(0)->setValue(11);
    auto* graph = w.findChild<QPushButton*>("kurven_knopf");
    QCOMPARE(graph->text(), QString("&Graph"));
    graph->click();
    QCOMPARE(w.slider(2)->value(), 99);
    QCOMPARE(w.edit(2)->text(), QString("9.9"));
    QCOMPARE(f.state().curve_colour_index, 5);
    Canvas expected(start.width(), start.height());
    expected.image() = start;
    draw_expected(expected, f.state(), program, 1.1L, 1, 10, palette16(4), 1, PenMode::Copy);
    draw_expected(expected, f.state(), program, 1.1L, 1, 9.9L, palette16(5), 3, PenMode::NotXor);
    QCOMPARE(differing_pixels(f.surface(), expected.image()), 0);
}

// a = 0, d = 1, e = 1 (the start values): the line y = 1 across the view.
void ParabolaPictureTest::vertex_form_with_a_zero_is_a_horizontal_line() {
    ParabolaFixture f(kxvertex_program());
    f.start();
    QVERIFY(f.activate());
    const QImage start = f.surface();
    f.window().ok_knopfClick();
    QCOMPARE(f.window().fuss_panel(0)->text(), QString::fromUtf8(" f(x) = 0*(x-1)²+1"));
    const int row = to_pixel_y(f.state().plot, 1.0);
    const QImage now = f.surface();
    int changed_in_row = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != start.pixel(x, y)) {
                QCOMPARE(y, row);
                ++changed_in_row;
            }
    QVERIFY(changed_in_row > now.width() / 2);
}

// The clear button leaves the coordinate system; the next change draws
// without erasing, so no inverted curve stays behind.
void ParabolaPictureTest::clearing_leaves_nothing_to_erase() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    QVERIFY(f.activate());
    const QImage start = f.surface();
    ParabolaWindow& w = f.window();
    w.ok_knopfClick();
    w.slider(0)->setValue(15);
    w.findChild<QPushButton*>("loesch_knopf")->click();
    QVERIFY(f.surface() == start);
    QVERIFY(parabola_state(f.state()).picture_cleared);
    QVERIFY(!f.parabola().curve_shown);
    w.slider(1)->setValue(-5);
    QVERIFY(!parabola_state(f.state()).picture_cleared);
    Canvas expected(start.width(), start.height());
    expected.image() = start;
    draw_expected(expected, f.state(), program, 1.5L, -0.5L, 1, palette16(4), 1, PenMode::NotXor);
    QCOMPARE(differing_pixels(f.surface(), expected.image()), 0);
}

// Zoom x 2 with a parabola shown: the surface is cleared and the parabola
// drawn in the new view at once, without OK and without a stray curve.
void ParabolaPictureTest::zoom_redraws_the_parabola_in_the_new_view() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    QVERIFY(f.activate());
    ParabolaWindow& w = f.window();
    w.ok_knopfClick();
    w.slider(0)->setValue(7);
    QVERIFY(ParabolaFixture::activate(&f.plot()));
    f.plot().zoom_1();
    QCOMPARE(f.state().view.xmax, 4.1);
    WorkbenchState fresh = f.state();
    koordinaten_zeichnen(fresh);
    Canvas expected = *fresh.plot.surface;
    draw_expected(expected, fresh, program, 0.7L, 1, 1, palette16(4), 1, PenMode::NotXor);
    QCOMPARE(differing_pixels(f.surface(), expected.image()), 0);
}

QTEST_MAIN(ParabolaPictureTest)
#include "tst_parabola_picture.moc"
