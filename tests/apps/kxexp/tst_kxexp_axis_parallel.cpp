// TForm10, the axis-parallel tool: opened and closed by knopf10, started by
// OK or Enter, the temporary line that follows the field and the drag, the
// permanent copy, the change of the axis, the field check, the keys, and the
// pen the line was drawn with.

#include "apps/kxexp/kxexp_axis_parallel_window.h"
#include "apps/kxexp/kxexp_parallels.h"
#include "base/number_text.h"
#include "platform/controls/speed_button.h"
#include "support/experiment_fixture.h"
#include "support/marker_pictures.h"
#include "workbench/mapping.h"
#include "workbench/mode_control.h"
#include "workbench/palette.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace kx;

namespace {

// The deep copy keeps the picture as it is now, whatever is drawn on the surface afterwards.
QImage surface_copy(ExperimentFixture& f) {
    return f.state().plot.surface->image().copy();
}

// A line across the whole surface at a column or a row, worked out pixel by
// pixel: 3 on and 3 off from the edge for the dotted style.
QImage with_line(QImage picture, bool vertical, int at, QRgb colour, bool dotted, bool permanent) {
    const int length = vertical ? picture.height() : picture.width();
    for (int k = 0; k < length; ++k) {
        // k % 6 runs from 0 to 5: steps 0, 1, 2 are painted and 3, 4, 5 left out. The pattern
        // starts at the surface edge and not at the visible part.
        if (dotted && k % 6 >= 3)
            continue;
        const QPoint p = vertical ? QPoint(at, k) : QPoint(k, at);
        // A line beyond the surface leaves the picture unchanged.
        if (!picture.rect().contains(p))
            continue;
        // A permanent line replaces the pixel. A temporary one stores the inverted XOR of pen and
        // pixel: on white this gives the pen colour itself, and a second pass with the same colour
        // gives the old pixel back. The alpha byte is forced to opaque because the inversion works
        // on all 32 bits.
        picture.setPixel(p, permanent ? colour : (0xff000000u | ~(colour ^ picture.pixel(p))));
    }
    return picture;
}

// Holds the program, the picture before any line was drawn, and the tool window. Expected pictures
// are built from `coordinates`, so a leftover of an earlier line shows up as a difference.
struct ParallelRun {
    ExperimentFixture f;
    QImage coordinates;
    AxisParallelWindow* tool;

    ParallelRun() {
        // Must come before the first line is drawn, as every expected picture starts from it.
        coordinates = surface_copy(f);
        tool = qobject_cast<AxisParallelWindow*>(f.program->window("TForm10"));
        // A solid pen of width 1 in colour 4, which is what with_line() paints when it is not
        // asked for dots.
        f.state().line_colour_index = 4;
        f.state().line_style = 1;
        f.state().line_width = 1;
    }
    // parallelen() toggles the window, so this must be called while the window is closed; a second
    // call would close it again.
    bool open() {
        f.plot().parallelen();
        return ExperimentFixture::activate(tool);
    }
    void choose(bool x0) {
        // setChecked() does not emit clicked(), so the click handler is called by hand after the
        // button has changed.
        tool->findChild<QRadioButton*>(x0 ? "s_achse_0" : "s_achse_1")->setChecked(true);
        tool->s_achseClick();
    }
    // Columns and rows count from the edge of the whole surface. Mouse positions are relative to
    // the scrolled view, so the drag test subtracts the scroll position.
    int column(Real x) { return to_pixel_x(f.state().plot, x); }
    int row(Real y) { return to_pixel_y(f.state().plot, y); }
    QString status() { return f.plot().fuss()->text(); }
    // Reads the colour index at the time of the call, so an expected picture has to be built while
    // the index is still that of the drawn line.
    QRgb colour() { return palette16(f.state().line_colour_index); }
    // The mouse handler of this mode, taken from the program's tool table. The drag test calls it
    // directly, without sending mouse events.
    const Tool& mode_tool() { return tool_of(kxexp_program().tools, DrawMode::AxisParallel); }
};

} // namespace

