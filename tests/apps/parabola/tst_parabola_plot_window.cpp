// What the parabola programs' plot window does differently: the status
// panel, the /K switch, the end path with its message box, the zoom
// refusals, clearing, the calculator and the about box.

#include "apps/kxquad/kxquad_program.h"
#include "apps/kxvertex/kxvertex_program.h"
#include "calc/ui/calculator_window.h"
#include "platform/controls/speed_button.h"
#include "support/parabola_fixture.h"
#include "workbench/coordinate_system.h"
#include "workbench/start_switches.h"
#include "workbench/ui/paint_box.h"
#include "workbench/window_layout.h"

#include <QMessageBox>
#include <QTimer>

using namespace kx;

namespace {

// Answers every message box that opens while it lives with `answer`,
// remembering what the last one showed.
class MessageBoxAnswerer {
  public:
    // The boxes block their caller in an event loop of their own, so the answer has to come from a
    // timer that keeps firing inside that loop. An answerer must therefore be built before the
    // call that opens the box. The lambda holds `this`; timer_ sends the signal and is a member,
    // so the connection ends together with the object.
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer) {
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            // activeModalWidget() is null while nothing modal is open, and the cast turns a modal
            // window of another kind into null as well. Such a tick does nothing and the next one
            // looks again.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // The properties are copied before the click, because the click closes the box and the
            // caller may then destroy it.
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            ++count;
            // `answer` must be one of the box's own standard buttons, since button() returns null
            // for a button the box lacks. The click ends the box's loop and lets the blocked
            // caller go on with that result.
            box->button(answer)->click();
        });
        // The timer repeats every 10 ms, so a second box opened later is answered and counted too,
        // not just the first.
        timer_.start(10);
    }

    // A count of 0 at the end is how a test shows that nothing was asked, and a count of 1 shows
    // that the question came once and did not come back.
    int count = 0;
    QString title;
    QString text;
    // NoIcon is none of the icons the tests expect, so a box that never opened cannot pass the
    // Question or Warning comparison.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;

  private:
    QTimer timer_;
};

} // namespace

// Drives a started plot window through its public methods, its buttons and simulated input, and
// reads the result back from the widgets, the workbench state and the drawing surface. Test slots
// with a _data partner run once for each row it adds; most take just the program's name from
// there. Window tests build their own ParabolaFixture, so state does not carry over from one row
// to the next. Where a message box may appear, a MessageBoxAnswerer is set up before the action,
// as the box would otherwise wait for a user.
class ParabolaPlotWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void status_panel_data() { add_parabola_program_rows(); }
    void status_panel();
    void k_switch_data();
    void k_switch();
    void k_switch_raises_its_buttons_data() { add_parabola_program_rows(); }
    void k_switch_raises_its_buttons();
    void end_closes_an_open_dialog_without_asking_data() { add_parabola_program_rows(); }
    void end_closes_an_open_dialog_without_asking();
    void end_with_nothing_open_asks_data();
    void end_with_nothing_open_asks();
    void esc_ends_an_active_tool_first_data() { add_parabola_program_rows(); }
    void esc_ends_an_active_tool_first();
    void zoom_refusals_in_a_warning_box_data();
    void zoom_refusals_in_a_warning_box();
    void clearing_keeps_the_drawing_mode_data() { add_parabola_program_rows(); }
    void clearing_keeps_the_drawing_mode();
    void calculator_window_data() { add_parabola_program_rows(); }
    void calculator_window();
    void about_box_data() { add_parabola_program_rows(); }
    void about_box();
    void dialogs_close_with_zurueck_data() { add_parabola_program_rows(); }
    void dialogs_close_with_zurueck();
    void no_click_after_a_drag_data() { add_parabola_program_rows(); }
    void no_click_after_a_drag();
};

