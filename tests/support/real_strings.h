#pragma once
// A failing QCOMPARE of two long doubles (kxexp's kx::Real) shows both values
// with all the digits that tell them apart; Qt itself prints only the names.

#include <QtTest>
#include <cstdio>

namespace QTest {

template <> inline char* toString(const long double& value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return qstrdup(text);
}

} // namespace QTest
