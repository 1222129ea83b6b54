// The redraw of the exponential experiment on the surface of a 1920 x 1080
// screen (1896 x 947 pixels), each beside a bare reference (goals beside them):
//   curve_step: erase, 420 samples, draw, without the screen copy;
//   curve_reference: 420 samples of k * e^((x + c) * b * ln a) with ln a taken
//     once, and two not-xor polylines with QPainter on an image of the same
//     size (goal: curve_step at most 1.2 x);
//   slider_step/*: one slider step of the running program until its paint
//     is done, in the window of the start size and maximised;
//   slider_reference/*: a bare window of the same size whose child of the
//     plot box's size and place repaints its whole rectangle from an image
//     (goal maximised: at most 1.1 x);
//   parabola_step/kxquad, parabola_step/kxvertex: the same redraw of the
//     parabola programs' temporary curve on a surface of the same size
//     (goal: at most 2 x curve_reference);
//   drag_step: one drag step of the dynamic marker in the maximised window,
//     the start field's text, the redraw with marker and value box and the
//     paint of the changed part, beside slider_step/maximised, the plain
//     curve step (goal: at most 1.3 x);
//   sweep_2000: 2,000 slider steps; counters give the heap growth over the
//     sweep (mallinfo2), the allocations per step by operator new and by
//     malloc (which includes Qt's strings), and the paints pending after the
//     sweep (Qt coalesces them into one).
// Figures that mean something come from a real window system (Xvfb); run it
// with QT_QPA_PLATFORM=xcb and DISPLAY set, else it runs offscreen.

#include "apps/kxexp/kxexp_curve.h"
#include "apps/kxexp/kxexp_experiment_window.h"
#include "apps/kxexp/kxexp_program.h"
#include "apps/kxexp/kxexp_state.h"
#include "bench/parabola_step.h"
#include "bench_ratios.h"
#include "bench_windows.h"
#include "tests/support/paint_counter.h"
#include "workbench/coordinate_system.h"
#include "workbench/mapping.h"
#include "workbench/mode_control.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/program_run.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QScrollBar>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <new>

namespace {

std::atomic<long> new_calls{0};
std::atomic<long> malloc_calls{0};

} // namespace

// Every heap allocation is counted: operator new by itself, and malloc,
// calloc and realloc (which Qt's strings and the C library use) by taking
// the C library's own entry points.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* malloc(std::size_t size) {
    ++malloc_calls;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++malloc_calls;
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    ++malloc_calls;
    return __libc_realloc(p, size);
}
}

