#pragma once
// What tells the three programs apart, as data that the workbench reads.

#include "workbench/prompt_codes.h"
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

// The plot window's status area: the status line `fuss` with the position
// panel `punkt_pos` beside it, or the raised panel `Panel1` holding the
// label `fuss_1` and, at its right end, the navy position label.
enum class StatusArea { Line, Panel };

// Which arguments count as the /K switch: any argument whose first ten
// characters in upper case read /K, or only a first argument that is it.
enum class KSwitch { AnyArgument, FirstArgument };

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

    // Where the parabola programs differ in the shared windows.
    StatusArea status_area = StatusArea::Line;
    KSwitch k_switch = KSwitch::AnyArgument;
    bool buttons_raised_when_shown = true; // else flat, unless /K raises them
    // The end button asks only when no dialog was open: an open one is
    // closed and the end stops there.
    bool end_stops_at_open_dialogs = false;
    PromptButtons quit_buttons = PromptButtons::YesNo;
    // The program has no prompt windows: it asks and warns in message boxes
    // of the system.
    bool prompts_in_message_boxes = false;
    // Clearing ends an active drawing mode first; how often the picture is cleared.
    bool clear_ends_mode = true;
    int clear_passes = 1;
    bool print_setup_on_right_press = false; // of the print button
    // A release on the plot box goes to the active tool, and a drag ends in a
    // click; else a release only ends the eraser's held state.
    bool release_reaches_tools = true;
    // The calculator cannot be made larger than its size at the start.
    bool calculator_size_limited = true;
    // What the dialogs' close buttons read.
    QString dialog_close_caption = QString::fromUtf8("schli&eßen");
    // The about box's version line, with the system's name as its hint, and
    // the web address as a link.
    QString about_version = QStringLiteral("Version 1.52 / 01.10.2010"); // as AboutVersion's
    bool about_version_hint = true;
    bool about_web_link = true;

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
