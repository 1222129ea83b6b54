/*
 * Checks how kx turns text into numbers and numbers into text, mainly by comparing results with
 * tables of inputs and expected outputs. Each slot ending in _data fills the table for the slot
 * named like it without that ending, which Qt Test then runs once per row and which fetches the
 * columns by name and type. The sign of zero, very long output and independence from the locale
 * are checked without a table. Texts travel as QByteArray, so single bytes reach the std::string
 * functions unchanged. The process-wide locale is the one state a check alters, and it is put back
 * before any result is judged.
 */
#include "base/number_text.h"
#include "support/real_strings.h"

#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <numbers>

using namespace kx;

// Qt has no built-in meta type for long double, and addColumn and QFETCH need one. The macro has
// to stand outside any namespace and before the first column of this type.
Q_DECLARE_METATYPE(long double)

namespace {

// Serves failure messages only. The value is narrowed to double, so 1e400L prints as inf and two
// neighbouring long doubles can print alike; the comparisons themselves stay in long double.
QString text_of(long double value) {
    return QString::number(double(value), 'g', 21);
}

// A C++ locale that writes and reads numbers with a decimal comma.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte value 3, not the digit, asks for groups of three: a stream with this facet writes
    // 1234.5 as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

// Qt Test finds the checks through the meta object, so a new one must be declared under private
// slots, and its table slot must bear the same name plus _data to be paired with it.
class TestNumberText : public QObject {
    Q_OBJECT

  private slots:
    void numbers_are_read_data();
    void numbers_are_read();
    void zero_keeps_its_sign();
    void non_numbers_are_refused_data();
    void non_numbers_are_refused();
    void leading_part_value_data();
    void leading_part_value();
    void whole_numbers_data();
    void whole_numbers();
    void fixed_point_data();
    void fixed_point();
    void huge_fixed_point_is_complete();
    void numbers_ignore_the_locale();
    void clean_number_text_data();
    void clean_number_text();
    void upper_text_data();
    void upper_text();
    void pad_text_data();
    void pad_text();
};

void TestNumberText::numbers_are_read_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<long double>("expected");
    QTest::newRow("whole") << QByteArray("12") << 12.0L;
    QTest::newRow("leading blanks") << QByteArray("   1.5") << 1.5L;
    QTest::newRow("plus sign") << QByteArray("+2") << 2.0L;
    QTest::newRow("minus sign") << QByteArray("-3.25") << -3.25L;
    QTest::newRow("blanks before the sign") << QByteArray("  -7") << -7.0L;
    // A point without any digit counts as zero here, although strtold would find no number in it.
    QTest::newRow("lone point is zero") << QByteArray(".") << 0.0L;
    // Since -0.0 == 0.0, these rows cannot tell which zero came back; zero_keeps_its_sign looks at
    // that.
    QTest::newRow("signed lone point") << QByteArray("-.") << 0.0L;
    QTest::newRow("no digits after the point") << QByteArray("5.") << 5.0L;
    QTest::newRow("no digits before the point") << QByteArray(".5") << 0.5L;
    QTest::newRow("exponent") << QByteArray("1e3") << 1000.0L;
    QTest::newRow("capital exponent, negative") << QByteArray("1E-2") << 0.01L;
    QTest::newRow("exponent with plus") << QByteArray("2.5e+1") << 25.0L;
    QTest::newRow("exponent after a lone point") << QByteArray(".e5") << 0.0L;
    QTest::newRow("leading zeros") << QByteArray("00012.50") << 12.5L;
    QTest::newRow("minus zero") << QByteArray("-0") << 0.0L;
    // The L suffix matters: 0.1 without it would be rounded to double first and differ from the
    // long double nearest to one tenth.
    QTest::newRow("one tenth exactly as the literal") << QByteArray("0.1") << 0.1L;
    // Underflow is accepted as zero, whereas the overflowing 1e5000 is refused in the table of
    // non-numbers.
    QTest::newRow("below the smallest value gives zero") << QByteArray("1e-5000") << 0.0L;
    // Double ends near 1.8e308, so the row passes only if no step of the reading goes through
    // double. It also needs a platform whose long double has the wider range.
    QTest::newRow("beyond double, within long double") << QByteArray("1e400") << 1e400L;
    QTest::newRow("exponent after the point") << QByteArray("1.E3") << 1000.0L;
    QTest::newRow("negative with negative exponent") << QByteArray("-1e-3") << -0.001L;
    QTest::newRow("largest long double")
        << QByteArray("1.18973149535723176502e4932") << std::numeric_limits<long double>::max();
    QTest::newRow("full precision")
        << QByteArray("3.14159265358979323851") << std::numbers::pi_v<long double>;
}

