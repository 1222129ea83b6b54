#pragma once
// Starts kxexp inside the test process on a screen of a given size, with its
// program directory in a fresh temporary folder.

#include "apps/kxexp/kxexp_program.h"
#include "workbench/ui/program_run.h"

#include <QTemporaryDir>
#include <memory>

struct ProgramFixture {
    explicit ProgramFixture(QSize screen = {1024, 768}, QStringList arguments = {}) {
        context.screen = screen;
        context.arguments = std::move(arguments);
        context.program_dir = dir.path() + "/bin";
        context.config_dir = dir.path() + "/config";
        QDir().mkpath(context.program_dir);
    }

    kx::RunningProgram& start() {
        program = std::make_unique<kx::RunningProgram>(kx::kxexp_program(), context);
        return *program;
    }

    QString settings_file() const { return context.program_dir + "/KXEXP.INI"; }

    QTemporaryDir dir;
    kx::StartContext context;
    std::unique_ptr<kx::RunningProgram> program;
};
