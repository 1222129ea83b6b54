// The point tool, the options menu's switches and the two point dialogs,
// driven through their controls in the running program.

#include "support/program_fixture.h"
#include "workbench/mapping.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/point_shape_window.h"
#include "workbench/ui/xy_point_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace kx;

namespace {

// Opaque black with alpha 255, so that it can be compared directly with what pixel() returns.
const QRgb black = qRgb(0, 0, 0);

// Starts the program and waits for the plot window, then offers short ways to its controls and
// probes for what was drawn. The probes take world coordinates and read the surface, so they do
// not depend on the scroll position or on a repaint of the box.
struct Points {
    Points() {
        program = &fixture.start();
        plot().show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot()));
    }
    PlotWindow& plot() { return program->plot_window(); }
    WorkbenchState& state() { return program->state(); }
    const Canvas& surface() { return *state().plot.surface; }
    SpeedButton* button(QWidget* window, const char* name) {
        return window->findChild<SpeedButton*>(name);
    }
    QAction* item(const char* name) { return plot().o_menu()->findChild<QAction*>(name); }
    XyPointWindow* xy() { return qobject_cast<XyPointWindow*>(program->window("TForm2")); }
    PointShapeWindow* shapes() {
        return qobject_cast<PointShapeWindow*>(program->window("TForm3"));
    }
    // A view 4000 units wide, so that 100 and 1600 both lie on the surface.
    void wide_view() {
        state().view.xmin = -2000;
        state().view.xmax = 2000;
        // The scale has to be computed from the new limits before the redraw, as to_pixel_x and
        // the drawing both go by it. The y range stays as it was.
        compute_scale(state());
        plot().redraw_coordinate_system();
    }
    // The square marker's top-left corner for the world point (x, y).
    bool square_at(Real x, Real y) {
        // The marker reaches from 3 pixels before the centre to 2 after it, so a centre at 100
        // gives 97 to 102. Both the top-left and the bottom-right corner must be black, which a
        // single stray line is less likely to meet.
        const PlotSurface& p = state().plot;
        return surface().pixel(to_pixel_x(p, x) - 3, to_pixel_y(p, y) - 3) == black &&
               surface().pixel(to_pixel_x(p, x) + 2, to_pixel_y(p, y) + 2) == black;
    }
    // Black pixels in the text cell's first rows right of and below the centre.
    int text_pixels_at(Real x, Real y) {
        // The cell starts 4 pixels from the centre, just clear of the marker, which ends at 2. It
        // is 40 columns by 12 rows, so the result lies between 0 and 480.
        const PlotSurface& p = state().plot;
        const QPoint corner(to_pixel_x(p, x) + 4, to_pixel_y(p, y) + 4);
        int dark = 0;
        for (int row = corner.y(); row < corner.y() + 12; ++row)
            for (int col = corner.x(); col < corner.x() + 40; ++col)
                dark += surface().pixel(col, row) == black;
        return dark;
    }
    void open_xy() {
        QTest::mouseClick(button(&plot(), "knopf08"), Qt::LeftButton);
        QVERIFY(xy()->isVisible());
        // Key and focus checks need the dialog to be the active window; being visible is not
        // enough.
        QVERIFY(activate_window(xy()));
    }

    // Initialised before the constructor's body runs, which is where it starts the program. The
    // pointer below refers to that program and does not own it.
    ProgramFixture fixture;
    RunningProgram* program = nullptr;
};

} // namespace

class PointsTest : public QObject {
    Q_OBJECT
  private slots:
    void a_right_press_sets_a_point_under_the_scrolled_pixel();
    void a_drag_sets_one_more_point_at_the_top_left();
    void menu_switches_toggle_the_flags_and_their_marks();
    void xy_dialog_draws_1600_data();
    void xy_dialog_draws_1600();
    void xy_fields_filter_their_keys();
    void xy_dialog_no_number_beeps_and_draws_nothing();
    void xy_dialog_check_box_keeps_the_focus_until_left();
    void xy_dialog_keeps_its_texts_and_flags_when_closed();
    void xy_dialog_ends_the_mode_and_keeps_its_button_down();
    void point_shape_is_clamped_when_the_dialog_opens_data();
    void point_shape_is_clamped_when_the_dialog_opens();
    void point_shape_buttons_keys_and_double_click_data();
    void point_shape_buttons_keys_and_double_click();
};

