// The stages of kxexp's start-up inside one fresh process: the application
// object, the program's construction (the plot window and whatever is built
// with it), the show, the first paint of the plot box, the events after it
// (where work left for after the first picture is done), and then each
// other window as it is asked for. Each run is a new process, since the
// first text, the first icon and the first window each pay one-time costs:
//   for i in 1 2 3 4 5; do QT_QPA_PLATFORM=xcb build/bench/startup_stages; done

#include "apps/kxexp/kxexp_program.h"
#include "platform/font_setup.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/program_run.h"
#include "workbench/ui/tool_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

QElapsedTimer since_start;
qint64 last_mark = 0;

void mark(const QString& stage) {
    const qint64 now = since_start.nsecsElapsed();
    std::printf("  %-36s %8.2f ms   (at %7.2f ms)\n", qPrintable(stage), (now - last_mark) / 1e6,
                now / 1e6);
    last_mark = now;
}

// Each window's factory runs through a wrapper that marks its end, so the
// program's construction shows window by window (the first mark holds the
// settings and the plot window).
constexpr std::size_t most_windows = 16;
std::array<kx::WindowFactory, most_windows> factories{};
std::array<QString, most_windows> names;

template <std::size_t I> kx::ToolWindow* timed_factory(const kx::WindowContext& context) {
    if (I == 1)
        mark("settings and the plot window");
    kx::ToolWindow* window = factories[I] ? factories[I](context)
                                          : new kx::ToolWindow(context.definition, context.parent);
    mark("  window " + names[I]);
    return window;
}

template <std::size_t... I>
void time_factories(kx::ProgramDescription& program, std::index_sequence<I...>) {
    const auto wrap = [&program](std::size_t i, kx::WindowFactory timed) {
        if (i == 0 || i >= program.windows.size())
            return;
        factories[i] = program.windows[i].make;
        names[i] = program.windows[i].class_name;
        program.windows[i].make = timed;
    };
    (wrap(I, &timed_factory<I>), ...);
}

struct FirstPaint : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    since_start.start();
    kx::FontSetupAhead font_setup; // as the programs start
    QApplication app(argc, argv);
    mark("QApplication");
    font_setup.wait();
    mark("font configuration read ahead");
    QTemporaryDir dir;
    kx::StartContext context = kx::machine_start_context({});
    context.config_dir = dir.path(); // no settings file: the defaults
    kx::ProgramDescription program = kx::kxexp_program();
    if (program.windows.size() > most_windows)
        qFatal("more windows than the stages can time");
    time_factories(program, std::make_index_sequence<most_windows>());
    kx::RunningProgram running(program, context);
    mark("RunningProgram constructed");
    FirstPaint first_paint;
    running.plot_window().paint_box1()->installEventFilter(&first_paint);
    running.plot_window().show();
    mark("show()");
    while (!first_paint.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    mark("first paint of the plot box");
    QCoreApplication::processEvents();
    mark("events after the first paint");
    for (std::size_t i = 1; i < program.windows.size(); ++i) {
        running.window(program.windows[i].class_name);
        mark("  window " + program.windows[i].class_name);
    }
    return 0;
}