// Panel1 with fuss_1 and the navy punkt_pos takes the place of the status
// line; messages stand there without the leading blank.
void ParabolaPlotWindowTest::status_panel() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    PlotWindow& plot = f.plot();
    // The search covers direct children of the plot window, so a widget of that name deeper in the
    // tree would not count as the old status line.
    QVERIFY(!plot.findChild<QWidget*>("fuss", Qt::FindDirectChildrenOnly));
    QVERIFY(!plot.findChild<QWidget*>("zwi_fuss", Qt::FindDirectChildrenOnly));
    auto* panel1 = plot.findChild<QFrame*>("Panel1");
    auto* fuss_1 = plot.findChild<QLabel*>("fuss_1");
    auto* punkt_pos = plot.findChild<QLabel*>("punkt_pos");
    // findChild gives null for a name or type that does not match. The check stands before the
    // first use of the pointers, because QVERIFY leaves the test when it fails.
    QVERIFY(panel1 && fuss_1 && punkt_pos && plot.findChild<QFrame*>("fuss_5"));
    QCOMPARE(fuss_1->text(), QString("Status: ok"));
    QCOMPARE(punkt_pos->text(), QString("0/0"));
    QCOMPARE(punkt_pos->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(punkt_pos->font().pixelSize(), 12);
    QCOMPARE(punkt_pos->toolTip(), QString("aktuelle Koordinaten des Mauszeigers"));
    // The panel keeps one pixel free on the left and right. It starts 47 pixels above the lower
    // edge but is 50 high, so its last 3 pixels lie below the window: with a height of 700 it runs
    // from 653 to 703.
    QCOMPARE(panel1->geometry(), QRect(1, plot.height() - 47, plot.width() - 2, 50));
    QCOMPARE(plot.paint_box1()->height(), plot.height() - 104);
    // The scroll bar's top lies 16 pixels above the panel, so the two move together when the
    // window's height changes.
    QCOMPARE(plot.scroll_bar1()->y(), panel1->y() - 16);
    // The coordinates are placed from the right end of the panel: in a panel 1000 pixels wide they
    // begin at x = 883.
    QCOMPARE(punkt_pos->x(), panel1->width() - 117);
    // A message replaces the whole text of fuss_1, and ok_anzeige() puts the resting text back.
    plot.fuss_anzeige("Modus Punkt setzen aktiv", StatusStyle::Green);
    QCOMPARE(fuss_1->text(), QString("Modus Punkt setzen aktiv"));
    plot.ok_anzeige();
    QCOMPARE(fuss_1->text(), QString("Status: ok"));
}

void ParabolaPlotWindowTest::k_switch_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("kxquad");
    QTest::addColumn<bool>("kxvertex");
    QTest::newRow("none") << QStringList{} << false << false;
    QTest::newRow("/K") << QStringList{"/K"} << true << true;
    QTest::newRow("/k") << QStringList{"/k"} << true << true;
    // The two programs differ here: kxquad finds the switch behind another argument, while
    // kxvertex does not accept it in second place.
    QTest::newRow("second argument") << QStringList{"/FLAT", "/k"} << true << false;
    // Upper and lower case are alike, but otherwise the argument must match exactly, and a single
    // trailing blank spoils it.
    QTest::newRow("blank after") << QStringList{"/K "} << false << false;
    QTest::newRow("other switches") << QStringList{"/NOXP", "/NOFLAT"} << false << false;
}

void ParabolaPlotWindowTest::k_switch() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, kxquad);
    QFETCH(bool, kxvertex);
    // The rule for finding the switch comes from the program's record, so the same arguments are
    // tried against both records without starting a window.
    QCOMPARE(has_k_switch(arguments, kxquad_program().k_switch), kxquad);
    QCOMPARE(has_k_switch(arguments, kxvertex_program().k_switch), kxvertex);
}

