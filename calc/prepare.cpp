/*
 * Rewrites a typed term into the form the parser reads: round brackets, explicit products, "^" and
 * "/" as operators, capital letters. prepare_term runs the helpers one after the other, each
 * making a new text from the last one, and the dialect's rules switch some of them off. Later
 * steps build on earlier ones, so their order matters. For example, "-2x:4" becomes "0-2x:4",
 * "0-2*x:4", "0-2*x/4" and at last "0-2*X/4".
 */
#include "calc/characters.h"
#include "calc/dialect_rules.h"
#include "calc/evaluator.h"

namespace kx {

namespace {

constexpr char superscript_two = '\xB2'; // Windows-1252
constexpr char superscript_three = '\xB3';

// Both cases are needed because capitals are made only in the last step.
bool is_x(char c) {
    return c == 'x' || c == 'X';
}

// Inserts `insertion` before every character at index i of text for which
// rule(text, i) holds.
template <class Rule>
std::string insert_before(std::string_view text, std::string_view insertion, Rule rule) {
    std::string result;
    result.reserve(text.size() + insertion.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The rule looks at the original text, so an insertion does not affect later decisions.
        if (rule(text, i))
            result += insertion;
        result += text[i];
    }
    return result;
}

std::string replace_char(std::string_view text, char from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == from)
            result += to;
        else
            result += c;
    }
    return result;
}

std::string brackets_to_parentheses(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c == '[' || c == '{')
            c = '(';
        else if (c == ']' || c == '}')
            c = ')';
    }
    return result;
}

// «-x» becomes «0-x», «(-2)» becomes «(0-2)».
std::string zero_before_leading_minus(std::string_view text) {
    // Only "(" is looked for, so square and curly brackets must have been replaced before.
    return insert_before(text, "0", [](std::string_view t, std::size_t i) {
        return t[i] == '-' && (i == 0 || t[i - 1] == '(');
    });
}

std::string product_before_x_after(std::string_view text, bool (*follows)(char)) {
    return insert_before(text, "*", [follows](std::string_view t, std::size_t i) {
        return i > 0 && is_x(t[i]) && follows(t[i - 1]);
    });
}

// «2sin(30)» becomes «2*sin(30)», «2E3» becomes «2*E3».
std::string product_before_letter_after_digit(std::string_view text) {
    return insert_before(text, "*", [](std::string_view t, std::size_t i) {
        return i > 0 && is_letter(t[i]) && is_digit(t[i - 1]);
    });
}

std::string upper_case_trimmed(std::string text) {
    // For a text of blanks only, npos + 1 wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

std::size_t term_length(Dialect dialect) {
    return rules_of(dialect).max_length;
}

std::string prepare_term(std::string_view raw, Dialect dialect) {
    const DialectRules& rules = rules_of(dialect);
    // Applied after each step that can lengthen the text, so what one step pushes over the limit
    // is gone for the next. With a limit of 5, "2x+3x" grows to "2*x+3*x" and is cut to "2*x+3",
    // without an error.
    auto cut = [&rules](std::string text) {
        if (text.size() > rules.max_length)
            text.resize(rules.max_length);
        return text;
    };

    std::string text = cut(std::string(raw));
    if (rules.brackets_to_parentheses)
        text = cut(brackets_to_parentheses(text));
    text = cut(zero_before_leading_minus(text));
    text = cut(product_before_x_after(text, is_digit));
    if (rules.product_after_bracket)
        text = cut(product_before_x_after(text, [](char c) { return c == ')'; }));
    if (rules.superscript_powers) {
        text = cut(replace_char(text, superscript_two, "^2"));
        text = cut(replace_char(text, superscript_three, "^3"));
    }
    text = cut(replace_char(text, ':', "/"));
    // Comes after the superscripts, so that the 2 of "^2" counts as a digit: "x^2x" becomes
    // "x^2*x". Products inserted earlier are not doubled, as their x now follows a "*".
    text = cut(product_before_letter_after_digit(text));
    return upper_case_trimmed(std::move(text));
}

} // namespace kx