void TestNumberText::numbers_are_read() {
    QFETCH(QByteArray, text);
    QFETCH(long double, expected);
    const std::optional<long double> value = to_number(text.toStdString());
    QVERIFY(value.has_value());
    // The comparison is exact, with no tolerance, so a reading that is off by the last bit fails.
    // The check before it returns from the slot on an empty result, which keeps the dereference
    // valid.
    QVERIFY2(*value == expected, qPrintable(text_of(*value)));
}

// kxcalc evaluates with x = -0 as typed; 1/x then tells the two zeros apart.
void TestNumberText::zero_keeps_its_sign() {
    // The last text underflows, and even then the minus sign has to survive.
    for (const char* text : {"-0", "-0.000", "-.", "-1e-5000"}) {
        const std::optional<long double> value = to_number(text);
        // There are no table rows to name the failing case, so the text itself is the message.
        QVERIFY2(value && *value == 0 && std::signbit(*value), text);
    }
    // The counterpart: without it, a reader that gave every zero a minus sign would pass.
    const std::optional<long double> plus = to_number("0.0");
    QVERIFY(plus && !std::signbit(*plus));
}

void TestNumberText::non_numbers_are_refused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks only") << QByteArray("   ");
    QTest::newRow("lone plus") << QByteArray("+");
    QTest::newRow("lone minus") << QByteArray("-");
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("decimal comma") << QByteArray("1,5");
    QTest::newRow("two points") << QByteArray("1.2.3");
    QTest::newRow("exponent without digits") << QByteArray("1e");
    QTest::newRow("exponent with sign only") << QByteArray("1e+");
    QTest::newRow("exponent without mantissa") << QByteArray("e5");
    QTest::newRow("trailing blank") << QByteArray("1.5 ");
    QTest::newRow("trailing letter") << QByteArray("1x");
    QTest::newRow("two signs") << QByteArray("--1");
    QTest::newRow("mixed signs") << QByteArray("+-1");
    // Leading spaces are accepted but other white space is not, unlike strtold, which skips tabs
    // as well and also takes the hexadecimal, inf and nan forms below.
    QTest::newRow("tab is not a blank") << QByteArray("\t1");
    QTest::newRow("hexadecimal") << QByteArray("0x10");
    QTest::newRow("infinity word") << QByteArray("inf");
    QTest::newRow("nan word") << QByteArray("nan");
    QTest::newRow("beyond long double") << QByteArray("1e5000");
    QTest::newRow("beyond long double after a point") << QByteArray("1.e5000");
    // The exponent equals that of the largest value, about 1.1897e4932, so looking at the exponent
    // alone would not be enough to refuse this.
    QTest::newRow("just above the largest long double") << QByteArray("1.2e4932");
    QTest::newRow("error text of the calculator") << QByteArray("ERROR");
    // The exponent has twenty digits and does not fit a 64-bit integer, so it must not wrap round
    // into a small one.
    QTest::newRow("beyond long double, negative") << QByteArray("-1e99999999999999999999");
    QTest::newRow("blank inside") << QByteArray("1 5");
    // The literal is split because \05 would be read as a single octal escape, and the length 3 is
    // given because the constructor would otherwise stop at the zero byte.
    QTest::newRow("zero byte inside") << QByteArray("1\0"
                                                    "5",
                                                    3);
}

