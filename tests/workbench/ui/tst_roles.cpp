// The shared windows ask the program record for roles: a program lacking a
// role the code asks for fails loudly, one lacking an optional window runs.

#include "support/program_fixture.h"
#include "workbench/ui/tool_window.h"

#include <QtTest>
#include <algorithm>
#include <stdexcept>

using namespace kx;

namespace {

// Runs the program from its full description and from copies with one button or window erased, and
// checks how the plot window copes. The two helpers change a copy, so the description that
// kxexp_program() gives other tests stays whole. Lookups of a missing role must throw
// std::logic_error, while quitting must work without an optional window.
ProgramDescription without_button(ToolRole role) {
    ProgramDescription program = kxexp_program();
    std::erase_if(program.tool_buttons, [role](const auto& b) { return b.role == role; });
    return program;
}

ProgramDescription without_window(WindowId id) {
    ProgramDescription program = kxexp_program();
    std::erase_if(program.windows, [id](const auto& w) { return w.id == id; });
    return program;
}

} // namespace

class RolesTest : public QObject {
    Q_OBJECT
  private slots:
    void every_button_is_found_by_its_role();
    void missing_tool_role_is_an_error();
    void missing_prompt_is_an_error_not_an_answer();
    void missing_optional_windows_leave_the_quit_path_working();
};

void RolesTest::every_button_is_found_by_its_role() {
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    for (const ToolButtonDefinition& definition : kxexp_program().tool_buttons)
        QCOMPARE(plot.button(definition.role)->objectName(), definition.name);
    // The plot window is skipped because it is the one being asked for the others.
    for (const WindowDefinition& definition : kxexp_program().windows)
        if (definition.id != WindowId::Plot)
            QCOMPARE(plot.tool_window(definition.id)->objectName(), definition.class_name);
}

void RolesTest::missing_tool_role_is_an_error() {
    const ProgramDescription program = without_button(ToolRole::Calculator);
    ProgramFixture fixture;
    // The program is built directly from the reduced description with the fixture's context;
    // fixture.start() is not called here.
    RunningProgram running(program, fixture.context);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, running.plot_window().button(ToolRole::Calculator));
}

void RolesTest::missing_prompt_is_an_error_not_an_answer() {
    const ProgramDescription program = without_window(WindowId::WarningPrompt);
    ProgramFixture fixture;
    RunningProgram running(program, fixture.context);
    // A missing prompt must throw, since any returned value would look to the caller like the
    // user's answer.
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             running.plot_window().prompt_warning(
                                 "a", "b", " Hinweis", PromptButtons::Ok, PromptEmphasis::Yes));
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             running.plot_window().tool_window(WindowId::WarningPrompt));
    // find_tool_window is the lookup for windows that may be absent: it gives null where
    // tool_window throws.
    QCOMPARE(running.plot_window().find_tool_window(WindowId::WarningPrompt), nullptr);
}

// The parabola programs have no axis-parallel window; quitting closes the
// windows the program has.
void RolesTest::missing_optional_windows_leave_the_quit_path_working() {
    const ProgramDescription program = without_window(WindowId::AxisParallel);
    ProgramFixture fixture;
    RunningProgram running(program, fixture.context);
    running.plot_window().show();
    ToolWindow* calculator = running.plot_window().tool_window(WindowId::Calculator);
    calculator->show();
    // The spy must be connected before quitting, because it counts only signals sent after it was
    // made.
    QSignalSpy ended(&running.plot_window(), &PlotWindow::program_ended);
    running.plot_window().quit_without_asking();
    QCOMPARE(ended.count(), 1);
}

QTEST_MAIN(RolesTest)
#include "tst_roles.moc"
