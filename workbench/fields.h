#pragma once
// The numeric entry fields: a key filter for each typed character, and a
// check when the field is left that replaces an unusable text by a fixed one.
// The windows attach a FieldRule to each edit field.

#include "workbench/accepted_range.h"

#include <optional>
#include <string>
#include <string_view>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

inline constexpr char key_backspace = '\b';
inline constexpr char key_escape = '\x1b';

// Signed filter: a comma becomes a point; only Backspace, '-', '.' and the
// digits pass. std::nullopt: the key is dropped (Esc and Enter included).
std::optional<char> wandle_1(char typed);
// Unsigned filter: the same without '-'.
std::optional<char> wandle_2(char typed);

enum class KeyFilter { Signed, Unsigned };
std::optional<char> filter_key(KeyFilter filter, char typed);

struct FieldRule {
    int max_length = 0; // characters
    std::string_view initial_text{};
    KeyFilter filter = KeyFilter::Signed;
    AcceptedRange accepted;
    std::string_view not_a_number_text{};
    std::string_view below_text{};
    std::string_view above_text{};
    bool beep = false; // when the text is replaced
    // The range rules also judge a text that is not a number, by the value of
    // its leading part; a later replacement overwrites an earlier one.
    bool range_after_not_a_number = false;
    // A value above 0 and below smallest_step becomes smallest_step_text
    // (no such rule while smallest_step is 0).
    long double smallest_step = 0;
    std::string_view smallest_step_text{};
};

struct FieldCheck {
    std::string text; // the field's new text
    bool beep = false;
};

// The check on leaving a field.
FieldCheck check_field(const FieldRule& rule, const std::string& text);

// TForm2, the xy-point dialog.
inline constexpr FieldRule tform2_x_wert{
    .max_length = 8,
    .initial_text = "1.0",
    .accepted = {-1500, 1500},
    .not_a_number_text = "1",
    .below_text = "-100",
    .above_text = "100",
    .beep = true,
};
inline constexpr FieldRule tform2_y_wert = tform2_x_wert;

} // namespace KX_REAL_NAMESPACE
} // namespace kx
