#pragma once
// Checks of tool windows whose controls wait for their first show, for any
// program started inside the test process.

#include "workbench/ui/plot_window.h"
#include "workbench/ui/program_run.h"
#include "workbench/ui/tool_window.h"

#include <QtTest>

// The window by class name, its controls left as they are (unlike
// RunningProgram::window, which makes them).
inline kx::ToolWindow* unbuilt_window(kx::RunningProgram& program, const QString& name) {
    for (kx::ToolWindow* window : program.plot_window().tool_windows())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

// The window of a shown program has no controls until it is first shown,
// and has them then.
inline void check_controls_wait_for_first_show(kx::RunningProgram& program, const QString& name) {
    program.plot_window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.plot_window()));
    kx::ToolWindow* shown = unbuilt_window(program, name);
    QVERIFY(shown);
    QVERIFY(!shown->contents_built());
    QVERIFY(shown->findChildren<QWidget*>().isEmpty());
    shown->show();
    QVERIFY(shown->contents_built());
    QVERIFY(!shown->findChildren<QWidget*>().isEmpty());
    shown->hide();
}

// The same window of two runs of a program: one built right after start,
// the other left to build at its show; both shown, their pictures and
// controls agree.
inline void check_first_show_looks_as_if_built_at_start(kx::RunningProgram& eager,
                                                        kx::RunningProgram& lazy,
                                                        const QString& name) {
    kx::ToolWindow* built = unbuilt_window(eager, name);
    kx::ToolWindow* waiting = unbuilt_window(lazy, name);
    QVERIFY(built && waiting);
    built->build_contents();
    QStringList shown_names[2];
    QImage pictures[2];
    int i = 0;
    for (kx::ToolWindow* shown : {built, waiting}) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        for (QWidget* control : shown->findChildren<QWidget*>())
            shown_names[i] << control->objectName() + (control->isVisible() ? " shown" : " hidden");
        pictures[i] = shown->grab().toImage();
        shown->hide();
        ++i;
    }
    QCOMPARE(shown_names[1], shown_names[0]);
    QVERIFY(!pictures[0].isNull());
    QCOMPARE(pictures[1], pictures[0]);
}
