// The flood fill of the whole white surface of a 1920 x 1080 screen
// (1896 x 947 pixels) with each brush, beside QPainter::fillRect of the
// same 8 x 8 pattern brush on an image of the same size as the bare
// reference (goal: the flood fill at most 2 x). Qt never reads the
// rectangle; Qt 6.4 on x86-64 writes a solid one on the calling thread with
// AVX2 stores, and a pattern brush on the threads of its pool.
// fill_one_thread writes the solid colour with std::fill, for comparison.
// The surface is made white again outside the timing.

#include "bench_ratios.h"
#include "platform/canvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int surface_width = 1920 - 24;
constexpr int surface_height = 1080 - 133;
constexpr int repetitions = 15;
const QRgb fill_colour = qRgb(200, 30, 40);

// Argument: the brush, in the order of the hatch dialog's list.
struct Brushes {
    const char* name;
    kx::BrushStyle ours;
    Qt::BrushStyle qts;
};
constexpr Brushes brushes[] = {
    {"solid", kx::BrushStyle::Solid, Qt::SolidPattern},
    {"falling diagonal", kx::BrushStyle::FDiagonal, Qt::FDiagPattern},
    {"rising diagonal", kx::BrushStyle::BDiagonal, Qt::BDiagPattern},
    {"horizontal", kx::BrushStyle::Horizontal, Qt::HorPattern},
    {"vertical", kx::BrushStyle::Vertical, Qt::VerPattern},
    {"cross", kx::BrushStyle::Cross, Qt::CrossPattern},
    {"diagonal cross", kx::BrushStyle::DiagCross, Qt::DiagCrossPattern},
};
constexpr int brush_count = static_cast<int>(std::size(brushes));

kx::BrushStyle brush_style(const benchmark::State& run) {
    return brushes[run.range(0)].ours;
}
Qt::BrushStyle qt_brush_style(const benchmark::State& run) {
    return brushes[run.range(0)].qts;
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
    ->DenseRange(0, brush_count - 1)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(fill_reference)
    ->DenseRange(0, brush_count - 1)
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
    std::vector<kx::bench::Ratio> ratios;
    for (int i = 0; i < brush_count; ++i) {
        const std::string argument = "/" + std::to_string(i);
        ratios.push_back({"flood_fill" + argument, "fill_reference" + argument, 2});
    }
    ratios.push_back({"flood_fill/0", "fill_one_thread"});
    std::printf("brushes:");
    for (int i = 0; i < brush_count; ++i)
        std::printf(" %d %s%s", i, brushes[i].name, i + 1 < brush_count ? "," : "\n");
    return kx::bench::run_with_ratios(argc, argv, ratios);
}