void PointsTest::a_right_press_sets_a_point_under_the_scrolled_pixel() {
    Points p;
    QTest::mouseClick(p.button(&p.plot(), "knopf07"), Qt::LeftButton);
    const QPoint at(120, 90);
    QTest::mouseClick(p.plot().paint_box1(), Qt::RightButton, {}, at);
    const PlotSurface& plot = p.state().plot;
    // The mouse position counts from the box's corner, the surface from its own, so the scroll
    // offset is added.
    const QPoint centre = at + QPoint(plot.scroll_x, plot.scroll_y);
    QCOMPARE(p.surface().pixel(centre.x() - 3, centre.y() - 3), black);
    QCOMPARE(p.surface().pixel(centre.x() + 2, centre.y() + 2), black);
    // The marker is an outline: its corners are black and the centre stays white.
    QCOMPARE(p.surface().pixel(centre.x(), centre.y()), qRgb(255, 255, 255));
    QCOMPARE(p.state().mode, DrawMode::Point);
    // the screen shows it
    const QImage screen = p.plot().paint_box1()->grab().toImage();
    // Read from the box itself, so here the position is used without the scroll offset.
    QCOMPARE(screen.pixel(at - QPoint(3, 3)), black);
}

// Six moves while the button is held: the release adds a click at the box's
// top-left pixel, which sets a marker there too.
void PointsTest::a_drag_sets_one_more_point_at_the_top_left() {
    Points p;
    QTest::mouseClick(p.button(&p.plot(), "knopf07"), Qt::LeftButton);
    QWidget* box = p.plot().paint_box1();
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(200, 150));
    // Six is the number that makes the release add its click; with five there would be no second
    // marker.
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(box, QPoint(200 + i, 150));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(206, 150));
    const PlotSurface& plot = p.state().plot;
    QCOMPARE(p.surface().pixel(plot.scroll_x + 200 - 3, plot.scroll_y + 150 - 3), black);
    // The added click at box pixel (0, 0) lands on the surface at the scroll offset. Just the
    // marker's bottom-right corner is read, because its top-left one, 3 pixels further up and
    // left, would be off the surface if the offset is 0.
    QCOMPARE(p.surface().pixel(plot.scroll_x + 2, plot.scroll_y + 2), black);
    QCOMPARE(p.state().move_count, 0u);
}

void PointsTest::menu_switches_toggle_the_flags_and_their_marks() {
    Points p;
    // Both flags start off. Switching the coordinates on and off again, with the guide lines
    // switched on in between, shows that each item changes its own flag and mark and leaves the
    // other alone.
    QVERIFY(!p.state().show_point_coords);
    p.item("koord_ausgeben")->trigger();
    QVERIFY(p.state().show_point_coords);
    QVERIFY(p.item("koord_ausgeben")->isChecked());
    QVERIFY(!p.state().show_guide_lines);
    p.item("hilfs_ausgeben")->trigger();
    p.item("koord_ausgeben")->trigger();
    QVERIFY(!p.state().show_point_coords);
    QVERIFY(!p.item("koord_ausgeben")->isChecked());
    QVERIFY(p.state().show_guide_lines);
    QVERIFY(p.item("hilfs_ausgeben")->isChecked());
}

void PointsTest::xy_dialog_draws_1600_data() {
    // Chooses the way the point is drawn: Enter in the x field, or a mouse click on the button.
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("drawn_at");
    // Enter moves the focus on first: the field's check beeps and turns 1600
    // into 100, and the point is drawn at x = 100
    QTest::newRow("Enter") << true << "100" << 100;
    // "&zeichnen" takes no focus: the field is not left and not checked
    QTest::newRow("mouse") << false << "1600" << 1600;
}

void PointsTest::xy_dialog_draws_1600() {
    QFETCH(bool, enter);
    QFETCH(QString, text);
    QFETCH(int, drawn_at);
    Points p;
    p.wide_view();
    p.open_xy();
    QLineEdit* x = p.xy()->x_wert();
    x->setFocus();
    // Selects the old text so that the typed digits replace it instead of being added to it.
    x->selectAll();
    QTest::keyClicks(x, "1600");
    if (enter)
        QTest::keyClick(x, Qt::Key_Return);
    else
        QTest::mouseClick(p.button(p.xy(), "ok_knopf"), Qt::LeftButton);
    QCOMPARE(x->text(), text);
    // Tells the two ways apart: Enter has moved on to the y field, the mouse click has left the
    // focus in x.
    QCOMPARE(QApplication::focusWidget(), enter ? p.xy()->y_wert() : x);
    // The y field is not touched and still stands for 1, so the marker is looked for at (100, 1)
    // or (1600, 1).
    QVERIFY(p.square_at(drawn_at, 1));
    // The other candidate must be empty, so that a point drawn at both places would not pass.
    QVERIFY(!p.square_at(enter ? 1600 : 100, 1));
    QVERIFY(p.xy()->isVisible());
}

