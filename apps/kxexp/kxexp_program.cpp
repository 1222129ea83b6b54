/*
 * Assembles the description of kxexp from a table of windows, a table of tool buttons, the shared
 * workbench tools with two of its own added, and the settings layout. The whole is built once, on
 * the first call of kxexp_program, and later calls return the same object. Tools and settings
 * layout are held by pointer, so they have to live as long as the description does.
 */
#include "apps/kxexp/kxexp_program.h"

#include "apps/kxexp/kxexp_axis_parallel_tool.h"
#include "apps/kxexp/kxexp_axis_parallel_window.h"
#include "apps/kxexp/kxexp_dynamic_point_tool.h"
#include "apps/kxexp/kxexp_experiment_window.h"
#include "apps/kxexp/kxexp_settings.h"
#include "calc/ui/calculator_window.h"
#include "workbench/state.h"
#include "workbench/tool_button_row.h"
#include "workbench/tools/workbench_tools.h"
#include "workbench/ui/about_box.h"
#include "workbench/ui/colour_dialog.h"
#include "workbench/ui/hatch_dialog.h"
#include "workbench/ui/label_window.h"
#include "workbench/ui/point_shape_window.h"
#include "workbench/ui/prompt_factories.h"
#include "workbench/ui/prompt_window.h"
#include "workbench/ui/xy_point_window.h"

