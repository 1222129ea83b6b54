/*
 * Assembles a complete ProgramDescription from the few values in which the parabola programs
 * differ. parabola_program fills the record, taking the window list from parabola_windows and the
 * tool bar from parabola_tool_buttons; both mix fixed tables with entries from the names record.
 * The window table is written in outer sizes, which outer() converts to client sizes and matching
 * positions. The button shift enters twice, in the button row and in the separator positions, and
 * the two must agree.
 */
#include "apps/parabola/parabola_program.h"

#include "calc/ui/calculator_window.h"
#include "workbench/parabola/parabola_settings.h"
#include "workbench/state.h"
#include "workbench/tool_button_row.h"
#include "workbench/tools/workbench_tools.h"
#include "workbench/ui/about_box.h"
#include "workbench/ui/colour_dialog.h"
#include "workbench/ui/dialog_look.h"
#include "workbench/ui/hatch_dialog.h"
#include "workbench/ui/label_window.h"
#include "workbench/ui/point_shape_window.h"
#include "workbench/ui/xy_point_window.h"

namespace kx {

namespace {

// The table gives the windows' outer sizes; a window's frame adds this to
// its client size.
constexpr QSize frame_extra(8, 28);

constexpr Placement at(int offset) {
    return {false, offset};
}
// (plot extent - outer size) div 2 + plot origin + offset, for a window
// whose outer size exceeds its client size by `extra`.
constexpr Placement centred(int offset, int extra) {
    // Centring by the client size puts the window extra / 2 too far right or down, which is taken
    // off here. The experiment window has top offset 215 and a frame height of 28, so it stores
    // 215 - 14 = 201.
    return {true, offset - extra / 2};
}

// Converts one table row from outer to client measures: the calculator's 300 x 140 becomes 292 x
// 112. Only centred placements need correcting, because their formula depends on the window size;
// fixed offsets pass through unchanged. The size must exceed frame_extra in both directions, or
// the client size would not be positive.
WindowDefinition outer(WindowId id, const char* name, const QString& caption, QSize size,
                       Placement left, Placement top, WindowFactory make = nullptr) {
    const QSize client = size - frame_extra;
    if (left.centred)
        left = centred(left.offset, frame_extra.width());
    if (top.centred)
        top = centred(top.offset, frame_extra.height());
    return {{id, name, caption, client.width(), client.height(), left, top}, make};
}

// The places below have to fit the 292 x 112 client that outer() leaves for this window: the
// button row ends at 86 + 25 = 111, and its right-hand button at 214 + 75 = 289.
ToolWindow* make_parabola_calculator(const WindowContext& context) {
    WorkbenchState& state = context.state;
    auto* window = new CalculatorWindow(
        context.definition, {state.angle_in_radians, state.calc_memory, state.calc_term},
        context.host, context.parent, Dialect::parabola,
        {.term1 = {12, 20, 221, 21},
         .ergebnis1 = {112, 52, 121, 21},
         .label4 = {16, 56},
         .close_caption = QString::fromUtf8("&zurück"),
         .close_place = {140, 86, 75, 25},
         .ok_place = {214, 86, 75, 25},
         .green_plus = true,
         .buttons = context.program.dialog_buttons});
    adopt_dialog_look(window, context.program);
    return window;
}

// The plot row bypasses outer(), since its size of 0 x 0 would turn negative once the frame is
// subtracted. The plot and experiment rows are the ones that take values from `names`; the others
// are the same for every caller.
std::vector<WindowDefinition> parabola_windows(const ParabolaProgramNames& names) {
    const Placement middle{true, 0};
    return {
        {{WindowId::Plot, "TForm1", names.plot_caption, 0, 0, {}, {}}},
        outer(WindowId::PointShape, "TForm3", " Punktform", {216, 134}, at(80), at(80),
              make_point_shape_window),
        outer(WindowId::Calculator, "TForm4", " Rechenknecht", {300, 140}, at(500), at(80),
              make_parabola_calculator),
        outer(WindowId::HatchParameters, "Tform5", " Schraffur-Parameter", {207, 161}, at(500),
              at(200), make_hatch_dialog),
        outer(WindowId::Label, "Tform6", " Grafik beschriften", {353, 153}, at(140), at(170),
              make_label_window),
        outer(WindowId::Experiment, "TForm7", names.experiment_caption, {378, 139}, middle,
              {true, 215}, names.experiment_window),
        outer(WindowId::Colours, "TForm8", " Zeichenfarbe", {366, 170}, {true, 200}, {true, 115},
              make_colour_dialog),
        outer(WindowId::XyPoint, "TForm2", " xy-Punkt setzen", {317, 100}, at(80), at(80),
              make_xy_point_window),
        // The about box has no title bar: its frame is a border only.
        {{WindowId::About, "TForm9", " Info", 238 - 8, 208 - 8, middle, middle}, make_about_box},
    };
}

std::vector<ToolButtonDefinition> parabola_tool_buttons(const ParabolaProgramNames& names) {
    // The print row holds a bare pointer into this array, so the array must be a named local that
    // outlives the loop below; a temporary would be gone once the table is built.
    const QByteArray print_hint = names.print_hint.toUtf8();
    // The number after the picture name is the left edge before any shift. Neighbours within a
    // group stand 26 apart and groups 36 apart (54 to 90, 272 to 308, 360 to 396), which leaves
    // room for a separator. Moving a row across such a gap means adjusting p.tool_separators too.
    const ToolButtonRow buttons[] = {
        {ToolRole::StandardView, "knopf04", 2, "Standardkoordinateneinstellungen", "standard_view",
         false, true},
        {ToolRole::ZoomIn, "knopf041", 28, "Zoom x 2", "zoom_in", false, true},
        {ToolRole::ZoomOut, "knopf042", 54, "Zoom x 0,5", "zoom_out", false, true},
        {ToolRole::Colours, "knopf02", 90, "Farben festlegen", "colours", false, false},
        {ToolRole::Clear, "knopf05", 116, "Zeichenfläche löschen", "clear", false, true},
        {ToolRole::Eraser, "knopf06", 142, "Radiergummi EIN/AUS", "eraser", true, true},
        {ToolRole::Point, "knopf08", 168, "Punkt setzen EIN/AUS", "point", true, true},
        {ToolRole::XyPoint, "knopf09", 194, "Punkt durch Angabe seiner Koordinaten setzen",
         "xy_point", true, false},
        {ToolRole::Line, "knopf10", 220, "Linien zeichnen EIN/AUS", "line", true, true},
        {ToolRole::Label, "knopf11", 246, "Grafik beschriften EIN/AUS", "label", true, true},
        {ToolRole::Hatch, "knopf12", 272, "Flächen schraffieren EIN/AUS", "hatch", true, true},
        {ToolRole::Print, "knopf13", 308, print_hint.constData(), "print", false, true},
        {ToolRole::Calculator, "knopf14", 334, "Rechenknecht", "calculator", true, true},
        {ToolRole::ProgramEnd, "knopf19", 360, "Aktionsende/Programmende", "program_end", true,
         true},
        {ToolRole::Options, "knopf20", 396, "Zeichenoptionen", "", false, true, 58, "&Optionen"},
        {ToolRole::Info, "knopf21", 454, "Verlags-Informationen", "", false, false, 38, "&Info"},
    };
    // Compared with the unshifted left edge, so the rows before this one stay where they are
    // whatever the shift.
    constexpr int first_shifted_left = 220; // knopf10
    std::vector<ToolButtonDefinition> specs;
    // With button_shift 6, knopf09 at 194 gets 0, knopf10 at 220 gets 6 and the info button gets
    // 9. With button_shift 0 the info button gets 0 as well, so the whole row keeps the table's
    // positions.
    for (const ToolButtonRow& b : buttons) {
        // The info button moves by one more pixel than the others.
        const int shift = b.left < first_shifted_left                      ? 0
                          : b.role == ToolRole::Info && names.button_shift ? names.button_shift + 3
                                                                           : names.button_shift;
        specs.push_back(tool_button(b, shift));
    }
    return specs;
}

} // namespace

// Fields not assigned here keep the defaults of ProgramDescription. What varies between programs
// comes in through `names`; a literal in this function applies to all callers.
ProgramDescription parabola_program(const ParabolaProgramNames& names) {
    ProgramDescription p;
    p.name = names.name;
    p.app_title = names.app_title;
    p.precision = RealPrecision::Double;
    p.windows = parabola_windows(names);
    p.tool_buttons = parabola_tool_buttons(names);
    p.tools = workbench_tools();
    // Each separator stands 6 left of the button that follows it: 84 before 90, 302 before 308,
    // 390 before 396. The first lies left of knopf10 and so takes no shift; with button_shift 6
    // the others move to 308 and 396.
    p.tool_separators = {84, 302 + names.button_shift, 390 + names.button_shift};
    p.surface_height_offset = 153;
    p.quit_title = names.quit_title;
    p.quit_line1 = names.quit_text;
    p.quit_buttons = PromptButtons::YesNoCancel;
    p.prompts_in_message_boxes = true;
    p.status_area = StatusArea::Panel;
    p.k_switch = names.k_switch;
    p.buttons_raised_when_shown = false;
    p.end_stops_at_open_dialogs = true;
    p.clear_ends_mode = false;
    p.clear_passes = 2;
    p.print_setup_on_right_press = names.print_setup_on_right_press;
    p.release_reaches_tools = false;
    p.calculator_size_limited = names.calculator_size_limited;
    p.dialog_close_caption = QString::fromUtf8("&zurück");
    // "&zurück" takes the z.
    p.xy_draw_caption = QStringLiteral("zeich&nen");
    p.dialog_buttons = DialogButtonKind::Push;
    p.about_version = QStringLiteral("Version 1.41 / 03.10.2007");
    p.about_version_hint = false;
    p.about_web_link = false;
    p.settings_file_name = names.settings_file_name;
    // Only the pointer is stored, so the layout must outlive the returned description.
    p.settings = names.settings;
    // Stores the function's address; no start values are set at this point.
    p.set_start_values = &set_parabola_start_values;
    return p;
}

} // namespace kx
