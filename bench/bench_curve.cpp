// The redraw of the exponential experiment on the surface of a 1920 x 1080
// screen (1896 x 947 pixels).
//   curve_step: erase, 420 samples, draw, without the screen copy;
//   reference: a plain long double loop over the same 420 abscissas plus two
//     bare not-xor polylines on the same surface (goal: curve_step at most 2x);
//   slider_step_*: one slider step of the running program including the copy
//     to the plot box, in the window of the start size and maximised
//     (goal: well inside 16.7 ms); copy_only: the copy alone;
//   sweep_2000: 2,000 slider steps; counters give the heap growth over the
//     sweep (mallinfo2), the allocations per step and the paints pending
//     after the sweep (Qt coalesces them into one).

#include "apps/kxexp/kxexp_curve.h"
#include "apps/kxexp/kxexp_experiment_window.h"
#include "apps/kxexp/kxexp_program.h"
#include "apps/kxexp/kxexp_state.h"
#include "workbench/coordinate_system.h"
#include "workbench/mapping.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/program_run.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <new>

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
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
    for (auto _ : bench) {
        e.c = 1 + (step++ % 100) / kx::Real(100);
        kx::replace_temporary_curve(s.state);
    }
    benchmark::DoNotOptimize(s.state.plot.surface->image().constBits());
}

void reference(benchmark::State& bench) {
    Surface s;
    kx::Canvas& canvas = *s.state.plot.surface;
    const kx::PlotSurface& plot = s.state.plot;
    const kx::ExperimentState& e = kxexp_state(s.state).experiment;
    std::array<long double, kx::sample_count> ys{};
    canvas.pen = {qRgb(128, 128, 0), 1, kx::PenStyle::Solid, kx::PenMode::NotXor};
    const auto polyline = [&] {
        canvas.move_to(kx::to_pixel_x(plot, e.sample_x[0]), kx::to_pixel_y(plot, ys[0]));
        for (int i = 1; i < kx::sample_count; ++i)
            canvas.line_to(kx::to_pixel_x(plot, e.sample_x[i]), kx::to_pixel_y(plot, ys[i]));
    };
    const long double ln_a = std::log(static_cast<long double>(e.a));
    int step = 0;
    for (auto _ : bench) {
        polyline();
        const long double c = 1 + (step++ % 100) / 100.0L;
        for (int i = 0; i < kx::sample_count; ++i)
            ys[i] = e.k * std::exp((e.sample_x[i] + c) * e.b * ln_a);
        polyline();
    }
    benchmark::DoNotOptimize(ys.data());
}

// The whole program on the injected screen, experiment started.
struct Program {
    QTemporaryDir dir;
    std::unique_ptr<kx::RunningProgram> running;

    explicit Program(bool maximised) {
        kx::StartContext context;
        context.screen = screen;
        context.program_dir = dir.path() + "/bin";
        context.config_dir = dir.path() + "/config";
        QDir().mkpath(context.program_dir);
        running = std::make_unique<kx::RunningProgram>(kx::kxexp_program(), context);
        kx::PlotWindow& plot = running->plot_window();
        plot.show();
        if (maximised)
            plot.setGeometry(QRect(QPoint(0, 0), screen - QSize(0, 40)));
        QCoreApplication::processEvents();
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
        program.box().repaint();
    }
    bench.counters["plot_box_width"] = program.box().width();
    bench.counters["plot_box_height"] = program.box().height();
}

void copy_only(benchmark::State& bench, bool maximised) {
    Program program(maximised);
    for (auto _ : bench)
        program.box().repaint();
}

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void sweep_2000(benchmark::State& bench) {
    Program program(false);
    constexpr int steps = 2000;
    for (int step = 0; step < steps; ++step) // warm up caches and lazily built state
        program.slider_step(step);
    QCoreApplication::processEvents();
    PaintCounter counter;
    program.box().installEventFilter(&counter);
    long heap_growth = 0;
    long new_calls = 0;
    for (auto _ : bench) {
        const std::size_t heap_before = mallinfo2().uordblks;
        const long allocations_before = allocations;
        for (int step = 0; step < steps; ++step)
            program.slider_step(step);
        new_calls += allocations - allocations_before;
        heap_growth = static_cast<long>(mallinfo2().uordblks) - static_cast<long>(heap_before);
        counter.paints = 0;
        QCoreApplication::processEvents();
    }
    bench.counters["heap_growth_bytes"] = static_cast<double>(heap_growth);
    bench.counters["allocations_per_step"] =
        static_cast<double>(new_calls) / (static_cast<double>(bench.iterations()) * steps);
    bench.counters["paints_after_sweep"] = counter.paints;
}

} // namespace

BENCHMARK(curve_step)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(reference)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(slider_step, start_window, false)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slider_step, maximised, true)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copy_only, start_window, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copy_only, maximised, true)->Unit(benchmark::kMillisecond);
BENCHMARK(sweep_2000)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform cannot raise the stay-on-top tool windows and
    // says so at every start of the program.
    static const QtMessageHandler standard_handler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains("does not support raise()"))
                standard_handler(type, context, message);
        });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
