// Parsing: error codes and positions, the keyword tables, precedence and
// association, and the sign rewriting of simplify_tree.

#include "calc_test_support.h"
#include "support/real_strings.h"

#include "calc/evaluator.h"

#include <numbers>

using kx::Dialect;
using kx::ExprNode;
using kx::NodeKind;

namespace {

// The tree as an S-expression: "(- X 2)"; kinds by their byte, "#223" above ASCII.
QByteArray shape(const ExprNode* node) {
    if (!node)
        return "<none>";
    // A constant node without a value shows up as -999 in the comparison instead of throwing.
    if (node->kind == NodeKind::constant)
        return calc_test::text_of(node->value.value_or(-999));
    if (node->kind == NodeKind::variable)
        return "X";
    // Where char is signed, a kind above 127 would be negative; the cast gives the number that is
    // printed after the #.
    const auto byte = static_cast<unsigned char>(node->kind);
    QByteArray text = "(";
    text += byte < 128 ? QByteArray(1, static_cast<char>(byte)) : "#" + QByteArray::number(byte);
    text += " " + shape(node->left.get());
    if (node->right)
        text += " " + shape(node->right.get());
    return text + ")";
}

// Takes over both subtrees and returns the new root, so nested calls build a whole tree by hand,
// without the parser. Children left out stay null, as in a leaf or a node with one operand.
std::unique_ptr<ExprNode> node(NodeKind kind, std::unique_ptr<ExprNode> left = nullptr,
                               std::unique_ptr<ExprNode> right = nullptr) {
    auto n = std::make_unique<ExprNode>();
    n->kind = kind;
    n->left = std::move(left);
    n->right = std::move(right);
    return n;
}

std::unique_ptr<ExprNode> x() {
    return node(NodeKind::variable);
}

std::unique_ptr<ExprNode> two() {
    auto n = node(NodeKind::constant);
    n->value = 2;
    return n;
}

// The operand goes to the left, where shape and the tree of a function have their single child
// too.
std::unique_ptr<ExprNode> negated(std::unique_ptr<ExprNode> operand) {
    return node(NodeKind::negate, std::move(operand));
}

} // namespace

// Checks the parser by three results: the code and position of a failure, the shape of the tree,
// and the exact value of the constants. Trees are compared as text through shape, which makes a
// failing row readable. The last slot hands trees built by node and its helpers directly to
// simplify_tree, so it does not depend on the parser.
class ParseTest : public QObject {
    Q_OBJECT
  private slots:
    void reports_code_and_position_data();
    void reports_code_and_position();
    void builds_tree_data();
    void builds_tree();
    void matches_every_keyword_data();
    void matches_every_keyword();
    void keeps_constants_exact();
    void simplify_rewrites_signs();
};

