// Many random and mutated terms through preparation, parsing, evaluation and
// release: nothing crashes, and every result keeps the documented ranges.
// Meant to run in the sanitizer build as well.

#include "calc_test_support.h"

#include "base/number_text.h"
#include "calc/evaluator.h"
#include "calc/result_text.h"

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using kx::Dialect;

namespace {

// Drives the calculator with generated text and checks rules that must hold for any input, since
// no expected values are known. TermSource builds the texts from one random engine with a fixed
// seed; check_term takes a term through all the steps in one dialect and puts the first broken
// rule into a message. Three slots send terms through it, and the fourth checks calc_number_text
// alone. Each slot makes its own TermSource, so it starts from the seed and its texts do not
// depend on which other slots ran.
constexpr unsigned seed = 20240611;
constexpr int random_terms = 30000;
constexpr int mutated_terms = 30000;

// Pieces that random terms are made of: every keyword, operators, brackets,
// numbers, odd bytes.
const std::vector<std::string> pieces = {
    "hypcosec", "hypsec", "wurzel",  "arcsin",   "arccos", "arctan",
    "arccot",   "hypsin", "hypcos",  "hyptan",   "hypcot", "betrag",
    "cosec",    "gauss",  "sqrt",    "wurz",     "frac",   "abs",
    "sgn",      "log",    "exp",     "fak",      "sec",    "sin",
    "cos",      "tan",    "cot",     "lg",       "ln",     "pi",
    "e",        "E",      "x",       "X",        "(",      ")",
    "[",        "]",      "{",       "}",        "+",      "-",
    "*",        "/",      "^",       ":",        " ",      "  ",
    "0",        "1",      "2",       "7",        "90",     "180",
    ".",        "1.5",    "1.e4000", "1.e-4000", "1.e",    "1e",
    "200",      "201",    "0.5",     "\xB2",     "\xB3",   std::string(1, '\0'),
    "\t",       "\xE4",   "\xFF",    ",",        "h",
};

// Terms that parse, as seeds for mutation.
const std::vector<std::string> valid_terms = {
    "sin(30)+cos(60)*tan(45)",
    "2x^2-3x+1",
    "(1+2)*(3-4)/(5+6)",
    "-2^2+3*-2^2",
    "hypcot(0)+hypcosec(x)",
    "fak(5.7)/gauss(-2.5)",
    "wurzel(2)*sqrt(3)-wurz(4)",
    "arcsin(0.5)+arccos(x)",
    "ln(x)+log(100)+lg(10)",
    "exp(1)-e+pi",
    "[x+1]*{x-1}:2",
    "x\xB2+x\xB3",
    "2^3^2-0^0+0^-1",
    "abs(-x)*betrag(x)*sgn(-3)",
    "sec(90)+cosec(0)+cot(45)",
    "frac(-2.5)+1.5E-3",
    "((((x))))",
    "1/(x-1)",
};

class TermSource {
  public:
    // Glues up to 40 pieces together without separators, so neighbours can merge into other words;
    // a count of 0 gives the empty term. With pieces of up to eight characters a term can reach
    // 320 bytes, past both length limits.
    std::string random_term() {
        std::string term;
        const int count = pick(0, 40);
        for (int i = 0; i < count; ++i)
            term += pieces[static_cast<std::size_t>(pick(0, static_cast<int>(pieces.size()) - 1))];
        return term;
    }

    std::string mutated_term() {
        std::string term = valid_terms[static_cast<std::size_t>(
            pick(0, static_cast<int>(valid_terms.size()) - 1))];
        const int mutations = pick(1, 2);
        for (int i = 0; i < mutations; ++i)
            mutate(term);
        return term;
    }

    // Digits, points, exponents and signs in any order, or a value written out.
    std::string number_like_text() {
        if (pick(0, 1) == 0) {
            // A whole number times a power of two, from far below the twelfth decimal to about
            // 2.6e123, so both vanishing values and long runs of digits occur.
            const long double value =
                std::ldexp(static_cast<long double>(pick(-1000, 1000)), pick(-400, 400));
            return kx::format_fixed(value, 12);
        }
        static constexpr std::string_view alphabet = "0123456789.eE+- ";
        std::string text;
        const int length = pick(0, 40);
        for (int i = 0; i < length; ++i)
            text +=
                alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(alphabet.size()) - 1))];
        return text;
    }

    // Long and deeply nested terms, beyond the cuts.
    std::string long_term() {
        // With all brackets closed the term has 2 * depth + 1 bytes: depth 124 gives 249 and fits
        // 250, depth 39 gives 79 and fits 80. Greater depths are cut, and fewer closing brackets
        // leave some open.
        const int depth = pick(1, 300);
        return std::string(static_cast<std::size_t>(depth), '(') + "x" +
               std::string(static_cast<std::size_t>(pick(0, depth)), ')');
    }

  private:
    // Both ends are included, so callers pass size() - 1 for an index, and low must not exceed
    // high.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

    void mutate(std::string& term) {
        // The position may equal the length. That is good for an insert at the end, while erasing
        // and replacing skip it, since writing a byte there is undefined.
        const auto at = static_cast<std::size_t>(pick(0, static_cast<int>(term.size())));
        const char byte = static_cast<char>(pick(0, 255));
        switch (pick(0, 4)) {
        case 0:
            term.insert(at, 1, byte);
            break;
        case 1:
            if (at < term.size())
                term.erase(at, 1);
            break;
        case 2:
            if (at < term.size())
                term[at] = byte;
            break;
        case 3:
            // Copies up to 20 bytes from the start to the position; substr stops at the end of
            // shorter terms. With three bytes put at the end, 1/(x-1) becomes 1/(x-1)1/(.
            term.insert(at, term.substr(0, static_cast<std::size_t>(pick(0, 20))));
            break;
        default:
            term.insert(
                at, pieces[static_cast<std::size_t>(pick(0, static_cast<int>(pieces.size()) - 1))]);
            break;
        }
    }

    std::mt19937 engine_{seed};
};

