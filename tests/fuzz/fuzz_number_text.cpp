// The number texts of the fields and the calculator. The first byte picks
// the routine (and, for the field checks, the field); the rest is the text.
// Checked: output lengths, outputs readable as numbers, idempotence where the
// routine should be idempotent, and for the field checks that the result is
// one the field accepts.

#include "fuzz_check.h"
#include "shown_number.h"

#include "apps/kxexp/kxexp_field_rules.h"
#include "base/number_text.h"
#include "calc/result_text.h"
#include "workbench/fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

using namespace kx;
using kx::fuzz::check;

namespace {

// The next whole number away from zero when the value lies at most 0.003
// below it: the cleanup shows that whole number.
std::optional<long double> snapped(long double value) {
    const long double whole = std::trunc(value);
    const long double sign = value > 0 ? 1.0L : -1.0L;
    const long double gap = sign * ((whole + sign) - value);
    if (value != 0 && gap >= 0 && gap <= 0.003L)
        return whole + sign;
    return std::nullopt;
}

// A cleaned text is short and a number; cleaned again it stays as it is,
// unless it lies in the snap band, where it becomes the whole number.
template <class Clean> void check_cleanup(const std::string& text, Clean clean) {
    const std::string once = clean(text);
    check(!once.empty() && once.size() <= clean_text_length, "cleaned text 1..15 characters", once);
    const std::optional<long double> value = to_number(once);
    check(value.has_value(), "cleaned text readable as a number", once);
    const std::string twice = clean(once);
    if (const std::optional<long double> whole = snapped(*value))
        check(to_number(twice) == whole, "a text in the snap band cleans to the whole number",
              once);
    else
        check(twice == once, "cleaning a cleaned text changes nothing", once);
}

// For a text that fits into the field (at most 15 characters) the cleaned
// text is the value rounded to what fits, snapped to a whole number just
// below it; no number, or zero, gives "0".
template <class Clean> void check_rule(const std::string& text, Clean clean, int max_decimals) {
    if (text.size() > clean_text_length)
        return;
    const std::string cleaned = clean(text);
    const std::optional<long double> read = to_number(text);
    if (!read || *read == 0) {
        check(cleaned == "0", "no number, or zero, cleans to 0", text);
        return;
    }
    const std::string problem = fuzz::shown_number_problem(cleaned, *read, max_decimals);
    check(problem.empty(), "cleaned text follows the number text rule",
          text + " -> " + cleaned + ": " + problem);
}

constexpr std::array<const FieldRule*, 7> field_rules{
    &tform2_x_wert, &tform7_spoti_1,   &tform7_spoti_2, &tform7_spoti_3,
    &tform7_s_x0,   &tform7_s_schritt, &tform10_s_x0,
};

// A field's text after the check on leaving is one the field accepts: it
// passes a second check unchanged, without a beep.
void check_field_rule(const FieldRule& rule, std::string text) {
    text.resize(std::min(text.size(), static_cast<std::size_t>(rule.max_length)));
    const FieldCheck checked = check_field(rule, text);
    const bool replaced = checked.text != text;
    check(checked.beep == (rule.beep && replaced), "a beep exactly when the text is replaced",
          checked.text);
    if (replaced)
        check(checked.text == rule.not_a_number_text || checked.text == rule.below_text ||
                  checked.text == rule.above_text || checked.text == rule.smallest_step_text,
              "a replaced text is one of the field's replacements", checked.text);
    const std::optional<long double> value = to_number(checked.text);
    check(value && rule.accepted.contains(*value), "the checked text is a number in range",
          checked.text);
    const FieldCheck again = check_field(rule, checked.text);
    check(again.text == checked.text && !again.beep, "a checked text passes the check",
          checked.text);
}

bool allowed_key(char c, bool minus) {
    return c == key_backspace || c == '.' || (c >= '0' && c <= '9') || (minus && c == '-');
}

void check_key_filters(const std::string& text) {
    for (const char typed : text) {
        for (const KeyFilter filter : {KeyFilter::Signed, KeyFilter::Unsigned}) {
            const std::optional<char> passed = filter_key(filter, typed);
            const bool minus = filter == KeyFilter::Signed;
            if (typed == ',')
                check(passed == '.', "a comma becomes a point");
            else if (passed)
                check(*passed == typed && allowed_key(typed, minus), "only number keys pass");
            else
                check(!allowed_key(typed, minus), "number keys are not dropped");
        }
    }
}

void check_upper_and_pad(const std::string& text, std::uint8_t n_byte) {
    const std::string upper = upper_text(text);
    check(upper.size() == std::min<std::size_t>(text.size(), 100), "upper text cut to 100");
    check(upper_text(upper) == upper, "upper text of an upper text changes nothing");
    for (const char c : upper) {
        const auto byte = static_cast<unsigned char>(c);
        check(!(c >= 'a' && c <= 'z') && byte != 0xE4 && byte != 0xF6 && byte != 0xFC,
              "no lower-case letter or umlaut left");
    }
    const int n = static_cast<int>(n_byte % 128) - 10;
    const std::size_t length = static_cast<std::size_t>(std::clamp(n, 0, 100));
    const std::string cut = text.substr(0, std::min<std::size_t>(length, 100));
    for (const int side : {0, 1, 2}) {
        const std::string padded = pad_text(text, '*', n, side);
        check(padded.size() == length, "padded text exactly n characters");
        const bool kept = side == 1 ? padded.ends_with(cut) : padded.starts_with(cut);
        check(kept, "padding keeps the text on its side");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (choice % 4) {
    case 0:
        check_cleanup(text, [](const std::string& t) { return clean_number_text(t); });
        check_rule(
            text, [](const std::string& t) { return clean_number_text(t); }, 5);
        break;
    case 1:
        // Its callers give it number texts only; for anything else the
        // result need only be a short number.
        if (to_number(text)) {
            check_cleanup(text, [](const std::string& t) { return calc_number_text(t); });
            check_rule(
                text, [](const std::string& t) { return calc_number_text(t); }, 11);
        } else {
            const std::string shown = calc_number_text(text);
            check(shown.size() <= clean_text_length && to_number(shown),
                  "calculator text of a non-number is a short number", shown);
        }
        break;
    case 2:
        check_field_rule(*field_rules[(choice / 4) % field_rules.size()], text);
        break;
    default:
        check_key_filters(text);
        check_upper_and_pad(text, static_cast<std::uint8_t>(choice / 4));
        break;
    }
    return 0;
}
