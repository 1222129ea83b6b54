#include "apps/kxexp/kxexp_settings.h"

#include "apps/kxexp/kxexp_state.h"

namespace kx {

namespace {

constexpr AcceptedRange view_range{-1500, 1500};
constexpr AcceptedRange xmax_range{.low = -1500, .high = 1500, .high_included = false};
constexpr AcceptedRange grid_step_range{0.01L, 1500};
constexpr AcceptedRange parameter_range{-10, 10};

// Reads take the first n characters of a line.
constexpr int free_text_chars = 40;
constexpr int view_chars = 6;
constexpr int grid_step_chars = 5;
constexpr int on_off_chars = 3;
constexpr int field_text_chars = 6;

std::vector<SettingsLine> kxexp_lines() {
    const auto free_text = [](auto field) { return FreeTextLine{field, free_text_chars}; };
    const auto field_text = [](auto field, AcceptedRange accepted, std::string_view fallback) {
        return FieldTextLine{field, field_text_chars, accepted, fallback};
    };
    return {
        {2, free_text([](auto& s) { return &s.free_text_1; })},
        {3, free_text([](auto& s) { return &s.free_text_2; })},
        {4, FixedPointLine{[](auto& s) { return &s.view.xmin; }, view_chars, view_range, -8.2L}},
        {5, FixedPointLine{[](auto& s) { return &s.view.xmax; }, view_chars, xmax_range, 8.2L}},
        {6, FixedPointLine{[](auto& s) { return &s.view.ymin; }, view_chars, view_range, -5}},
        {7, FixedPointLine{[](auto& s) { return &s.view.ymax; }, view_chars, view_range, 5}},
        {8, WholeNumberLine{[](auto& s) { return &s.scale_mode; }, 3, {1, 3}, 3}},
        {9, WholeNumberLine{[](auto& s) { return &s.number_size; }, 1, {1, 3}, 2}},
        {10, FixedPointLine{[](auto& s) { return &s.view.grid_step_x; }, grid_step_chars,
                            grid_step_range, 1}},
        {11, FixedPointLine{[](auto& s) { return &s.view.grid_step_y; }, grid_step_chars,
                            grid_step_range, 1}},
        {12, OnOffLine{[](auto& s) { return &s.grid_on; }, on_off_chars, true}},
        {13, WholeNumberLine{[](auto& s) { return &s.grid_style; }, 1, {1, 5}, 5}},
        {14, WholeNumberLine{[](auto& s) { return &s.graph_colour_index; }, 2, {1, 15}, 4}},
        {15, WholeNumberLine{[](auto& s) { return &s.line_colour_index; }, 2, {1, 15}, 7}},
        {16, WholeNumberLine{[](auto& s) { return &s.graph_width; }, 2, {1, 5}, 1}},
        {17, WholeNumberLine{[](auto& s) { return &s.line_width; }, 2, {1, 5}, 1}},
        {18, WholeNumberLine{[](auto& s) { return &s.line_style; }, 2, {1, 5}, 1}},
        {19, WholeNumberLine{[](auto& s) { return &s.hatch_style; }, 2, {1, 7}, 2}},
        {20, WholeNumberLine{[](auto& s) { return &s.hatch_colour_index; }, 2, {1, 15}, 12}},
        {21, OnOffLine{[](auto& s) { return &s.show_point_coords; }, on_off_chars, false}},
        {22, OnOffLine{[](auto& s) { return &s.show_guide_lines; }, on_off_chars, false}},
        {23, OnOffLine{[](auto& s) { return &s.angle_in_radians; }, on_off_chars, false}},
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
}

} // namespace

void set_kxexp_start_values(WorkbenchState& state) {
    state.grid_colour = qRgb(192, 192, 192);
    state.auto_colour = true;
    state.point_shape = 4;
    state.calc_memory = "0.0";
    state.calc_term = "sin(180)";
    state.coord_font_name = QStringLiteral("Arial");
    state.coord_font_size = 8;
    kxexp_state(state).x0_mode = true;
}

std::unique_ptr<ProgramState> make_kxexp_state() {
    return std::make_unique<KxexpState>();
}

KxexpState& kxexp_state(WorkbenchState& state) {
    return *static_cast<KxexpState*>(state.program_state.get());
}

const KxexpState& kxexp_state(const WorkbenchState& state) {
    return *static_cast<const KxexpState*>(state.program_state.get());
}

const SettingsLayout& kxexp_settings_layout() {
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
