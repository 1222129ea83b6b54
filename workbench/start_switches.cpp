/*
 * Tests for /K under one of two rules: the exact one looks at the raw first argument, the other
 * scans the whole list through switch_text.
 */
#include "workbench/start_switches.h"

#include "base/number_text.h"
#include "workbench/cp1252.h"

#include <algorithm>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

std::string switch_text(const QString& argument) {
    return upper_text(to_cp1252(argument)).substr(0, 10);
}

} // namespace

bool has_k_switch(const QStringList& arguments, KSwitch rule) {
    // The isEmpty test must come first, since front() needs an element.
    if (rule == KSwitch::FirstArgument)
        return !arguments.isEmpty() && (arguments.front() == "/K" || arguments.front() == "/k");
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const QString& argument) { return switch_text(argument) == "/K"; });
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
