// Start-up of the plot window: sizes, places, scroll bars and the other windows.

#include "apps/kxexp/kxexp_program.h"
#include "apps/kxexp/kxexp_settings.h"
#include "apps/kxexp/kxexp_state.h"
#include "support/program_fixture.h"
#include "workbench/settings.h"
#include "workbench/ui/cursors.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/tool_window.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest>

using namespace kx;

// Starts the whole program through ProgramFixture and checks what start-up leaves behind: window
// places and sizes, scroll bars, tool buttons, cursors, the first picture and the settings file. A
// test builds a fixture, may change the context or write a settings file first, then calls start()
// and reads the plot window, the tool windows and the shared WorkbenchState. That order matters,
// because settings and context take effect at start(). Several tests look before show() as well as
// after it, since showing raises buttons, places windows and brings up the experiment window.
class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
    // first, to fill the rows that QFETCH reads. Renaming one of a pair without the other cuts the
    // test off from its rows.
    void plot_window_is_centred_with_its_outer_size_data();
    void plot_window_is_centred_with_its_outer_size();
    void surface_follows_the_screen();
    void start_picture_is_the_coordinate_system_of_the_view_data();
    void start_picture_is_the_coordinate_system_of_the_view();
    void controls_are_laid_out_from_the_client_size();
    void scroll_bars_start_at_the_right_end_and_the_top();
    void windows_exist_in_their_order_with_captions();
    void showing_places_the_windows_and_shows_the_experiment_data();
    void showing_places_the_windows_and_shows_the_experiment();
    void tool_windows_float_and_cannot_be_enlarged();
    void tool_bar_buttons_have_places_hints_and_names();
    void showing_raises_every_tool_button();
    void k_switch_lowers_the_tool_bar_data();
    void k_switch_lowers_the_tool_bar();
    void plot_box_shows_the_visible_part_of_the_surface();
    void larger_window_than_surface_shows_it_from_the_top_left();
    void enlarging_a_scrolled_window_keeps_bars_and_view_together();
    void closing_writes_the_settings_file();
    void missing_settings_file_starts_with_the_standard_view();
    void view_with_coinciding_edges_still_starts();
    void installed_program_keeps_its_settings_with_the_user();
    void cursors_are_registered_in_their_slots();
    void end_before_the_experiment_was_active_keeps_the_start_texts();
    void experiment_shown_after_the_plot_window_passes_its_first_activation();
    void start_removes_leftovers_of_an_interrupted_write();
};

void StartupTest::plot_window_is_centred_with_its_outer_size_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("place");
    // Half of what the outer size leaves free: (1024 - 732) / 2 = 146 and (768 - 578) / 2 = 95.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QPoint(146, 95);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPoint(594, 251);
    // An odd remainder is rounded down: 1025 - 732 = 293 gives 146, and 769 - 578 = 191 gives 95,
    // so the place is the same as on 1024 x 768.
    QTest::newRow("odd 1025 x 769") << QSize(1025, 769) << QPoint(146, 95);
}

void StartupTest::plot_window_is_centred_with_its_outer_size() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, place);
    ProgramFixture fixture(screen);
    PlotWindow& plot = fixture.start().plot_window();
    plot.show();
    // frameGeometry() includes the window system's frame, so the place and the 732 x 578 hold for
    // the outer window, not for the client area.
    QCOMPARE(plot.frameGeometry().topLeft(), place);
    QCOMPARE(plot.frameGeometry().size(), QSize(732, 578));
    QCOMPARE(plot.windowTitle(), QString(" Kalix Exponentialfunktion"));
}

void StartupTest::surface_follows_the_screen() {
    ProgramFixture fixture(QSize(1920, 1080));
    const Canvas& surface = *fixture.start().state().plot.surface;
    // The surface is the screen less 24 in width and 133 in height: 1920 - 24 = 1896 and 1080 -
    // 133 = 947. The same rule gives the 1000 x 635 that the scroll bar test counts with on 1024 x
    // 768.
    QCOMPARE(surface.width(), 1896);
    QCOMPARE(surface.height(), 947);
    QCOMPARE(kxexp_state(fixture.program->state()).box_patch.width(), 91);
    QCOMPARE(kxexp_state(fixture.program->state()).box_patch.height(), 21);
}

