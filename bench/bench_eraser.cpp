// One eraser move in the maximised plot window of a 1920 x 1080 screen:
// the 8 x 8 square wiped on the surface and its rectangle repainted on the
// plot box (eraser_move), beside a bare Qt window whose child of the plot
// box's size and place repaints the same 8 x 8 rectangle from an image
// (eraser_reference; goal: at most 1.25 x). Each step ends when its paint
// is done. Figures that mean something come from a real window system
// (Xvfb); run it with QT_QPA_PLATFORM=xcb and DISPLAY set, else it runs
// offscreen.

#include "apps/kxexp/kxexp_program.h"
#include "bench_ratios.h"
#include "bench_windows.h"
#include "workbench/coordinate_system.h"
#include "workbench/mode_control.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/program_run.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

namespace {

constexpr QSize screen(1920, 1080);
constexpr QRect maximised_window(QPoint(0, 0), QSize(1920, 1040));
constexpr int repetitions = 15;

// Box pixels along a row across the box, one square apart.
QPoint step_position(int step, QSize box) {
    const int columns = (box.width() - 40) / 8;
    return {20 + 8 * (step % columns), box.height() / 2};
}

struct Program : kx::bench::ShownProgram {
    Program() : ShownProgram(screen, maximised_window) {}
    kx::PlotWindow& plot() { return running->plot_window(); }
    kx::PaintBox& box() { return *plot().paint_box1(); }
};

void eraser_move(benchmark::State& bench) {
    Program program;
    kx::WorkbenchState& state = program.running->state();
    kx::PlotWindow& plot = program.plot();
    const kx::Tool& eraser = kx::tool_of(kx::kxexp_program().tools, kx::DrawMode::Eraser);
    kx::switch_tool_mode(state, eraser, plot);
    eraser.press(state, plot, {20, 20}, Qt::LeftButton);
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : bench) {
        eraser.move(state, plot, step_position(step++, program.box().size()));
        QCoreApplication::processEvents(); // the paint the move asked for
    }
    bench.counters["plot_box_width"] = program.box().width();
    bench.counters["plot_box_height"] = program.box().height();
}

void eraser_reference(benchmark::State& bench) {
    QRect box_place;
    QRect window_place;
    QImage surface;
    {
        Program program;
        box_place = program.box().geometry();
        window_place = program.plot().geometry();
        surface = std::as_const(*program.running->state().plot.surface).image().copy();
    }
    QWidget window;
    window.setGeometry(window_place);
    kx::bench::ImageBox box(&window, surface);
    box.setGeometry(box_place);
    window.show();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : bench) {
        const QPoint at = step_position(step++, box.size());
        box.update(QRect(at - QPoint(4, 4), QSize(8, 8)));
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(eraser_move)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(eraser_reference)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    kx::bench::prepare_window_platform();
    QApplication app(argc, argv);
    return kx::bench::run_with_ratios(argc, argv, {{"eraser_move", "eraser_reference", 1.25}});
}
