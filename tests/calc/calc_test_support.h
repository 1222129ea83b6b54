#pragma once
// Shared by the calc tests: long double in test tables, readable failure texts
// and the comparison of computed values.

#include "calc/evaluator.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QTest>

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

Q_DECLARE_METATYPE(long double)
Q_DECLARE_METATYPE(kx::Dialect)

namespace calc_test {

inline QByteArray text_of(long double value) {
    char buffer[64];
    const auto result =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, 21);
    return QByteArray(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

inline const char* name_of(kx::Dialect dialect) {
    return dialect == kx::Dialect::parabola ? "parabola" : "exponential";
}

// Within 100 units in the last place of long double, relative; values whose
// computation goes through exp and ln (powers, degrees) are not exact.
inline bool close_to(long double actual, long double expected) {
    constexpr long double tolerance = 1e-17L;
    if (expected == 0)
        return std::fabs(actual) <= tolerance;
    return std::fabs(actual - expected) <= tolerance * std::fabs(expected);
}

inline std::string bytes(const QByteArray& term) {
    return term.toStdString();
}

struct WholePower {
    QByteArray term; // "b^e"
    QByteArray text; // its value, computed in whole numbers
};

// Every power b^e of a whole base 2 .. 20 with e >= 2 below 10^15: the
// evaluator's value lies a little off the whole number.
inline QList<WholePower> whole_number_powers() {
    constexpr unsigned long long limit = 1'000'000'000'000'000ULL;
    QList<WholePower> powers;
    for (unsigned long long base = 2; base <= 20; ++base) {
        unsigned long long power = base * base;
        for (int exponent = 2; power < limit; ++exponent, power *= base)
            powers.append({QByteArray::number(base) + '^' + QByteArray::number(exponent),
                           QByteArray::number(power)});
    }
    return powers;
}

} // namespace calc_test

// A computed value that is not close to the expected one, with both in full.
#define CALC_COMPARE_VALUE(actual, expected)                                                       \
    QVERIFY2(calc_test::close_to((actual), (expected)),                                            \
             QByteArray("value " + calc_test::text_of(actual) + ", expected " +                    \
                        calc_test::text_of(expected))                                              \
                 .constData())