// The buttons stay flat when the window shows; /K raises its thirteen and
// lowers the bar.
void ParabolaPlotWindowTest::k_switch_raises_its_buttons() {
    QFETCH(QByteArray, program);
    // Both runs need their own fixture, because the arguments are handed over when the fixture is
    // built, before start().
    for (const bool with_k : {false, true}) {
        ParabolaFixture f(parabola_program_named(program), {1024, 768},
                          with_k ? QStringList{"/K"} : QStringList{});
        f.start();
        // A button is expected to stand out just when /K was given and its record has raised_by_k.
        // Without /K the expression is true for the whole bar, so the first run checks that even
        // the marked buttons are flat.
        for (const ToolButtonDefinition& b : f.plot().program().tool_buttons)
            QCOMPARE(f.plot().button(b.role)->flat(), !(with_k && b.raised_by_k));
        QCOMPARE(f.plot().panel2()->frameShadow(), with_k ? QFrame::Sunken : QFrame::Raised);
    }
}

// An open dialog is closed and the end stops there.
void ParabolaPlotWindowTest::end_closes_an_open_dialog_without_asking() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    QSignalSpy ended(&f.plot(), &PlotWindow::program_ended);
    // Yes is the answer that would end the program. If a question were asked by mistake, it would
    // show in the count of boxes and in the ended signal as well.
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    f.plot().rechen_knecht();
    ToolWindow* calculator = f.plot().tool_window(WindowId::Calculator);
    QVERIFY(calculator->isVisible());
    f.plot().prog_ende();
    // The pointer is used again after the dialog was closed, so the test relies on closing to hide
    // the window and not to delete it.
    QVERIFY(!calculator->isVisible());
    QCOMPARE(answerer.count, 0);
    QCOMPARE(ended.count(), 0);
}

void ParabolaPlotWindowTest::end_with_nothing_open_asks_data() {
    QTest::addColumn<QByteArray>("program");
    // The button is carried as a plain int in the table and cast back to StandardButton in the
    // test.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    for (const QByteArray program : {"kxquad", "kxvertex"}) {
        const QString name = program == "kxquad" ? "Kalix Parabel" : "Kalix Scheitelpunktsform";
        // The blank before the title and the two blanks on either side of the text belong to the
        // expected strings. The comparison is exact, so they must not be trimmed.
        const QString title = " Programmende " + name;
        const QString text = "  wollen Sie die Arbeit mit " + name + " beenden?  ";
        QTest::addRow("%s yes", program.constData())
            << program << int(QMessageBox::Yes) << true << title << text;
        QTest::addRow("%s no", program.constData())
            << program << int(QMessageBox::No) << false << title << text;
        QTest::addRow("%s cancel", program.constData())
            << program << int(QMessageBox::Cancel) << false << title << text;
    }
}

// The question in a message box with yes, no and cancel; yes ends the program
// and writes the settings, the others leave the plot window enabled.
void ParabolaPlotWindowTest::end_with_nothing_open_asks() {
    QFETCH(QByteArray, program);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    QSignalSpy ended(&f.plot(), &PlotWindow::program_ended);
    MessageBoxAnswerer answerer(static_cast<QMessageBox::StandardButton>(answer));
    // prog_ende() comes back after the box has been answered, so the results can be compared
    // directly, without waiting for events.
    f.plot().prog_ende();
    QCOMPARE(answerer.count, 1);
    QCOMPARE(answerer.title, title);
    QCOMPARE(answerer.text, text);
    QCOMPARE(answerer.icon, QMessageBox::Question);
    QCOMPARE(answerer.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Cancel counts as a no: in both cases the signal stays away.
    QCOMPARE(ended.count(), ends ? 1 : 0);
    // The rows for no and cancel expect the file to be missing, so the fixture must not have
    // written it during the start. The file then shows that it was the confirmed end that saved
    // the settings.
    QCOMPARE(QFile::exists(f.settings_file()), ends);
    if (!ends)
        QVERIFY(f.plot().isEnabled());
}

// Esc with a drawing tool on ends the tool and asks nothing.
void ParabolaPlotWindowTest::esc_ends_an_active_tool_first() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    // No keeps the program running after the second Esc, which does bring up the question.
    MessageBoxAnswerer answerer(QMessageBox::No);
    // The mode is set in the state directly, so the test depends on the Esc handling alone and not
    // on a tool button.
    f.state().mode = DrawMode::Point;
    QTest::keyClick(&f.plot(), Qt::Key_Escape);
    // QTRY_COMPARE keeps processing events until the value is right or its time is up, so the tool
    // may also end a little after the key press.
    QTRY_COMPARE(f.state().mode, DrawMode::None);
    QCOMPARE(answerer.count, 0);
    // The same key now finds no tool to end and reaches the question. This shows that the first
    // press was used up by the tool and that Esc was not simply ignored.
    QTest::keyClick(&f.plot(), Qt::Key_Escape);
    QTRY_COMPARE(answerer.count, 1);
}

