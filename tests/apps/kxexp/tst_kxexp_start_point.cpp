// The start-point group of the experiment window with the dynamic marker:
// switching it on, the marker's picture in x0 and y0 mode, "&Punkt", the
// drag on the plot box, the change of the axis, the field checks, and the
// wheel while another mode is on.

#include "apps/kxexp/kxexp_axis_parallel_window.h"
#include "apps/kxexp/kxexp_marker.h"
#include "base/number_text.h"
#include "platform/controls/speed_button.h"
#include "platform/fonts.h"
#include "support/experiment_fixture.h"
#include "support/marker_pictures.h"
#include "workbench/cp1252.h"
#include "workbench/mode_control.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

using namespace kx;
using kx::test::with_curve;
using kx::test::with_marker;
using kx::test::with_value_box;

namespace {

// Slider rows in the order in which set_curve lists its positions; the wheel test finds the slider
// of k by its row.
constexpr int k_row = 0, a_row = 1, b_row = 2, c_row = 3;

// A deep copy, so later drawing on the surface does not change a picture kept for comparison.
QImage surface_copy(ExperimentFixture& f) {
    return f.state().plot.surface->image().copy();
}

// f(x) = k * a^(b (x + c)) by slider positions (hundredths).
void set_curve(ExperimentFixture& f, int k, int a, int b, int c) {
    // A position of 100 stands for 1.00: {100, 200, 100, 0} gives 1 * 2^(1 * (x + 0)), that is
    // 2^x.
    const int positions[] = {k, a, b, c};
    for (int row = 0; row < 4; ++row)
        f.window().slider(row)->setValue(positions[row]);
}

QLineEdit* s_x0(ExperimentFixture& f) {
    return f.control<QLineEdit>("s_x0");
}

// The check box clicked on: the drawing is cleared and the experiment starts.
void switch_marker(ExperimentFixture& f, bool on) {
    // setChecked emits toggled but not clicked, so the click handler is called by hand.
    f.control<QCheckBox>("dyn_punkt")->setChecked(on);
    f.window().dyn_punktClick();
}

// true chooses the x0 mode, false the y0 mode. As with the check box, the handler has to be called
// after the button is set.
void choose_axis(ExperimentFixture& f, bool x0) {
    f.control<QRadioButton>(x0 ? "x_achse" : "y_achse")->setChecked(true);
    f.window().s_achseClick();
}

// A running experiment with the marker on, for 2^x unless told otherwise.
struct MarkerRun {
    ExperimentFixture f;
    // The surface before any curve or marker, the ground on which base() builds its picture.
    QImage coordinates;

    // The order matters: the empty surface is copied first, and the curve and the start value are
    // set before the marker is switched on, so that the first marker already belongs to them.
    explicit MarkerRun(const char* x0 = "1", int k = 100, int a = 200, int b = 100, int c = 0) {
        coordinates = surface_copy(f);
        // QVERIFY would only return from the constructor and let the test go on with a half-built
        // run, so a failure here ends the program.
        if (!f.activate())
            qFatal("the experiment window did not become active");
        set_curve(f, k, a, b, c);
        s_x0(f)->setText(x0);
        switch_marker(f, true);
    }
    const PlotSurface& plot() { return f.state().plot; }
    // Worked out anew on each call from the present state: after a parameter has changed it gives
    // the new curve, not the one the run began with.
    QImage base() { return with_curve(coordinates, f.state()); }
    // The table entry of the marker's mode; the drag test calls its move and press directly
    // instead of sending mouse events.
    const Tool& tool() { return tool_of(kxexp_program().tools, DrawMode::DynamicPoint); }
};

// The texts begin with a blank, which the expected strings must have too.
QString status(ExperimentFixture& f) {
    return f.plot().fuss()->text();
}

} // namespace

// Drives the experiment window through its handlers and controls and compares the whole surface
// with a picture put together from the empty coordinate system. The layers go on in a fixed order:
// curve, fixed copies, live marker, value box. Comparisons that include the box need fonts; once
// the marker is switched off the box is gone, and the rest can be compared without them. Most
// tests start from a MarkerRun.
class StartPointTest : public QObject {
    Q_OBJECT
  private slots:
    void marker_switch_clears_and_starts();
    void marker_picture_data();
    void marker_picture();
    void exact_values_switch_redraws_the_box();
    void point_button_three_times_leaves_three_copies();
    void drag_moves_the_marker_and_right_press_fixes_it();
    void y0_mode_marks_where_the_curve_takes_the_value();
    void y0_never_taken_draws_no_marker();
    void axis_change_leaves_no_stray_pixels();
    void switching_the_marker_off_leaves_the_curve();
    void graph_keeps_the_fixed_curve_under_the_box();
    void leaving_the_start_fields_data();
    void leaving_the_start_fields();
    void wheel_during_the_axis_parallel_mode_redraws_consistently();
};

