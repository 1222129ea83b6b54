// The hatch tool and the eraser in the plot window: the plot box shows what
// they changed, the eraser by repainting just its square; the end button
// ends erasing.

#include "platform/controls/speed_button.h"
#include "support/program_fixture.h"
#include "workbench/mode_control.h"
#include "workbench/ui/paint_box.h"

#include <QPaintEvent>
#include <QtTest>

using namespace kx;

namespace {

// Collects the rectangles of the paint events of the widget it watches.
struct PaintedRegion : QObject {
    // Grows by union with each paint event seen and never shrinks, in the watched widget's own
    // coordinates, so comparing it with one rectangle also tells whether a pixel outside was
    // repainted.
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the watched widget still paints itself.
        return false;
    }
};

// Members are initialised in the order they stand: the fixture must start the program before the
// references to its state, plot window and paint box can be bound.
struct Window {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    WorkbenchState& state = program.state();
    PlotWindow& plot = program.plot_window();
    PaintBox& box = *plot.paint_box1();

    Window() {
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
    }
    SpeedButton* button(const char* name) { return plot.findChild<SpeedButton*>(name); }
    const Tool& tool(DrawMode mode) { return tool_of(kxexp_program().tools, mode); }
    // The plot box's picture equals the surface part it shows.
    bool shows_the_surface() {
        // Both sides are brought to RGB32, since images of different formats do not compare equal.
        // Box pixel (0, 0) stands for surface pixel (scroll_x, scroll_y).
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage part =
            std::as_const(*state.plot.surface)
                .image()
                .copy(state.plot.scroll_x, state.plot.scroll_y, box.width(), box.height())
                .convertToFormat(QImage::Format_RGB32);
        return shown == part;
    }
};

} // namespace

class PixelToolsTest : public QObject {
    Q_OBJECT
  private slots:
    void eraser_repaints_only_its_square();
    void hatching_shows_on_the_plot_box();
    void ende_clears_erasing();
};

void PixelToolsTest::eraser_repaints_only_its_square() {
    Window w;
    w.button("knopf06")->click();
    QVERIFY(QTest::qWaitFor([&] { return w.shows_the_surface(); }));
    PaintedRegion painted;
    // The filter goes in after the box has caught up with the surface, so earlier paints stay out
    // of the region.
    w.box.installEventFilter(&painted);

    const Tool& eraser = w.tool(DrawMode::Eraser);
    const QPoint at(w.box.width() / 2, w.box.height() / 2);
    eraser.press(w.state, w.plot, at, Qt::LeftButton);
    eraser.move(w.state, w.plot, at);
    // For a point at (100, 100) this covers 96 to 103 in both directions, the same 8 x 8 pixels
    // that the loop below reads from the surface.
    const QRect square(at - QPoint(4, 4), QSize(8, 8));
    QVERIFY(QTest::qWaitFor([&] { return painted.region.contains(square); }));
    // Has to come before shows_the_surface(): that grabs the box, which paints all of it and would
    // add the whole box to the region.
    QCOMPARE(painted.region, QRegion(square));
    QVERIFY(w.shows_the_surface());
    const QPoint surface_centre = at + QPoint(w.state.plot.scroll_x, w.state.plot.scroll_y);
    for (int y = -4; y < 4; ++y)
        for (int x = -4; x < 4; ++x)
            QCOMPARE(w.state.plot.surface->pixel(surface_centre.x() + x, surface_centre.y() + y),
                     qRgb(255, 255, 255));
    eraser.release(w.state, w.plot, at, Qt::LeftButton);
    QVERIFY(!w.state.erasing);
}

void PixelToolsTest::hatching_shows_on_the_plot_box() {
    Window w;
    w.button("knopf12")->click();
    w.state.hatch_style = 6;
    w.state.hatch_colour_index = 10;
    const QPoint at(w.box.width() / 3, w.box.height() / 3);
    const QImage before = std::as_const(*w.state.plot.surface).image();
    w.tool(DrawMode::Hatch).press(w.state, w.plot, at, Qt::LeftButton);
    // The surface has to be changed when press returns; the box may follow with a later paint
    // event, hence the wait.
    QVERIFY(std::as_const(*w.state.plot.surface).image() != before);
    QVERIFY(QTest::qWaitFor([&] { return w.shows_the_surface(); }));
}

void PixelToolsTest::ende_clears_erasing() {
    Window w;
    w.button("knopf06")->click();
    // A press without a release, so erasing is still on when the end button is clicked. That click
    // has to clear the flag as well as the mode.
    w.tool(DrawMode::Eraser).press(w.state, w.plot, {50, 50}, Qt::LeftButton);
    QVERIFY(w.state.erasing);
    w.button("knopf15")->click();
    QCOMPARE(w.state.mode, DrawMode::None);
    QVERIFY(!w.state.erasing);
    QVERIFY(!w.button("knopf06")->down());
}

QTEST_MAIN(PixelToolsTest)
#include "tst_pixel_tools.moc"