// Code 0 is a bracket left open, 1 a function without its bracket, 2 a bad number, 3 a missing
// operand and 4 a character that does not fit. Positions count from 1, and a text that ends too
// early is reported one past its end: "(1+2" has four characters and gives 5.
void ParseTest::reports_code_and_position_data() {
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");

    const auto exp = Dialect::exponential;
    const auto par = Dialect::parabola;

    QTest::newRow("bracket not closed") << QByteArray("(1+2") << exp << 0 << 5;
    QTest::newRow("function bracket not closed") << QByteArray("sin(30") << exp << 0 << 7;
    // The term has 1 + 249 + 1 = 251 characters, of which 250 are read. The closing bracket is the
    // one cut off, so the bracket counts as open at position 251.
    QTest::newRow("cut at 250 loses the closing bracket")
        << QByteArray("(") + QByteArray(249, '1') + ")" << exp << 0 << 251;
    QTest::newRow("function without bracket") << QByteArray("sin x") << exp << 1 << 5;
    QTest::newRow("function name at the end") << QByteArray("sin") << exp << 1 << 4;
    // SIN already matches the first three letters, so the h stands where the bracket should be:
    // code 1 at position 4, not an unknown name at 1.
    QTest::newRow("longer name matches the shorter keyword")
        << QByteArray("sinh(1)") << exp << 1 << 4;
    QTest::newRow("exponent without digits") << QByteArray("1.e") << exp << 2 << 4;
    QTest::newRow("exponent sign without digits") << QByteArray("1.e+") << exp << 2 << 5;
    // The digits are well formed, but the value does not fit in a long double. The position is the
    // one behind the whole number.
    QTest::newRow("number beyond long double") << QByteArray("1.e5000") << exp << 2 << 8;
    QTest::newRow("operand missing at the end") << QByteArray("1+") << exp << 3 << 3;
    QTest::newRow("empty term") << QByteArray("") << exp << 3 << 1;
    // Blanks alone are reported at position 1 like the empty term, not behind the last blank.
    QTest::newRow("blanks only") << QByteArray("   ") << exp << 3 << 1;
    QTest::newRow("operand missing inside bracket") << QByteArray("(1+") << exp << 3 << 4;
    QTest::newRow("closing bracket for operand") << QByteArray("1+)") << exp << 4 << 3;
    QTest::newRow("unbalanced closing bracket") << QByteArray("(1))") << exp << 4 << 4;
    // An omitted product sign is accepted before x, pi or a function, but not before a bracket.
    QTest::newRow("bracket after number") << QByteArray("2(3)") << exp << 4 << 2;
    QTest::newRow("digit after x") << QByteArray("x2") << exp << 4 << 2;
    QTest::newRow("two bracketed factors") << QByteArray("(2)(3)") << exp << 4 << 4;
    QTest::newRow("two numbers with a blank") << QByteArray("2 3") << exp << 4 << 3;
    QTest::newRow("E after digit") << QByteArray("2E3") << exp << 4 << 4;
    // Blanks are skipped between tokens only. The split name matches no keyword, so its first
    // letter is the character that does not fit.
    QTest::newRow("blank inside keyword") << QByteArray("s in(1)") << exp << 4 << 1;
    QTest::newRow("blank inside number") << QByteArray("1 .5") << exp << 4 << 3;
    // One plus sign before a factor is skipped; the second one, at position 4, is refused.
    QTest::newRow("plus sign twice") << QByteArray("1*++2") << exp << 4 << 4;
    QTest::newRow("tab is no blank") << QByteArray("1\t+2") << exp << 4 << 2;
    // The length 2 is given so that the zero byte is part of the term. The parser must report it
    // as a character and not take it for the end of the text.
    QTest::newRow("zero byte is a character") << QByteArray("1\0", 2) << exp << 4 << 2;
    QTest::newRow("E then x") << QByteArray("ex") << exp << 4 << 2;
    QTest::newRow("umlaut is no operand") << QByteArray("\xE4") << exp << 4 << 1;

    QTest::newRow("parabola bracket not closed") << QByteArray("(1+2") << par << 0 << 5;
    // The parabola dialect reads 80 characters: of 1 + 79 + 1 = 81 the closing bracket is lost.
    QTest::newRow("parabola cut at 80 loses the closing bracket")
        << QByteArray("(") + QByteArray(79, '1') + ")" << par << 0 << 81;
    // Without COSEC in this dialect's table, COS matches and the e at position 4 is not the
    // expected bracket. SEC has no such shorter match and therefore fails with code 4 at its first
    // letter.
    QTest::newRow("parabola COSEC reads as COS") << QByteArray("cosec(x)") << par << 1 << 4;
    QTest::newRow("parabola HYPCOSEC reads as HYPCOS")
        << QByteArray("hypcosec(1)") << par << 1 << 7;
    QTest::newRow("parabola SEC unknown") << QByteArray("sec(1)") << par << 4 << 1;
    QTest::newRow("parabola FAK unknown") << QByteArray("fak(3)") << par << 4 << 1;
    QTest::newRow("parabola LG unknown") << QByteArray("lg(10)") << par << 4 << 1;
    QTest::newRow("parabola exponent without digits") << QByteArray("1.e") << par << 2 << 4;
    QTest::newRow("parabola operand missing") << QByteArray("2*") << par << 3 << 3;
    QTest::newRow("parabola superscript") << QByteArray("x\xB2") << par << 4 << 2;
    // The exponential dialect takes the same term as a product; here x may follow a number
    // directly, but not a bracket.
    QTest::newRow("parabola bracket then x") << QByteArray("(2)x") << par << 4 << 4;
    QTest::newRow("parabola square bracket") << QByteArray("[1]") << par << 4 << 1;
}

void ParseTest::reports_code_and_position() {
    QFETCH(QByteArray, term);
    QFETCH(Dialect, dialect);
    QFETCH(int, code);
    QFETCH(int, position);
    const kx::ParseResult result = kx::parse_expression(calc_test::bytes(term), dialect);
    // A failed parse hands out no partial tree.
    QVERIFY(!result.tree.root);
    QCOMPARE(static_cast<int>(result.error_code), code);
    QCOMPARE(result.error_position, position);
}