// The first picture is drawn beside the making of the controls; it is the
// one a redraw of the same view draws, and the window's background follows
// the y-axis as after every redraw.
void StartupTest::start_picture_is_the_coordinate_system_of_the_view_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("white_background");
    // An empty array means that no settings file is written, so this row runs on the standard
    // view.
    QTest::newRow("standard view, y-axis seen") << QByteArray() << true;
    // The view runs from x = 2 to x = 10, so x = 0 and with it the y-axis lie outside to the left;
    // the window then must not fill its own background.
    QTest::newRow("y-axis left of the view")
        << QByteArray("KXEXP_V1.52\r\n\r\n\r\n2.000\r\n10.000\r\n-5.000\r\n5.000\r\n") << false;
}

void StartupTest::start_picture_is_the_coordinate_system_of_the_view() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, white_background);
    ProgramFixture fixture;
    // The file has to be complete before start() reads it. Leaving this block destroys the QFile,
    // which flushes and closes it.
    if (!settings.isEmpty()) {
        QFile file(fixture.settings_file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    QCOMPARE(plot.autoFillBackground(), white_background);
    // A deep copy, because the redraw in the next step draws on the same surface; without it there
    // would be no independent picture to compare with.
    const QImage start = program.state().plot.surface->image().copy();
    plot.redraw_coordinate_system();
    QCOMPARE(start, program.state().plot.surface->image());
    QCOMPARE(start.pixel(0, 0), qRgb(0, 0, 0)); // the frame: a picture, not a blank surface
}

// The window system's frame takes its share of the 732 x 578 outer size; the
// controls follow the client size that is left.
void StartupTest::controls_are_laid_out_from_the_client_size() {
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    plot.show();
    // The client size depends on the frame of the platform the test runs on, so the expected
    // rectangles are worked out from the measured w and h instead of fixed numbers.
    const int w = plot.width();
    const int h = plot.height();
    QCOMPARE(plot.frameGeometry().size(), QSize(732, 578));
    QCOMPARE(plot.paint_box1()->geometry(), QRect(4, 38, w - 24, h - 86));
    QCOMPARE(plot.panel2()->geometry(), QRect(1, 0, w - 2, 34));
    QCOMPARE(plot.fuss()->geometry(), QRect(1, h - 25, w - 130, 25));
    QCOMPARE(plot.findChild<QWidget*>("punkt_pos")->geometry(), QRect(w - 124, h - 25, 124, 25));
    QCOMPARE(plot.scroll_bar2()->geometry(), QRect(w - 16, 36, 16, h - 79));

    // resize() sets the client size, so here the numbers are fixed: the foot is 800 - 130 = 670
    // wide and starts at 600 - 25 = 575, and the plot box is 800 - 24 = 776 by 600 - 86 = 514.
    plot.resize(800, 600);
    QCOMPARE(plot.fuss()->geometry(), QRect(1, 575, 670, 25));
    QCOMPARE(plot.paint_box1()->size(), QSize(776, 514));
}

void StartupTest::scroll_bars_start_at_the_right_end_and_the_top() {
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    plot.show();
    const QSize box = plot.paint_box1()->size();
    // A bar's range is the part of the surface that does not fit into the box. The fixture's
    // default screen gives a surface of 1000 x 635, so a box 700 wide would leave a maximum of
    // 300.
    QCOMPARE(plot.scroll_bar1()->maximum(), 1000 - box.width());
    QCOMPARE(plot.scroll_bar2()->maximum(), 635 - box.height());
    QCOMPARE(plot.scroll_bar1()->value(), plot.scroll_bar1()->maximum());
    QCOMPARE(plot.scroll_bar2()->value(), 0);
    QCOMPARE(plot.scroll_bar1()->singleStep(), 5);
    QCOMPARE(plot.scroll_bar1()->pageStep(), 20);
    // The state keeps its own copy of the scroll position; it has to agree with the bars from the
    // start, not only after the first scroll.
    QCOMPARE(fixture.program->state().plot.scroll_x, plot.scroll_bar1()->maximum());
    QCOMPARE(fixture.program->state().plot.scroll_y, 0);
}

void StartupTest::windows_exist_in_their_order_with_captions() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    QStringList order;
    // children() lists objects in the order they were added to the parent, so this reads off the
    // order of creation. The cast drops the plot window's other children, such as its scroll bars.
    // Note that TForm92 comes before TForm91.
    for (QObject* child : program.plot_window().children())
        if (auto* window = qobject_cast<ToolWindow*>(child))
            order << window->objectName();
    QCOMPARE(order, (QStringList{"TForm2", "TForm3", "TForm4", "Tform5", "Tform6", "TForm7",
                                 "TForm8", "TForm10", "TForm9", "TForm92", "TForm91"}));
    // Checked without showing anything: the windows have their defined size as soon as start()
    // returns.
    for (const char* name : {"TForm2", "TForm7", "TForm10"})
        QCOMPARE(program.window(name)->size(), QSize(program.window(name)->definition().width,
                                                     program.window(name)->definition().height));
    QCOMPARE(program.window("TForm7")->windowTitle(),
             QString(" Experiment mit Exponentialfunktionen"));
    QCOMPARE(program.window("Tform5")->windowTitle(), QString(" Schraffur-Parameter"));
    QCOMPARE(program.window("TForm91")->windowTitle(), QString(" Hinweis"));
}

