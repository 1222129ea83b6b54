#pragma once
// The program record both parabola programs are made from: windows, tool
// bar, status area, end path and settings; each program gives its names.

#include "workbench/program.h"
#include "workbench/settings_layout.h"

namespace kx {

struct ParabolaProgramNames {
    QString name;      // "kxquad"
    QString app_title; // "Kalix Parabel"
    QString plot_caption;
    QString experiment_caption;
    QString quit_title;
    QString quit_text;
    QString settings_file_name;
    const SettingsLayout* settings = nullptr;
    WindowFactory experiment_window = nullptr;
    KSwitch k_switch = KSwitch::AnyArgument;
    // The buttons from knopf10 on, with their separators, stand this much
    // further right.
    int button_shift = 0;
    QString print_hint;
    bool print_setup_on_right_press = false;
    bool calculator_size_limited = true;
};

ProgramDescription parabola_program(const ParabolaProgramNames& names);

} // namespace kx
