/*
 * Filters the characters typed into numeric fields and checks the finished text against a
 * FieldRule. The filter sees one character at a time and keeps no state, so a text such as "1.2.3"
 * or "5-" can still be typed. check_field then judges the text as a whole and returns it unchanged
 * or replaced.
 */
#include "workbench/fields.h"

#include "base/number_text.h"

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

std::optional<char> filter_number_key(char typed, bool minus_passes) {
    if (typed == ',')
        return '.';
    const bool passes = typed == key_backspace || typed == '.' || (typed >= '0' && typed <= '9') ||
                        (minus_passes && typed == '-');
    return passes ? std::optional<char>(typed) : std::nullopt;
}

} // namespace

std::optional<char> wandle_1(char typed) {
    return filter_number_key(typed, true);
}

std::optional<char> wandle_2(char typed) {
    return filter_number_key(typed, false);
}

std::optional<char> filter_key(KeyFilter filter, char typed) {
    return filter == KeyFilter::Signed ? wandle_1(typed) : wandle_2(typed);
}

FieldCheck check_field(const FieldRule& rule, const std::string& text) {
    FieldCheck check{text, false};
    const std::optional<long double> number = to_number(text);
    if (!number) {
        check.text = rule.not_a_number_text;
        check.beep = rule.beep;
        if (!rule.range_after_not_a_number)
            return check;
    }
    const long double value = number ? *number : leading_number_value(text);

    // With tform2_x_wert, 1500 lies in the range and stays, while 2000 is above it and becomes
    // "100" with a beep.
    std::optional<std::string_view> replacement;
    if (rule.accepted.below(value))
        replacement = rule.below_text;
    else if (rule.accepted.above(value))
        replacement = rule.above_text;
    else if (value > 0 && value < rule.smallest_step)
        replacement = rule.smallest_step_text;
    if (replacement) {
        check.text = *replacement;
        check.beep = rule.beep;
    }
    return check;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