// Each test body builds its own ParallelRun and so starts with a closed window, a fresh copy of
// the coordinate picture and the same pen. A slot ending in _data supplies the rows of the slot
// named without that ending.
class AxisParallelTest : public QObject {
    Q_OBJECT
  private slots:
    void button_opens_and_closes_the_window();
    void window_controls();
    void ok_draws_the_temporary_line_data();
    void ok_draws_the_temporary_line();
    void typing_moves_the_line();
    void text_that_is_no_number_puts_the_line_at_2();
    void parallel_button_leaves_a_permanent_line();
    void axis_change_erases_and_stops();
    void ending_the_mode_keeps_the_line_closing_erases_it();
    void drag_moves_the_line_right_press_fixes_it();
    void line_is_erased_with_the_pen_it_was_drawn_with();
    void leaving_the_field_data();
    void leaving_the_field();
    void enter_starts_and_escape_closes();
    void value_and_axis_are_kept_for_the_settings();
};

void AxisParallelTest::button_opens_and_closes_the_window() {
    ParallelRun run;
    SpeedButton* knopf10 = run.f.plot().button(ToolRole::AxisParallels);
    QVERIFY(!run.tool->isVisible());
    QVERIFY(run.open());
    QVERIFY(run.tool->isVisible());
    QVERIFY(knopf10->down());
    // An open window is not yet a running tool: it stays idle until OK, and hence no line is drawn
    // here.
    QVERIFY(kxexp_state(run.f.state()).parallel_idle);
    run.f.plot().parallelen();
    QVERIFY(!run.tool->isVisible());
    QVERIFY(!knopf10->down());
}

void AxisParallelTest::window_controls() {
    ParallelRun run;
    QCOMPARE(run.tool->windowTitle(), " Achsenparallelen");
    QCOMPARE(run.tool->toolTip(), "Achsenparallelen zeichnen");
    QCOMPARE(run.tool->size(), QSize(260, 85));
    // The drag test relies on this length when it cuts the expected text to 8 characters.
    QCOMPARE(run.tool->s_x0()->maxLength(), 8);
    QCOMPARE(run.tool->s_x0()->text(), "1.0");
    QVERIFY(run.tool->s_x0()->font().bold());
    QCOMPARE(run.tool->findChild<QGroupBox*>("s_achse")->title(), "Achse");
    QCOMPARE(run.tool->findChild<QRadioButton*>("s_achse_0")->text(), "Parallele zur y-Achse");
    QCOMPARE(run.tool->findChild<QRadioButton*>("s_achse_1")->text(), "Parallele zur x-Achse");
    QCOMPARE(run.tool->findChild<SpeedButton*>("abbruch_knopf")->text(),
             QString::fromUtf8("schli&eßen"));
    QCOMPARE(run.tool->findChild<SpeedButton*>("parallelen_knopf")->toolTip(),
             "aktuelle Parallele dauerhaft darstellen/oder rechte Maustaste");
    QCOMPARE(run.tool->findChild<SpeedButton*>("ok_knopf")->toolTip(),
             QString::fromUtf8("Werte übernehmen und Parallele darstellen"));
    // findChildren() also returns nested widgets, so the labels and the buttons inside the group
    // box need an accessible name too. The object name is printed to tell which one lacks it.
    for (QWidget* control : run.tool->findChildren<QWidget*>())
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
}

// OK with the value 1.0: a line at x = 1 (or y = 1) over the whole surface
// in the line colour, inverting, in the line style.
void AxisParallelTest::ok_draws_the_temporary_line_data() {
    QTest::addColumn<bool>("x0");
    QTest::addColumn<int>("style");
    // Both directions are crossed with style 1, solid, and style 3, dotted.
    QTest::newRow("vertical solid") << true << 1;
    QTest::newRow("vertical dotted") << true << 3;
    QTest::newRow("horizontal solid") << false << 1;
    QTest::newRow("horizontal dotted") << false << 3;
}