// The program shows its plot window before the windows beside it are made;
// they come to the same places, and the experiment window shows.
void StartupTest::showing_places_the_windows_and_shows_the_experiment_data() {
    QTest::addColumn<bool>("shown_before_the_windows");
    QTest::newRow("shown with its windows") << false;
    QTest::newRow("shown before its windows") << true;
}

void StartupTest::showing_places_the_windows_and_shows_the_experiment() {
    QFETCH(bool, shown_before_the_windows);
    ProgramFixture fixture;
    if (shown_before_the_windows)
        fixture.start([](PlotWindow& plot) {
            // The callback runs while start() is still at work, after the plot window exists and
            // before the tool windows do; the empty list proves that moment. A failing QVERIFY in
            // here returns from the lambda only, but the test still counts as failed.
            plot.show();
            QVERIFY(plot.tool_windows().empty());
        });
    else
        fixture.start().plot_window().show();
    // Both branches leave the running program in the fixture, so the checks below are shared by
    // the two rows.
    RunningProgram& program = *fixture.program;
    // plot frame at (146, 95), 732 x 578
    struct Expected {
        const char* name;
        QRect frame;
    };
    // Places on the screen for a plot window at (146, 95). TForm2 lies 80 right of and below that
    // corner: 146 + 80 = 226, 95 + 80 = 175. TForm7 shares the plot window's vertical middle line:
    // 268 + 488 / 2 = 512 = 146 + 732 / 2. TForm92 and TForm91 share one place.
    const Expected expected[] = {
        {"TForm2", QRect(226, 175, 309, 72)},  {"TForm3", QRect(226, 175, 210, 109)},
        {"TForm4", QRect(646, 175, 292, 116)}, {"Tform5", QRect(646, 295, 216, 136)},
        {"Tform6", QRect(286, 265, 345, 128)}, {"TForm7", QRect(268, 532, 488, 133)},
        {"TForm8", QRect(532, 426, 360, 145)}, {"TForm10", QRect(632, 371, 260, 85)},
        {"TForm9", QRect(395, 283, 233, 202)}, {"TForm92", QRect(606, 369, 311, 90)},
        {"TForm91", QRect(606, 369, 311, 90)},
    };
    for (const Expected& e : expected) {
        ToolWindow* window = program.window(e.name);
        // pos() is the corner of the outer frame while size() is the client size, so the heights
        // and widths in the table are those without a frame.
        QCOMPARE(QRect(window->pos(), window->size()), e.frame);
        // The experiment window is the only one of the list that may be visible; the others must
        // be placed while still hidden.
        QCOMPARE(window->isVisible(), QString(e.name) == "TForm7");
    }
}