void StartPointTest::marker_switch_clears_and_starts() {
    ExperimentFixture f;
    const QImage coordinates = surface_copy(f);
    QVERIFY(f.activate());
    f.state().plot.surface->set_pixel(5, 5, qRgb(255, 0, 0)); // a drawing
    switch_marker(f, true);
    QVERIFY(f.experiment().running);
    QCOMPARE(f.state().mode, DrawMode::DynamicPoint);
    QVERIFY(f.experiment().marker_drawn);
    QCOMPARE(status(f), " Stelle x0 anklicken");
    QVERIFY(f.control<SpeedButton>("punkt_knopf")->isEnabled());
    for (const char* name : {"s_x0", "s_schritt", "x_achse", "y_achse", "genau_knopf"})
        QVERIFY2(f.control<QWidget>(name)->isEnabled(), name);
    // The red pixel has its old colour again, so switching on did clear the surface.
    QCOMPARE(surface_copy(f).pixel(5, 5), coordinates.pixel(5, 5));
}

// The whole surface against the curve, the marker pixels and the box worked
// out independently.
void StartPointTest::marker_picture_data() {
    QTest::addColumn<QString>("x0");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("text");
    QTest::newRow("x0 = 1, exact") << "1" << 100 << true << 1.0 << 2.0 << "1.000/2.000";
    QTest::newRow("x0 = 1, one decimal") << "1" << 100 << false << 1.0 << 2.0 << "1.0/2.0";
    QTest::newRow("x0 = 0") << "0" << 100 << true << 0.0 << 1.0 << "0.000/1.000";
    QTest::newRow("x0 = -1: box below") << "-1" << 100 << true << -1.0 << 0.5 << "-1.000/0.500";
    // k = 0 makes the function 0 everywhere, so the marker sits on the x axis.
    QTest::newRow("y = 0") << "2.5" << 0 << true << 2.5 << 0.0 << "2.500/0.000";
    // k is -10.00 here, and -10 * 2^-3.25 is about -1.051.
    QTest::newRow("negative value")
        << "-3.25" << -1000 << true << -3.25 << -1.0512 << "-3.250/-1.051";
}

void StartPointTest::marker_picture() {
    if (!fonts_available())
        QSKIP("no fonts to write with");
    QFETCH(QString, x0);
    QFETCH(int, k);
    QFETCH(bool, exact);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, text);
    MarkerRun run(qPrintable(x0), k);
    // The box starts with exact values, so only the one-decimal row has to touch the switch.
    if (!exact) {
        run.f.control<QCheckBox>("genau_knopf")->setChecked(false);
        run.f.window().genau_knopfClick();
    }
    const ExperimentState& e = run.f.experiment();
    const Real marker_y = exp_value(e, x); // the y of the row: the value itself
    // The column y is rounded and only guards the row against a wrong function value; the picture
    // below uses the unrounded marker_y, so that it lands on the same pixel row.
    if (std::fabs(double(marker_y) - y) > 0.001)
        QFAIL(qPrintable(QString("f(x0) is %1").arg(double(marker_y))));
    // Texts are compared up to 15 characters. The longest row, -3.250/-1.051, has 13, so none of
    // them is cut here.
    QCOMPARE(QString::fromStdString(e.box_text).left(15), text.left(15));
    const QImage expected =
        with_value_box(with_marker(run.base(), run.plot(), x, marker_y), run.plot(), x, marker_y,
                       QString::fromStdString(value_box_text(x, marker_y, exact)).left(15));
    KX_COMPARE_PICTURES(surface_copy(run.f), expected);
}