void ParabolaPlotWindowTest::zoom_refusals_in_a_warning_box_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<bool>("zoom_in");
    QTest::addColumn<double>("xmax");
    QTest::addColumn<QString>("text");
    // The two values lie on the refusing side of the zoom limits: at xmax 1.5 the view is too
    // small to enlarge further, at 12.0 too large to reduce further.
    for (const QByteArray program : {"kxquad", "kxvertex"}) {
        QTest::addRow("%s in", program.constData())
            << program << true << 1.5
            << QString::fromUtf8("weitere Vergrößerung nicht mehr möglich");
        QTest::addRow("%s out", program.constData())
            << program << false << 12.0 << QString("weitere Verkleinerung nicht mehr möglich");
    }
}

void ParabolaPlotWindowTest::zoom_refusals_in_a_warning_box() {
    QFETCH(QByteArray, program);
    QFETCH(bool, zoom_in);
    QFETCH(double, xmax);
    QFETCH(QString, text);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    // Just the right edge of the started view is changed, so the refusal has to follow from xmax.
    f.state().view.xmax = xmax;
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    if (zoom_in)
        f.plot().zoom_1();
    else
        f.plot().zoom_2();
    QCOMPARE(answerer.count, 1);
    QCOMPARE(answerer.title, QString(" Hinweis"));
    QCOMPARE(answerer.text, text);
    QCOMPARE(answerer.icon, QMessageBox::Warning);
    // A refused zoom must leave the view as it was. Without this check, a box shown after the zoom
    // had been carried out would pass.
    QCOMPARE(f.state().view.xmax, xmax);
}

// "Zeichenfläche löschen" leaves a drawing tool on.
void ParabolaPlotWindowTest::clearing_keeps_the_drawing_mode() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    // The empty picture is kept from before the first OK and later serves as the expected result
    // of clearing.
    const QImage start = f.surface();
    QVERIFY(f.activate());
    f.window().ok_knopfClick();
    // Makes sure that there is a curve to clear. If OK had drawn nothing, the final comparison
    // with the start picture would hold without any clearing.
    QVERIFY(f.surface() != start);
    f.state().mode = DrawMode::Line;
    // The button is clicked, not a method called, so the link from the tool bar to the clearing is
    // tested too.
    f.plot().button(ToolRole::Clear)->click();
    QCOMPARE(f.state().mode, DrawMode::Line);
    QVERIFY(f.surface() == start);
    QVERIFY(parabola_state(f.state()).picture_cleared);
}

// 300 x 140 outside, "&rechnen" and "&zurück", the parabola evaluator, and
// radians on a first start.
void ParabolaPlotWindowTest::calculator_window() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    f.plot().rechen_knecht();
    auto* calculator = qobject_cast<CalculatorWindow*>(f.plot().tool_window(WindowId::Calculator));
    QVERIFY(calculator);
    // This is the size without the frame: the frame and title bar take 8 of the 300 pixels in
    // width and 28 of the 140 in height.
    QCOMPARE(calculator->size(), QSize(292, 112));
    // kxvertex's calculator may be made larger.
    QCOMPARE(calculator->maximumSize(),
             program == "kxquad" ? QSize(292, 112) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const auto* ok = calculator->findChild<QWidget*>("ok_knopf");
    const auto* close = calculator->findChild<QAbstractButton*>("abbruch_knopf");
    // The button ends at x = 289 and y = 111, so 3 pixels are left at the right edge of the 292 by
    // 112 area and 1 at the bottom. The close button ends at 215 and so shares one pixel column
    // with it.
    QCOMPARE(ok->geometry(), QRect(214, 86, 75, 25));
    QCOMPARE(close->geometry(), QRect(140, 86, 75, 25));
    QCOMPARE(close->text(), QString::fromUtf8("&zurück"));
    QCOMPARE(calculator->term1()->geometry().topLeft(), QPoint(12, 20));
    QCOMPARE(calculator->ergebnis1()->geometry().topLeft(), QPoint(112, 52));
    QCOMPARE(calculator->s_name()->text(), QString::fromUtf8("Winkel im Bogenmaß"));
    // The term checks the angle unit along with the evaluator: in radians the sine of pi/2 is 1,
    // but with the same number read as degrees it would be about 0.027.
    calculator->term1()->setText("sin(pi/2)");
    calculator->berechnen();
    QCOMPARE(calculator->ergebnis1()->text(), QString("1"));
}

