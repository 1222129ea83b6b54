// The line mode in the plot window, driven by mouse and keys: the rubber band
// shows on the screen only, a move renews only the band's rectangles, and
// every way out of the mode leaves the screen equal to the surface.

#include "support/program_fixture.h"
#include "workbench/ui/paint_box.h"

#include <QPaintEvent>
#include <QScreen>
#include <QtTest>

using namespace kx;

namespace {

// The rectangles the widget was asked to paint, since the last clear().
struct PaintRegions : QObject {
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

struct LineMode {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();

    LineMode() {
        plot().show();
        program.window("TForm7")->hide(); // it floats over the plot box
        QVERIFY(QTest::qWaitForWindowExposed(&plot()));
    }
    PlotWindow& plot() { return program.plot_window(); }
    WorkbenchState& state() { return program.state(); }
    PaintBox* box() { return plot().paint_box1(); }
    SpeedButton* button(const char* name) { return plot().findChild<SpeedButton*>(name); }

    // The plot box as the window system has it, once the pending paints are done.
    QImage screen() {
        QCoreApplication::processEvents();
        return plot()
            .windowHandle()
            ->screen()
            ->grabWindow(plot().winId(), box()->x(), box()->y(), box()->width(), box()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The part of the surface the plot box shows.
    QImage visible_surface() {
        const QRect shown(QPoint(state().plot.scroll_x, state().plot.scroll_y), box()->size());
        return std::as_const(*state().plot.surface).image().copy(shown);
    }
};

// The rectangle with the two pixels as corners, both included.
QRect spanned(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Band ends around a start in every direction, up to the box's edges.
const QPoint sweep[] = {{300, 60}, {310, 250}, {120, 260}, {20, 30},  {0, 140},
                        {260, 0},  {600, 200}, {205, 149}, {90, 210}, {330, 20}};
const QPoint sweep_start(200, 150);

} // namespace

class LineModeTest : public QObject {
    Q_OBJECT
  private slots:
    void every_way_out_leaves_the_screen_equal_to_the_surface_data();
    void every_way_out_leaves_the_screen_equal_to_the_surface();
    void a_move_renews_only_the_old_and_the_new_band();
    void finished_lines_reach_the_surface_and_the_screen_data();
    void finished_lines_reach_the_surface_and_the_screen();
};

void LineModeTest::every_way_out_leaves_the_screen_equal_to_the_surface_data() {
    QTest::addColumn<QString>("way_out");
    QTest::newRow("own button") << "knopf09";
    QTest::newRow("ende") << "knopf15";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("another tool") << "knopf07";
}

void LineModeTest::every_way_out_leaves_the_screen_equal_to_the_surface() {
    QFETCH(QString, way_out);
    LineMode m;
    m.state().line_style = 2;
    m.state().line_colour_index = 5;
    const QImage surface_before = m.visible_surface();
    QCOMPARE(m.screen(), surface_before);

    QTest::mouseClick(m.button("knopf09"), Qt::LeftButton);
    QCOMPARE(m.state().mode, DrawMode::Line);
    QVERIFY(!m.plot().scroll_bar1()->isEnabled());
    QVERIFY(!m.plot().scroll_bar2()->isEnabled());
    QTest::mouseClick(m.box(), Qt::LeftButton, {}, sweep_start);
    for (const QPoint at : sweep) {
        QVERIFY(m.box()->rect().contains(at));
        QTest::mouseMove(m.box(), at);
        QVERIFY(m.screen() != surface_before);
    }
    QVERIFY(m.state().line_in_progress);
    QCOMPARE(m.visible_surface(), surface_before);

    if (way_out == "Esc")
        QTest::keyClick(&m.plot(), Qt::Key_Escape);
    else
        QTest::mouseClick(m.button(qPrintable(way_out)), Qt::LeftButton);
    QCOMPARE(m.state().mode, way_out == "knopf07" ? DrawMode::Point : DrawMode::None);
    QVERIFY(!m.state().line_in_progress);
    QVERIFY(!m.button("knopf09")->down());
    QVERIFY(m.plot().scroll_bar1()->isEnabled());
    QVERIFY(m.plot().scroll_bar2()->isEnabled());
    QCOMPARE(m.visible_surface(), surface_before);
    QCOMPARE(m.screen(), surface_before);
}

// The surface is not copied while the band moves: the paints cover no more
// than the band's rectangle before and after each move.
void LineModeTest::a_move_renews_only_the_old_and_the_new_band() {
    LineMode m;
    QTest::mouseClick(m.button("knopf09"), Qt::LeftButton);
    QTest::mouseClick(m.box(), Qt::LeftButton, {}, sweep_start);
    QPoint end = sweep_start;
    PaintRegions regions;
    m.box()->installEventFilter(&regions);
    for (const QPoint at : sweep) {
        QCoreApplication::processEvents();
        regions.painted = QRegion();
        regions.paints = 0;
        QTest::mouseMove(m.box(), at);
        QTRY_VERIFY(regions.paints > 0);
        const QRegion allowed =
            (QRegion(spanned(sweep_start, end)) + QRegion(spanned(sweep_start, at))) &
            m.box()->rect();
        QCOMPARE(regions.painted - allowed, QRegion());
        QVERIFY(!regions.painted.isEmpty());
        end = at;
    }
}

void LineModeTest::finished_lines_reach_the_surface_and_the_screen_data() {
    QTest::addColumn<bool>("drag");
    QTest::newRow("two clicks") << false;
    QTest::newRow("drag") << true;
}

// A line of colour index 10 (red) from (100, 80) to (160, 140) in plot-box
// pixels: 60 pixels on the diagonal, the end pixel left out.
void LineModeTest::finished_lines_reach_the_surface_and_the_screen() {
    QFETCH(bool, drag);
    LineMode m;
    m.state().line_colour_index = 10;
    QTest::mouseClick(m.button("knopf09"), Qt::LeftButton);
    const QPoint from(100, 80), to(160, 140);
    if (drag) {
        QTest::mousePress(m.box(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(m.box(), from + (to - from) * i / 6);
        QTest::mouseRelease(m.box(), Qt::LeftButton, {}, to);
    } else {
        QTest::mouseClick(m.box(), Qt::LeftButton, {}, from);
        QTest::mouseMove(m.box(), QPoint(400, 20));
        QTest::mouseMove(m.box(), to);
        QTest::mouseClick(m.box(), Qt::LeftButton, {}, QPoint(30, 250));
    }
    QVERIFY(!m.state().line_in_progress);
    const QImage surface = m.visible_surface();
    for (int k = 0; k < 60; ++k)
        QCOMPARE(surface.pixel(from + QPoint(k, k)), qRgb(255, 0, 0));
    QVERIFY(surface.pixel(to + QPoint(1, 1)) != qRgb(255, 0, 0));
    QCOMPARE(m.screen(), surface);
}

QTEST_MAIN(LineModeTest)
#include "tst_line_mode.moc"