// Compares the box text in the state, not its picture, and so runs without fonts as well.
void StartPointTest::exact_values_switch_redraws_the_box() {
    MarkerRun run;
    QCOMPARE(run.f.experiment().box_text, std::string("1.000/2.000"));
    run.f.control<QCheckBox>("genau_knopf")->setChecked(false);
    run.f.window().genau_knopfClick();
    QCOMPARE(run.f.experiment().box_text, std::string("1.0/2.0"));
    QVERIFY(!run.f.experiment().exact_values);
}

// Fixed copies at 1, 1.1 and 1.2, the live marker at 1.3; with the marker
// switched off the copies stay and nothing else.
void StartPointTest::point_button_three_times_leaves_three_copies() {
    MarkerRun run;
    auto* punkt = run.f.control<SpeedButton>("punkt_knopf");
    // Each click leaves a copy at x0 and moves x0 on by the step of 0.1: 1, 1.1, 1.2, then 1.3 for
    // the live marker.
    for (int press = 0; press < 3; ++press)
        punkt->click();
    QCOMPARE(s_x0(run.f)->text(), "1.3");
    QCOMPARE(double(run.f.experiment().x0), 1.3);
    QImage copies = run.base();
    for (const Real x : {1.0L, 1.1L, 1.2L})
        copies = with_marker(copies, run.plot(), x, exp_value(run.f.experiment(), x));
    const Real live = 1.3L;
    const Real live_y = exp_value(run.f.experiment(), live);
    // 2^1.3 is about 2.462. Only this comparison depends on fonts; the one after switching off has
    // no box in it.
    if (fonts_available())
        KX_COMPARE_PICTURES(surface_copy(run.f),
                            with_value_box(with_marker(copies, run.plot(), live, live_y),
                                           run.plot(), live, live_y, "1.300/2.462"));
    switch_marker(run.f, false);
    KX_COMPARE_PICTURES(surface_copy(run.f), copies);
}

// Hover at the marker's column, press, move: the start field and the marker
// follow the pointer; a right press leaves a copy, the drag goes on, the
// next left press ends it.
void StartPointTest::drag_moves_the_marker_and_right_press_fixes_it() {
    MarkerRun run;
    PlotWindow& plot = run.f.plot();
    // to_pixel_x counts from the left edge of the whole surface, the tool from the visible part,
    // hence the scroll offset is taken off.
    const int column = to_pixel_x(run.plot(), 1) - run.plot().scroll_x;
    // Six pixels beside the marker's column still count as near it.
    run.tool().move(run.f.state(), plot, {column + 6, 40});
    QVERIFY(run.f.state().near_line);
    run.tool().press(run.f.state(), plot, {column + 6, 40}, Qt::LeftButton);
    QVERIFY(run.f.state().dragging);
    QCOMPARE(status(run.f), " Modus Stelle x0 bzw. Wert y0 schieben aktiv");
    const int to = to_pixel_x(run.plot(), 2) - run.plot().scroll_x;
    run.tool().move(run.f.state(), plot, {to, 200});
    // Read back from the field, because the rounded text and not the pointer's exact position is
    // the value the marker is drawn at; the checks below build on it.
    const Real dragged = *to_number(to_cp1252(s_x0(run.f)->text()));
    QCOMPARE(s_x0(run.f)->text().toStdString(),
             format_fixed(to_world_x(run.plot(), to), 3, 4).substr(0, 10));
    QCOMPARE(kxexp_state(run.f.state()).x0_text, to_cp1252(s_x0(run.f)->text()));
    QCOMPARE(double(run.f.experiment().prev_marker_x), double(dragged));
    run.tool().press(run.f.state(), plot, {to, 200}, Qt::RightButton);
    QVERIFY(run.f.state().dragging);
    // The right press fixes a copy at the dragged value and puts the live marker one step of 0.1
    // further.
    QCOMPARE(double(run.f.experiment().x0), double(dragged + 0.1L));
    // The press that ends the drag need not be near the marker: the corner will do.
    run.tool().press(run.f.state(), plot, {0, 0}, Qt::LeftButton);
    QVERIFY(!run.f.state().dragging);
    QCOMPARE(status(run.f), " Stelle x0 bzw. Wert y0 anklicken");
    switch_marker(run.f, false);
    // With the marker off, the copy from the right press is all that is left on the curve, at the
    // dragged value to three decimals.
    const Real x = *to_number(format_fixed(dragged, 3));
    KX_COMPARE_PICTURES(surface_copy(run.f),
                        with_marker(run.base(), run.plot(), x, exp_value(run.f.experiment(), x)));
}

