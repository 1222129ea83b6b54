/*
 * Checks number fields in two stages: a key filter that judges single characters while typing, and
 * a check of the whole text on leaving the field. Table rows name a field, rule_named turns the
 * name into its rule, and the rule supplies the filter for typed or the limits and replacement
 * texts for check_field. The filter lets malformed numbers through, so the second stage has to
 * cope with them, and fields differ in what they put in place of a bad text and in whether they
 * beep.
 */
#include "apps/kxexp/kxexp_field_rules.h"
#include "workbench/fields.h"

#include <QTest>
#include <map>

using namespace kx;

namespace {

// What a filter does with a key, as text: the character that reaches the
// field, or "dropped".
QByteArray outcome(std::optional<char> key) {
    // A one-byte array is made even for a zero byte, so a zero that got through would not look
    // like "dropped".
    return key ? QByteArray(1, *key) : QByteArray("dropped");
}

// Lets a data row choose a rule through a plain QByteArray column. An unknown name makes at()
// throw, so a new row for another field needs an entry here first.
const FieldRule& rule_named(const QByteArray& name) {
    static const std::map<QByteArray, const FieldRule*> rules = {
        {"TForm2 x_wert", &tform2_x_wert},   {"TForm2 y_wert", &tform2_y_wert},
        {"TForm7 spoti_1", &tform7_spoti_1}, {"TForm7 spoti_2", &tform7_spoti_2},
        {"TForm7 spoti_3", &tform7_spoti_3}, {"TForm7 spoti_4", &tform7_spoti_4},
        {"TForm7 s_x0", &tform7_s_x0},       {"TForm7 s_schritt", &tform7_s_schritt},
        {"TForm10 s_x0", &tform10_s_x0},
    };
    return *rules.at(name);
}

// The text a field holds after the keys were typed into it one by one.
std::string typed(KeyFilter filter, std::string_view keys) {
    std::string text;
    for (char key : keys) {
        const std::optional<char> passed = filter_key(filter, key);
        if (!passed)
            continue;
        if (*passed == key_backspace) {
            // Backspace in an empty field does nothing; pop_back on an empty string would be
            // undefined.
            if (!text.empty())
                text.pop_back();
        } else {
            text += *passed;
        }
    }
    return text;
}

} // namespace

class TestFields : public QObject {
    Q_OBJECT

  private slots:
    void key_filters_data();
    void key_filters();
    void typing_into_a_field_data();
    void typing_into_a_field();
    void field_check_on_leaving_data();
    void field_check_on_leaving();
};

void TestFields::key_filters_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<QByteArray>("signed_result");
    QTest::addColumn<QByteArray>("unsigned_result");
    QTest::newRow("digit") << '7' << QByteArray("7") << QByteArray("7");
    QTest::newRow("zero") << '0' << QByteArray("0") << QByteArray("0");
    QTest::newRow("nine") << '9' << QByteArray("9") << QByteArray("9");
    // Both filters replace the comma, so a decimal comma ends up as the point that the later check
    // reads.
    QTest::newRow("comma becomes point") << ',' << QByteArray(".") << QByteArray(".");
    QTest::newRow("point") << '.' << QByteArray(".") << QByteArray(".");
    // The minus is the one row in which the two filters differ.
    QTest::newRow("minus only when signed") << '-' << QByteArray("-") << QByteArray("dropped");
    QTest::newRow("backspace") << key_backspace << QByteArray("\b") << QByteArray("\b");
    QTest::newRow("escape") << key_escape << QByteArray("dropped") << QByteArray("dropped");
    QTest::newRow("enter") << '\r' << QByteArray("dropped") << QByteArray("dropped");
    QTest::newRow("plus") << '+' << QByteArray("dropped") << QByteArray("dropped");
    QTest::newRow("exponent letter") << 'e' << QByteArray("dropped") << QByteArray("dropped");
    QTest::newRow("blank") << ' ' << QByteArray("dropped") << QByteArray("dropped");
    // This byte is negative where char is signed, and must still be dropped.
    QTest::newRow("umlaut") << '\xE4' << QByteArray("dropped") << QByteArray("dropped");
    QTest::newRow("zero byte") << '\0' << QByteArray("dropped") << QByteArray("dropped");
}

void TestFields::key_filters() {
    QFETCH(char, key);
    QFETCH(QByteArray, signed_result);
    QFETCH(QByteArray, unsigned_result);
    // The two functions and the two KeyFilter values must agree, so each pair is held to the same
    // column.
    QCOMPARE(outcome(wandle_1(key)), signed_result);
    QCOMPARE(outcome(wandle_2(key)), unsigned_result);
    QCOMPARE(outcome(filter_key(KeyFilter::Signed, key)), signed_result);
    QCOMPARE(outcome(filter_key(KeyFilter::Unsigned, key)), unsigned_result);
}

