#pragma once
// kxexp running inside a benchmark's process on an injected screen, with a
// program folder of its own in a temporary folder.

#include "apps/kxexp/kxexp_program.h"
#include "workbench/ui/program_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace kx::bench {

struct RunningKxexp {
    QTemporaryDir dir;
    std::unique_ptr<kx::RunningProgram> running;

    explicit RunningKxexp(QSize screen) {
        kx::StartContext context;
        context.screen = screen;
        context.program_dir = dir.path() + "/bin";
        context.config_dir = dir.path() + "/config";
        QDir().mkpath(context.program_dir);
        running = std::make_unique<kx::RunningProgram>(kx::kxexp_program(), context);
    }
};

// The offscreen platform cannot raise the stay-on-top tool windows and says
// so at every start of the program; that message is left out.
inline void hide_raise_warnings() {
    static const QtMessageHandler standard_handler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains("does not support raise()"))
                standard_handler(type, context, message);
        });
}

} // namespace kx::bench
