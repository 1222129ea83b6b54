/*
 * Builds the vertex-form program by filling a ParabolaProgramNames record and handing it to
 * parabola_program, which supplies what the parabola programs share. The settings layout and the
 * experiment window factory enter that record as pointers. Both public functions build their
 * object on the first call and return a reference to the same object afterwards.
 */
#include "apps/kxvertex/kxvertex_program.h"

#include "apps/parabola/parabola_program.h"
#include "workbench/parabola/parabola_settings.h"
#include "workbench/parabola/parabola_window.h"

namespace kx {

namespace {

ToolWindow* make_kxvertex_experiment_window(const WindowContext& context) {
    return make_parabola_window(context, vertex_parabola());
}

} // namespace

const SettingsLayout& kxvertex_settings_layout() {
    // The program description keeps this object's address, so it has to be static; an automatic
    // local would leave that pointer dangling.
    static const SettingsLayout layout = parabola_settings_layout(
        {"KXVERTEX_V1.35", "KXVERTEX_V1.36", "KXVERTEX_V1.40"}, "KXVERTEX_V1.40");
    return layout;
}

const ProgramDescription& kxvertex_program() {
    static const ProgramDescription program = parabola_program({
        .name = "kxvertex",
        .app_title = "Kalix Scheitelpunktsform",
        .plot_caption = " Kalix Scheitelpunktsform               Talvora Verlag",
        .experiment_caption = " Parabel-Experiment/Scheitelpunktsform",
        .quit_title = " Programmende Kalix Scheitelpunktsform",
        .quit_text = "  wollen Sie die Arbeit mit Kalix Scheitelpunktsform beenden?  ",
        .settings_file_name = "KXVERTEX.INI",
        .settings = &kxvertex_settings_layout(),
        .experiment_window = &make_kxvertex_experiment_window,
        .k_switch = KSwitch::FirstArgument,
        .button_shift = 6,
        .print_hint = "Grafikbereich drucken",
        .print_setup_on_right_press = false,
        .calculator_size_limited = false,
    });
    return program;
}

} // namespace kx