void TestNumberText::non_numbers_are_refused() {
    QFETCH(QByteArray, text);
    // The view is built with its size; from the bare pointer it would end at the zero byte and
    // leave "1", a valid number.
    QVERIFY(!to_number(std::string_view(text.constData(), std::size_t(text.size()))));
}

// The value comes from the longest start of the text that reads as a number, and is zero if there
// is none. For "1e" the unfinished exponent is left out, which gives 1.
void TestNumberText::leading_part_value_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<long double>("expected");
    QTest::newRow("whole text a number") << QByteArray("2.5") << 2.5L;
    QTest::newRow("letters after a number") << QByteArray("2000x") << 2000.0L;
    QTest::newRow("second point") << QByteArray("1.5.3") << 1.5L;
    QTest::newRow("unfinished exponent") << QByteArray("1e") << 1.0L;
    QTest::newRow("nothing readable") << QByteArray("abc") << 0.0L;
    QTest::newRow("lone minus") << QByteArray("-") << 0.0L;
    QTest::newRow("small value, then letters") << QByteArray(".05x") << 0.05L;
    QTest::newRow("negative, then letters") << QByteArray("-2000abc") << -2000.0L;
    // Overflow gives infinity with the sign of the number here, while to_number returns no value
    // for 1e5000.
    QTest::newRow("overflow saturates")
        << QByteArray("1e5000x") << std::numeric_limits<long double>::infinity();
    QTest::newRow("negative overflow saturates")
        << QByteArray("-1e5000") << -std::numeric_limits<long double>::infinity();
}

void TestNumberText::leading_part_value() {
    QFETCH(QByteArray, text);
    QFETCH(long double, expected);
    const long double value = leading_number_value(text.toStdString());
    QVERIFY2(value == expected, qPrintable(text_of(value)));
}

void TestNumberText::whole_numbers_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("digit") << QByteArray("3") << true << 3LL;
    QTest::newRow("blanks and minus") << QByteArray("  -12") << true << -12LL;
    QTest::newRow("plus") << QByteArray("+7") << true << 7LL;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7LL;
    // The magnitude is one more than the largest positive value, so it cannot be gathered as a
    // positive long and then negated. The same digits without the minus are refused below. Both
    // rows presume a long of 64 bits.
    QTest::newRow("smallest long")
        << QByteArray("-9223372036854775808") << true << std::numeric_limits<qlonglong>::min();
    QTest::newRow("empty") << QByteArray("") << false << 0LL;
    QTest::newRow("lone minus") << QByteArray("-") << false << 0LL;
    QTest::newRow("point") << QByteArray("1.0") << false << 0LL;
    QTest::newRow("trailing blank") << QByteArray("1 ") << false << 0LL;
    QTest::newRow("letter") << QByteArray("a") << false << 0LL;
    QTest::newRow("exponent") << QByteArray("1e2") << false << 0LL;
    QTest::newRow("beyond long") << QByteArray("9223372036854775808") << false << 0LL;
    QTest::newRow("far beyond long") << QByteArray("99999999999999999999999") << false << 0LL;
}

void TestNumberText::whole_numbers() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(qlonglong, expected);
    const std::optional<long> value = to_whole_number(text.toStdString());
    QCOMPARE(value.has_value(), valid);
    // Refused rows carry 0 only to fill the column; it is not compared.
    if (valid)
        QCOMPARE(qlonglong(*value), expected);
}

