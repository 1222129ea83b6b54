#pragma once
// A parabola program started inside the test process on a screen of a given
// size, with its program directory in a fresh temporary folder, shown, with
// its experiment window at hand.

#include "apps/kxquad/kxquad_program.h"
#include "apps/kxvertex/kxvertex_program.h"
#include "workbench/parabola/parabola_state.h"
#include "workbench/parabola/parabola_window.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/program_run.h"
#include "workbench/ui/tool_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>

// The record of "kxquad" or "kxvertex".
inline const kx::ProgramDescription& parabola_program_named(const QByteArray& name) {
    return name == "kxquad" ? kx::kxquad_program() : kx::kxvertex_program();
}

// A data table's column "program" with a row for each parabola program.
inline void add_parabola_program_rows() {
    QTest::addColumn<QByteArray>("program");
    QTest::newRow("kxquad") << QByteArray("kxquad");
    QTest::newRow("kxvertex") << QByteArray("kxvertex");
}

struct ParabolaFixture {
    explicit ParabolaFixture(const kx::ProgramDescription& description, QSize screen = {1024, 768},
                             QStringList arguments = {})
        : program_description(description) {
        context.screen = screen;
        context.arguments = std::move(arguments);
        context.program_dir = dir.path() + "/bin";
        context.config_dir = dir.path() + "/config";
        QDir().mkpath(context.program_dir);
    }

    // Writes the settings file the program reads at its start.
    void write_settings_file(const QByteArray& content) const {
        QFile file(settings_file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    kx::RunningProgram& start(bool show = true) {
        program = std::make_unique<kx::RunningProgram>(program_description, context);
        if (show) {
            program->plot_window().show();
            activate(&program->plot_window());
        }
        return *program;
    }

    QString settings_file() const {
        return context.program_dir + '/' + program_description.settings_file_name;
    }

    kx::PlotWindow& plot() { return program->plot_window(); }
    kx::WorkbenchState& state() { return program->state(); }
    kx::ParabolaState& parabola() { return kx::parabola_state(program->state()).experiment; }
    kx::ParabolaWindow& window() {
        return *qobject_cast<kx::ParabolaWindow*>(program->window("TForm7"));
    }
    QImage surface() const { return program->state().plot.surface->image(); }

    // The window becomes the one with the keyboard, as a click into it makes
    // it. (Qt counts a tool window as active while its parent is, so
    // qWaitForWindowActive does not tell.)
    static bool activate(QWidget* target) {
        target->windowHandle()->requestActivate();
        return QTest::qWaitFor([target] { return QApplication::activeWindow() == target; });
    }
    bool activate() { return activate(&window()); }

    const kx::ProgramDescription& program_description;
    QTemporaryDir dir;
    kx::StartContext context;
    std::unique_ptr<kx::RunningProgram> program;
};
