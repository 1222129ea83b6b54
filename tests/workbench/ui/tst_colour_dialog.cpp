// The colour dialog TForm8 driven through its controls: what it shows when
// it becomes active, what apply, O&K, Enter, "schließen" and Esc take over,
// the exact texts of the line styles, and the colour button beside it.

#include "platform/controls/speed_button.h"
#include "support/control_texts.h"
#include "support/program_fixture.h"
#include "support/ways_to_leave.h"
#include "workbench/ui/colour_dialog.h"
#include "workbench/ui/colour_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace kx;

namespace {

// Starts one program per instance and holds references to the parts the tests use. Members are
// initialised in the order they are declared, so fixture has to stand first and program second:
// state, dialog and knopf04 are all fetched through program. In reverse order fixture is destroyed
// last, after everything that refers into it.
struct Dialog {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    WorkbenchState& state = program.state();
    ColourDialog& dialog = *qobject_cast<ColourDialog*>(program.window("TForm8"));
    SpeedButton& knopf04 = *program.plot_window().findChild<SpeedButton*>("knopf04");

    // The plot window is shown and exposed before any test goes on, because the tests press its
    // buttons and switch the active window between it and the dialog.
    Dialog() {
        program.plot_window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.plot_window()));
    }
    // Opened as the colour button opens it, active once the window system says so.
    bool open() {
        // The result is handed back instead of checked here: QVERIFY contains a plain return,
        // which does not compile in a function returning bool. Callers wrap open() in QVERIFY.
        knopf04.click();
        // Activation arrives through the event loop, so qWaitFor keeps processing events until the
        // dialog is the active window, and gives false if that does not happen in time.
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == &dialog; });
    }
    // Every control changed from the defaults.
    void change_all_controls() {
        // Cells count from 0 and colour indices from 1, so cell 9 is colour 10, red, and cell 2 in
        // the next click is colour 3.
        QTest::mouseClick(dialog.k_farbe(), Qt::LeftButton, {},
                          dialog.k_farbe()->cell_rect(9).center());
        QTest::mouseClick(dialog.l_farbe(), Qt::LeftButton, {},
                          dialog.l_farbe()->cell_rect(2).center());
        dialog.aus_knopf()->click();
        // The two widths differ from each other (4 and 3), so a mix-up of graph and line width
        // would show in check_all_changed().
        dialog.ks_breite()->setValue(4);
        dialog.ls_breite()->setValue(3);
        // List rows count from 0 and line styles from 1: row 3, "strichpunktiert", has to arrive
        // in the state as style 4.
        dialog.ll_art()->setCurrentIndex(3);
    }
    void check_all_changed() {
        QCOMPARE(state.graph_colour_index, 10);
        QCOMPARE(state.line_colour_index, 3);
        // The curve colour has no control of its own here. Taking over the graph colour sets it
        // too, as index 10 and as the matching RGB value.
        QCOMPARE(state.curve_colour_index, 10);
        QCOMPARE(state.curve_colour, qRgb(255, 0, 0));
        QCOMPARE(state.auto_colour, false);
        QCOMPARE(state.graph_width, 4);
        QCOMPARE(state.line_width, 3);
        QCOMPARE(state.line_style, 4);
    }
    // Expects the start values. Each differs from what change_all_controls() sets (colours 4 and 7
    // against 10 and 3, widths 1 and 1 against 4 and 3, style 1 against 4), so a single control
    // taken over by mistake is enough to fail.
    void check_all_unchanged() {
        QCOMPARE(state.graph_colour_index, 4);
        QCOMPARE(state.line_colour_index, 7);
        QCOMPARE(state.curve_colour_index, 4);
        QCOMPARE(state.auto_colour, true);
        QCOMPARE(state.graph_width, 1);
        QCOMPARE(state.line_width, 1);
        QCOMPARE(state.line_style, 1);
    }
};

} // namespace