void ParabolaPlotWindowTest::about_box() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    f.plot().info();
    ToolWindow* about = f.plot().tool_window(WindowId::About);
    QVERIFY(about->isVisible());
    auto* version = about->findChild<QLabel*>("Label6");
    QCOMPARE(version->text(), QString("Version 1.41 / 03.10.2007"));
    // The label must have no tool tip, and the address below must not look like a link: no
    // underline and the ordinary arrow as its cursor.
    QCOMPARE(version->toolTip(), QString());
    auto* address = about->findChild<QLabel*>("Label7");
    QVERIFY(!address->font().underline());
    QCOMPARE(address->cursor().shape(), Qt::ArrowCursor);
}

// The dialogs of the workbench, with the parabola programs' caption of
// their close buttons.
void ParabolaPlotWindowTest::dialogs_close_with_zurueck() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    for (const WindowId id : {WindowId::XyPoint, WindowId::PointShape, WindowId::Label}) {
        // The windows are fetched by their id without being opened first, so their captions must
        // be right before they are shown.
        auto* close = f.plot().tool_window(id)->findChild<QAbstractButton*>("abbruch_knopf");
        QVERIFY(close);
        QCOMPARE(close->text(), QString::fromUtf8("&zurück"));
        // The ampersand marks the shortcut letter and belongs to the caption alone; the accessible
        // name has to go without it.
        QCOMPARE(close->accessibleName(), QString::fromUtf8("zurück"));
    }
}

// A drag of many moves ends without the click at the plot box's top-left
// pixel that kxexp adds; the release ends the eraser's held state.
void ParabolaPlotWindowTest::no_click_after_a_drag() {
    QFETCH(QByteArray, program);
    ParabolaFixture f(parabola_program_named(program));
    f.start();
    QWidget* box = f.plot().paint_box1();
    f.plot().button(ToolRole::Point)->click();
    QCOMPARE(f.state().mode, DrawMode::Point);
    // Taken after the tool was switched on and before the press, so that any difference later
    // comes from the mouse events.
    const QImage before = f.surface();
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    // The moves run from 201/201 to 210/210 with the button still down, and the release follows at
    // the last of these points.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(box, QPoint(200 + step, 200 + step));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(210, 210));
    const QImage after = f.surface();
    QVERIFY(after != before); // the marker of the press
    // The surface can be larger than the visible box, so the pixel in the box's corner is found by
    // adding the scroll offsets.
    const QPoint top_left(f.state().plot.scroll_x, f.state().plot.scroll_y);
    // A marker covers more than one pixel, so a block of 12 by 12 is compared. The drag stays near
    // 200/200, well away from it.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            QCOMPARE(after.pixel(top_left + QPoint(x, y)), before.pixel(top_left + QPoint(x, y)));
    // The held state is set by hand while the point tool is still on, so a release has to end it
    // whichever tool is active.
    f.state().erasing = true;
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QVERIFY(!f.state().erasing);
}

// The macro creates the QApplication that widgets need. The moc file is included below it because
// a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(ParabolaPlotWindowTest)
#include "tst_parabola_plot_window.moc"
