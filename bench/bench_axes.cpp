// Redrawing the coordinate system of a 1920 x 1080 screen and copying the
// visible part of a maximised window to the plot box, beside a plain fill of
// the whole surface plus the same copy as the bare reference (goal for the
// standard view: at most 1.2 x).

#include "apps/kxexp/kxexp_program.h"
#include "bench_ratios.h"
#include "workbench/coordinate_system.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <utility>

namespace {

constexpr int surface_width = 1920 - 24;
constexpr int surface_height = 1080 - 133;
constexpr int box_width = 1872;
constexpr int box_height = 887;
// The standard view scrolls to the right-hand end of the surface, at the top.
const QPoint scroll(surface_width - box_width, 0);

kx::WorkbenchState standard_state(int grid_style) {
    kx::WorkbenchState state;
    kx::init_workbench_state(kx::kxexp_program(), state);
    state.grid_style = grid_style;
    state.plot.surface.emplace(surface_width, surface_height);
    return state;
}

// What the plot box does with the surface on every show.
void copy_to_box(const kx::Canvas& surface, QImage& box) {
    QPainter painter(&box);
    painter.drawImage(QPoint(0, 0), surface.image(), QRect(scroll, box.size()));
}

void koordinaten_zeichnen(benchmark::State& run) {
    kx::WorkbenchState state = standard_state(static_cast<int>(run.range(0)));
    for (auto _ : run) {
        kx::koordinaten_zeichnen(state);
        benchmark::DoNotOptimize(std::as_const(*state.plot.surface).image().constBits());
    }
}

void show_surface_copy(benchmark::State& run) {
    kx::WorkbenchState state = standard_state(5);
    kx::koordinaten_zeichnen(state);
    QImage box(box_width, box_height, QImage::Format_RGB32);
    for (auto _ : run) {
        copy_to_box(*state.plot.surface, box);
        benchmark::DoNotOptimize(box.constBits());
    }
}

void redraw_and_show(benchmark::State& run) {
    kx::WorkbenchState state = standard_state(static_cast<int>(run.range(0)));
    QImage box(box_width, box_height, QImage::Format_RGB32);
    for (auto _ : run) {
        kx::koordinaten_zeichnen(state);
        copy_to_box(*state.plot.surface, box);
        benchmark::DoNotOptimize(box.constBits());
    }
}

void reference_surface_fill(benchmark::State& run) {
    QImage surface(surface_width, surface_height, QImage::Format_RGB32);
    for (auto _ : run) {
        surface.fill(Qt::white);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

void reference_fill_and_copy(benchmark::State& run) {
    QImage surface(surface_width, surface_height, QImage::Format_RGB32);
    QImage box(box_width, box_height, QImage::Format_RGB32);
    for (auto _ : run) {
        surface.fill(Qt::white);
        QPainter painter(&box);
        painter.drawImage(QPoint(0, 0), surface, QRect(scroll, box.size()));
        benchmark::DoNotOptimize(box.constBits());
    }
}

constexpr int repetitions = 15;

} // namespace

// Argument: grid_style, 5 dots (the standard view), 1 solid lines.
BENCHMARK(koordinaten_zeichnen)
    ->Arg(5)
    ->Arg(1)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(show_surface_copy)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(redraw_and_show)
    ->Arg(5)
    ->Arg(1)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(reference_surface_fill)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(reference_fill_and_copy)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Text needs the font database of a QGuiApplication; no screen is needed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return kx::bench::run_with_ratios(argc, argv,
                                      {{"redraw_and_show/5", "reference_fill_and_copy", 1.2},
                                       {"redraw_and_show/1", "reference_fill_and_copy"}});
}
