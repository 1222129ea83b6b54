// The hatch dialog Tform5 driven through its controls: the pattern list
// takes effect at once, the colour only through apply or O&K, and opening it
// ends the active drawing mode.

#include "platform/controls/speed_button.h"
#include "support/control_texts.h"
#include "support/program_fixture.h"
#include "support/ways_to_leave.h"
#include "workbench/ui/colour_grid.h"
#include "workbench/ui/hatch_dialog.h"

#include <QListWidget>
#include <QtTest>

using namespace kx;

namespace {

// Starts a program and collects what the tests need from it. The order of the members counts:
// program comes from fixture, and state and dialog come from program. Tests call open() and then
// use the click helpers, which aim at places inside the controls, so that real mouse events decide
// what is chosen.
struct Dialog {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    WorkbenchState& state = program.state();
    HatchDialog& dialog = *qobject_cast<HatchDialog*>(program.window("Tform5"));

    Dialog() {
        program.plot_window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.plot_window()));
    }
    bool open() {
        // The dialog is reached through its menu entry. As the window becomes active only through
        // the event loop, the wait below has to succeed before a test reads or clicks anything.
        program.plot_window().o_menu()->findChild<QAction*>("schraff_param")->trigger();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == &dialog; });
    }
    void click_row(int row) {
        QListWidget* list = dialog.liste();
        // An item view receives its mouse events in the viewport, and visualItemRect() gives
        // viewport coordinates, so the click must go there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    void click_cell(int cell) {
        QTest::mouseClick(dialog.farbe(), Qt::LeftButton, {},
                          dialog.farbe()->cell_rect(cell).center());
    }
};

} // namespace

// The tests separate two kinds of control: the pattern list writes hatch_style as soon as its row
// changes, while the colour grid writes hatch_colour_index only when the values are taken over.
// Rows and cells count from 0, both state values from 1.
class HatchDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void controls_have_captions_and_hints_data();
    void controls_have_captions_and_hints();
    void activation_shows_the_state();
    void pattern_click_takes_effect_at_once();
    void ways_to_leave_data();
    void ways_to_leave();
    void opening_ends_the_active_mode();
};

void HatchDialogTest::controls_have_captions_and_hints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    const auto row = [](const char* name, const char* caption, const char* hint) {
        QTest::newRow(name) << QString(name) << QString::fromUtf8(caption)
                            << QString::fromUtf8(hint);
    };
    row("Tform5", " Schraffur-Parameter", "Farbe und Art der Schraffur wählen");
    row("Label1", "Schraffurfarbe:", "Schraffurfarbe");
    row("farbe", "", "Schraffurfarbe");
    row("Label2", "Art der Schraffur:", "Art der Schraffur");
    row("liste", "", "Art der Schraffur");
    row("abbruch_knopf", "schli&eßen", "Fenster ohne Übernahme der geänderten Werte schließen");
    row("ueber_knopf", "", "aktuelle Werte übernehmen");
    row("ok_knopf", "O&K", "neue Werte übernehmen und Fenster schließen");
}

void HatchDialogTest::controls_have_captions_and_hints() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    Dialog d;
    // The dialog is not among its own children, so its row cannot be looked up with findChild().
    check_described(name == "Tform5" ? &d.dialog : d.dialog.findChild<QWidget*>(name), caption,
                    hint);
}

void HatchDialogTest::activation_shows_the_state() {
    Dialog d;
    // Style 6 is row 5, "karriert". Colour 3 is used because the start colour, 12, would prove
    // nothing.
    d.state.hatch_style = 6;
    d.state.hatch_colour_index = 3;
    QVERIFY(d.open());
    QCOMPARE(d.dialog.liste()->currentRow(), 5);
    QCOMPARE(d.dialog.liste()->currentItem()->text(), QString("karriert"));
    QCOMPARE(d.dialog.farbe()->colour_index(), 3);
    const QStringList texts{"ausgefüllt", "diagonal links", "diagonal rechts",  "horizontal",
                            "vertikal",   "karriert",       "diagonal karriert"};
    // The count is compared first; it keeps texts[row] within the list of seven in the loop.
    QCOMPARE(d.dialog.liste()->count(), int(texts.size()));
    for (int row = 0; row < d.dialog.liste()->count(); ++row) {
        QCOMPARE(d.dialog.liste()->item(row)->text(), texts[row]);
        // all seven in view without scrolling
        QVERIFY(d.dialog.liste()->viewport()->rect().contains(
            d.dialog.liste()->visualItemRect(d.dialog.liste()->item(row))));
    }
}

// "schließen" after choosing "vertikal" keeps it; the colour waits.
void HatchDialogTest::pattern_click_takes_effect_at_once() {
    Dialog d;
    QVERIFY(d.open());
    // Row 4, "vertikal", is style 5 and is in the state at once, without apply.
    d.click_row(4);
    QCOMPARE(d.state.hatch_style, 5);
    // The grid now shows colour 10, but the state stays at its start value 12 until something
    // takes it over.
    d.click_cell(9);
    QCOMPARE(d.state.hatch_colour_index, 12);
    // The keyboard works like the mouse: up from row 4 to row 3 gives style 4 immediately.
    QTest::keyClick(d.dialog.liste(), Qt::Key_Up);
    QCOMPARE(d.state.hatch_style, 4);
    d.dialog.abbruch_knopf()->click();
    QVERIFY(!d.dialog.isVisible());
    // Closing neither takes the style back nor brings the waiting colour along.
    QCOMPARE(d.state.hatch_style, 4);
    QCOMPARE(d.state.hatch_colour_index, 12);
}

void HatchDialogTest::ways_to_leave_data() {
    add_ways_to_leave("Enter in the list");
}

void HatchDialogTest::ways_to_leave() {
    QFETCH(QString, way);
    QFETCH(bool, applied);
    QFETCH(bool, stays_open);
    Dialog d;
    QVERIFY(d.open());
    // Cell 14 is colour 15 and differs from the start colour 12, so the two outcomes of the colour
    // can be told apart.
    d.click_cell(14);
    d.click_row(0);
    leave_by(d.dialog, d.dialog.liste(), way);
    QCOMPARE(d.state.hatch_colour_index, applied ? 15 : 12);
    // Style 1 is expected for every way of leaving, applied or not, because the click on row 0 has
    // already set it.
    QCOMPARE(d.state.hatch_style, 1);
    QCOMPARE(d.dialog.isVisible(), stays_open);
}

void HatchDialogTest::opening_ends_the_active_mode() {
    Dialog d;
    SpeedButton* knopf06 = d.program.plot_window().findChild<SpeedButton*>("knopf06");
    knopf06->click();
    QCOMPARE(d.state.mode, DrawMode::Eraser);
    // Set by hand to stand for an erasing stroke still under way; opening the dialog must end it
    // together with the mode, or the flag would outlast the eraser.
    d.state.erasing = true;
    QVERIFY(d.open());
    QCOMPARE(d.state.mode, DrawMode::None);
    QVERIFY(!d.state.erasing);
    QVERIFY(!knopf06->down());
    QCOMPARE(d.program.plot_window().fuss()->text(), QString(" Status: ok"));
}

QTEST_MAIN(HatchDialogTest)
#include "tst_hatch_dialog.moc"
