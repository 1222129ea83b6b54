#pragma once
// kxexp started inside the test process with its experiment window TForm7,
// on a screen of a given size, shown, with the experiment window active.

#include "apps/kxexp/kxexp_experiment_window.h"
#include "support/program_fixture.h"

#include <QWindow>
#include <QtTest>

struct ExperimentFixture {
    explicit ExperimentFixture(QSize screen = {1024, 768}) : base(screen) {
        program = std::make_unique<kx::RunningProgram>(kx::kxexp_program(), base.context);
        program->plot_window().show();
        activate(&plot());
    }

    kx::PlotWindow& plot() { return program->plot_window(); }
    kx::WorkbenchState& state() { return program->state(); }
    kx::ExperimentState& experiment() { return kxexp_state(program->state()).experiment; }
    kx::ExpExperimentWindow& window() {
        return *qobject_cast<kx::ExpExperimentWindow*>(program->window("TForm7"));
    }

    // The window becomes the one with the keyboard, as a click into it makes
    // it. (Qt counts a tool window as active while its parent is, so
    // qWaitForWindowActive does not tell.)
    static bool activate(QWidget* target) {
        target->windowHandle()->requestActivate();
        return QTest::qWaitFor([target] { return QApplication::activeWindow() == target; });
    }
    bool activate() { return activate(&window()); }
    // Activates the window and presses OK.
    bool start() {
        if (!activate())
            return false;
        window().ok_knopfClick();
        return experiment().running;
    }

    template <typename T> T* control(const char* name) { return window().findChild<T*>(name); }

    ProgramFixture base;
    std::unique_ptr<kx::RunningProgram> program;
};