void StartupTest::tool_windows_float_and_cannot_be_enlarged() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    program.plot_window().show();
    ToolWindow* experiment = program.window("TForm7");
    const Qt::WindowFlags flags = experiment->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Qt's window types share bits, so testing for the Tool bits alone would also accept a splash
    // screen. Masking out the type and comparing it whole does not.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(experiment->maximumSize(), QSize(488, 133));
    // Asks for more than the maximum in both directions; Qt cuts the request back to
    // maximumSize(), so the size stays at 488 x 133.
    experiment->resize(600, 300);
    QCOMPARE(experiment->size(), QSize(488, 133));
}

void StartupTest::tool_bar_buttons_have_places_hints_and_names() {
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    const auto* zoom = plot.findChild<kx::SpeedButton*>("knopf02");
    QCOMPARE(zoom->geometry(), QRect(28, 4, 26, 26));
    // The hint text serves three times: as tool tip, as accessible name and as accessible
    // description. The button shows a picture instead of text, so a screen reader depends on the
    // last two.
    QCOMPARE(zoom->toolTip(), QString("Zoom x 2"));
    QCOMPARE(zoom->accessibleName(), QString("Zoom x 2"));
    QCOMPARE(zoom->accessibleDescription(), QString("Zoom x 2"));
    QVERIFY(!zoom->icon().isNull());
    const auto* options = plot.findChild<kx::SpeedButton*>("knopf20");
    QCOMPARE(options->geometry(), QRect(448, 4, 58, 26));
    // The ampersand is part of the stored text; Qt shows the O underlined and makes Alt+O the
    // shortcut.
    QCOMPARE(options->text(), QString("&Optionen"));
    QCOMPARE(options->toolTip(), QString("Zeichenoptionen"));
    // The buttons join without a gap: knopf20 starts at 448 and is 58 wide, so knopf21 starts at
    // 506.
    QCOMPARE(plot.findChild<kx::SpeedButton*>("knopf21")->geometry(), QRect(506, 4, 38, 26));
    // The blank at the end belongs to the expected text; trimming it in the definition or here
    // breaks the comparison.
    QCOMPARE(plot.findChild<kx::SpeedButton*>("knopf10")->toolTip(),
             QString("Achsenparallelen darstellen "));
    QCOMPARE(plot.findChild<kx::SpeedButton*>("knopf05")->toolTip(),
             QString::fromUtf8("Zeichenfläche löschen"));
    // Goes through the program's definitions, so a newly added button is covered without a change
    // here. Each role must lead to a button, and the message names the definition that failed.
    for (const ToolButtonDefinition& definition : kxexp_program().tool_buttons) {
        const SpeedButton* button = plot.button(definition.role);
        QVERIFY2(button, qPrintable(definition.name));
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(definition.name));
        QCOMPARE(button->toolTip(), definition.hint);
    }
}

void StartupTest::showing_raises_every_tool_button() {
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    // Flat before the window shows, which proves that it is show() that raises the buttons.
    QVERIFY(plot.findChild<kx::SpeedButton*>("knopf05")->flat());
    plot.show();
    for (const ToolButtonDefinition& definition : kxexp_program().tool_buttons)
        QVERIFY2(!plot.button(definition.role)->flat(), qPrintable(definition.name));
}

void StartupTest::k_switch_lowers_the_tool_bar_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("lowered");
    QTest::newRow("/K") << QStringList{"/K"} << true;
    QTest::newRow("/k") << QStringList{"/k"} << true;
    // The switch counts at any place among the arguments, not just the first, and in either case;
    // the next row shows that the whole argument must match, as /KX is not taken for /K.
    QTest::newRow("second argument /k") << QStringList{"egal", "/k"} << true;
    QTest::newRow("/KX") << QStringList{"/KX"} << false;
    QTest::newRow("none") << QStringList{} << false;
}