// A missing child counts 0, so a root with two leaves gives 3. The pointers only look; the nodes
// stay owned by the tree.
int node_count(const kx::ExprNode* node) {
    return node ? 1 + node_count(node->left.get()) + node_count(node->right.get()) : 0;
}

// Percent encoding keeps odd bytes readable and turns a null byte into %00; a raw one would end
// the C string given to QVERIFY2.
QByteArray described(const std::string& term, Dialect dialect) {
    return QByteArray::fromStdString(term).toPercentEncoding() + " (" +
           calc_test::name_of(dialect) + ")";
}

// Checks one term in one dialect; false with a message at the first broken rule.
bool check_term(const std::string& term, Dialect dialect, QByteArray& message) {
    auto broken = [&](const char* rule) {
        message = described(term, dialect) + ": " + rule;
        return false;
    };

    const std::size_t max_length = dialect == Dialect::parabola ? 80 : 250;
    const std::string prepared = kx::prepare_term(term, dialect);
    if (prepared.size() > max_length)
        return broken("prepared text too long");
    // This must hold after the cut too, which can itself land behind a blank.
    if (!prepared.empty() && prepared.back() == ' ')
        return broken("prepared text ends in a blank");
    if (prepared.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
        return broken("lower case left in the prepared text");

    kx::ParseResult parsed = kx::parse_expression(term, dialect);
    if (!parsed.tree.root) {
        const int code = static_cast<int>(parsed.error_code);
        if (code < 0 || code > 4)
            return broken("parse code outside 0..4");
        // Positions count from 1, and one past the end is allowed, so an empty prepared text
        // permits only 1.
        if (parsed.error_position < 1 || parsed.error_position > int(prepared.size()) + 1)
            return broken("parse position outside the prepared text");
        return true;
    }
    if (parsed.error_code != kx::ParseCode::None || parsed.error_position != -1)
        return broken("tree returned with an error");
    if (parsed.tree.dialect != dialect)
        return broken("tree of another dialect");

    // Counted before release_tree empties the root. The count bounds the error sum at 12 per node,
    // so 3 nodes allow up to 36.
    const int nodes = node_count(parsed.tree.root.get());
    // 1e300 lies beyond the 1e100 that can be shown, so even a plain x reaches the ERROR text; 0
    // and -1 reach the edges of division and logarithms.
    constexpr std::array<long double, 5> xs = {1, 0, -1, 0.5L, 1e300L};
    for (long double x : xs) {
        for (bool radians : {false, true}) {
            const kx::Evaluation result = kx::evaluate_tree(parsed.tree, x, radians);
            if (result.error_sum < 0 || result.error_sum > 12 * nodes)
                return broken("error sum out of range");
            // Checked both ways: success with a fault or an infinite value breaks the rule, and so
            // does a failure reported for a finite value with sum 0.
            if (result.succeeded() != (result.error_sum == 0 && std::isfinite(result.value)))
                return broken("success does not follow the sum and the value");
            const std::string shown = kx::calc_result_text(result);
            if (shown.empty() || shown.size() > 15)
                return broken("result text empty or too long");
        }
    }
    kx::release_tree(parsed.tree);
    if (parsed.tree.root)
        return broken("tree not released");
    return true;
}

} // namespace

class RobustnessTest : public QObject {
    Q_OBJECT
  private slots:
    void survives_random_terms();
    void survives_mutated_terms();
    void survives_long_terms();
    void number_text_survives_random_texts();
};

void RobustnessTest::survives_random_terms() {
    TermSource source;
    QByteArray message;
    for (int i = 0; i < random_terms; ++i) {
        const std::string term = source.random_term();
        for (Dialect dialect : {Dialect::exponential, Dialect::parabola})
            QVERIFY2(check_term(term, dialect, message), message.constData());
    }
}

void RobustnessTest::survives_mutated_terms() {
    TermSource source;
    QByteArray message;
    int parsed = 0;
    for (int i = 0; i < mutated_terms; ++i) {
        const std::string term = source.mutated_term();
        for (Dialect dialect : {Dialect::exponential, Dialect::parabola}) {
            QVERIFY2(check_term(term, dialect, message), message.constData());
            // Parsed again because check_term hands back no tree. Each term can count twice, so
            // the limit of 6000 below is a tenth of the 60000 parses.
            parsed += kx::parse_expression(term, dialect).tree.root != nullptr;
        }
    }
    // The mutations must leave many terms whole, or evaluation goes untested.
    QVERIFY2(parsed > mutated_terms / 5, QByteArray::number(parsed).constData());
}

void RobustnessTest::survives_long_terms() {
    TermSource source;
    QByteArray message;
    for (int i = 0; i < 2000; ++i) {
        const std::string term = source.long_term();
        for (Dialect dialect : {Dialect::exponential, Dialect::parabola})
            QVERIFY2(check_term(term, dialect, message), message.constData());
    }
}

void RobustnessTest::number_text_survives_random_texts() {
    TermSource source;
    for (int i = 0; i < random_terms; ++i) {
        const std::string text = source.number_like_text();
        const std::string cleaned = kx::calc_number_text(text);
        // calc_number_text takes no dialect; the one passed to described only fills the label.
        QVERIFY2(!cleaned.empty() && cleaned.size() <= 15,
                 described(text, Dialect::exponential).constData());
    }
}

QTEST_APPLESS_MAIN(RobustnessTest)
#include "tst_calc_robustness.moc"