void* operator new(std::size_t size) {
    ++new_calls;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr QSize screen(1920, 1080);
constexpr QRect maximised_window(QPoint(0, 0), QSize(1920, 1040));
constexpr int repetitions = 15;

void set_parameters(kx::ExperimentState& e) {
    e.k = 1.5L;
    e.a = 1.8L;
    e.b = 0.7L;
    e.c = 1;
}

// The standard view on the surface of the screen, coordinate system drawn.
struct Surface {
    kx::WorkbenchState state;
    Surface() {
        kx::init_workbench_state(kx::kxexp_program(), state);
        state.plot.surface.emplace(screen.width() - 24, screen.height() - 133);
        kx::koordinaten_zeichnen(state);
        kx::prepare_sampling(kxexp_state(state).experiment, state.view);
        set_parameters(kxexp_state(state).experiment);
        kx::replace_temporary_curve(state);
    }
};

void curve_step(benchmark::State& bench) {
    Surface s;
    kx::ExperimentState& e = kxexp_state(s.state).experiment;
    int step = 0;
    long allocations = 0;
    for (auto _ : bench) {
        const long before = new_calls + malloc_calls;
        e.c = 1 + (step++ % 100) / kx::Real(100);
        kx::replace_temporary_curve(s.state);
        allocations += new_calls + malloc_calls - before;
    }
    benchmark::DoNotOptimize(std::as_const(*s.state.plot.surface).image().constBits());
    bench.counters["allocations_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(bench.iterations());
}

// The same work with plain long doubles and QPainter: the samples' pixels
// by the same mapping, two polylines of the not-xor raster operation.
struct BareCurve {
    QImage image;
    const kx::PlotSurface& plot;
    const kx::ExperimentState& e;
    long double xmin;
    std::array<QPoint, kx::sample_count> points{};

    void sample(long double c) {
        const long double ln_a = std::log(static_cast<long double>(e.a));
        const long double ppu_x = plot.ppu_x, ppu_y = plot.ppu_y;
        long double x = xmin;
        for (QPoint& p : points) {
            const long double y = e.k * std::exp((x + c) * e.b * ln_a);
            p = QPoint(static_cast<int>(x * ppu_x + plot.origin_x),
                       static_cast<int>(-y * ppu_y + plot.origin_y));
            x += e.sample_step;
        }
    }
};

// One step of the reference (apart, so that an instruction count can find it).
[[gnu::noinline]] void bare_curve_step(BareCurve& curve, long double c) {
    QPainter painter(&curve.image);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(QColor(128, 128, 0), 0));
    painter.drawPolyline(curve.points.data(), static_cast<int>(curve.points.size()));
    curve.sample(c);
    painter.drawPolyline(curve.points.data(), static_cast<int>(curve.points.size()));
}

void curve_reference(benchmark::State& bench) {
    Surface s;
    BareCurve curve{std::as_const(*s.state.plot.surface).image().copy(), s.state.plot,
                    kxexp_state(s.state).experiment, static_cast<long double>(s.state.view.xmin)};
    curve.sample(1);
    int step = 0;
    for (auto _ : bench)
        bare_curve_step(curve, 1 + (step++ % 100) / 100.0L);
    benchmark::DoNotOptimize(curve.image.constBits());
}

void parabola_step(benchmark::State& bench, bool vertex_form) {
    kx::bench::ParabolaSurface surface(vertex_form, {screen.width() - 24, screen.height() - 133});
    int step = 0;
    long allocations = 0;
    for (auto _ : bench) {
        const long before = new_calls + malloc_calls;
        surface.step(step++);
        allocations += new_calls + malloc_calls - before;
    }
    benchmark::DoNotOptimize(surface.image().constBits());
    bench.counters["allocations_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(bench.iterations());
}

// The whole program on the injected screen, experiment started.
struct Program : kx::bench::ShownProgram {
    explicit Program(bool maximised)
        : ShownProgram(screen, maximised ? std::optional(maximised_window) : std::nullopt) {
        window().ok_knopfClick();
        QCoreApplication::processEvents();
    }
    kx::ExpExperimentWindow& window() {
        return *qobject_cast<kx::ExpExperimentWindow*>(running->window("TForm7"));
    }
    kx::PaintBox& box() { return *running->plot_window().paint_box1(); }
    // Slider c between 100 and 199.
    void slider_step(int step) { window().slider(3)->setValue(100 + step % 100); }
};

void slider_step(benchmark::State& bench, bool maximised) {
    Program program(maximised);
    int step = 0;
    for (auto _ : bench) {
        program.slider_step(++step);
        QCoreApplication::processEvents(); // the paint the step asked for
    }
    bench.counters["plot_box_width"] = program.box().width();
    bench.counters["plot_box_height"] = program.box().height();
}

// A bare Qt window with a child where the plot box would be, repainting its
// whole rectangle from an image of the surface.
void slider_reference(benchmark::State& bench, bool maximised) {
    QRect box_place;
    QRect window_place;
    {
        Program program(maximised);
        box_place = program.box().geometry();
        window_place = program.running->plot_window().geometry();
    }
    Surface s;
    QWidget window;
    window.setGeometry(window_place);
    kx::bench::ImageBox box(&window, std::as_const(*s.state.plot.surface).image());
    box.setGeometry(box_place);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : bench) {
        box.update();
        QCoreApplication::processEvents();
    }
}

// The marker grabbed at x0 = 1 and dragged to and fro across 100 columns.
void drag_step(benchmark::State& bench) {
    Program program(true);
    kx::ExpExperimentWindow& window = program.window();
    window.findChild<QCheckBox*>("dyn_punkt")->setChecked(true);
    window.dyn_punktClick();
    QCoreApplication::processEvents();
    kx::WorkbenchState& state = program.running->state();
    kx::PlotWindow& plot = program.running->plot_window();
    const kx::Tool& marker = kx::tool_of(kx::kxexp_program().tools, kx::DrawMode::DynamicPoint);
    const int column = kx::to_pixel_x(state.plot, 1) - state.plot.scroll_x;
    marker.move(state, plot, {column, 100});
    marker.press(state, plot, {column, 100}, Qt::LeftButton);
    if (!state.dragging)
        bench.SkipWithError("the marker was not grabbed");
    int step = 0;
    for (auto _ : bench) {
        marker.move(state, plot, {column - 50 + step++ % 100, 100});
        QCoreApplication::processEvents(); // the paint the step asked for
    }
    bench.counters["marker_drawn"] = kxexp_state(state).experiment.marker_drawn;
}

void sweep_2000(benchmark::State& bench) {
    Program program(false);
    constexpr int steps = 2000;
    for (int step = 0; step < steps; ++step) // warm up caches and lazily built state
        program.slider_step(step);
    QCoreApplication::processEvents();
    PaintCounter counter;
    program.box().installEventFilter(&counter);
    long heap_growth = 0;
    long new_count = 0;
    long malloc_count = 0;
    for (auto _ : bench) {
        const std::size_t heap_before = mallinfo2().uordblks;
        const long new_before = new_calls;
        const long malloc_before = malloc_calls;
        for (int step = 0; step < steps; ++step)
            program.slider_step(step);
        new_count += new_calls - new_before;
        malloc_count += malloc_calls - malloc_before;
        heap_growth = static_cast<long>(mallinfo2().uordblks) - static_cast<long>(heap_before);
        counter.paints = 0;
        QCoreApplication::processEvents();
    }
    const double total_steps = static_cast<double>(bench.iterations()) * steps;
    bench.counters["heap_growth_bytes"] = static_cast<double>(heap_growth);
    // operator new alone; malloc_per_step also counts what operator new asked for.
    bench.counters["new_per_step"] = static_cast<double>(new_count) / total_steps;
    bench.counters["malloc_per_step"] = static_cast<double>(malloc_count) / total_steps;
    bench.counters["paints_after_sweep"] = counter.paints;
}

} // namespace

BENCHMARK(curve_step)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(curve_reference)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parabola_step, kxquad, false)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parabola_step, kxvertex, true)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(slider_step, start_window, false)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slider_reference, start_window, false)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slider_step, maximised, true)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slider_reference, maximised, true)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(drag_step)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(sweep_2000)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    kx::bench::prepare_window_platform();
    QApplication app(argc, argv);
    return kx::bench::run_with_ratios(
        argc, argv,
        {{"curve_step", "curve_reference", 1.2},
         {"parabola_step/kxquad", "curve_reference", 2.0},
         {"parabola_step/kxvertex", "curve_reference", 2.0},
         {"slider_step/start_window", "slider_reference/start_window"},
         {"slider_step/maximised", "slider_reference/maximised", 1.1},
         {"drag_step", "slider_step/maximised", 1.3}});
}
