#pragma once
// Starts kxexp inside the test process on a screen of a given size, with its
// program directory in a fresh temporary folder.

#include "apps/kxexp/kxexp_program.h"
#include "support/workbench_strings.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/program_run.h"
#include "workbench/ui/tool_window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

struct ProgramFixture {
    explicit ProgramFixture(QSize screen = {1024, 768}, QStringList arguments = {}) {
        context.screen = screen;
        context.arguments = std::move(arguments);
        context.program_dir = dir.path() + "/bin";
        context.config_dir = dir.path() + "/config";
        QDir().mkpath(context.program_dir);
    }

    // plot_window_made: as RunningProgram's (the program shows its plot
    // window there).
    kx::RunningProgram& start(const std::function<void(kx::PlotWindow&)>& plot_window_made = {}) {
        program =
            std::make_unique<kx::RunningProgram>(kx::kxexp_program(), context, plot_window_made);
        return *program;
    }

    QString settings_file() const { return context.program_dir + "/KXEXP.INI"; }

    QTemporaryDir dir;
    kx::StartContext context;
    std::unique_ptr<kx::RunningProgram> program;
};

// The plot window or a window beside it, by class name.
inline QWidget* window_of(kx::RunningProgram& program, const QString& class_name) {
    if (program.plot_window().objectName() == class_name)
        return &program.plot_window();
    return program.window(class_name);
}

// Gives the window the keyboard and waits until it has it. (Qt counts a tool
// window as active while its parent is, so qWaitForWindowActive does not tell.)
inline bool activate_window(QWidget* window) {
    window->windowHandle()->requestActivate();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}