void TestNumberText::fixed_point_data() {
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("min_width");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("negative view edge") << -8.2L << 3 << 0 << QByteArray("-8.200");
    QTest::newRow("positive view edge") << 8.2L << 3 << 0 << QByteArray("8.200");
    QTest::newRow("zero") << 0.0L << 3 << 0 << QByteArray("0.000");
    // The sign is judged after rounding: -0.0001 becomes 0.000 at three decimals, and no "-0.000"
    // may appear.
    QTest::newRow("tiny negative has no sign") << -0.0001L << 3 << 0 << QByteArray("0.000");
    QTest::newRow("minus zero has no sign") << -0.0L << 1 << 0 << QByteArray("0.0");
    QTest::newRow("more than six characters") << -123.456L << 3 << 0 << QByteArray("-123.456");
    QTest::newRow("rounds") << 1.23456789L << 5 << 0 << QByteArray("1.23457");
    QTest::newRow("no decimals") << 42.0L << 0 << 0 << QByteArray("42");
    // The width is a minimum for the whole text: "1.500" has five characters and gets two blanks
    // to reach 7, while "-12.5" in the next row exceeds its width of 3 and is not cut.
    QTest::newRow("blanks up to the width") << 1.5L << 3 << 7 << QByteArray("  1.500");
    QTest::newRow("width already reached") << -12.5L << 1 << 3 << QByteArray("-12.5");
    QTest::newRow("large") << 1e10L << 5 << 0 << QByteArray("10000000000.00000");
    QTest::newRow("negative decimals count as none") << 7.0L << -2 << 0 << QByteArray("7");
    QTest::newRow("twelve decimals") << 1.0L / 3 << 12 << 0 << QByteArray("0.333333333333");
    // 0.125 is exact in binary, so this is a true tie between 0.12 and 0.13, and the even last
    // digit wins. clean_number_text differs and rounds ties away from zero.
    QTest::newRow("tie rounds to even") << -0.125L << 2 << 0 << QByteArray("-0.12");
    QTest::newRow("large whole part") << 1e20L << 2 << 0 << QByteArray("100000000000000000000.00");
}

void TestNumberText::fixed_point() {
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(int, min_width);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(format_fixed(value, decimals, min_width)), expected);
}

void TestNumberText::huge_fixed_point_is_complete() {
    // Every digit of the value is written: reading the text back gives it again.
    const std::string text = format_fixed(1e4000L, 2);
    // About 4000 digits stand before the point, so output through a buffer of ordinary size would
    // be cut off and fail here.
    QVERIFY(text.size() > 4000);
    QVERIFY(text.ends_with(".00"));
    const std::optional<long double> back = to_number(text);
    QVERIFY(back && *back == 1e4000L);
}

void TestNumberText::numbers_ignore_the_locale() {
    // The new locale owns the facet and deletes it with its last copy, so no delete is needed. A
    // locale combined this way has no name, so making it global cannot be relied on to change the
    // C locale; that is set separately.
    const std::locale previous_cpp =
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // A null argument only asks for the current setting. The answer is copied because a later
    // setlocale call may overwrite the storage it points to.
    const std::string previous_c = std::setlocale(LC_ALL, nullptr);
    const bool german_c_locale =
        std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");

    // Results are only collected while the foreign locales are active. A failing QVERIFY returns
    // at once and would otherwise leave the comma locale set for the following checks.
    const std::optional<long double> point = to_number("1.5");
    const std::optional<long double> comma = to_number("1,5");
    const std::string fixed = format_fixed(-1234.5L, 2);

    std::setlocale(LC_ALL, previous_c.c_str());
    std::locale::global(previous_cpp);

    QVERIFY(point && *point == 1.5L);
    QVERIFY(!comma);
    // With the comma locale in effect the text would have been "-1.234,50".
    QCOMPARE(QByteArray::fromStdString(fixed), QByteArray("-1234.50"));
    // Without a German locale setlocale changed nothing, so the C side was tried under the old
    // setting; this is reported and does not fail the check.
    if (!german_c_locale)
        qInfo("no German C locale installed; only the C++ locale was changed");
}

