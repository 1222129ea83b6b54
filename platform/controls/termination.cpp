/*
 * Carries a termination signal out of the signal handler into the Qt event loop: the handler
 * writes a byte to one end of a socket pair, and a notifier on the other end runs the callback
 * there.
 */
#include "platform/controls/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace kx {

namespace {

int signal_pipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe.
void notify_signal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signal_pipe[0], &byte, 1);
}

} // namespace

void on_termination_request(std::function<void()> on_termination) {
    if (signal_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_pipe) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, on_termination] {
        // Switched off before the callback, so a second signal cannot start it again while it runs
        // a nested event loop.
        notifier->setEnabled(false);
        char byte;
        [[maybe_unused]] const auto got = ::read(signal_pipe[1], &byte, 1);
        on_termination();
    });
    // Installed last, when the socket pair exists and is watched; if the pair cannot be created,
    // the signals keep their previous handling.
    struct sigaction action = {};
    action.sa_handler = notify_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void ignore_file_size_signal() {
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace kx
