// The flood fill of the whole white surface of a 1920 x 1080 screen
// (1896 x 947 pixels), with a solid and with a hatch brush, beside
// QPainter::fillRect of the same brush on an image of the same size as the
// bare reference (goal: the flood fill at most 2 x). Qt fills large
// rectangles on several threads; fill_one_thread writes the solid colour
// over the image on one thread, for comparison. The surface is made white
// again outside the timing.

#include "bench_ratios.h"
#include "platform/canvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

constexpr int surface_width = 1920 - 24;
constexpr int surface_height = 1080 - 133;
constexpr int repetitions = 15;
const QRgb fill_colour = qRgb(200, 30, 40);

// Argument 0: solid, 1: the falling-diagonal hatch.
kx::BrushStyle brush_style(const benchmark::State& run) {
    return run.range(0) == 0 ? kx::BrushStyle::Solid : kx::BrushStyle::FDiagonal;
}
Qt::BrushStyle qt_brush_style(const benchmark::State& run) {
    return run.range(0) == 0 ? Qt::SolidPattern : Qt::FDiagPattern;
}

void flood_fill(benchmark::State& run) {
    kx::Canvas canvas(surface_width, surface_height);
    canvas.brush = {fill_colour, brush_style(run)};
    for (auto _ : run) {
        canvas.flood_fill(surface_width / 2, surface_height / 2, qRgb(255, 255, 255));
        run.PauseTiming();
        canvas.image().fill(Qt::white);
        run.ResumeTiming();
    }
    benchmark::DoNotOptimize(std::as_const(canvas).image().constBits());
}

void fill_reference(benchmark::State& run) {
    QImage image(surface_width, surface_height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QBrush brush(QColor(fill_colour), qt_brush_style(run));
    for (auto _ : run) {
        {
            QPainter painter(&image);
            painter.fillRect(image.rect(), brush);
        }
        run.PauseTiming();
        image.fill(Qt::white);
        run.ResumeTiming();
    }
    benchmark::DoNotOptimize(image.constBits());
}

void fill_one_thread(benchmark::State& run) {
    QImage image(surface_width, surface_height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : run) {
        for (int y = 0; y < image.height(); ++y) {
            auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(pixels, pixels + image.width(), fill_colour);
        }
        run.PauseTiming();
        image.fill(Qt::white);
        run.ResumeTiming();
    }
    benchmark::DoNotOptimize(image.constBits());
}

} // namespace

BENCHMARK(flood_fill)
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(fill_reference)
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(fill_one_thread)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return kx::bench::run_with_ratios(argc, argv,
                                      {{"flood_fill/0", "fill_reference/0", 2},
                                       {"flood_fill/1", "fill_reference/1", 2},
                                       {"flood_fill/0", "fill_one_thread"}});
}