void PointsTest::xy_fields_filter_their_keys() {
    Points p;
    p.open_xy();
    QLineEdit* y = p.xy()->y_wert();
    y->setFocus();
    y->selectAll();
    // Key by key: "-" and "1" stay, "x" goes, "6" stays, "," turns into ".", "a" goes and "5"
    // stays, which makes "-16.5".
    QTest::keyClicks(y, "-1x6,a5"); // the comma becomes a point, letters are dropped
    QCOMPARE(y->text(), QString("-16.5"));
}

void PointsTest::xy_dialog_no_number_beeps_and_draws_nothing() {
    Points p;
    p.open_xy();
    // setText goes past the key filter and leaves a lone sign, which is no number.
    p.xy()->y_wert()->setText("-");
    const QImage before = p.surface().image();
    // The button takes no focus, so the "-" is still in the field when the drawing is tried, and
    // the surface must come out unchanged.
    QTest::mouseClick(p.button(p.xy(), "ok_knopf"), Qt::LeftButton);
    QCOMPARE(p.surface().image(), before);
    // leaving the field repairs it
    p.xy()->y_wert()->setFocus();
    // The down key leaves the field like Enter does, and the check on leaving puts 1 in place of a
    // text that is no number.
    QTest::keyClick(p.xy()->y_wert(), Qt::Key_Down);
    QCOMPARE(p.xy()->y_wert()->text(), QString("1"));
}

// A click on the check box gives it the focus, and "&zeichnen" takes none:
// the flag changes only when the box is left.
void PointsTest::xy_dialog_check_box_keeps_the_focus_until_left() {
    Points p;
    p.open_xy();
    QCheckBox* coords = p.xy()->koord_knopf();
    QTest::mouseClick(coords, Qt::LeftButton);
    QVERIFY(coords->isChecked());
    QCOMPARE(QApplication::focusWidget(), coords);
    QTest::mouseClick(p.button(p.xy(), "ok_knopf"), Qt::LeftButton);
    // The box is ticked on the screen but the flag has not followed yet, so this point gets its
    // marker without any text beside it.
    QVERIFY(!p.state().show_point_coords);
    QCOMPARE(p.text_pixels_at(1, 1), 0);
    // Tab takes the focus away, and only this carries the tick over to the flag and to the mark in
    // the options menu.
    QTest::keyClick(coords, Qt::Key_Tab);
    QVERIFY(p.state().show_point_coords);
    QVERIFY(p.item("koord_ausgeben")->isChecked());
    QTest::mouseClick(p.button(p.xy(), "ok_knopf"), Qt::LeftButton);
    // The same point is drawn again, now with its coordinates. A lower bound is enough, as the
    // exact number of dark pixels depends on the font.
    QVERIFY(p.text_pixels_at(1, 1) > 10);
}

void PointsTest::xy_dialog_keeps_its_texts_and_flags_when_closed() {
    Points p;
    p.open_xy();
    QCOMPARE(p.xy()->x_wert()->text(), QString("1.0"));
    p.xy()->x_wert()->setText("2.5");
    p.xy()->y_wert()->setText("-1234.56");
    // Set by code, so the check box never has the focus and cannot lose it. The flag can then only
    // be taken over by the closing itself.
    p.xy()->hili_knopf()->setChecked(true);
    // Escape closes the dialog but does not discard: texts and flags go into the state, and the
    // dialog's button in the plot window comes up.
    QTest::keyClick(p.xy()->x_wert(), Qt::Key_Escape);
    QVERIFY(!p.xy()->isVisible());
    // The texts are kept as typed, not as numbers, so "2.5" comes back letter for letter.
    QCOMPARE(p.state().xy_text_x, std::string("2.5"));
    QCOMPARE(p.state().xy_text_y, std::string("-1234.56"));
    QVERIFY(p.state().show_guide_lines);
    QVERIFY(p.item("hilfs_ausgeben")->isChecked());
    QVERIFY(!p.button(&p.plot(), "knopf08")->down());
}