void AxisParallelTest::ok_draws_the_temporary_line() {
    QFETCH(bool, x0);
    QFETCH(int, style);
    ParallelRun run;
    run.f.state().line_style = style;
    QVERIFY(run.open());
    // The axis is chosen before zeichnen(), because changing it afterwards erases the line and
    // stops the tool.
    run.choose(x0);
    QCOMPARE(run.tool->findChild<QLabel*>("stelle")->text(), x0 ? "Stelle x0:" : "Wert y0:");
    run.tool->zeichnen();
    QCOMPARE(run.f.state().mode, DrawMode::AxisParallel);
    QCOMPARE(run.status(), x0 ? " Stelle x0 anklicken" : " Wert y0 anklicken");
    QVERIFY(run.f.state().parallel_shown);
    QVERIFY(run.tool->findChild<SpeedButton*>("parallelen_knopf")->isEnabled());
    QVERIFY(run.f.experiment().running);
    // The field still holds its initial 1.0, so the line belongs at column(1) or row(1).
    KX_COMPARE_PICTURES(surface_copy(run.f),
                        with_line(run.coordinates, x0, x0 ? run.column(1) : run.row(1),
                                  run.colour(), style == 3, false));
}

void AxisParallelTest::typing_moves_the_line() {
    ParallelRun run;
    QVERIFY(run.open());
    run.choose(true);
    run.tool->zeichnen();
    // The expected picture has no line at 1, so the old line must be erased as well as the new one
    // drawn.
    run.tool->s_x0()->setText("2");
    KX_COMPARE_PICTURES(surface_copy(run.f), with_line(run.coordinates, true, run.column(2),
                                                       run.colour(), false, false));
}

void AxisParallelTest::text_that_is_no_number_puts_the_line_at_2() {
    ParallelRun run;
    QVERIFY(run.open());
    run.choose(false);
    run.tool->zeichnen();
    // A lone minus sign is no number: the field is rewritten to 2.0 and the line moves from y = 1
    // to y = 2.
    run.tool->s_x0()->setText("-");
    QCOMPARE(run.tool->s_x0()->text(), "2.0");
    KX_COMPARE_PICTURES(surface_copy(run.f),
                        with_line(run.coordinates, false, run.row(2), run.colour(), false, false));
}

// The parallel button, then 3: a permanent line at 2, the temporary at 3.
void AxisParallelTest::parallel_button_leaves_a_permanent_line() {
    ParallelRun run;
    QVERIFY(run.open());
    run.choose(true);
    run.tool->zeichnen();
    run.tool->s_x0()->setText("2");
    run.tool->findChild<SpeedButton*>("parallelen_knopf")->click();
    // The button turns the temporary line into a permanent one, so none is left to erase. The
    // picture must then hold the plain pen colour, also where the line crosses the coordinate
    // picture and an inverting pen would give other colours.
    QVERIFY(!run.f.state().parallel_shown);
    const QImage fixed = with_line(run.coordinates, true, run.column(2), run.colour(), false, true);
    KX_COMPARE_PICTURES(surface_copy(run.f), fixed);
    run.tool->s_x0()->setText("3");
    KX_COMPARE_PICTURES(surface_copy(run.f),
                        with_line(fixed, true, run.column(3), run.colour(), false, false));
    // Closing takes away the temporary line at 3 and must leave the permanent one at 2.
    run.tool->close();
    KX_COMPARE_PICTURES(surface_copy(run.f), fixed);
}

