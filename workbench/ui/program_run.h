#pragma once
// A running program: its state and its windows, created once in their order.

#include "workbench/program.h"
#include "workbench/state.h"
#include "workbench/ui/plot_window.h"

#include <functional>
#include <memory>

namespace kx {
class ToolWindow;
inline namespace KX_REAL_NAMESPACE {

class RunningProgram {
  public:
    // `plot_window_made`, where given, runs once the plot window exists and
    // before the windows beside it are made: the program shows its plot
    // window there, so that it is up before the rest is built.
    RunningProgram(const ProgramDescription& program, const StartContext& context,
                   const std::function<void(PlotWindow&)>& plot_window_made = {});
    ~RunningProgram();

    WorkbenchState& state() { return state_; }
    PlotWindow& plot_window() { return *plot_window_; }
    // The window of that objectName with its controls built, for tests and
    // tools from outside.
    ToolWindow* window(const QString& object_name) const;

  private:
    WorkbenchState state_;
    std::unique_ptr<PlotWindow> plot_window_;
};

// The start context of this machine: the primary screen, the program's own
// directory and the user's configuration directory.
StartContext machine_start_context(const QStringList& arguments);

// main() of each program; desktop_id names its desktop entry and icon.
int run_program(const ProgramDescription& program, const QString& desktop_id, int argc,
                char** argv);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
