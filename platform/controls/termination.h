#pragma once
#include <functional>

namespace kx {

// Runs `on_termination` on the GUI thread when the process is asked to end
// (SIGTERM, SIGINT, SIGHUP: a logout or a kill), so that the program can end
// the regular way and keep its settings.
void on_termination_request(std::function<void()> on_termination);

// A write beyond the file-size limit (RLIMIT_FSIZE) fails like any other
// write instead of ending the process with SIGXFSZ, so that the writer can
// keep the old file. Called first thing at start-up.
void ignore_file_size_signal();

} // namespace kx
