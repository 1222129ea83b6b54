// What the running experiment does to the picture: the temporary curve that
// follows the sliders and leaves the drawing untouched, the fixed curves in
// the colour cycle, the term in the status bar, the reset after clearing and
// after a view change, and the paint that a slider step leaves.

#include "apps/kxexp/kxexp_curve.h"
#include "platform/controls/speed_button.h"
#include "support/experiment_fixture.h"
#include "support/paint_counter.h"
#include "workbench/mapping.h"
#include "workbench/palette.h"
#include "workbench/ui/paint_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <utility>

using namespace kx;

namespace {

// These are the indices that slider() and edit() take, so a row stands for the same parameter in
// both.
constexpr int k_row = 0, a_row = 1, b_row = 2, c_row = 3;

// The copy is deep, so later drawing on the surface cannot change a picture kept for comparison.
QImage surface_copy(ExperimentFixture& f) {
    return f.state().plot.surface->image().copy();
}

// The pixels of the flat curve y = k of the standard view: one row, from the
// column of xmin up to the column before that of xmax.
struct FlatRow {
    // Both ends are inclusive.
    int row, first, last;
};
// The right end comes from the last sample, so the curve must have been sampled before this is
// called. The column of that sample is left out, which is why 1 is subtracted.
FlatRow flat_row(ExperimentFixture& f, Real k) {
    const PlotSurface& plot = f.state().plot;
    return {to_pixel_y(plot, k), to_pixel_x(plot, f.state().view.xmin),
            to_pixel_x(plot, f.experiment().sample_x[sample_count - 1]) - 1};
}

} // namespace

class ExperimentPictureTest : public QObject {
    Q_OBJECT
  private slots:
    void ok_draws_the_temporary_curve_over_the_picture();
    void sweep_and_erase_leave_the_picture_bit_identical();
    void term_text_follows_the_parameters_data();
    void term_text_follows_the_parameters();
    void redraw_places_the_marker_point();
    void start_field_that_is_no_number_is_read_as_2();
    void graph_fixes_curves_in_the_colour_cycle();
    void graph_twice_fixes_the_moved_curve_too();
    void graph_moves_c_down_at_its_maximum();
    void graph_without_temporary_curve_does_nothing();
    void clearing_resets_the_experiment_data();
    void clearing_resets_the_experiment();
    void view_change_reapplies_the_k_slider();
    void slider_steps_draw_at_once_and_leave_one_paint();
    void screen_shows_the_surface_after_every_step_data();
    void screen_shows_the_surface_after_every_step();
};

// y = 2 is a flat curve: on the picture each pixel of its row is inverted
// against the curve colour, and nothing else changes.
void ExperimentPictureTest::ok_draws_the_temporary_curve_over_the_picture() {
    ExperimentFixture f;
    QVERIFY(f.activate());
    // Only k is changed. The base stays 1, and 1 to any power is 1, so the curve is y = 2 for
    // every x.
    f.window().edit(k_row)->setText("2");
    f.window().pruefe_1();
    const QImage before = surface_copy(f);
    f.window().ok_knopfClick();
    QVERIFY(f.experiment().curve_shown);
    const QImage after = surface_copy(f);
    const FlatRow flat = flat_row(f, 2);
    const QRgb colour = f.state().curve_colour;
    QCOMPARE(colour, palette16(4));
    // The whole picture is walked, not just the row of the curve, so a stray pixel anywhere fails
    // the test.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const bool on_curve = y == flat.row && x >= flat.first && x <= flat.last;
            // On white, ~(white ^ colour) is the colour itself. Applying the same operation again
            // gives back the old pixel, which is what lets the curve be erased. The last term
            // keeps the expected value opaque.
            const QRgb expected =
                on_curve ? (~(before.pixel(x, y) ^ colour) | 0xff000000u) : before.pixel(x, y);
            if (after.pixel(x, y) != expected)
                QFAIL(qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
        }
}

