// Geometry of the plot window's controls and of the windows placed beside it.

#include "apps/kxexp/kxexp_program.h"
#include "workbench/window_layout.h"

#include <QtTest>

using namespace kx;

// Checks the size arithmetic that places the plot window, the controls inside it and the tool
// windows beside it. The plot frame follows from the screen size, the controls from the client
// size, and the tool windows from the plot frame together with the program's window table. Qt Test
// repeats a test for each row that its _data slot adds.
class WindowLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void controls_of_the_start_size();
    void position_panel_width_of_the_previous_call();
    void window_positions_data();
    void window_positions();
    void plot_window_and_surface_follow_the_screen_data();
    void plot_window_and_surface_follow_the_screen();
};

// client 732 x 578, first call: the position panel is still 121 wide
void WindowLayoutTest::controls_of_the_start_size() {
    // fuss gets what the panel width passed in leaves over, 732 - 121 - 6 = 605, while punkt_pos
    // itself is laid out 124 wide. In this first call zwi_fuss, from 606 to 610, therefore reaches
    // into the panel that starts at 608.
    const PlotControlsLayout l = plot_controls_layout(732, 578, 121);
    QCOMPARE(l.paint_box, QRect(4, 38, 708, 492));
    QCOMPARE(l.tool_bar, QRect(1, 0, 730, 34));
    QCOMPARE(l.fuss, QRect(1, 553, 605, 25));
    QCOMPARE(l.punkt_pos, QRect(608, 553, 124, 25));
    QCOMPARE(l.zwi_fuss, QRect(606, 553, 5, 25));
    QCOMPARE(l.h_scroll, QRect(0, 536, 716, 17));
    QCOMPARE(l.v_scroll, QRect(716, 36, 16, 499));
    QCOMPARE(l.corner.topLeft(), QPoint(716, 536));
}

void WindowLayoutTest::position_panel_width_of_the_previous_call() {
    // With 124 passed in, fuss shrinks by the same 3 pixels to 602, and zwi_fuss ends right where
    // the panel begins, 603 + 5 = 608.
    const PlotControlsLayout l = plot_controls_layout(732, 578, 124);
    QCOMPARE(l.fuss, QRect(1, 553, 602, 25));
    QCOMPARE(l.zwi_fuss, QRect(603, 553, 5, 25));
    QCOMPARE(l.punkt_pos.left(), 608);
}

void WindowLayoutTest::window_positions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("plot_frame");
    QTest::addColumn<QRect>("expected");
    const QRect start(146, 95, 732, 578);
    QTest::newRow("xy-point") << "TForm2" << start << QRect(226, 175, 309, 72);
    QTest::newRow("calculator") << "TForm4" << start << QRect(646, 175, 292, 116);
    // The small f matters: the lookup compares class names exactly and would find no window under
    // another spelling.
    QTest::newRow("hatch") << "Tform5" << start << QRect(646, 295, 216, 136);
    QTest::newRow("label") << "Tform6" << start << QRect(286, 265, 345, 128);
    // Centred across the plot window, 146 + (732 - 488) div 2 = 268, and 215 below the centred
    // height, 95 + 222 + 215 = 532.
    QTest::newRow("experiment") << "TForm7" << start << QRect(268, 532, 488, 133);
    QTest::newRow("colours") << "TForm8" << start << QRect(532, 426, 360, 145);
    QTest::newRow("axis parallels") << "TForm10" << start << QRect(632, 371, 260, 85);
    QTest::newRow("about") << "TForm9" << start << QRect(395, 283, 233, 202);
    QTest::newRow("question") << "TForm92" << start << QRect(606, 369, 311, 90);
    // (733 - 488) div 2 = 122 and (579 - 133) div 2 = 223: odd extents truncate
    QTest::newRow("experiment, odd plot size")
        << "TForm7" << QRect(0, 0, 733, 579) << QRect(122, 438, 488, 133);
    // a plot window partly off the screen: (100 - 133) div 2 = -16 truncates toward zero
    QTest::newRow("experiment, small plot")
        << "TForm7" << QRect(-50, -20, 100, 100) << QRect(-244, 179, 488, 133);
}

void WindowLayoutTest::window_positions() {
    QFETCH(QString, name);
    QFETCH(QRect, plot_frame);
    QFETCH(QRect, expected);
    for (const WindowDefinition& definition : kxexp_program().windows)
        if (definition.class_name == name) {
            QCOMPARE(window_position(definition, plot_frame), expected);
            return;
        }
    QFAIL("window not in the program's table");
}

void WindowLayoutTest::plot_window_and_surface_follow_the_screen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("surface");
    // The frame is centred, (1024 - 732) / 2 = 146 and (768 - 578) / 2 = 95. The surface is the
    // screen less 24 across and 133 down.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QRect(146, 95, 732, 578) << QSize(1000, 635);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QRect(594, 251, 732, 578)
                                 << QSize(1896, 947);
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(34, 11, 732, 578) << QSize(776, 467);
}

void WindowLayoutTest::plot_window_and_surface_follow_the_screen() {
    QFETCH(QSize, screen);
    QFETCH(QRect, frame);
    QFETCH(QSize, surface);
    QCOMPARE(initial_plot_frame(kxexp_program(), screen), frame);
    QCOMPARE(surface_size(kxexp_program(), screen), surface);
}

QTEST_APPLESS_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