namespace kx {

namespace {

// The two helpers differ only in the first member of Placement. Each window row but the plot's
// uses them for its two placements, and a row may not need the same offset in both.
constexpr Placement at(int offset) {
    return {false, offset};
}
constexpr Placement centred(int offset) {
    return {true, offset};
}

// The calculator window with kxexp's evaluator.
ToolWindow* make_kxexp_calculator(const WindowContext& context) {
    // Angle mode, memory and term are taken from the WorkbenchState, so kxexp keeps no calculator
    // data in its own KxexpState.
    WorkbenchState& state = context.state;
    return new CalculatorWindow(context.definition,
                                {state.angle_in_radians, state.calc_memory, state.calc_term},
                                context.host, context.parent, Dialect::exponential);
}

// Ties each WindowId to its form name, caption, measures and placements, and to the function that
// makes the window. The plot row has no such function and no measures of its own. The rows do not
// follow the form numbers, TForm10 stands before TForm9, so a window is to be told by its id. The
// two prompts agree in caption, measures and placement and differ in id, form name and function.
std::vector<WindowDefinition> kxexp_windows() {
    return {
        {{WindowId::Plot, "TForm1", " Kalix Exponentialfunktion", 0, 0, {}, {}}},
        {{WindowId::XyPoint, "TForm2", " xy-Punkt setzen", 309, 72, at(80), at(80)},
         make_xy_point_window},
        {{WindowId::PointShape, "TForm3", " Punktform", 210, 109, at(80), at(80)},
         make_point_shape_window},
        {{WindowId::Calculator, "TForm4", " Rechenknecht", 292, 116, at(500), at(80)},
         make_kxexp_calculator},
        {{WindowId::HatchParameters, "Tform5", " Schraffur-Parameter", 216, 136, at(500), at(200)},
         make_hatch_dialog},
        {{WindowId::Label, "Tform6", " Grafik beschriften", 345, 128, at(140), at(170)},
         make_label_window},
        {{WindowId::Experiment, "TForm7", " Experiment mit Exponentialfunktionen", 488, 133,
          centred(0), centred(215)},
         make_kxexp_experiment_window},
        {{WindowId::Colours, "TForm8", " Zeichenfarbe", 360, 145, centred(200), centred(115)},
         make_colour_dialog},
        {{WindowId::AxisParallel, "TForm10", " Achsenparallelen", 260, 85, centred(250),
          centred(30)},
         make_kxexp_axis_parallel_window},
        {{WindowId::About, "TForm9", " Info", 233, 202, centred(0), centred(0)}, make_about_box},
        {{WindowId::QuestionPrompt, "TForm92", " Hinweis", 311, 90, centred(250), centred(30)},
         make_question_prompt},
        {{WindowId::WarningPrompt, "TForm91", " Hinweis", 311, 90, centred(250), centred(30)},
         make_warning_prompt},
    };
}

std::vector<ToolButtonDefinition> kxexp_tool_buttons() {
    // The number after the picture name is the button's position in the row. Neighbours are 26
    // apart, and 36 where a separator stands between them. The last two rows add a width and a
    // caption: Options starts at 448 and is 58 wide, so Info follows at 506. Moving or widening
    // one button means shifting all those after it.
    const ToolButtonRow buttons[] = {
        {ToolRole::StandardView, "knopf01", 2, "Standardkoordinateneinstellungen", "standard_view",
         false, true},
        {ToolRole::ZoomIn, "knopf02", 28, "Zoom x 2", "zoom_in", false, true},
        {ToolRole::ZoomOut, "knopf03", 54, "Zoom x 0,5", "zoom_out", false, true},
        {ToolRole::Colours, "knopf04", 90, "Farben festlegen", "colours", false, false},
        {ToolRole::Clear, "knopf05", 116, "Zeichenfläche löschen", "clear", false, true},
        {ToolRole::Eraser, "knopf06", 142, "Radiergummi EIN/AUS", "eraser", true, true},
        {ToolRole::Point, "knopf07", 168, "Punkt setzen EIN/AUS", "point", true, true},
        {ToolRole::XyPoint, "knopf08", 194, "Punkt durch Angabe seiner Koordinaten setzen",
         "xy_point", true, false},
        {ToolRole::Line, "knopf09", 220, "Linien zeichnen EIN/AUS", "line", true, true},
        {ToolRole::AxisParallels, "knopf10", 246, "Achsenparallelen darstellen ", "parallels", true,
         false},
        {ToolRole::Label, "knopf11", 272, "Grafik beschriften EIN/AUS", "label", true, true},
        {ToolRole::Hatch, "knopf12", 298, "Flächen schraffieren EIN/AUS", "hatch", true, true},
        {ToolRole::Print, "knopf13", 334, "Grafikbereich drucken", "print", false, true},
        {ToolRole::Calculator, "knopf14", 360, "Rechenknecht", "calculator", true, true},
        {ToolRole::EndAction, "knopf15", 386, "aktuelle Zeichenaktion beenden", "end_action", true,
         false},
        {ToolRole::ProgramEnd, "knopf19", 412, "Programmende", "program_end", true, true},
        {ToolRole::Options, "knopf20", 448, "Zeichenoptionen", "", false, true, 58, "&Optionen"},
        {ToolRole::Info, "knopf21", 506, "Verlags-Informationen", "", false, false, 38, "&Info"},
    };
    // The converted buttons keep the order of the table.
    std::vector<ToolButtonDefinition> specs;
    for (const ToolButtonRow& b : buttons)
        specs.push_back(tool_button(b));
    return specs;
}

} // namespace

const ProgramDescription& kxexp_program() {
    // A function-local static is initialised once, even when several threads make the first call,
    // and the returned reference stays valid until the program ends.
    static const ProgramDescription program = [] {
        ProgramDescription p;
        p.name = "kxexp";
        p.app_title = "Kalix Exponentialfunktion";
        p.precision = RealPrecision::Extended;
        p.windows = kxexp_windows();
        p.tool_buttons = kxexp_tool_buttons();
        p.tools = workbench_tools();
        // The list holds only the addresses of these two, so they must not be locals of the
        // lambda. As statics finished before the description, they are also destroyed after it.
        static const DynamicPointTool dynamic_point;
        static const AxisParallelTool axis_parallel;
        p.tools.push_back(&dynamic_point);
        p.tools.push_back(&axis_parallel);
        // Each separator lies 30 after the start of the button before it and 6 ahead of the next:
        // 54 + 30 = 84 and 84 + 6 = 90. The values must move along with the button table.
        p.tool_separators = {84, 328, 442};
        p.surface_height_offset = 133;
        p.quit_title = " Programmende Kalix Exponentialfunktion";
        p.quit_line1 = "wollen Sie die Arbeit mit dem Modul";
        p.quit_line2 = "Kalix Exponentialfunktion beenden?";
        p.settings_file_name = "KXEXP.INI";
        p.settings = &kxexp_settings_layout();
        p.set_start_values = &set_kxexp_start_values;
        return p;
    }();
    return program;
}

} // namespace kx
