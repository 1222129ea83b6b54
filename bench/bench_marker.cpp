// One point marker with its coordinates and both guide lines on the surface
// of a 1920 x 1080 screen (1896 x 947 pixels), beside the bare reference:
// QPainter drawing the same square, text on a white cell and two dotted
// lines into an image of the same size. No goal; the figures are reported.

#include "bench_ratios.h"
#include "workbench/mapping.h"
#include "workbench/point_marker.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

constexpr int surface_width = 1920 - 24;
constexpr int surface_height = 1080 - 133;
constexpr int repetitions = 15;

// The standard view on the surface; the marker at world (6.5, 3.25), far
// from both axes, so that the guide lines are long.
kx::WorkbenchState marker_state() {
    kx::WorkbenchState state;
    state.plot.surface.emplace(surface_width, surface_height);
    state.view.xmin = -8.2L;
    state.view.xmax = 8.2L;
    state.view.ymin = -5;
    state.view.ymax = 5;
    kx::compute_scale(state);
    state.point_shape = 4;
    state.coord_font_name = "Arial";
    state.coord_font_size = 8;
    return state;
}

void marker_with_coordinates_and_guide_lines(benchmark::State& run) {
    kx::WorkbenchState state = marker_state();
    for (auto _ : run)
        kx::draw_marker_at_world(state, true, true, 6.5L, 3.25L);
    benchmark::DoNotOptimize(std::as_const(*state.plot.surface).image().constBits());
}

void marker_reference(benchmark::State& run) {
    const kx::WorkbenchState state = marker_state();
    const QPoint centre(kx::to_pixel_x(state.plot, 6.5L), kx::to_pixel_y(state.plot, 3.25L));
    const QPoint origin(state.plot.origin_x, state.plot.origin_y);
    QImage image(surface_width, surface_height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font("Arial");
    font.setPixelSize(11);
    const QString text = kx::marker_coordinates_text(6.5L, 3.25L, 20);
    for (auto _ : run) {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(centre.x() - 3, centre.y() - 3, 5, 5);
        painter.setFont(font);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::white);
        painter.drawText(centre + QPoint(4, 4 + painter.fontMetrics().ascent()), text);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawLine(origin.x() - 6, centre.y(), centre.x() - 7, centre.y());
        painter.drawLine(centre.x(), centre.y() + 6, centre.x(), origin.y() + 5);
    }
    benchmark::DoNotOptimize(image.constBits());
}

} // namespace

BENCHMARK(marker_with_coordinates_and_guide_lines)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(marker_reference)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return kx::bench::run_with_ratios(
        argc, argv, {{"marker_with_coordinates_and_guide_lines", "marker_reference"}});
}
