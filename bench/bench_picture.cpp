// The picture of a maximised window on a 1920 x 1080 screen (surface
// 1896 x 947) leaving the program: printed through Qt's PDF output as on a
// printer, saved as a PDF page and as a PNG file. Each holds the window while
// it runs; a print job's later way through the print system does not.

#include "apps/kxexp/kxexp_program.h"
#include "workbench/coordinate_system.h"
#include "workbench/ui/picture_output.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int surface_width = 1920 - 24;
constexpr int surface_height = 1080 - 133;

// The coordinate system with its grid lines, as a user sees it first.
QImage standard_picture() {
    kx::WorkbenchState state;
    kx::init_workbench_state(kx::kxexp_program(), state);
    state.grid_style = 1;
    state.plot.surface.emplace(surface_width, surface_height);
    kx::koordinaten_zeichnen(state);
    return state.plot.surface->image();
}

void print_to_pdf(benchmark::State& run) {
    const QImage picture = standard_picture();
    QTemporaryDir dir;
    for (auto _ : run) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("print.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
        if (kx::print_picture(printer, picture, "Kalix-Modulgrafik wird gedruckt") !=
            kx::PrintOutcome::Printed)
            run.SkipWithError("printing into the PDF file failed");
    }
}

void save(benchmark::State& run, const char* name) {
    const QImage picture = standard_picture();
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    for (auto _ : run)
        if (!kx::save_picture(picture, file).isEmpty())
            run.SkipWithError("saving failed");
}

void save_png(benchmark::State& run) {
    save(run, "kxexp-grafik.png");
}

void save_pdf(benchmark::State& run) {
    save(run, "kxexp-grafik.pdf");
}

constexpr int repetitions = 5;

} // namespace

BENCHMARK(print_to_pdf)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(save_pdf)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(save_png)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