// The old line goes with the old orientation; the tool waits for OK again
// and a hover shows no grab.
void AxisParallelTest::axis_change_erases_and_stops() {
    ParallelRun run;
    QVERIFY(run.open());
    run.choose(true);
    run.tool->zeichnen();
    // Unlike end_active_mode(), which leaves the line standing, the change of axis erases it, ends
    // the mode and makes the tool idle.
    run.choose(false);
    QVERIFY(!kxexp_state(run.f.state()).x0_mode);
    QCOMPARE(run.f.state().mode, DrawMode::None);
    QVERIFY(kxexp_state(run.f.state()).parallel_idle);
    KX_COMPARE_PICTURES(surface_copy(run.f), run.coordinates);
    run.tool->s_x0()->setText("4"); // ignored until OK
    KX_COMPARE_PICTURES(surface_copy(run.f), run.coordinates);
    QCOMPARE(run.tool->findChild<QLabel*>("stelle")->text(), "Wert y0:");
    QCOMPARE(run.tool->s_x0()->toolTip(), "Startwert y0");
}

void AxisParallelTest::ending_the_mode_keeps_the_line_closing_erases_it() {
    ParallelRun run;
    QVERIFY(run.open());
    run.choose(true);
    run.tool->zeichnen();
    const QImage line = surface_copy(run.f);
    // Makes sure that something was drawn; otherwise the comparison after the end of the mode
    // would hold for an empty result.
    QVERIFY(line != run.coordinates);
    run.f.plot().end_active_mode();
    QCOMPARE(run.f.state().mode, DrawMode::None);
    QCOMPARE(run.status(), " Status: ok");
    KX_COMPARE_PICTURES(surface_copy(run.f), line);
    run.tool->s_x0()->setText("1.5"); // the field still moves it
    KX_COMPARE_PICTURES(surface_copy(run.f), with_line(run.coordinates, true, run.column(1.5L),
                                                       run.colour(), false, false));
    // The mode has already ended, yet closing still has to erase the line that was moved to 1.5.
    run.tool->close();
    QVERIFY(!run.f.plot().button(ToolRole::AxisParallels)->down());
    KX_COMPARE_PICTURES(surface_copy(run.f), run.coordinates);
}

// Grab the line within 6 pixels, drag it to x = -2, fix it with the right
// button and drag on: the field follows, the fixed line stays.
void AxisParallelTest::drag_moves_the_line_right_press_fixes_it() {
    ParallelRun run;
    QVERIFY(run.open());
    run.choose(true);
    run.tool->zeichnen();
    WorkbenchState& state = run.f.state();
    // Mouse position plus scroll gives the surface column.
    const int scroll = state.plot.scroll_x;
    // 7 pixels left of the line is too far and 6 is near enough, so the grab range includes its
    // limit. The y of 50 has no influence on a vertical line.
    run.mode_tool().move(state, run.f.plot(), {run.column(1) - scroll - 7, 50});
    QVERIFY(!state.near_line);
    run.mode_tool().move(state, run.f.plot(), {run.column(1) - scroll - 6, 50});
    QVERIFY(state.near_line);
    // The press is at the corner: what starts the drag is near_line, set by the move before it.
    run.mode_tool().press(state, run.f.plot(), {0, 0}, Qt::LeftButton);
    QCOMPARE(run.status(), " Modus Stelle x0 schieben aktiv");
    const int at = run.column(-2) - scroll;
    run.mode_tool().move(state, run.f.plot(), {at, 80});
    const QString text = run.tool->s_x0()->text();
    // The field shows the world coordinate of the pixel under the mouse, which need not be exactly
    // -2, cut to the 8 characters that fit.
    QCOMPARE(text.toStdString(), format_fixed(to_world_x(state.plot, at), 3, 4).substr(0, 8));
    run.mode_tool().press(state, run.f.plot(), {at, 80}, Qt::RightButton);
    // The right press leaves a permanent copy but does not end the drag.
    QVERIFY(state.dragging);
    // The value is read from the state because it was derived from a pixel; converting it back
    // must give the column where the line was drawn.
    const Real value = kxexp_state(state).parallel_value;
    const QImage fixed =
        with_line(run.coordinates, true, run.column(value), run.colour(), false, true);
    KX_COMPARE_PICTURES(surface_copy(run.f), fixed);
    run.mode_tool().move(state, run.f.plot(), {at + 50, 80});
    QVERIFY(state.parallel_shown);
    // A left press during the drag ends it, again wherever the mouse is.
    run.mode_tool().press(state, run.f.plot(), {0, 0}, Qt::LeftButton);
    QVERIFY(!state.dragging);
    QCOMPARE(run.status(), " Stelle x0 anklicken");
    run.tool->close();
    KX_COMPARE_PICTURES(surface_copy(run.f), fixed);
}

