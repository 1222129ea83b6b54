#include "apps/kxexp/kxexp_settings.h"

#include "apps/kxexp/kxexp_state.h"
#include "workbench/workbench_settings_lines.h"

#include <iterator>

namespace kx {

namespace {

constexpr AcceptedRange parameter_range{-10, 10};

std::vector<SettingsLine> kxexp_lines() {
    // The getters passed in take auto&, so one lambda yields a changeable text from a
    // WorkbenchState and a read-only one from a const state.
    const auto field_text = [](auto field, AcceptedRange accepted, std::string_view fallback) {
        return FieldTextLine{field, field_text_chars, accepted, fallback};
    };
    std::vector<SettingsLine> lines = workbench_settings_lines();
    const SettingsLine own[] = {
        {24, field_text([](auto& s) { return &kxexp_state(s).k_text; }, parameter_range, "1.0")},
        {25, field_text([](auto& s) { return &kxexp_state(s).a_text; }, parameter_range, "1.0")},
        {26, field_text([](auto& s) { return &kxexp_state(s).b_text; }, parameter_range, "1.0")},
        {27, field_text([](auto& s) { return &kxexp_state(s).c_text; }, parameter_range, "1.0")},
        {28, field_text([](auto& s) { return &kxexp_state(s).spare_texts[0]; }, parameter_range,
                        "1.0")},
        {29, field_text([](auto& s) { return &kxexp_state(s).spare_texts[1]; }, parameter_range,
                        "1.0")},
        {30, field_text([](auto& s) { return &kxexp_state(s).spare_texts[2]; }, parameter_range,
                        "1.0")},
        {31, field_text([](auto& s) { return &kxexp_state(s).spare_texts[3]; }, parameter_range,
                        "1.0")},
        {32, field_text([](auto& s) { return &kxexp_state(s).spare_texts[4]; }, parameter_range,
                        "1.0")},
        {33, field_text([](auto& s) { return &kxexp_state(s).spare_texts[5]; }, parameter_range,
                        "1.0")},
        {34, field_text([](auto& s) { return &s.xy_text_x; }, view_range, "1.0")},
        {35, field_text([](auto& s) { return &s.xy_text_y; }, view_range, "1.0")},
        {36, field_text([](auto& s) { return &kxexp_state(s).x0_text; }, view_range, "1.0")},
        {37, field_text([](auto& s) { return &kxexp_state(s).step_text; }, {0, 1}, "0.0")},
        {38, field_text([](auto& s) { return &kxexp_state(s).parallel_text; }, view_range, "1.0")},
    };
    lines.insert(lines.end(), std::begin(own), std::end(own));
    return lines;
}

} // namespace

void set_kxexp_start_values(WorkbenchState& state) {
    set_workbench_start_values(state);
    // Overrides the member's default of false. program_state must already hold a KxexpState here.
    kxexp_state(state).x0_mode = true;
}

std::unique_ptr<ProgramState> make_kxexp_state() {
    return std::make_unique<KxexpState>();
}

KxexpState& kxexp_state(WorkbenchState& state) {
    // The cast is unchecked: a null program_state or one of another program's type gives undefined
    // behaviour.
    return *static_cast<KxexpState*>(state.program_state.get());
}

const KxexpState& kxexp_state(const WorkbenchState& state) {
    // A const unique_ptr still hands out a changeable object, so the const is added here.
    return *static_cast<const KxexpState*>(state.program_state.get());
}

const SettingsLayout& kxexp_settings_layout() {
    // line_count has to agree with the last number in kxexp_lines, and the written tag has to be
    // among the accepted ones for a saved file to be readable again.
    static const SettingsLayout layout{
        .accepted_tags = {"KXEXP_V1.52"},
        .written_tag = "KXEXP_V1.52",
        .line_count = 38,
        .lines = kxexp_lines(),
        .make_program_state = &make_kxexp_state,
    };
    return layout;
}

} // namespace kx
