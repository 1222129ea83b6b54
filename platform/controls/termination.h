#pragma once
#include <functional>

namespace kx {

// Runs `on_termination` on the GUI thread when the process is asked to end
// (SIGTERM, SIGINT, SIGHUP: a logout or a kill), so that the program can end
// the regular way and keep its settings.
void on_termination_request(std::function<void()> on_termination);

} // namespace kx
