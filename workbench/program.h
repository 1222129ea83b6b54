#pragma once
// What tells the three programs apart, as data that the workbench reads.

#include <QString>
#include <QStringList>
#include <vector>

namespace kx {

struct SettingsLayout;
struct WindowDefinition;
struct WorkbenchState;
class TForm1;
class ToolWindow;

// Creates a window with content of its own; windows without one are plain
// tool windows.
using WindowFactory = ToolWindow* (*)(const WindowDefinition& definition, WorkbenchState& state,
                                      TForm1& plot_window);

enum class RealPrecision { Extended, Double };

// One coordinate of a window's place relative to the plot window:
// centred: (plot extent - size) div 2 + plot origin + offset, else plot origin + offset.
struct Placement {
    bool centred = false;
    int offset = 0;
};

struct WindowDefinition {
    QString class_name; // "TForm2"
    QString caption;
    int width = 0; // client size
    int height = 0;
    Placement left;
    Placement top;
    WindowFactory make = nullptr;
};

struct ToolButtonDefinition {
    QString name; // "knopf05"
    int left = 0;
    int width = 26;
    QString hint;
    QString caption;          // empty for picture-only buttons
    QString icon;             // resource name under :/icons/
    bool grouped = false;     // member of the exclusive tool group
    bool raised_by_k = false; // drawn non-flat with the /K switch
};

struct ProgramDescription {
    QString name;      // "kxexp"
    QString app_title; // task bar text
    RealPrecision precision = RealPrecision::Extended;

    // Windows in their creation order; the first is the plot window.
    std::vector<WindowDefinition> windows;
    int plot_width = 732; // outer size of the plot window at start
    int plot_height = 578;

    std::vector<ToolButtonDefinition> tool_buttons;
    std::vector<int> tool_separators; // left edges of the 2-pixel separators

    int surface_height_offset = 133; // surface = screen - (24, offset)

    // The question before the program ends.
    QString quit_title;
    QString quit_line1;
    QString quit_line2;

    QString settings_file_name; // "KXEXP.INI"
    const SettingsLayout* settings = nullptr;
};

} // namespace kx
