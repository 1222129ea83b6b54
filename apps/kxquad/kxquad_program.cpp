/*
 * Describes kxquad as a variant of the shared parabola program: texts, settings layout and a few
 * switches are given here, and parabola_program makes the full description from them. Layout and
 * description are each built on first use and kept as statics, so the pointer to the layout stays
 * valid.
 */
#include "apps/kxquad/kxquad_program.h"

#include "apps/parabola/parabola_program.h"
#include "workbench/parabola/parabola_settings.h"
#include "workbench/parabola/parabola_window.h"

namespace kx {

namespace {

// Binds the standard parabola, because the description takes a function with the context as its
// only argument.
ToolWindow* make_kxquad_experiment_window(const WindowContext& context) {
    return make_parabola_window(context, standard_parabola());
}

} // namespace

const SettingsLayout& kxquad_settings_layout() {
    static const SettingsLayout layout =
        parabola_settings_layout({"KXQUAD_V1.35", "KXQUAD_V1.36", "KXQUAD_V1.40"}, "KXQUAD_V1.40");
    return layout;
}

const ProgramDescription& kxquad_program() {
    static const ProgramDescription program = parabola_program({
        .name = "kxquad",
        .app_title = "Kalix Parabel",
        .plot_caption = " Kalix Parabel            Talvora Verlag",
        .experiment_caption = " Parabel-Experiment",
        .quit_title = " Programmende Kalix Parabel",
        .quit_text = "  wollen Sie die Arbeit mit Kalix Parabel beenden?  ",
        .settings_file_name = "KXQUAD.INI",
        .settings = &kxquad_settings_layout(),
        .experiment_window = &make_kxquad_experiment_window,
        .k_switch = KSwitch::AnyArgument,
        .button_shift = 0,
        .print_hint = "Grafikbereich drucken/rechte Maustaste Drucker-Dialog",
        .print_setup_on_right_press = true,
    });
    return program;
}

} // namespace kx
