/*
 * Specialises QTest::toString so that a failing QCOMPARE prints a draw mode's name or a window's
 * number, as a heap copy that Qt Test frees.
 */
#pragma once
// The workbench's codes by name in failing comparisons.

#include "support/real_strings.h"
#include "workbench/draw_mode.h"
#include "workbench/roles.h"

namespace QTest {

template <> inline char* toString(const kx::DrawMode& mode) {
    // Indexed by the enum's value, so the order must match DrawMode.
    static const char* const names[] = {"None",   "Point", "Line",         "Label",
                                        "Eraser", "Hatch", "DynamicPoint", "AxisParallel"};
    return qstrdup(names[static_cast<int>(mode)]);
}

template <> inline char* toString(const kx::WindowId& id) {
    return qstrdup(QByteArray("WindowId ") + QByteArray::number(static_cast<int>(id)));
}

} // namespace QTest