void TestFields::typing_into_a_field_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("x_wert: 1,5 gives 1.5")
        << QByteArray("TForm2 x_wert") << QByteArray("1,5") << QByteArray("1.5");
    QTest::newRow("x_wert: letters vanish")
        << QByteArray("TForm2 x_wert") << QByteArray("-2a.5e") << QByteArray("-2.5");
    QTest::newRow("x_wert: backspace edits")
        << QByteArray("TForm2 x_wert") << QByteArray("12\b3") << QByteArray("13");
    QTest::newRow("s_x0 keeps the minus")
        << QByteArray("TForm7 s_x0") << QByteArray("-3") << QByteArray("-3");
    QTest::newRow("s_schritt drops the minus")
        << QByteArray("TForm7 s_schritt") << QByteArray("-0,5") << QByteArray("0.5");
    // The filter sees one key at a time and knows nothing of the text so far, so a minus in the
    // middle and repeated points get through.
    QTest::newRow("filter leaves sign position to the check")
        << QByteArray("TForm10 s_x0") << QByteArray("1-2..") << QByteArray("1-2..");
}

void TestFields::typing_into_a_field() {
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, text);
    // The filter is taken from the field's own rule, so these rows also pin which fields accept a
    // minus.
    QCOMPARE(QByteArray::fromStdString(typed(rule_named(field).filter, keys.toStdString())), text);
}