// 2^x takes 4 at x = 2: marker and box there, with x and y of the point.
void StartPointTest::y0_mode_marks_where_the_curve_takes_the_value() {
    // The 4 is first taken as x0, with the marker at (4, 16); choose_axis then makes the same text
    // the value y0.
    MarkerRun run("4");
    choose_axis(run.f, false);
    QVERIFY(!kxexp_state(run.f.state()).x0_mode);
    QCOMPARE(status(run.f), " Wert y0 anklicken");
    QCOMPARE(run.f.control<QLabel>("Label5")->text(), "Wert y0:");
    QVERIFY(!run.f.control<QLineEdit>("s_schritt")->isEnabled());
    QCOMPARE(run.f.experiment().box_text, std::string("2.000/4.000"));
    // Dereferenced without a check, which holds because 2^x does take the value 4.
    const Real x = *abscissa_of_value(run.f.experiment(), 4);
    if (fonts_available())
        KX_COMPARE_PICTURES(surface_copy(run.f),
                            with_value_box(with_marker(run.base(), run.plot(), x, 4), run.plot(), x,
                                           4, "2.000/4.000"));
}

void StartPointTest::y0_never_taken_draws_no_marker() {
    // 2^x is positive everywhere, so -1 has no abscissa: neither marker nor box is drawn, and the
    // bare curve is the whole picture.
    MarkerRun run("-1");
    choose_axis(run.f, false);
    QCOMPARE(status(run.f), " Wert y0 wird nicht angenommen");
    QVERIFY(!run.f.experiment().marker_drawn);
    KX_COMPARE_PICTURES(surface_copy(run.f), run.base());
    // Setting the text is enough to bring the marker back; no handler is called here.
    s_x0(run.f)->setText("0.5"); // taken again at x = -1
    QCOMPARE(status(run.f), " Wert y0 anklicken");
    QVERIFY(run.f.experiment().marker_drawn);
}

// Back and forth between the axes with the marker shown, then off: only the
// curve is left.
void StartPointTest::axis_change_leaves_no_stray_pixels() {
    // 1.5 works on both axes: as x0 the marker is at (1.5, 2.828), as y0 at x = 0.585. Each change
    // therefore has an old marker to remove and a new one to draw.
    MarkerRun run("1.5");
    for (const bool x0 : {false, true, false, true, false}) {
        choose_axis(run.f, x0);
        QCOMPARE(kxexp_state(run.f.state()).x0_mode, x0);
        QVERIFY(run.f.experiment().marker_drawn);
    }
    switch_marker(run.f, false);
    KX_COMPARE_PICTURES(surface_copy(run.f), run.base());
}

void StartPointTest::switching_the_marker_off_leaves_the_curve() {
    MarkerRun run;
    switch_marker(run.f, false);
    // Switching off ends the experiment but not the display: running is false while curve_shown
    // stays true.
    QVERIFY(!run.f.experiment().running);
    QVERIFY(run.f.experiment().curve_shown);
    QCOMPARE(run.f.state().mode, DrawMode::None);
    KX_COMPARE_PICTURES(surface_copy(run.f), run.base());
}

// "&Graph" with the marker at (2, 4) on 2^x: the curve runs through the
// value box. With the marker, the next temporary curve and the box gone
// again, the fixed curve is whole, under the box too.
void StartPointTest::graph_keeps_the_fixed_curve_under_the_box() {
    MarkerRun run("2");
    const QRgb colour = run.f.state().curve_colour;
    // A copy by value, taken together with the colour before kurve_zeichnen moves c on from 0 to
    // 0.01; the fixed curve belongs to the old c.
    ExperimentState fixed = run.f.experiment();
    run.f.window().kurve_zeichnen();
    QCOMPARE(double(run.f.experiment().c), 0.01);
    switch_marker(run.f, false);
    erase_temporary_curve(run.f.state());
    // base() would not do here, since it draws the curve of the present state, which has c = 0.01.
    Canvas expected = test::canvas_of(run.coordinates);
    // Samples the saved parameters afresh, from the left edge of the view and with their own step
    // width, before the segments are drawn.
    sample_curve(fixed, run.f.state().view.xmin, fixed.sample_step);
    draw_curve_segments(expected, run.plot(), fixed, {colour, 1, PenStyle::Solid, PenMode::Copy});
    KX_COMPARE_PICTURES(surface_copy(run.f), expected.image());
}