void ExperimentPictureTest::sweep_and_erase_leave_the_picture_bit_identical() {
    ExperimentFixture f;
    // The reference is taken before the start, while no temporary curve is on the picture.
    const QImage before = surface_copy(f);
    QVERIFY(f.start());
    QVERIFY(surface_copy(f) != before);
    struct Move {
        int row, from, to, step;
    };
    // The sign of the step gives the direction, and the end need not be hit: b goes from 100 by -7
    // and stops at -299. The fifth sweep takes the base a down to 0.
    const Move sweep[] = {{a_row, 100, 400, 3},  {b_row, 100, -300, -7}, {k_row, 100, -900, -11},
                          {c_row, 100, 1000, 9}, {a_row, 400, 0, -5},    {b_row, -300, 1000, 13}};
    int steps = 0;
    for (const Move& m : sweep)
        for (int position = m.from; m.step > 0 ? position <= m.to : position >= m.to;
             position += m.step) {
            f.window().slider(m.row)->setValue(position);
            ++steps;
        }
    // The six sweeps make 101 + 58 + 91 + 101 + 81 + 101 = 533 steps. The check makes sure that
    // the loops really ran.
    QVERIFY(steps > 500);
    QVERIFY(f.experiment().curve_shown);
    QVERIFY(surface_copy(f) != before);
    // Only the last curve is erased here. Any pixel that one of the steps before had left behind
    // would show in the comparison.
    erase_temporary_curve(f.state());
    QCOMPARE(surface_copy(f), before);
}

void ExperimentPictureTest::term_text_follows_the_parameters_data() {
    // The positions are in row order k, a, b, c and are hundredths: -225 is c = -2.25. A negative
    // c brings its own sign, so the term reads x-2.25 and not x+-2.25.
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("term");
    QTest::newRow("start values") << QList<int>{100, 100, 100, 100} << " f(x) = 1 * 1 ^ (1*(x+1))";
    QTest::newRow("c = 0") << QList<int>{100, 200, 100, 0} << " f(x) = 1 * 2 ^ (1*(x+0))";
    QTest::newRow("negative values")
        << QList<int>{-50, 150, -100, -225} << " f(x) = -0.5 * 1.5 ^ (-1*(x-2.25))";
    QTest::newRow("a = 0") << QList<int>{1000, 0, 1, -1} << " f(x) = 10 * 0 ^ (0.01*(x-0.01))";
}

void ExperimentPictureTest::term_text_follows_the_parameters() {
    QFETCH(QList<int>, positions);
    QFETCH(QString, term);
    ExperimentFixture f;
    QVERIFY(f.start());
    // The term is compared only after all four sliders are set; the texts in between are not
    // looked at.
    for (int row = 0; row < parameter_count; ++row)
        f.window().slider(row)->setValue(positions[row]);
    QCOMPARE(f.window().fuss_panel(0)->text(), term);
}

void ExperimentPictureTest::redraw_places_the_marker_point() {
    ExperimentFixture f;
    QVERIFY(f.activate());
    f.window().findChild<QLineEdit*>("s_x0")->setText("1.5");
    f.window().findChild<QLineEdit*>("s_schritt")->setText("0.5");
    f.window().ok_knopfClick();
    const ExperimentState& e = f.experiment();
    QVERIFY(e.marker_shown);
    // 1.5 and 0.5 are exact in binary, so comparing for equality after the conversion to double is
    // sound.
    QCOMPARE(double(e.x0), 1.5);
    QCOMPARE(double(e.step), 0.5);
    QCOMPARE(e.marker_x, e.x0);
    // The marker sits on the curve: its height is the function's value at x0, computed anew here.
    QCOMPARE(e.marker_y, exp_value(e, 1.5L));
    // After this redraw the previous point equals the current one.
    QCOMPARE(e.prev_marker_x, e.marker_x);
    QCOMPARE(e.prev_marker_y, e.marker_y);
    QCOMPARE(kxexp_state(f.state()).x0_text, std::string("1.5"));
    QCOMPARE(kxexp_state(f.state()).step_text, std::string("0.5"));
    // The marker appears although the mode for dragging it is not on.
    QVERIFY(f.state().mode != DrawMode::DynamicPoint);
}

// Each keystroke in the start field redraws; a field that is no number is
// repaired at once, and the redraw goes on with x0 = 2.
void ExperimentPictureTest::start_field_that_is_no_number_is_read_as_2() {
    ExperimentFixture f;
    QVERIFY(f.start());
    auto* s_x0 = f.window().findChild<QLineEdit*>("s_x0");
    auto* s_schritt = f.window().findChild<QLineEdit*>("s_schritt");
    s_schritt->setText("");
    // A lone minus is what the field holds when someone begins to type a negative number.
    s_x0->setText("-");
    QCOMPARE(s_x0->text(), QString("2.0"));
    QCOMPARE(double(f.experiment().x0), 2.0);
    QCOMPARE(double(f.experiment().marker_x), 2.0);
    QCOMPARE(kxexp_state(f.state()).x0_text, std::string("2.0"));
    // An empty step field counts as 0 and is filled in, unlike the start field, which falls back
    // to 2.
    QCOMPARE(s_schritt->text(), QString("0.0"));
    QCOMPARE(double(f.experiment().step), 0.0);
}