void PointsTest::xy_dialog_ends_the_mode_and_keeps_its_button_down() {
    Points p;
    QTest::mouseClick(p.button(&p.plot(), "knopf07"), Qt::LeftButton);
    p.open_xy();
    // Opening the dialog ends the point mode and releases its button, while the dialog's own
    // button stays down as long as it is open.
    QCOMPARE(p.state().mode, DrawMode::None);
    QVERIFY(p.button(&p.plot(), "knopf08")->down());
    QVERIFY(!p.button(&p.plot(), "knopf07")->down());
}

void PointsTest::point_shape_is_clamped_when_the_dialog_opens_data() {
    // Shapes run from 1 to 7. What lies below becomes 1, what lies above becomes 7, and the limits
    // themselves stay.
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("clamped");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-5") << -5 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("7") << 7 << 7;
    QTest::newRow("8") << 8 << 7;
}

// Opened from the menu and from the xy-point dialog's form button alike.
void PointsTest::point_shape_is_clamped_when_the_dialog_opens() {
    QFETCH(int, shape);
    QFETCH(int, clamped);
    Points p;
    // Written straight into the state, past any control, because the value is put in order when
    // the dialog opens.
    p.state().point_shape = shape;
    p.item("punkt_form")->trigger();
    QVERIFY(activate_window(p.shapes()));
    QCOMPARE(p.state().point_shape, clamped);
    // List rows count from 0 and shapes from 1, so shape 7 is row 6.
    QCOMPARE(p.shapes()->list_box1()->currentRow(), clamped - 1);
    p.shapes()->close();
    // The first opening has already corrected the value, so it is spoiled again before the second
    // way in is tried.
    p.state().point_shape = shape;
    p.open_xy();
    QTest::mouseClick(p.button(p.xy(), "form_knopf"), Qt::LeftButton);
    QVERIFY(activate_window(p.shapes()));
    QCOMPARE(p.state().point_shape, clamped);
}

void PointsTest::point_shape_buttons_keys_and_double_click_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("open");
    // The dialog opens on shape 4 and the test moves the list to shape 3. A 3 here means that the
    // way takes over the choice, a 4 that it drops it. Only "apply" takes it over and leaves the
    // dialog open.
    QTest::newRow("O&K") << "ok_knopf" << 3 << false;
    QTest::newRow("apply") << "ueber_knopf" << 3 << true;
    QTest::newRow("close") << "abbruch_knopf" << 4 << false;
    QTest::newRow("Enter") << "Enter" << 3 << false;
    QTest::newRow("Esc") << "Esc" << 4 << false;
    QTest::newRow("double click") << "double click" << 3 << false;
}

void PointsTest::point_shape_buttons_keys_and_double_click() {
    QFETCH(QString, way);
    QFETCH(int, shape);
    QFETCH(bool, open);
    Points p;
    p.item("punkt_form")->trigger();
    QVERIFY(activate_window(p.shapes()));
    QListWidget* list = p.shapes()->list_box1();
    // Row 3 is shape 4, the value the program starts with; the expected 4 in the rows for closing
    // rests on it.
    QCOMPARE(list->currentRow(), 3);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up); // "Kreis"
    QCOMPARE(list->currentRow(), 2);
    // The way is either one of these three names or the object name of a button to click. The
    // double click goes through the window, so the centre of row 2 is translated from the list's
    // viewport to the dialog's coordinates.
    if (way == "Enter")
        QTest::keyClick(list, Qt::Key_Return);
    else if (way == "Esc")
        QTest::keyClick(list, Qt::Key_Escape);
    else if (way == "double click")
        QTest::mouseDClick(
            p.shapes()->windowHandle(), Qt::LeftButton, {},
            list->viewport()->mapTo(p.shapes(), list->visualItemRect(list->item(2)).center()));
    else
        QTest::mouseClick(p.button(p.shapes(), qPrintable(way)), Qt::LeftButton);
    QCOMPARE(p.state().point_shape, shape);
    QCOMPARE(p.shapes()->isVisible(), open);
}

QTEST_MAIN(PointsTest)
#include "tst_points.moc"