// The expected trees are those after the sign rewriting, since parse_expression returns them
// already simplified: "x+-2" arrives as a subtraction. The letters are the bytes of the node
// kinds, such as s for a negation and d for the sine.
void ParseTest::builds_tree_data() {
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QByteArray>("tree");

    const auto exp = Dialect::exponential;
    const auto par = Dialect::parabola;

    QTest::newRow("minus associates left")
        << QByteArray("8-3-2") << exp << QByteArray("(- (- 8 3) 2)");
    QTest::newRow("division associates left")
        << QByteArray("8/4/2") << exp << QByteArray("(/ (/ 8 4) 2)");
    QTest::newRow("power associates left")
        << QByteArray("2^3^2") << exp << QByteArray("(^ (^ 2 3) 2)");
    QTest::newRow("precedence of the operators")
        << QByteArray("1+2*3^2") << exp << QByteArray("(+ 1 (* 2 (^ 3 2)))");
    // In first place the minus gets a zero as its left operand, so the power is formed first and
    // then subtracted. In the next row the minus follows an operator and becomes a negation of the
    // 2 alone, inside the power.
    QTest::newRow("leading minus is binary")
        << QByteArray("-2^2") << exp << QByteArray("(- 0 (^ 2 2))");
    QTest::newRow("minus after operator negates the factor")
        << QByteArray("3*-2^2") << exp << QByteArray("(* 3 (^ (s 2) 2))");
    QTest::newRow("minus in exponent") << QByteArray("2^-1") << exp << QByteArray("(^ 2 (s 1))");
    QTest::newRow("plus sign skipped") << QByteArray("2*+3") << exp << QByteArray("(* 2 3)");
    QTest::newRow("blanks between tokens")
        << QByteArray(" sin ( 30 ) + x ") << exp << QByteArray("(+ (d 30) X)");
    QTest::newRow("a plus negated b") << QByteArray("x+-2") << exp << QByteArray("(- X 2)");
    QTest::newRow("a minus negated b") << QByteArray("x--2") << exp << QByteArray("(+ X 2)");
    // With a blank in front the minus is a negation and not a subtraction from zero. That gives
    // (-x) + 2, which the rewriting turns into 2 - x.
    QTest::newRow("negated a plus b") << QByteArray(" -x+2") << exp << QByteArray("(- 2 X)");
    QTest::newRow("lone point is zero") << QByteArray(".") << exp << QByteArray("0");
    QTest::newRow("number with exponent after point")
        << QByteArray("1.e3") << exp << QByteArray("1000");
    // The long digits are the long double nearest to 2.71828182846, printed with 21 significant
    // digits.
    QTest::newRow("E is a constant before a minus")
        << QByteArray("1.5E-3") << exp << QByteArray("(- (* 1.5 2.71828182845999999991) 3)");
    // If E were tried first, the x behind it would be refused, as in the term "ex".
    QTest::newRow("EXP is tried before E") << QByteArray("exp(1)") << exp << QByteArray("(c 1)");
    QTest::newRow("parabola product with x") << QByteArray("2x") << par << QByteArray("(* 2 X)");
    // If WURZ were tried first, the e behind it would stand in place of the bracket and give code
    // 1.
    QTest::newRow("parabola WURZEL before WURZ")
        << QByteArray("wurzel(4)") << par << QByteArray("(z 4)");
}

void ParseTest::builds_tree() {
    QFETCH(QByteArray, term);
    QFETCH(Dialect, dialect);
    QFETCH(QByteArray, tree);
    kx::ParseResult result = kx::parse_expression(calc_test::bytes(term), dialect);
    QCOMPARE(result.error_code, kx::ParseCode::None);
    // Position -1 stands for no error, as real positions start at 1.
    QCOMPARE(result.error_position, -1);
    QCOMPARE(result.tree.dialect, dialect);
    QCOMPARE(shape(result.tree.root.get()), tree);
}

// Checks each keyword against its node kind. A keyword that begins with a shorter one, such as
// hypcosec with hypcos or wurzel with wurz, also proves that the longer name wins.
void ParseTest::matches_every_keyword_data() {
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<int>("kind");

    struct Row {
        const char* name;
        NodeKind kind;
        bool in_parabola;
    };
    // Each name in lower case, so that upper-casing is part of the match.
    const Row rows[] = {
        {"hypcosec", NodeKind::hypcosec, false},
        {"hypsec", NodeKind::hypsec, false},
        {"wurzel", NodeKind::wurzel, true},
        {"arcsin", NodeKind::arcsin, true},
        {"arccos", NodeKind::arccos, true},
        {"arctan", NodeKind::arctan, true},
        {"arccot", NodeKind::arccot, true},
        {"hypsin", NodeKind::hypsin, true},
        {"hypcos", NodeKind::hypcos, true},
        {"hyptan", NodeKind::hyptan, true},
        {"hypcot", NodeKind::hypcot, true},
        {"betrag", NodeKind::betrag, true},
        {"cosec", NodeKind::cosec, false},
        {"gauss", NodeKind::gauss, true},
        {"sqrt", NodeKind::sqrt, true},
        {"wurz", NodeKind::wurz, true},
        {"frac", NodeKind::frac, true},
        {"abs", NodeKind::abs, true},
        {"sgn", NodeKind::sgn, true},
        {"log", NodeKind::log, true},
        {"exp", NodeKind::exp, true},
        {"fak", NodeKind::fak, false},
        {"sec", NodeKind::sec, false},
        {"sin", NodeKind::sin, true},
        {"cos", NodeKind::cos, true},
        {"tan", NodeKind::tan, true},
        {"cot", NodeKind::cot, true},
        {"lg", NodeKind::lg, false},
        {"ln", NodeKind::ln, true},
    };
    // The parabola dialect gets rows just for the names marked as its own; some of the others are
    // checked for their error codes in the table of failures.
    for (const Row& row : rows) {
        const QByteArray term = QByteArray(row.name) + "(x)";
        QTest::addRow("%s", row.name) << term << Dialect::exponential << int(row.kind);
        if (row.in_parabola)
            QTest::addRow("parabola %s", row.name) << term << Dialect::parabola << int(row.kind);
    }
}