// Flat curves y = k at k = -3, -2.5, .. 3 fixed one after another take the
// colours 4, 5, .., 14, 1, 2; each stays on its row in its colour.
void ExperimentPictureTest::graph_fixes_curves_in_the_colour_cycle() {
    ExperimentFixture f;
    QVERIFY(f.start());
    // With the base at 1 the curve stays flat whatever c is. That matters because each fixing
    // moves c by one position.
    f.window().slider(a_row)->setValue(100);
    QCOMPARE(f.state().curve_colour_index, 4);
    auto* graph = f.window().findChild<SpeedButton*>("kurven_knopf");
    std::vector<std::pair<Real, int>> fixed; // k, colour index
    for (int n = 0; n < 13; ++n) {
        // n from 0 to 12 gives the positions -300, -250, .. 300, that is k from -3 to 3 in halves.
        const int k_position = 50 * (n - 6);
        f.window().slider(k_row)->setValue(k_position);
        // The colour is read before the click, since the click gives the curve this colour and
        // then moves on to the next.
        const int colour = f.state().curve_colour_index;
        const int c_before = f.window().slider(c_row)->value();
        QTest::mouseClick(graph, Qt::LeftButton);
        fixed.emplace_back(Real(k_position) / 100, colour);
        // After 14 the cycle goes back to 1, so 0 is never used.
        QCOMPARE(f.state().curve_colour_index, colour >= 14 ? 1 : colour + 1);
        QCOMPARE(f.window().slider(c_row)->value(), c_before + 1);
        QCOMPARE(f.experiment().c, Real(c_before + 1) / 100);
        QVERIFY(f.experiment().curve_shown);
        // The temporary curve is already drawn in the colour that the next fixed curve will get.
        QCOMPARE(f.experiment().drawn_curve_colour, palette16(f.state().curve_colour_index));
    }
    // Starting at 4, eleven fixings use up 4 to 14 and two more use 1 and 2, which leaves 3 as the
    // next colour.
    QCOMPARE(f.state().curve_colour_index, 3);
    // The temporary curve still lies on the last fixed one, because c has no effect at base 1. It
    // would invert those pixels, so it has to go before the colours are read.
    erase_temporary_curve(f.state());
    for (const auto& [k, colour] : fixed) {
        const FlatRow flat = flat_row(f, k);
        for (int x = flat.first; x <= flat.last; ++x)
            QCOMPARE(f.state().plot.surface->pixel(x, flat.row), palette16(colour));
    }
}

void ExperimentPictureTest::graph_twice_fixes_the_moved_curve_too() {
    ExperimentFixture f;
    QVERIFY(f.start());
    // At base 2 a change of c really moves the curve, so the second click fixes a different one.
    f.window().slider(a_row)->setValue(200);
    auto* graph = f.window().findChild<SpeedButton*>("kurven_knopf");
    QTest::mouseClick(graph, Qt::LeftButton);
    QTest::mouseClick(graph, Qt::LeftButton);
    QCOMPARE(f.window().slider(c_row)->value(), 102);
    QCOMPARE(f.window().edit(c_row)->text(), QString("1.02"));
    // Two fixings take the index from 4 to 6, just as they take c from 100 to 102.
    QCOMPARE(f.state().curve_colour_index, 6);
}

void ExperimentPictureTest::graph_moves_c_down_at_its_maximum() {
    ExperimentFixture f;
    QVERIFY(f.start());
    // The slider cannot go above 1000, so the move that follows a fixing has to go down, to 999.
    f.window().slider(c_row)->setValue(1000);
    f.window().kurve_zeichnen();
    QCOMPARE(f.window().slider(c_row)->value(), 999);
    QCOMPARE(f.window().edit(c_row)->text(), QString("9.99"));
}

void ExperimentPictureTest::graph_without_temporary_curve_does_nothing() {
    ExperimentFixture f;
    QVERIFY(f.start());
    // Clearing takes the temporary curve away while the window itself stays open.
    f.plot().loeschen();
    const QImage before = surface_copy(f);
    f.window().kurve_zeichnen();
    QCOMPARE(surface_copy(f), before);
    QCOMPARE(f.window().slider(c_row)->value(), 100);
    // Nothing was fixed, so the cycle has not moved on from its first colour.
    QCOMPARE(f.state().curve_colour_index, f.state().graph_colour_index);
}