// QtTest runs the private slots in order of declaration and calls a slot's namesake ending in
// _data first to fill its table. Each test body builds its own Dialog, so values put into the
// state by one test are not carried along in that object to the next.
class ColourDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void controls_have_captions_hints_and_help_contexts_data();
    void controls_have_captions_hints_and_help_contexts();
    void activation_shows_the_state();
    void keys_before_the_first_activation_stay();
    void coming_back_drops_what_was_not_taken_over();
    void style_outside_the_table_leaves_the_text();
    void ways_to_leave_data();
    void ways_to_leave();
    void style_text_must_match_exactly_data();
    void style_text_must_match_exactly();
    void at_most_twelve_characters_are_typed();
    void colour_button_is_down_while_the_dialog_is_active();
    void opening_keeps_the_active_mode();
    void empty_cell_is_never_taken_over();
};

void ColourDialogTest::controls_have_captions_hints_and_help_contexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("help_context");
    // The row is named after the control, so a failure tells which one it was. Captions and hints
    // go through fromUtf8 because they contain umlauts and ß.
    const auto row = [](const char* name, const char* caption, const char* hint, int help) {
        QTest::newRow(name) << QString(name) << QString::fromUtf8(caption)
                            << QString::fromUtf8(hint) << help;
    };
    row("TForm8", " Zeichenfarbe", "Farben für Graphen und Linien festlegen", 90);
    row("Label1", "Graphfarbe", "gewünschte Graphfarbe", 91);
    row("k_farbe", "", "gewünschte Graphfarbe", 91);
    row("Label2", "Linienfarbe", "gewünschte Linienfarbe", 92);
    row("l_farbe", "", "gewünschte Linienfarbe", 92);
    row("GroupBox1", "Autofarbe", "automatische Farbänderung  EIN/AUS", 93);
    row("ein_knopf", "EIN", "automatische Farbänderung  EIN/AUS", 93);
    row("aus_knopf", "AUS", "automatische Farbänderung  EIN/AUS", 93);
    // A group box, its labels and its fields share one hint and one help number, here 94 for all
    // five controls of the widths.
    row("GroupBox3", "Strichbreiten", "Linienbreite zwischen 1 und 5", 94);
    row("Label5", "Graph:", "Linienbreite zwischen 1 und 5", 94);
    row("ks_breite", "", "Linienbreite zwischen 1 und 5", 94);
    row("Label6", "Linien:", "Linienbreite zwischen 1 und 5", 94);
    row("ls_breite", "", "Linienbreite zwischen 1 und 5", 94);
    row("GroupBox2", "Linien-Strichform", "Linienform für Linien", 95);
    row("ll_art", "", "Linienform für Linien", 95);
    row("abbruch_knopf", "schli&eßen", "Fenster ohne Übernahme der geänderten Werte schließen", 0);
    row("ueber_knopf", "", "geänderte Werte übernehmen", 0);
    row("ok_knopf", "O&K", "geänderte Werte übernehmen und Fenster schließen", 0);
}

// The buttons carry no number of their own (0).
void ColourDialogTest::controls_have_captions_hints_and_help_contexts() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(int, help_context);
    Dialog d;
    // findChild() searches below the dialog and does not find the dialog itself, hence the
    // separate case for "TForm8".
    QWidget* control = name == "TForm8" ? &d.dialog : d.dialog.findChild<QWidget*>(name);
    check_described(control, caption, hint);
    // A property that was not set reads as 0 through toInt(), so the buttons' rows hold for a
    // number of 0 as well as for none.
    QCOMPARE(control->property("help_context").toInt(), help_context);
}

void ColourDialogTest::activation_shows_the_state() {
    Dialog d;
    // The state is filled before open(), since the dialog reads it when it appears. Every value
    // differs from the start values listed in check_all_unchanged(), so a control left at its
    // default is noticed.
    d.state.graph_colour_index = 13;
    d.state.line_colour_index = 2;
    d.state.auto_colour = false;
    d.state.line_style = 5;
    d.state.graph_width = 5;
    d.state.line_width = 2;
    QVERIFY(d.open());
    QCOMPARE(d.dialog.k_farbe()->colour_index(), 13);
    QCOMPARE(d.dialog.l_farbe()->colour_index(), 2);
    QVERIFY(d.dialog.aus_knopf()->isChecked());
    QVERIFY(!d.dialog.ein_knopf()->isChecked());
    // Style 5 is the fifth entry of the list, row 4.
    QCOMPARE(d.dialog.ll_art()->currentText(), QString("strichdoppelpunktiert"));
    QCOMPARE(d.dialog.ks_breite()->value(), 5);
    QCOMPARE(d.dialog.ls_breite()->value(), 2);
    QCOMPARE(d.dialog.ll_art()->count(), 5);
    QCOMPARE(d.dialog.ll_art()->itemText(1), QString("gestrichelt"));
    QCOMPARE(d.dialog.ll_art()->itemText(2), QString("gepunktet"));
    QCOMPARE(d.dialog.ll_art()->itemText(3), QString("strichpunktiert"));
}