void StartupTest::k_switch_lowers_the_tool_bar() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, lowered);
    ProgramFixture fixture({1024, 768}, arguments);
    // The window is deliberately not shown: showing raises all tool buttons, after which the rows
    // with and without the switch could not be told apart by flat().
    PlotWindow& plot = fixture.start().plot_window();
    QCOMPARE(plot.panel2()->frameShadow() == QFrame::Sunken, lowered);
    // before showing: the /K buttons are raised, the others stay flat
    QCOMPARE(plot.findChild<kx::SpeedButton*>("knopf01")->flat(), !lowered);
    QVERIFY(plot.findChild<kx::SpeedButton*>("knopf04")->flat());
}

void StartupTest::plot_box_shows_the_visible_part_of_the_surface() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    const QImage& surface = program.state().plot.surface->image();
    const QSize box = plot.paint_box1()->size();
    // Scrolls to (h, v) and expects the box to show exactly the cut-out of the surface that begins
    // there, with the state following the bars. The grab is converted to RGB32 so that both images
    // are compared in one format.
    auto expect_view = [&](int h, int v) {
        plot.scroll_bar1()->setValue(h);
        plot.scroll_bar2()->setValue(v);
        const QImage shown =
            plot.paint_box1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, surface.copy(h, v, box.width(), box.height()));
        QCOMPARE(program.state().plot.scroll_x, h);
        QCOMPARE(program.state().plot.scroll_y, v);
    };
    // The right end, the lower end and a place in between; each call moves both bars, so the views
    // do not depend on each other.
    expect_view(plot.scroll_bar1()->maximum(), 0);
    expect_view(0, plot.scroll_bar2()->maximum());
    expect_view(100, 50);
}

void StartupTest::larger_window_than_surface_shows_it_from_the_top_left() {
    ProgramFixture fixture(QSize(640, 480));
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    plot.resize(700, 500); // plot box 676 x 414, surface 616 x 347
    // The box is wider than the surface, 676 against 616, so the difference of -60 must become a
    // maximum of 0 and not a negative range.
    QCOMPARE(plot.scroll_bar1()->maximum(), 0);
    QCOMPARE(plot.scroll_bar2()->maximum(), 0);
    const QImage shown = plot.paint_box1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Only the 616 x 347 covered by the surface is compared; nothing is claimed about the rest of
    // the box.
    QCOMPARE(shown.copy(0, 0, 616, 347), program.state().plot.surface->image());
    QCOMPARE(program.state().plot.scroll_x, 0);
    QCOMPARE(program.state().plot.scroll_y, 0);
}

// The window grows while the bars stand at the right end and half way
// down: the horizontal one is cut back to its new maximum, the vertical one
// keeps its position, and the view follows both.
void StartupTest::enlarging_a_scrolled_window_keeps_bars_and_view_together() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    // Half way leaves room for the growth below. The box is at most 578 - 86 = 492 high, so the
    // maximum is at least 635 - 492 = 143 and the bar stands at 71 or more; 30 more pixels of
    // height still leave a maximum of 113, and the value survives.
    plot.scroll_bar2()->setValue(plot.scroll_bar2()->maximum() / 2);
    const int v = plot.scroll_bar2()->value();
    plot.resize(plot.width() + 100, plot.height() + 30);
    // The horizontal bar stood at its old maximum, which has shrunk by the 100 pixels the box
    // gained, so its value had to move with it.
    QCOMPARE(plot.scroll_bar1()->value(), plot.scroll_bar1()->maximum());
    QCOMPARE(plot.scroll_bar2()->value(), v);
    const int h = plot.scroll_bar1()->value();
    QCOMPARE(program.state().plot.scroll_x, h);
    QCOMPARE(program.state().plot.scroll_y, v);
    const QImage shown = plot.paint_box1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize box = plot.paint_box1()->size();
    QCOMPARE(shown, program.state().plot.surface->image().copy(h, v, box.width(), box.height()));
}

void StartupTest::closing_writes_the_settings_file() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    // A value unlike the start value is put straight into the state, to be found again in the
    // file.
    kxexp_state(program.state()).k_text = "2.5";
    program.plot_window().show();
    // Neither starting nor showing may write the file; only then does its existence after quitting
    // prove anything.
    QVERIFY(!QFile::exists(fixture.settings_file()));
    program.plot_window().quit_without_asking();
    QFile file(fixture.settings_file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on every line and an empty piece after
    // the last one, hence 39 pieces for 38 lines. Lines are counted from 0 here.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 39); // 38 lines, each ended by CR LF
    QCOMPARE(lines[0], QByteArray("KXEXP_V1.52\r"));
    QCOMPARE(lines[23], QByteArray("2.5\r"));
}