void ExperimentPictureTest::clearing_resets_the_experiment_data() {
    QTest::addColumn<bool>("by_own_button");
    QTest::newRow("plot window clears") << false;
    QTest::newRow("experiment window clears") << true;
}

void ExperimentPictureTest::clearing_resets_the_experiment() {
    QFETCH(bool, by_own_button);
    ExperimentFixture f;
    const QImage empty = surface_copy(f);
    QVERIFY(f.start());
    // One fixed curve puts something lasting on the picture and moves the colour on, so that the
    // reset has both to undo.
    f.window().kurve_zeichnen();
    QVERIFY(f.state().curve_colour_index != f.state().graph_colour_index);
    // The flag is set by hand, without drawing a parallel, just to see that clearing takes it
    // back.
    f.state().parallel_shown = true;
    if (by_own_button)
        QTest::mouseClick(f.window().findChild<SpeedButton*>("loesch_knopf"), Qt::LeftButton);
    else
        f.plot().loeschen();
    const ExperimentState& e = f.experiment();
    QVERIFY(!e.running);
    QVERIFY(!e.curve_shown);
    QVERIFY(!e.marker_shown);
    QVERIFY(!f.state().parallel_shown);
    QCOMPARE(f.state().curve_colour_index, f.state().graph_colour_index);
    // Index and colour are stored separately, and both have to return to the start.
    QCOMPARE(f.state().curve_colour, palette16(f.state().graph_colour_index));
    for (int row = 0; row < parameter_count; ++row) {
        QVERIFY(!f.window().slider(row)->isEnabled());
        QVERIFY(!f.window().edit(row)->isEnabled());
    }
    QVERIFY(!f.window().findChild<SpeedButton*>("kurven_knopf")->isEnabled());
    QVERIFY(!f.window().findChild<SpeedButton*>("punkt_knopf")->isEnabled());
    QCOMPARE(surface_copy(f), empty);
    // Stopped: a slider change no longer draws.
    f.window().slider(b_row)->setValue(300);
    // setValue works on a disabled slider too, so it is the stopped experiment that keeps the
    // picture empty, not the disabled control.
    QCOMPARE(surface_copy(f), empty);
}

// The plot window has cleared the picture at the new scale; the experiment
// window is enabled again and k is read anew from its slider.
void ExperimentPictureTest::view_change_reapplies_the_k_slider() {
    ExperimentFixture f;
    QVERIFY(f.start());
    f.window().slider(k_row)->setValue(-250);
    f.plot().loeschen();
    const QImage cleared = surface_copy(f);
    f.window().setEnabled(false);
    // The number and its field are set to 7 while the slider stays at -250, so the result shows
    // which of them is taken as the source: -250 / 100 = -2.5.
    f.experiment().k = 7;
    f.window().edit(k_row)->setText("7");
    f.window().after_view_change();
    QVERIFY(f.window().isEnabled());
    QCOMPARE(double(f.experiment().k), -2.5);
    QCOMPARE(f.window().edit(k_row)->text(), QString("-2.5"));
    QCOMPARE(kxexp_state(f.state()).k_text, std::string("-2.5"));
    QVERIFY(!f.experiment().running);
    // Reading k anew must not draw, since the experiment was stopped by the clearing.
    QCOMPARE(surface_copy(f), cleared);
}

// The drawing of a step is done when the slider's change returns; the screen
// copy is one coalesced paint, however many steps came before it, and no
// step is painted again afterwards.
void ExperimentPictureTest::slider_steps_draw_at_once_and_leave_one_paint() {
    ExperimentFixture f;
    const QImage empty = surface_copy(f);
    QVERIFY(f.start());
    // The paints left over from the start are delivered now, before the counter is in place, and
    // so are not counted.
    QCoreApplication::processEvents();
    PaintCounter counter;
    f.plot().paint_box1()->installEventFilter(&counter);
    for (int position = 100; position <= 300; ++position)
        f.window().slider(a_row)->setValue(position);

    // The expected picture is built apart from the window: the empty surface with only the last
    // curve drawn on it. If it matches, the curves of all earlier steps were erased completely.
    Canvas expected(empty.width(), empty.height());
    expected.image() = empty;
    // Working on a copy leaves the running experiment as it is. Its a is set to 3, the value of
    // slider position 300.
    ExperimentState final_curve = f.experiment();
    final_curve.a = 3;
    sample_curve(final_curve, f.state().view.xmin, final_curve.sample_step);
    draw_curve_segments(
        expected, f.state().plot, final_curve,
        {f.state().curve_colour, f.state().graph_width, PenStyle::Solid, PenMode::NotXor});
    QCOMPARE(surface_copy(f), expected.image());
    // Qt only queues a paint when an update is asked for, and no events have been processed during
    // the steps.
    QCOMPARE(counter.paints, 0);

    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
    QCoreApplication::processEvents();
    // A second round of events must find nothing left to paint.
    QCOMPARE(counter.paints, 1);
}