// The window system may report the activation after the first keys typed
// into the new window.
void ColourDialogTest::keys_before_the_first_activation_stay() {
    Dialog d;
    // Shown directly instead of through open(), which would wait for the activation and so leave
    // no moment in which a key could come before it.
    d.dialog.show();
    QTest::keyClick(d.dialog.k_farbe(), Qt::Key_Left);
    // One step left of the start colour 4. This also shows that the grid holds the state's colour
    // before the dialog is active.
    QCOMPARE(d.dialog.k_farbe()->colour_index(), 3);
    QVERIFY(activate_window(&d.dialog));
    // Loading the state again on this first activation would put the grid back to 4 and lose the
    // key.
    QCOMPARE(d.dialog.k_farbe()->colour_index(), 3);
    // knopf04 was not clicked in this test; it goes down because the dialog became active.
    QVERIFY(d.knopf04.down());
}

void ColourDialogTest::coming_back_drops_what_was_not_taken_over() {
    Dialog d;
    QVERIFY(d.open());
    d.change_all_controls();
    // Leaving for the plot window keeps the dialog open with its changed controls. Only the return
    // in the next line loads the state again, unlike the first activation after showing, which
    // must keep what was typed.
    QVERIFY(activate_window(&d.program.plot_window()));
    QVERIFY(activate_window(&d.dialog));
    QCOMPARE(d.dialog.k_farbe()->colour_index(), 4);
    QCOMPARE(d.dialog.l_farbe()->colour_index(), 7);
    QVERIFY(d.dialog.ein_knopf()->isChecked());
    QCOMPARE(d.dialog.ks_breite()->value(), 1);
    QCOMPARE(d.dialog.ls_breite()->value(), 1);
    QCOMPARE(d.dialog.ll_art()->currentText(), QString("normal"));
}

void ColourDialogTest::style_outside_the_table_leaves_the_text() {
    Dialog d;
    // Style 3 is used first so that the text left behind, "gepunktet", can be told from "normal",
    // the first entry.
    d.state.line_style = 3;
    QVERIFY(d.open());
    // Closed in between, so that the second open() shows the dialog afresh and reads the changed
    // state.
    d.dialog.close();
    // The table has five styles. For 9 there is no entry, and the field keeps its text instead of
    // going blank or back to the first one.
    d.state.line_style = 9;
    QVERIFY(d.open());
    QCOMPARE(d.dialog.ll_art()->currentText(), QString("gepunktet"));
}

void ColourDialogTest::ways_to_leave_data() {
    // The helper fills the columns way, applied and stays_open that the test fetches; the hatch
    // dialog's test uses the same one.
    add_ways_to_leave("Enter in the style field");
}

void ColourDialogTest::ways_to_leave() {
    QFETCH(QString, way);
    QFETCH(bool, applied);
    QFETCH(bool, stays_open);
    Dialog d;
    QVERIFY(d.open());
    // All controls are changed before leaving, so each way has to take over everything or nothing.
    d.change_all_controls();
    leave_by(d.dialog, d.dialog.ll_art()->lineEdit(), way);
    if (applied)
        d.check_all_changed();
    else
        d.check_all_unchanged();
    // Checked apart from the values, because taking over and closing are independent: a way may
    // apply the values and still leave the dialog open.
    QCOMPARE(d.dialog.isVisible(), stays_open);
}

// The state starts at style 3, so 3 in the second column means that the text was not accepted.
// "gestrich" would give 2 if beginnings counted, and " normal" would give 1 if blanks were
// trimmed.
void ColourDialogTest::style_text_must_match_exactly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::newRow("gestrichelt") << "gestrichelt" << 2;
    QTest::newRow("shortened") << "gestrich" << 3;
    QTest::newRow("capital letter") << "Gepunktet" << 3;
    QTest::newRow("leading blank") << " normal" << 3;
    QTest::newRow("unknown") << "wellig" << 3;
    QTest::newRow("empty") << "" << 3;
}