void TestFields::field_check_on_leaving_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("beep");

    // Bounds are -1500 and 1500, both inclusive. Too large becomes 100, too small -100, and no
    // number becomes 1, each with a beep. An accepted text stays as typed, without a beep.
    const QByteArray x = "TForm2 x_wert";
    QTest::newRow("x_wert above") << x << QByteArray("2000") << QByteArray("100") << true;
    QTest::newRow("x_wert lone minus") << x << QByteArray("-") << QByteArray("1") << true;
    QTest::newRow("x_wert upper bound") << x << QByteArray("1500") << QByteArray("1500") << false;
    QTest::newRow("x_wert lower bound") << x << QByteArray("-1500") << QByteArray("-1500") << false;
    QTest::newRow("x_wert just below")
        << x << QByteArray("-1500.001") << QByteArray("-100") << true;
    QTest::newRow("x_wert just above") << x << QByteArray("1500.0001") << QByteArray("100") << true;
    QTest::newRow("x_wert empty") << x << QByteArray("") << QByteArray("1") << true;
    QTest::newRow("x_wert two points") << x << QByteArray("1.2.3") << QByteArray("1") << true;
    QTest::newRow("x_wert within") << x << QByteArray("-2.5") << QByteArray("-2.5") << false;
    // 1e5000 is beyond the range of a double. This field treats it as no number and gives 1, while
    // s_x0 below takes the same text as too large and gives 100.
    QTest::newRow("x_wert overflow is no number")
        << x << QByteArray("1e5000") << QByteArray("1") << true;
    QTest::newRow("y_wert below") << QByteArray("TForm2 y_wert") << QByteArray("-2000")
                                  << QByteArray("-100") << true;

    // These fields run up to 10 and are corrected silently. The replacement has a decimal, as in
    // "10.0", whereas an accepted "-10" is not reformatted.
    const QByteArray k = "TForm7 spoti_1";
    QTest::newRow("spoti_1 above") << k << QByteArray("11") << QByteArray("10.0") << false;
    QTest::newRow("spoti_1 below") << k << QByteArray("-10.5") << QByteArray("-10.0") << false;
    QTest::newRow("spoti_1 no number") << k << QByteArray("x") << QByteArray("1.0") << false;
    QTest::newRow("spoti_1 bounds") << k << QByteArray("-10") << QByteArray("-10") << false;
    const QByteArray a = "TForm7 spoti_2";
    // The lower limit here is 0, so -3 is raised to 0.0 where spoti_1 would accept it.
    QTest::newRow("spoti_2 negative") << a << QByteArray("-3") << QByteArray("0.0") << false;
    QTest::newRow("spoti_2 zero") << a << QByteArray("0") << QByteArray("0") << false;
    // Minus zero compares equal to zero, so it is not below the limit and the text keeps its sign.
    QTest::newRow("spoti_2 minus zero") << a << QByteArray("-0.0") << QByteArray("-0.0") << false;
    QTest::newRow("spoti_2 above") << a << QByteArray("10.01") << QByteArray("10.0") << false;
    QTest::newRow("spoti_3 below")
        << QByteArray("TForm7 spoti_3") << QByteArray("-12") << QByteArray("-10.0") << false;
    QTest::newRow("spoti_4 no number")
        << QByteArray("TForm7 spoti_4") << QByteArray("-") << QByteArray("1.0") << false;

    // A text that is not a number as a whole is still judged by its leading part: 2000x reads as
    // 2000, which is above 1500, and gives 100. With no leading number, as in abc, the result is
    // 1.
    const QByteArray x0 = "TForm7 s_x0";
    QTest::newRow("s_x0 no number") << x0 << QByteArray("abc") << QByteArray("1") << false;
    QTest::newRow("s_x0 lone minus") << x0 << QByteArray("-") << QByteArray("1") << false;
    QTest::newRow("s_x0 above") << x0 << QByteArray("2000") << QByteArray("100") << false;
    QTest::newRow("s_x0 below") << x0 << QByteArray("-1500.5") << QByteArray("-100") << false;
    QTest::newRow("s_x0 no number, leading part above")
        << x0 << QByteArray("2000x") << QByteArray("100") << false;
    QTest::newRow("s_x0 no number, leading part below")
        << x0 << QByteArray("-2000.1.") << QByteArray("-100") << false;
    QTest::newRow("s_x0 overflow, leading part above")
        << x0 << QByteArray("1e5000") << QByteArray("100") << false;
    QTest::newRow("s_x0 within") << x0 << QByteArray("2.0") << QByteArray("2.0") << false;

    // The steps have a gap: exactly 0 is accepted, values between 0 and 0.1 are raised to 0.1, and
    // negative ones become 0.0. From 0.1 up to 10 the text stays.
    const QByteArray step = "TForm7 s_schritt";
    QTest::newRow("s_schritt below 0.1")
        << step << QByteArray("0.05") << QByteArray("0.1") << false;
    QTest::newRow("s_schritt zero") << step << QByteArray("0") << QByteArray("0") << false;
    QTest::newRow("s_schritt above") << step << QByteArray("12") << QByteArray("10.0") << false;
    QTest::newRow("s_schritt smallest step")
        << step << QByteArray("0.1") << QByteArray("0.1") << false;
    QTest::newRow("s_schritt just below 0.1")
        << step << QByteArray("0.0999") << QByteArray("0.1") << false;
    QTest::newRow("s_schritt upper bound") << step << QByteArray("10") << QByteArray("10") << false;
    // Typing cannot produce this, since the filter drops the minus, so the check has to handle it
    // by itself.
    QTest::newRow("s_schritt pasted negative")
        << step << QByteArray("-1") << QByteArray("0.0") << false;
    QTest::newRow("s_schritt no number") << step << QByteArray("abc") << QByteArray("0.0") << false;
    // The leading part decides here too: .05 lies in the gap and gives 0.1, and 12 in the next row
    // gives 10.0, while abc has none and gives 0.0.
    QTest::newRow("s_schritt no number, leading part small")
        << step << QByteArray(".05x") << QByteArray("0.1") << false;
    QTest::newRow("s_schritt no number, leading part above")
        << step << QByteArray("12..") << QByteArray("10.0") << false;

    // Unlike the s_x0 of TForm7, this field has one replacement for both directions: -2000 and
    // 2000 each become 1, not -100 and 100.
    const QByteArray parallel = "TForm10 s_x0";
    QTest::newRow("axis-parallel below")
        << parallel << QByteArray("-2000") << QByteArray("1") << false;
    QTest::newRow("axis-parallel above")
        << parallel << QByteArray("2000") << QByteArray("1") << false;
    QTest::newRow("axis-parallel no number")
        << parallel << QByteArray("--") << QByteArray("1") << false;
    QTest::newRow("axis-parallel bound")
        << parallel << QByteArray("1500") << QByteArray("1500") << false;
    QTest::newRow("axis-parallel leading part is not judged")
        << parallel << QByteArray("2000x") << QByteArray("1") << false;
}

void TestFields::field_check_on_leaving() {
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QFETCH(bool, beep);
    // The result carries the text the field should show and whether to beep. Both are compared,
    // because several fields correct the text without a sound.
    const FieldCheck check = check_field(rule_named(field), text.toStdString());
    QCOMPARE(QByteArray::fromStdString(check.text), expected);
    QCOMPARE(check.beep, beep);
}

QTEST_APPLESS_MAIN(TestFields)
#include "tst_fields.moc"
