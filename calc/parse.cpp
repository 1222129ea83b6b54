/*
 * Turns the text of a term into an expression tree, or into an error code with a position. The
 * text is first prepared for its dialect, then one Parser walks it once: expression, term, power,
 * signed_factor and factor each call the next tighter level, and bracketed leads back to
 * expression. They share the scanner and the recorded failure, which ends their loops. Only the
 * tree of a term read without failure is simplified and returned.
 */
#include "base/number_text.h"
#include "calc/characters.h"
#include "calc/constants.h"
#include "calc/dialect_rules.h"
#include "calc/evaluator.h"
#include "calc/scanner.h"

namespace kx {

namespace {

using NodePtr = std::unique_ptr<ExprNode>;

// A node with one operand, a negation or a function, keeps it in left; simplify_tree relies on
// that.
NodePtr make_node(NodeKind kind, NodePtr left = nullptr, NodePtr right = nullptr) {
    auto node = std::make_unique<ExprNode>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

NodePtr make_constant(long double value) {
    auto node = make_node(NodeKind::constant);
    node->value = value;
    return node;
}

// Length of the number text at the start of text: digits, an optional point
// and digits, then optionally E or e with an optional sign and digits. Blanks
// end it.
std::size_t number_length(std::string_view text) {
    std::size_t n = 0;
    auto take_digits = [&] {
        while (n < text.size() && is_digit(text[n]))
            ++n;
    };
    take_digits();
    if (n < text.size() && text[n] == '.') {
        ++n;
        take_digits();
    }
    // Preparation has put a "*" between a digit and a letter, so in prepared text an exponent is
    // met only after a bare point: 2.E3 is read whole, with length 4.
    if (n < text.size() && (text[n] == 'E' || text[n] == 'e')) {
        ++n;
        if (n < text.size() && (text[n] == '+' || text[n] == '-'))
            ++n;
        take_digits();
    }
    return n;
}

// Recursive descent over the prepared text; the first failure stops it.
class Parser {
  public:
    Parser(std::string prepared, const DialectRules& rules)
        : scanner_(std::move(prepared)), rules_(rules) {}

    ParseResult parse(Dialect dialect) {
        NodePtr root = expression();
        // Text left over after a whole expression is a failure too: in "2)" the bracket is
        // reported at position 2.
        if (!failed() && !scanner_.past_end())
            fail(ParseCode::UnexpectedCharacter);
        ParseResult result;
        if (failed()) {
            result.error_code = code_;
            result.error_position = position_;
            return result;
        }
        simplify_tree(root);
        result.tree = {std::move(root), dialect};
        return result;
    }

  private:
    bool failed() const { return code_ != ParseCode::None; }

    void fail(ParseCode code) { fail_at(code, scanner_.position()); }
    // A recorded failure is not overwritten, so code and position are those of the first one.
    void fail_at(ParseCode code, int position) {
        if (!failed()) {
            code_ = code;
            position_ = position;
        }
    }

    NodePtr expression() {
        NodePtr node = term();
        while (!failed() && (scanner_.current() == '+' || scanner_.current() == '-')) {
            // The cast relies on the enumerators add and subtract having the codes of their
            // characters as values.
            const auto kind = static_cast<NodeKind>(scanner_.current());
            scanner_.advance();
            // The tree so far becomes the left operand: 8-3-2 is read as (8-3)-2, which is 3.
            node = make_node(kind, std::move(node), term());
        }
        return node;
    }

    NodePtr term() {
        NodePtr node = power();
        while (!failed() && (scanner_.current() == '*' || scanner_.current() == '/')) {
            const auto kind = static_cast<NodeKind>(scanner_.current());
            scanner_.advance();
            node = make_node(kind, std::move(node), power());
        }
        return node;
    }

    // Left associative: 2^3^2 is 64.
    NodePtr power() {
        NodePtr node = signed_factor();
        while (!failed() && scanner_.current() == '^') {
            scanner_.advance();
            node = make_node(NodeKind::power, std::move(node), signed_factor());
        }
        return node;
    }

    // A minus here negates only the factor, before any power: 3*-2^2 is 12.
    NodePtr signed_factor() {
        // One sign is taken per factor: 2--3 parses, while 2---3 fails at the third minus. A minus
        // that opens the term does not get here, since preparation makes -2^2 into 0-2^2, which is
        // -4.
        if (scanner_.current() == '-') {
            scanner_.advance();
            return make_node(NodeKind::negate, factor());
        }
        if (scanner_.current() == '+')
            scanner_.advance();
        return factor();
    }

    NodePtr factor() {
        if (scanner_.current() == '(') {
            scanner_.advance();
            return bracketed();
        }
        // Keywords are tried before X, PI and E, so one that begins with such a name is not split.
        if (const Keyword* keyword = keyword_here()) {
            scanner_.skip(keyword->name.size());
            if (scanner_.current() != '(') {
                fail(ParseCode::MissingOpenBracket);
                return nullptr;
            }
            scanner_.advance();
            return make_node(keyword->kind, bracketed());
        }
        if (scanner_.current() == 'X') {
            scanner_.advance();
            return make_node(NodeKind::variable);
        }
        if (scanner_.rest().starts_with("PI")) {
            scanner_.skip(2);
            return make_constant(pi);
        }
        if (scanner_.current() == 'E') {
            scanner_.advance();
            return make_constant(e_constant);
        }
        if (is_digit(scanner_.current()) || scanner_.current() == '.')
            return number();
        // "2+" has ended at position 3, while "2+*" has a stray character there.
        fail(scanner_.past_end() ? ParseCode::UnexpectedEnd : ParseCode::UnexpectedCharacter);
        return nullptr;
    }

    // The expression after "(" and its ")".
    NodePtr bracketed() {
        NodePtr inner = expression();
        if (failed())
            return nullptr;
        // Whatever stands here instead of ")" is reported as the missing bracket, such as the 3 in
        // "(2 3)".
        if (scanner_.current() != ')') {
            fail(ParseCode::MissingCloseBracket);
            return nullptr;
        }
        scanner_.advance();
        return inner;
    }

    // Matched character by character, with no look at what follows.
    const Keyword* keyword_here() const {
        const std::string_view rest = scanner_.rest();
        // The first match in table order wins, so a name that begins another name must stand after
        // the longer one. Names must not be empty, as front() is read.
        for (const Keyword& keyword : rules_.keywords)
            if (!rest.empty() && rest.front() == keyword.name.front() &&
                rest.starts_with(keyword.name))
                return &keyword;
        return nullptr;
    }

    NodePtr number() {
        const std::string_view rest = scanner_.rest();
        const std::size_t length = number_length(rest);
        const std::optional<long double> value = to_number(rest.substr(0, length));
        if (!value) {
            // The position reported is the one just after the number text: a text of length 3 that
            // starts at 5 gives 8.
            fail_at(ParseCode::BadNumber, scanner_.position() + static_cast<int>(length));
            return nullptr;
        }
        scanner_.skip(length);
        return make_constant(*value);
    }

    Scanner scanner_;
    // Held by reference, so the rules must outlive the parser.
    const DialectRules& rules_;
    ParseCode code_ = ParseCode::None;
    int position_ = -1;
};

} // namespace

// Error positions count in the prepared text, not in the text passed in: "2x)" is parsed as
// "2*X)", so its bracket is reported at 4.
ParseResult parse_expression(std::string_view text, Dialect dialect) {
    return Parser(prepare_term(text, dialect), rules_of(dialect)).parse(dialect);
}

} // namespace kx