void StartupTest::missing_settings_file_starts_with_the_standard_view() {
    ProgramFixture fixture;
    const WorkbenchState& state = fixture.start().state();
    // The L suffix keeps the number a long double until it becomes a Real; a plain 8.2 would first
    // be rounded to double.
    QCOMPARE(state.view.xmin, Real(-8.2L));
    QCOMPARE(state.view.xmax, Real(8.2L));
    // The view is symmetric, so the origin is the middle of the 1000 x 635 surface, rounded down:
    // 500 and 317.
    QCOMPARE(state.plot.origin_x, 500);
    QCOMPARE(state.plot.origin_y, 317);
    QCOMPARE(state.curve_colour, qRgb(128, 128, 0));
}

// The settings file accepts xmin = xmax; the picture then has no scale, but
// the program starts and the standard view brings the picture back.
void StartupTest::view_with_coinciding_edges_still_starts() {
    ProgramFixture fixture;
    QFile file(fixture.settings_file());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("KXEXP_V1.52\r\n\r\n\r\n3.000\r\n3.000\r\n-5.000\r\n5.000\r\n");
    // Closed by hand because the QFile lives on to the end of the test, while start() needs the
    // content on disk now.
    file.close();
    RunningProgram& program = fixture.start();
    program.plot_window().show();
    // The same reference is read before and after the standard view is restored, so the last check
    // sees the redrawn surface.
    const Canvas& surface = *program.state().plot.surface;
    QCOMPARE(surface.pixel(0, 0), qRgb(0, 0, 0));     // the frame
    QCOMPARE(surface.pixel(500, 317), qRgb(0, 0, 0)); // the x-axis
    program.plot_window().std_koord_werte();
    QCOMPARE(program.state().plot.origin_x, 500);
    QCOMPARE(surface.pixel(500, 100), qRgb(0, 0, 0)); // the y-axis again
}

// A program directory that is not writable: the file shipped beside the
// program is read until the user has one of their own, which is then read and
// written instead.
void StartupTest::installed_program_keeps_its_settings_with_the_user() {
    ProgramFixture fixture;
    // Has to be set before start(), which decides from it where settings are read and written.
    fixture.context.program_dir_writable = false;
    QFile shipped(fixture.settings_file());
    QVERIFY(shipped.open(QIODevice::WriteOnly));
    shipped.write("KXEXP_V1.52\r\n\r\n\r\n-4.000\r\n4.000\r\n");
    shipped.close();
    const QString user_file = fixture.context.config_dir + "/KXEXP.INI";
    {
        RunningProgram& program = fixture.start();
        // No user file exists yet, so this 4 can only come from the shipped file. It is then
        // changed to 6 to tell the two files apart.
        QCOMPARE(program.state().view.xmax, Real(4));
        program.state().view.xmax = 6;
        program.plot_window().quit_without_asking();
    }
    QVERIFY(QFile::exists(user_file));
    QFile again(fixture.settings_file());
    QVERIFY(again.open(QIODevice::ReadOnly));
    QVERIFY(again.readAll().contains("\r\n4.000\r\n")); // the shipped file is left alone
    // A second start with both files present: 6 shows that the user's file wins, where the shipped
    // one would give 4.
    RunningProgram& second = fixture.start();
    QCOMPARE(second.state().view.xmax, Real(6));
}

void StartupTest::cursors_are_registered_in_their_slots() {
    ProgramFixture fixture;
    fixture.start();
    for (int slot : {2, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}) {
        const QCursor cursor = cursor_for_slot(slot);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QVERIFY(!cursor.bitmap().isNull());
    }
    // The hot spot is the pixel that counts as the mouse position; a shifted one would make clicks
    // land beside the visible tip.
    QCOMPARE(cursor_for_slot(14).hotSpot(), QPoint(8, 22));
    QCOMPARE(cursor_for_slot(18).hotSpot(), QPoint(16, 21));
    QCOMPARE(cursor_for_slot(1).shape(), Qt::ArrowCursor); // a slot without a cursor
}

