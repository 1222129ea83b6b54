// The line tool on a 1920 x 1080 screen, each beside a bare reference:
//   band_move: one move of the rubber band in the maximised plot window, the
//     band replaced in the overlay and the plot box's paint of the old and
//     the new band rectangle done;
//   band_reference: a bare window with a child in the plot box's place whose
//     paint copies an image, asked to repaint the same two rectangles
//     (goal: band_move at most 1.25 x);
//   finished_line: a line with a 5-pixel dashed pen from corner to corner of
//     the 1896 x 947 surface, markers at both ends, as the second press
//     draws it; line_reference: QPainter's 5-pixel line on an image of the
//     same size. (bench_marker measures one marker with its coordinates and
//     guide lines.)
// Figures that mean something come from a real window system (Xvfb); run it
// with QT_QPA_PLATFORM=xcb and DISPLAY set, else it runs offscreen.

#include "apps/kxexp/kxexp_program.h"
#include "bench_ratios.h"
#include "bench_windows.h"
#include "platform/screen_overlay.h"
#include "tests/support/quiet_plot_host.h"
#include "workbench/coordinate_system.h"
#include "workbench/mode_control.h"
#include "workbench/tools/line_tool.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/program_run.h"
#include "workbench/ui/tool_window.h"

#include <QApplication>
#include <QPainter>
#include <memory>

namespace {

constexpr QSize screen(1920, 1080);
constexpr QRect maximised_window(QPoint(0, 0), QSize(1920, 1040));
constexpr int surface_width = 1920 - 24;
constexpr int surface_height = 1080 - 133;
constexpr int repetitions = 15;

// The band from a fixed start to ends that wander over a part of the box.
const QPoint band_start(400, 300);
QPoint band_end(int step) {
    return QPoint(900 + (step % 40) * 7, 650 - (step % 25) * 5);
}

QRect spanned(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// kxexp maximised on the screen, the line mode on, a line started.
struct Program : kx::bench::ShownProgram {
    Program() : ShownProgram(screen, maximised_window) {
        running->window("TForm7")->hide();
        QCoreApplication::processEvents();
        kx::switch_tool_mode(state(), line(), plot());
        line().press(state(), plot(), band_start, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    kx::PlotWindow& plot() { return running->plot_window(); }
    kx::WorkbenchState& state() { return running->state(); }
    const kx::Tool& line() { return kx::tool_of(kx::kxexp_program().tools, kx::DrawMode::Line); }
};

void band_move(benchmark::State& bench) {
    Program program;
    int step = 0;
    for (auto _ : bench) {
        program.line().move(program.state(), program.plot(), band_end(++step));
        QCoreApplication::processEvents(); // the paint the move asked for
    }
    bench.counters["plot_box_width"] = program.plot().paint_box1()->width();
    bench.counters["plot_box_height"] = program.plot().paint_box1()->height();
}

void band_reference(benchmark::State& bench) {
    QRect box_place, window_place;
    QImage surface;
    {
        Program program;
        box_place = program.plot().paint_box1()->geometry();
        window_place = program.plot().geometry();
        surface = std::as_const(*program.state().plot.surface).image();
    }
    QWidget window;
    window.setGeometry(window_place);
    kx::bench::ImageBox box(&window, surface);
    box.setGeometry(box_place);
    window.show();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : bench) {
        box.update(spanned(band_start, band_end(step)));
        box.update(spanned(band_start, band_end(++step)));
        QCoreApplication::processEvents();
    }
}

// Stands for the plot window where nothing is shown.
class SurfaceOnly : public kx::QuietPlotHost {
  public:
    void show_surface() override { screen_overlay().clear(); }
};

kx::WorkbenchState standard_state() {
    kx::WorkbenchState state;
    kx::init_workbench_state(kx::kxexp_program(), state);
    state.plot.surface.emplace(surface_width, surface_height);
    kx::koordinaten_zeichnen(state);
    return state;
}

void finished_line(benchmark::State& bench) {
    kx::WorkbenchState state = standard_state();
    state.line_width = 5;
    state.line_style = 2;
    SurfaceOnly host;
    const kx::Tool& line = kx::tool_of(kx::kxexp_program().tools, kx::DrawMode::Line);
    for (auto _ : bench) {
        line.press(state, host, QPoint(0, 0), Qt::LeftButton);
        line.move(state, host, QPoint(surface_width - 1, surface_height - 1));
        line.press(state, host, QPoint(0, 0), Qt::LeftButton);
        benchmark::DoNotOptimize(std::as_const(*state.plot.surface).image().constBits());
    }
}

void line_reference(benchmark::State& bench) {
    const kx::WorkbenchState state = standard_state();
    QImage image = state.plot.surface->image().copy();
    for (auto _ : bench) {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(0, 128, 128), 5));
        painter.drawLine(0, 0, surface_width - 1, surface_height - 1);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(band_move)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(band_reference)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(finished_line)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(line_reference)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    kx::bench::prepare_window_platform();
    QApplication app(argc, argv);
    return kx::bench::run_with_ratios(
        argc, argv, {{"band_move", "band_reference", 1.25}, {"finished_line", "line_reference"}});
}