// The checks on leaving s_x0 and s_schritt.
void StartPointTest::leaving_the_start_fields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("x0 no number") << "s_x0"
                                  << "-"
                                  << "1";
    QTest::newRow("x0 empty") << "s_x0"
                              << ""
                              << "1";
    // Beyond the limits the field does not go to the nearest limit but to -100 or 100; -1500
    // itself is still allowed.
    QTest::newRow("x0 below -1500") << "s_x0"
                                    << "-1500.5"
                                    << "-100";
    QTest::newRow("x0 -1500 stays") << "s_x0"
                                    << "-1500"
                                    << "-1500";
    QTest::newRow("x0 above 1500") << "s_x0"
                                   << "1800"
                                   << "100";
    QTest::newRow("x0 in range") << "s_x0"
                                 << "12.5"
                                 << "12.5";
    // An unreadable step becomes 0.0, whereas an unreadable x0 becomes 1.
    QTest::newRow("step no number") << "s_schritt"
                                    << "0.1."
                                    << "0.0";
    QTest::newRow("step below 0") << "s_schritt"
                                  << "-0.5"
                                  << "0.0";
    QTest::newRow("step above 10") << "s_schritt"
                                   << "10.01"
                                   << "10.0";
    // 0 is allowed although it is below 0.1, and the text stays "0" instead of turning into "0.0":
    // a valid entry is not rewritten.
    QTest::newRow("step 0 stays") << "s_schritt"
                                  << "0"
                                  << "0";
    // Between 0 and 0.1 the step is raised to 0.1.
    QTest::newRow("step below 0.1") << "s_schritt"
                                    << "0.05"
                                    << "0.1";
    QTest::newRow("step 0.1 stays") << "s_schritt"
                                    << "0.1"
                                    << "0.1";
    QTest::newRow("step 10 stays") << "s_schritt"
                                   << "10"
                                   << "10";
}

void StartPointTest::leaving_the_start_fields() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    ExperimentFixture f;
    auto* edit = f.control<QLineEdit>(qPrintable(field));
    edit->setText(typed);
    // The check is called directly with the field it is meant for, so the test needs neither an
    // active window nor a change of focus.
    f.window().pruefe_0(edit);
    QCOMPARE(edit->text(), text);
}

// The wheel over a slider while the axis parallels are on: the parallel mode
// ends the regular way, curve and marker are redrawn, and everything
// temporary goes again without a trace.
void StartPointTest::wheel_during_the_axis_parallel_mode_redraws_consistently() {
    MarkerRun run;
    auto* tool = qobject_cast<AxisParallelWindow*>(run.f.program->window("TForm10"));
    run.f.plot().parallelen();
    QVERIFY(ExperimentFixture::activate(tool));
    tool->s_x0()->setText("1.5");
    // Drawing the parallel at 1.5 changes the mode to AxisParallel and takes the live marker off
    // the surface.
    tool->zeichnen();
    QCOMPARE(run.f.state().mode, DrawMode::AxisParallel);
    QVERIFY(!run.f.experiment().marker_drawn); // it went with the parallel
    QScrollBar* slider = run.f.window().slider(k_row);
    const QPoint global = slider->mapToGlobal(slider->rect().center());
    // An angle delta of -120 is one notch of the wheel towards the user; it moves the slider by 5,
    // from 100 to 105, which makes k 1.05.
    QWheelEvent event(slider->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Qt does not deliver wheel events to a disabled widget, so the parameter controls are set
    // before the event is sent.
    run.f.window().set_parameter_controls(true);
    // sendEvent returns only after the event has been handled, so the results can be checked at
    // once.
    QApplication::sendEvent(slider, &event);
    QCOMPARE(slider->value(), 105);
    QCOMPARE(run.f.state().mode, DrawMode::DynamicPoint);
    QVERIFY(run.f.experiment().marker_drawn);
    QCOMPARE(double(run.f.experiment().k), 1.05);
    tool->close();
    switch_marker(run.f, false);
    // base() now draws the curve for k = 1.05; a remnant of the parallel, the marker or the first
    // curve would show as a difference.
    KX_COMPARE_PICTURES(surface_copy(run.f), run.base());
}

QTEST_MAIN(StartPointTest)
#include "tst_kxexp_start_point.moc"
