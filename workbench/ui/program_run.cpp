/*
 * Brings a program up and holds its state and windows while it runs. run_program() creates the
 * application, checks the number precision, builds a RunningProgram and enters the event loop. The
 * constructor fills the state before the plot window takes it, and makes the other windows last,
 * as they need both. The plot window is shown through a callback halfway through that
 * construction.
 */
#include "workbench/ui/program_run.h"

#include "platform/controls/system.h"
#include "platform/controls/termination.h"
#include "platform/font_setup.h"
#include "workbench/os_version.h"
#include "workbench/settings_at_start.h"
#include "workbench/settings_paths.h"
#include "workbench/ui/desktop_identity.h"
#include "workbench/ui/paint_box.h"
#include "workbench/ui/tool_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

// Extended asks for a Real as large as long double, any other precision for one of a different
// size. With an 8-byte Real and a 16-byte long double, Extended fails and the others pass.
bool library_matches(RealPrecision precision) {
    return (precision == RealPrecision::Extended) == (sizeof(Real) == sizeof(long double));
}

} // namespace

RunningProgram::RunningProgram(const ProgramDescription& program, const StartContext& context,
                               const std::function<void(PlotWindow&)>& plot_window_made) {
    init_workbench_state(program, state_);
    detect_windows_version(state_);
    const SettingsAtStart settings = read_settings_at_start(program, context, state_);
    // Missing settings are no reason to stop: the start goes on after a beep.
    if (!settings.found)
        beep();
    plot_window_ =
        std::make_unique<PlotWindow>(state_, program, context, settings.paths.write_path);
    if (plot_window_made)
        plot_window_made(*plot_window_);
    std::vector<ToolWindow*> windows;
    // Entry 0 gets no window from this loop; a description with one entry or none yields an empty
    // list.
    for (std::size_t i = 1; i < program.windows.size(); ++i) {
        const WindowDefinition& definition = program.windows[i];
        const WindowContext window_context{definition, program, state_, *plot_window_,
                                           plot_window_.get()};
        // A definition without its own maker still gets a window, a plain ToolWindow.
        windows.push_back(definition.make ? definition.make(window_context)
                                          : new ToolWindow(definition, plot_window_.get()));
    }
    plot_window_->set_tool_windows(std::move(windows));
}

// Members are destroyed in reverse order of declaration, so the plot window goes before the state
// it works on.
RunningProgram::~RunningProgram() = default;

ToolWindow* RunningProgram::window(const QString& object_name) const {
    for (ToolWindow* window : plot_window_->tool_windows())
        if (window->objectName() == object_name) {
            // The controls may not exist yet if the window was never shown. The search ends at the
            // first match and gives null when there is none.
            window->build_contents();
            return window;
        }
    return nullptr;
}

// Needs an existing QApplication, since the primary screen and the program directory are asked
// from it.
StartContext machine_start_context(const QStringList& arguments) {
    StartContext context;
    context.screen = QGuiApplication::primaryScreen()->geometry().size();
    context.arguments = arguments;
    context.program_dir = QDir::cleanPath(QCoreApplication::applicationDirPath());
    context.config_dir = user_settings_dir();
    const QFileInfo program_dir(context.program_dir);
    context.program_dir_writable = program_dir.isDir() && program_dir.isWritable();
    return context;
}

int run_program(const ProgramDescription& program, const QString& desktop_id, int argc,
                char** argv) {
    ignore_file_size_signal();
    FontSetupAhead font_setup;
    QApplication app(argc, argv);
    font_setup.wait();
    // The application name is the class of the windows (X11 WM_CLASS), which
    // the desktop entry names as StartupWMClass.
    QCoreApplication::setApplicationName(program.name);
    apply_desktop_identity(desktop_id);
    if (!library_matches(program.precision)) {
        std::fprintf(stderr, "%s: mit der falschen Zahlengenauigkeit gebaut\n",
                     qPrintable(program.name));
        // Returns before any window or settings are touched.
        return 3;
    }
    QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program itself; the start context gets only what follows it.
    arguments.removeFirst();
    const auto show_at_once = [](PlotWindow& plot_window) {
        plot_window.show();
        flush_window_system();
    };
    // Declared after app, so the windows are destroyed before the QApplication they depend on.
    RunningProgram running(program, machine_start_context(arguments), show_at_once);
    // The windows beside the plot window would keep the program alive, and
    // quit() asks them to close, which the experiment window refuses.
    QApplication::setQuitOnLastWindowClosed(false);
    // Queued, so that the exit is carried out by the event loop; a direct exit() before exec() has
    // started would have no effect.
    QObject::connect(
        &running.plot_window(), &PlotWindow::program_ended, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    on_termination_request([&running] { running.plot_window().quit_without_asking(); });
    // The icon goes to every window once the plot window has its first
    // picture: each window shown with it converts and sends all its sizes,
    // which would hold up the window's map.
    QObject::connect(
        running.plot_window().paint_box1(), &PaintBox::paint_requested, &app,
        [desktop_id] {
            // The zero timer fires only after control is back in the event loop, thus after the
            // paint that emitted the signal. The connection serves the first paint only.
            QTimer::singleShot(0, qApp, [desktop_id] { apply_window_icon(desktop_id); });
        },
        Qt::SingleShotConnection);
    return app.exec();
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