void TestNumberText::clean_number_text_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("trailing zeros and point") << QByteArray("1.000") << 5 << QByteArray("1");
    QTest::newRow("negative half") << QByteArray("-0.500") << 5 << QByteArray("-0.5");
    QTest::newRow("small value stays") << QByteArray("0.0004") << 5 << QByteArray("0.0004");
    QTest::newRow("below five decimals") << QByteArray("0.000001") << 5 << QByteArray("0");
    QTest::newRow("ten digits") << QByteArray("1e10") << 5 << QByteArray("10000000000");
    QTest::newRow("rounded to five decimals")
        << QByteArray("1.23456789") << 5 << QByteArray("1.23457");
    QTest::newRow("snaps up") << QByteArray("2.9996") << 5 << QByteArray("3");
    QTest::newRow("snaps away from zero") << QByteArray("-0.9999") << 5 << QByteArray("-1");
    // A value at most slightly below the next whole number in magnitude is raised to it: 0.9975
    // lacks 0.0025 and becomes 1, while 2.996 lacks 0.004 and stays. Values just above a whole
    // number, such as 2.0004, are not pulled down.
    QTest::newRow("snaps within 0.003") << QByteArray("0.9975") << 5 << QByteArray("1");
    QTest::newRow("negative snaps") << QByteArray("-2.9990") << 5 << QByteArray("-3");
    QTest::newRow("more than 0.003 below") << QByteArray("2.996") << 5 << QByteArray("2.996");
    QTest::newRow("just above stays") << QByteArray("2.0004") << 5 << QByteArray("2.0004");
    QTest::newRow("whole value stays") << QByteArray("3") << 5 << QByteArray("3");
    QTest::newRow("zero") << QByteArray("0") << 5 << QByteArray("0");
    QTest::newRow("negative zero") << QByteArray("-0.000") << 5 << QByteArray("0");
    QTest::newRow("empty") << QByteArray("") << 5 << QByteArray("0");
    QTest::newRow("not a number") << QByteArray("abc") << 5 << QByteArray("0");
    QTest::newRow("fixed text with blanks") << QByteArray("  2.500") << 5 << QByteArray("2.5");
    // The result fills 15 characters: "E16" takes three, which leaves "1." and ten decimals.
    QTest::newRow("seventeen whole digits in exponent form, none cut off")
        << QByteArray("12345678901234567") << 5 << QByteArray("1.2345678901E16");
    QTest::newRow("number after 15 characters is read")
        << QByteArray("               7") << 5 << QByteArray("7");
    // The value lacks 0.0015 to the next whole number. Reading just the first 15 characters would
    // give 9999999999999.9, too far off to snap.
    QTest::newRow("snaps on the full value")
        << QByteArray("9999999999999.9985") << 5 << QByteArray("10000000000000");
    // Five decimals are asked for, but ten whole digits and the point leave room for only four
    // within 15 characters.
    QTest::newRow("rounds the full value")
        << QByteArray("1234567890.123456") << 5 << QByteArray("1234567890.1235");
    // 0.015625 is 1/64 and exact in binary, so five decimals give a true tie; rounding to even
    // would yield 0.01562.
    QTest::newRow("tie rounds away from zero")
        << QByteArray("0.015625") << 5 << QByteArray("0.01563");
    QTest::newRow("negative tie rounds away from zero")
        << QByteArray("-2.015625") << 5 << QByteArray("-2.01563");
    QTest::newRow("too many digits keeps its form")
        << QByteArray("1e20") << 5 << QByteArray("1e20");
    // The value is 1.23456789012345E116. "E116" leaves room for nine decimals, 1.234567890, and
    // the final zero is then dropped.
    QTest::newRow("too many digits in a long text in exponent form")
        << QByteArray("+12345678901234.5000e0103") << 5 << QByteArray("1.23456789E116");
    // The minus sign counts towards the length: with 14 digits it makes 15 characters.
    QTest::newRow("fifteen whole digits fit")
        << QByteArray("-12345678901234") << 5 << QByteArray("-12345678901234");
    QTest::newRow("eleven decimals")
        << QByteArray("0.333333333333") << 11 << QByteArray("0.33333333333");
    // The snapping distance does not shrink with more decimals: 5.9985 lacks 0.0015 and becomes 6
    // even at eleven.
    QTest::newRow("eleven decimals snap") << QByteArray("5.998500000000") << 11 << QByteArray("6");
    QTest::newRow("no decimals") << QByteArray("2.4") << 0 << QByteArray("2");
    QTest::newRow("no decimals, fifteen whole digits")
        << QByteArray("123456789012345") << 0 << QByteArray("123456789012345");
}

