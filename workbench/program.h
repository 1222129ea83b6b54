#pragma once
// What tells the three programs apart, as data that the workbench reads.

#include "workbench/roles.h"
#include "workbench/window_context.h"
#include "workbench/window_outline.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

struct SettingsLayout;
struct WorkbenchState;
class Tool;

enum class RealPrecision { Extended, Double };

struct WindowDefinition : WindowOutline {
    WindowFactory make = nullptr;
};

struct ToolButtonDefinition {
    ToolRole role;
    QString name; // the button's objectName, such as knopf05
    int left = 0;
    int width = 26;
    QString hint;
    QString caption;          // empty for picture-only buttons
    QString icon;             // picture name of tool_icon()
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
    // One per drawing mode the program has.
    std::vector<const Tool*> tools;
    std::vector<int> tool_separators; // left edges of the 2-pixel separators

    int surface_height_offset = 133; // surface = screen - (24, offset)

    // The question before the program ends.
    QString quit_title;
    QString quit_line1;
    QString quit_line2;

    QString settings_file_name; // "KXEXP.INI"
    // The settings lines with their defaults, and the values of the fields
    // the file does not keep, set at every start.
    const SettingsLayout* settings = nullptr;
    void (*set_start_values)(WorkbenchState& state) = nullptr;
};

// Asking for a role the program lacks is a programming error: these throw
// std::logic_error naming the role.
[[noreturn]] void missing_role(WindowId id);
[[noreturn]] void missing_role(ToolRole role);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