void ParseTest::matches_every_keyword() {
    QFETCH(QByteArray, term);
    QFETCH(Dialect, dialect);
    QFETCH(int, kind);
    const kx::ParseResult result = kx::parse_expression(calc_test::bytes(term), dialect);
    QVERIFY(result.tree.root);
    QCOMPARE(int(result.tree.root->kind), kind);
    // The argument must be the bare x, which shows that the keyword was consumed to its last
    // letter.
    QCOMPARE(shape(result.tree.root->left.get()), QByteArray("X"));
}

void ParseTest::keeps_constants_exact() {
    const kx::ParseResult pi = kx::parse_expression("pi", Dialect::exponential);
    QVERIFY(pi.tree.root && pi.tree.root->value);
    QCOMPARE(calc_test::text_of(*pi.tree.root->value), QByteArray("3.14159265358979323851"));
    // The text above makes a wrong digit visible; this comparison settles that the value is equal
    // to the last bit.
    QVERIFY(*pi.tree.root->value == std::numbers::pi_v<long double>);

    const kx::ParseResult e = kx::parse_expression("e", Dialect::parabola);
    QVERIFY(e.tree.root && e.tree.root->value);
    // E is deliberately compared with the short constant: the full value of e would fail here.
    QVERIFY(*e.tree.root->value == 2.71828182846L);
}

// Covers the rewriting rules one by one, along with two shapes that have to stay as they are.
void ParseTest::simplify_rewrites_signs() {
    struct Case {
        const char* name;
        std::unique_ptr<ExprNode> tree;
        QByteArray after;
    };
    // With both operands negated, the right one is resolved first: (-x) + (-2) becomes (-x) - 2,
    // and there it ends, since a negated left side of a subtraction is not rewritten. Inside the
    // sine, three negations of 2 first shrink to one, and only then can x + (-2) become x - 2;
    // this needs the children to be done before their parent.
    Case cases[] = {
        {"double negation", negated(negated(x())), "X"},
        {"triple negation", negated(negated(negated(x()))), "(s X)"},
        {"a plus negated b", node(NodeKind::add, x(), negated(two())), "(- X 2)"},
        {"a minus negated b", node(NodeKind::subtract, x(), negated(two())), "(+ X 2)"},
        {"negated a plus b", node(NodeKind::add, negated(x()), two()), "(- 2 X)"},
        {"both negated: the right one first", node(NodeKind::add, negated(x()), negated(two())),
         "(- (s X) 2)"},
        {"bottom-up inside a function",
         node(NodeKind::sin, node(NodeKind::add, x(), negated(negated(negated(two()))))),
         "(d (- X 2))"},
        {"negated a minus b stays", node(NodeKind::subtract, negated(x()), two()), "(- (s X) 2)"},
        {"product of negations stays", node(NodeKind::multiply, negated(x()), negated(two())),
         "(* (s X) (s 2))"},
    };
    // The loop needs a mutable reference, because simplify_tree may replace the root itself: for a
    // double negation the pointer ends up at the inner x.
    for (Case& c : cases) {
        kx::simplify_tree(c.tree);
        QVERIFY2(shape(c.tree.get()) == c.after,
                 QByteArray(c.name + QByteArray(": ") + shape(c.tree.get())).constData());
    }
    // A null tree is accepted and stays null.
    std::unique_ptr<ExprNode> empty;
    kx::simplify_tree(empty);
    QVERIFY(!empty);
}

QTEST_APPLESS_MAIN(ParseTest)
#include "tst_calc_parse.moc"