void TestNumberText::clean_number_text() {
    QFETCH(QByteArray, text);
    QFETCH(int, decimals);
    QFETCH(QByteArray, expected);
    // The kx:: is needed because inside the class the plain name finds the slot itself; upper_text
    // and pad_text are called the same way for that reason.
    const std::string cleaned = kx::clean_number_text(text.toStdString(), decimals);
    QCOMPARE(QByteArray::fromStdString(cleaned), expected);
    QVERIFY(cleaned.size() <= kx::clean_text_length);
}

void TestNumberText::upper_text_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("ascii letters") << QByteArray("abc xyz /k") << QByteArray("ABC XYZ /K");
    // The bytes are Latin-1, one per letter, so a UTF-8 source text would not do here.
    QTest::newRow("umlauts") << QByteArray("\xE4\xF6\xFC") << QByteArray("\xC4\xD6\xDC");
    QTest::newRow("capital umlauts stay")
        << QByteArray("\xC4\xD6\xDC") << QByteArray("\xC4\xD6\xDC");
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the e would become part of it.
    QTest::newRow("sharp s stays") << QByteArray("stra\xDF"
                                                 "e")
                                   << QByteArray("STRA\xDF"
                                                 "E");
    // Latin-1 does have capitals for these two letters, but among the accented letters tested only
    // the umlauts are raised.
    QTest::newRow("other accents stay") << QByteArray("caf\xE9 \xE0") << QByteArray("CAF\xE9 \xE0");
    QTest::newRow("digits and signs stay") << QByteArray("1.5,-") << QByteArray("1.5,-");
    QTest::newRow("cut to 100") << QByteArray(150, 'a') << QByteArray(100, 'A');
}

void TestNumberText::upper_text() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(kx::upper_text(text.toStdString())), expected);
}

// n is the length of the whole result, not the number of fill characters: "-1" with n = 5 gets
// three blanks. Side 1 puts them on the left, while 0 and 7 put them on the right.
void TestNumberText::pad_text_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("fill");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("side");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("blanks on the left") << QByteArray("-1") << ' ' << 5 << 1 << QByteArray("   -1");
    QTest::newRow("blanks on the right")
        << QByteArray("-1") << ' ' << 5 << 0 << QByteArray("-1   ");
    QTest::newRow("other side counts as right")
        << QByteArray("ab") << '*' << 4 << 7 << QByteArray("ab**");
    // Cutting keeps the start of the text even when the fill would go on the left.
    QTest::newRow("cut to n") << QByteArray("abcdef") << '*' << 3 << 1 << QByteArray("abc");
    QTest::newRow("exact length") << QByteArray("abc") << '*' << 3 << 0 << QByteArray("abc");
    QTest::newRow("zero length") << QByteArray("abc") << '*' << 0 << 0 << QByteArray("");
    QTest::newRow("negative length") << QByteArray("abc") << '*' << -4 << 1 << QByteArray("");
    // The result is capped at 100 characters, so n = 150 adds 99 points to the one letter.
    QTest::newRow("at most 100 when filling")
        << QByteArray("x") << '.' << 150 << 0 << QByteArray("x") + QByteArray(99, '.');
    QTest::newRow("long text cut to 100")
        << QByteArray(150, 'z') << '.' << 120 << 1 << QByteArray(100, 'z');
}

void TestNumberText::pad_text() {
    QFETCH(QByteArray, text);
    QFETCH(char, fill);
    QFETCH(int, n);
    QFETCH(int, side);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(kx::pad_text(text.toStdString(), fill, n, side)), expected);
}

// No application object is created, as the checks need neither an event loop nor a display.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