// Colour, style and width changed while the temporary line shows: it still
// goes without a trace.
void AxisParallelTest::line_is_erased_with_the_pen_it_was_drawn_with() {
    ParallelRun run;
    QVERIFY(run.open());
    run.choose(false);
    run.tool->zeichnen();
    // The pen changes before the field does, so setText() has to erase the first line with colour
    // 4, style 1, width 1 and draw the second with 9, 2, 3. Inverting with another colour would
    // leave a mixture of both colours behind.
    run.f.state().line_colour_index = 9;
    run.f.state().line_style = 2;
    run.f.state().line_width = 3;
    run.tool->s_x0()->setText("-2");
    // Now the current pen differs from that of the second line, and closing must erase with the
    // remembered 9, 2, 3.
    run.f.state().line_width = 1;
    run.f.state().line_style = 1;
    run.f.state().line_colour_index = 4;
    run.tool->close();
    KX_COMPARE_PICTURES(surface_copy(run.f), run.coordinates);
}

void AxisParallelTest::leaving_the_field_data() {
    // `typed` goes into the field and `text` is what pruefe() leaves there. The limits -1500 and
    // 1500 themselves are accepted; a value outside, or a text that is no number, becomes 1.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("2000") << "2000"
                          << "1";
    QTest::newRow("below -1500") << "-1501"
                                 << "1";
    QTest::newRow("-1500 stays") << "-1500"
                                 << "-1500";
    QTest::newRow("1500 stays") << "1500"
                                << "1500";
    QTest::newRow("no number") << "1-2"
                               << "1";
    QTest::newRow("empty") << ""
                           << "1";
}

void AxisParallelTest::leaving_the_field() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    ParallelRun run;
    run.tool->s_x0()->setText(typed);
    // Called without OK, so this is the field check alone, with its fallback 1, and not the change
    // to 2.0 made while a line follows the field.
    run.tool->pruefe();
    QCOMPARE(run.tool->s_x0()->text(), text);
}

void AxisParallelTest::enter_starts_and_escape_closes() {
    ParallelRun run;
    QVERIFY(run.open());
    run.choose(true);
    run.tool->s_x0()->setFocus();
    // Return in the field does the work of OK: it starts the mode and shows the line.
    QTest::keyClick(run.tool->s_x0(), Qt::Key_Return);
    QCOMPARE(run.f.state().mode, DrawMode::AxisParallel);
    QVERIFY(run.f.state().parallel_shown);
    // Escape goes to the window, not the field. It must close the window, end the mode and erase
    // the line together.
    QTest::keyClick(run.tool, Qt::Key_Escape);
    QVERIFY(!run.tool->isVisible());
    QCOMPARE(run.f.state().mode, DrawMode::None);
    KX_COMPARE_PICTURES(surface_copy(run.f), run.coordinates);
}

void AxisParallelTest::value_and_axis_are_kept_for_the_settings() {
    ParallelRun run;
    QVERIFY(run.open());
    run.choose(true);
    run.tool->s_x0()->setText("-12.5");
    // zurueck() puts the field's text into the state as typed, and the chosen axis is kept beside
    // it.
    run.tool->zurueck();
    QCOMPARE(kxexp_state(run.f.state()).parallel_text, Text("-12.5"));
    QVERIFY(kxexp_state(run.f.state()).x0_mode);
}

// Widgets need an application object, which this macro creates before running the tests.
QTEST_MAIN(AxisParallelTest)
#include "tst_kxexp_axis_parallel.moc"