void ExperimentPictureTest::screen_shows_the_surface_after_every_step_data() {
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<int>("graph_width");
    QTest::newRow("start size") << false << 1;
    QTest::newRow("start size, wide pen") << false << 3;
    QTest::newRow("maximised, box beyond the surface") << true << 1;
}

// A step renews only part of the plot box on the screen; what the screen
// then shows must be the surface all the same (and the window colour where
// the box reaches beyond the surface), after single steps and after many
// steps painted at once, with the scroll position moved in between.
void ExperimentPictureTest::screen_shows_the_surface_after_every_step() {
    QFETCH(bool, maximised);
    QFETCH(int, graph_width);
    ExperimentFixture f;
    if (maximised)
        f.plot().setGeometry(QRect(QPoint(0, 0), QSize(1024, 768 - 40)));
    // The width is set before the start, so the first curve is already drawn and later erased with
    // the same pen.
    f.state().graph_width = graph_width;
    QVERIFY(f.start());
    PaintBox& box = *f.plot().paint_box1();
    // Returns an empty string when the screen matches, otherwise the first wrong pixel. Events are
    // processed first, so that pending paints have reached the screen before it is grabbed.
    const auto mismatch = [&]() -> QString {
        QCoreApplication::processEvents();
        // The conversion gives opaque 32-bit pixels, which can be compared directly with those of
        // the surface and with the window colour.
        const QImage screen =
            f.plot()
                .windowHandle()
                ->screen()
                ->grabWindow(f.plot().winId(), box.x(), box.y(), box.width(), box.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage& surface = std::as_const(*f.state().plot.surface).image();
        const QPoint scroll(f.state().plot.scroll_x, f.state().plot.scroll_y);
        // The comparison needs one grabbed pixel per box pixel; a grab of any other size ends here
        // and is not compared at wrong places.
        if (screen.size() != box.size())
            return "no picture of the plot box";
        const QRgb window = f.plot().palette().color(QPalette::Window).rgb();
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                // A scroll of (30, 0) means that box pixel (10, 5) shows surface pixel (40, 5).
                const QPoint s = QPoint(x, y) + scroll;
                const QRgb expected = surface.rect().contains(s) ? surface.pixel(s) : window;
                if (screen.pixel(x, y) != expected)
                    return QStringLiteral("box pixel (%1, %2)").arg(x).arg(y);
            }
        return {};
    };
    QCOMPARE(mismatch(), QString());
    // At the start size the bar must have room to move, or the scrolling between the sweeps would
    // test nothing.
    QVERIFY(maximised || f.plot().scroll_bar1()->maximum() > 0);
    const struct {
        int row, from, to, step;
        // False lets the steps of a sweep pile up, so that a single paint has to cover the areas
        // changed by all of them.
        bool paint_each;
    } sweep[] = {{a_row, 100, 160, 3, true},    {c_row, 100, -400, -25, true},
                 {k_row, 100, -300, -50, true}, {b_row, 100, 300, 7, false},
                 {a_row, 160, 40, -9, true},    {c_row, -400, 700, 100, false}};
    for (const auto& m : sweep) {
        for (int position = m.from; m.step > 0 ? position <= m.to : position >= m.to;
             position += m.step) {
            f.window().slider(m.row)->setValue(position);
            if (m.paint_each) {
                const QString wrong = mismatch();
                QVERIFY2(
                    wrong.isEmpty(),
                    qPrintable(
                        QStringLiteral("slider %1 at %2: %3").arg(m.row).arg(position).arg(wrong)));
            }
        }
        // For the sweeps without a paint at each step this is the only comparison.
        QCOMPARE(mismatch(), QString());
        // The view moves between the sweeps where it can.
        QScrollBar* bar = f.plot().scroll_bar1();
        // The bar moves 37 back, and Qt stops it at the minimum; from the minimum it jumps to the
        // maximum. If the box shows the full width, both ends are equal and nothing moves.
        bar->setValue(bar->value() > bar->minimum() ? bar->value() - 37 : bar->maximum());
    }
}

QTEST_MAIN(ExperimentPictureTest)
#include "tst_kxexp_experiment_picture.moc"