void ColourDialogTest::style_text_must_match_exactly() {
    QFETCH(QString, text);
    QFETCH(int, style);
    Dialog d;
    d.state.line_style = 3;
    QVERIFY(d.open());
    QLineEdit* edit = d.dialog.ll_art()->lineEdit();
    // The field already shows "gepunktet" for style 3; it is emptied first, or the typed text
    // would be added to it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Makes sure that the field did not complete the typed text: "gestrich" turned into
    // "gestrichelt" would be a valid style and the row would test something else.
    QCOMPARE(d.dialog.ll_art()->currentText(), text);
    d.dialog.ueber_knopf()->click();
    QCOMPARE(d.state.line_style, style);
}

// The list's longest text is chosen whole, and can be shortened; typing
// stops at twelve characters.
void ColourDialogTest::at_most_twelve_characters_are_typed() {
    Dialog d;
    QVERIFY(d.open());
    QComboBox* box = d.dialog.ll_art();
    // The chosen text has 21 characters, so the limit of twelve must not cut what comes from the
    // list.
    box->setCurrentIndex(4);
    QCOMPARE(box->currentText(), QString("strichdoppelpunktiert"));
    d.dialog.ueber_knopf()->click();
    QCOMPARE(d.state.line_style, 5);
    // end(false) moves the cursor to the end without marking text, so Backspace removes just the
    // last letter and 20 characters remain, still more than twelve.
    box->lineEdit()->end(false);
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(box->currentText(), QString("strichdoppelpunktier"));
    box->lineEdit()->selectAll();
    // Sixteen letters are typed over the marked text; "a" to "l" fill the twelve places and the
    // last four are refused.
    QTest::keyClicks(box->lineEdit(), "abcdefghijklmnop");
    QCOMPARE(box->currentText(), QString("abcdefghijkl"));
}

void ColourDialogTest::colour_button_is_down_while_the_dialog_is_active() {
    Dialog d;
    QVERIFY(!d.knopf04.down());
    QVERIFY(d.open());
    QVERIFY(d.knopf04.down());
    // The button follows the activation and not the visibility: it comes up here although the
    // dialog is still open, as the check of isVisible() below shows.
    QVERIFY(activate_window(&d.program.plot_window()));
    QVERIFY(!d.knopf04.down());
    QVERIFY(d.dialog.isVisible());
    QVERIFY(activate_window(&d.dialog));
    QVERIFY(d.knopf04.down());
    d.dialog.ok_knopf()->click();
    QVERIFY(!d.knopf04.down());
}

void ColourDialogTest::opening_keeps_the_active_mode() {
    Dialog d;
    // knopf12 switches the hatch mode on. The colour dialog leaves a mode running, whereas opening
    // the hatch dialog ends it.
    d.program.plot_window().findChild<SpeedButton*>("knopf12")->click();
    QCOMPARE(d.state.mode, DrawMode::Hatch);
    QVERIFY(d.open());
    QCOMPARE(d.state.mode, DrawMode::Hatch);
    QVERIFY(d.program.plot_window().findChild<SpeedButton*>("knopf12")->down());
    // The menu entry is the second way to the dialog besides knopf04 and must keep the mode as
    // well.
    d.program.plot_window().o_menu()->findChild<QAction*>("farb_param")->trigger();
    QCOMPARE(d.state.mode, DrawMode::Hatch);
}

void ColourDialogTest::empty_cell_is_never_taken_over() {
    Dialog d;
    QVERIFY(d.open());
    // Cell 15 is the 16th, the one without a colour. Both grids are clicked there, and the colours
    // 4 and 7 must survive the apply that follows.
    for (ColourGrid* grid : {d.dialog.k_farbe(), d.dialog.l_farbe()})
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cell_rect(15).center());
    d.dialog.ueber_knopf()->click();
    QCOMPARE(d.state.graph_colour_index, 4);
    QCOMPARE(d.state.line_colour_index, 7);
}

// Supplies main() with an application object. The .moc file is included below it because the class
// with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(ColourDialogTest)
#include "tst_colour_dialog.moc"
