#pragma once
// What a window's factory gets, and the factory itself.

#include "workbench/window_outline.h"

class QWidget;

namespace kx {
class PlotHost;
class ToolWindow;
inline namespace KX_REAL_NAMESPACE {

struct ProgramDescription;
struct WorkbenchState;

// What a window's factory gets: its entry, the program, the state, the plot
// window as the host to call and as the parent.
struct WindowContext {
    const WindowOutline& definition;
    const ProgramDescription& program;
    WorkbenchState& state;
    PlotHost& host;
    QWidget* parent;
};

// Creates a window with content of its own; windows without one are plain
// tool windows.
using WindowFactory = ToolWindow* (*)(const WindowContext& context);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