// Without a window manager, or when a logout ends the program at once,
// the experiment window may never become active before the end.
void StartupTest::end_before_the_experiment_was_active_keeps_the_start_texts() {
    ProgramFixture fixture;
    WorkbenchState saved;
    // Fills all other fields with their start values first, so that the file written below is
    // complete and differs from the standard only in the two texts.
    init_workbench_state(kx::kxexp_program(), saved);
    kxexp_state(saved).x0_text = "-3.5";
    kxexp_state(saved).step_text = "0.5";
    QVERIFY(write_settings(kxexp_settings_layout(), saved, fixture.settings_file()));

    RunningProgram& program = fixture.start();
    program.plot_window().show();
    ToolWindow* experiment = program.window("TForm7");
    QVERIFY(experiment->isVisible());
    // Makes sure that the test really covers its case: the window is visible but has not been
    // active.
    QVERIFY(QApplication::activeWindow() != experiment);
    QCOMPARE(experiment->findChild<QLineEdit*>("s_x0")->text(), QString("-3.5"));
    QCOMPARE(experiment->findChild<QLineEdit*>("s_schritt")->text(), QString("0.5"));
    // Quitting writes the fields' texts back through the state; if they were filled only on
    // activation, the saved -3.5 and 0.5 would be lost here.
    program.plot_window().quit_without_asking();

    QFile file(fixture.settings_file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 39);
    QCOMPARE(lines[35], QByteArray("-3.5\r"));
    QCOMPARE(lines[36], QByteArray("0.5\r"));
}

// Shown after the plot window, the experiment window stays in the
// background; when the plot window first becomes active, the experiment
// window's activation steps run (the start texts go into its fields) and its
// deactivation steps, once.
void StartupTest::experiment_shown_after_the_plot_window_passes_its_first_activation() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start([](PlotWindow& plot) { plot.show(); });
    ToolWindow* experiment = program.window("TForm7");
    QVERIFY(experiment->isVisible());
    QVERIFY(!experiment->testAttribute(Qt::WA_ShowWithoutActivating));
    auto* x0 = experiment->findChild<QLineEdit*>("s_x0");
    // Changes the state behind the field's back. The field still shows 1.0, so it can turn to -2.5
    // only when the activation steps copy the state into it.
    kxexp_state(program.state()).x0_text = "-2.5";
    QCOMPARE(x0->text(), QString("1.0"));

    QApplication::setActiveWindow(&program.plot_window());
    // Activation can arrive through the event loop, so the test waits for it instead of checking
    // at once.
    QVERIFY(QTest::qWaitFor([&] { return program.plot_window().isActiveWindow(); }));
    QCOMPARE(x0->text(), QString("-2.5"));
    QVERIFY(QApplication::activeWindow() != experiment);

    // A new text and a second activation of the plot window: the field must keep -2.5, since 7.5
    // would mean that the steps ran again.
    kxexp_state(program.state()).x0_text = "7.5";
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&program.plot_window());
    QVERIFY(QTest::qWaitFor([&] { return program.plot_window().isActiveWindow(); }));
    QCOMPARE(x0->text(), QString("-2.5"));
}

// A kill between writing the new file and renaming it leaves the temporary
// file beside the settings file; the next start removes it, and only it.
void StartupTest::start_removes_leftovers_of_an_interrupted_write() {
    ProgramFixture fixture;
    const QByteArray complete = "KXEXP_V1.52\r\n\r\n\r\n-4.000\r\n4.000\r\n";
    const QString leftover = fixture.settings_file() + ".qWeRtY";
    // Begins with the same name and holds the same content as the leftover, but ends in a
    // nine-letter word instead of six mixed letters. The removal therefore must not go by the
    // common beginning alone.
    const QString foreign = fixture.settings_file() + ".sicherung";
    for (const QString& path : {leftover, foreign}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(complete);
    }
    fixture.start();
    QVERIFY(!QFile::exists(leftover));
    QVERIFY(QFile::exists(foreign));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
