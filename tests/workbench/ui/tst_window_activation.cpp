// Every window the user opens becomes the active window, so that its keys
// reach it at once: the about box, the calculator and the prompts, also when
// the window was open already behind the plot window.

#include "support/program_fixture.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/prompt_window.h"
#include "workbench/ui/tool_window.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

using namespace kx;

namespace {

// Activation arrives as an event from the window system some time after the request, so this runs
// the event loop until the window is active and returns false when the default timeout of qWaitFor
// passes first.
bool becomes_active(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Notes its activation and deactivation steps.
class StepsWindow : public ToolWindow {
  public:
    explicit StepsWindow(const WindowOutline& outline) : ToolWindow(outline, nullptr) {}
    // Holds the steps in the order they ran, so a repeated or swapped step shows up as a different
    // list.
    QStringList steps;

  protected:
    void window_activated() override { steps << "activated"; }
    void window_deactivated() override { steps << "deactivated"; }
};

} // namespace

class WindowActivationTest : public QObject {
    Q_OBJECT
  private slots:
    void opened_window_becomes_active_data();
    void opened_window_becomes_active();
    void waiting_prompt_is_the_active_window_data();
    void waiting_prompt_is_the_active_window();
    void passed_activation_runs_both_steps_once_data();
    void passed_activation_runs_both_steps_once();
};

void WindowActivationTest::opened_window_becomes_active_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("open_before"); // open already, behind the active plot window
    QTest::newRow("Info: about box") << "knopf21"
                                     << "TForm9" << false;
    QTest::newRow("Info: about box open behind") << "knopf21"
                                                 << "TForm9" << true;
    QTest::newRow("calculator") << "knopf14"
                                << "TForm4" << false;
    QTest::newRow("calculator open behind") << "knopf14"
                                            << "TForm4" << true;
    QTest::newRow("xy point") << "knopf08"
                              << "TForm2" << false;
    QTest::newRow("xy point open behind") << "knopf08"
                                          << "TForm2" << true;
}

void WindowActivationTest::opened_window_becomes_active() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(bool, open_before);
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    ToolWindow* opened = program.window(window);
    if (open_before)
        opened->show();
    // The plot window has to be active before the click. In the rows with the window open already,
    // show() alone could have activated it, and the last check would then pass without the click
    // doing anything.
    QVERIFY(activate_window(&plot));
    // Confirms the start that the row asks for: still hidden, or still open after the plot window
    // became active.
    QCOMPARE(opened->isVisible(), open_before);

    plot.findChild<kx::SpeedButton*>(button)->click();
    QVERIFY(opened->isVisible());
    QVERIFY(becomes_active(opened));
}

void WindowActivationTest::waiting_prompt_is_the_active_window_data() {
    QTest::addColumn<bool>("warning");
    QTest::newRow("question") << false;
    QTest::newRow("warning") << true;
}

void WindowActivationTest::waiting_prompt_is_the_active_window() {
    QFETCH(bool, warning);
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    plot.show();
    QVERIFY(activate_window(&plot));
    auto* prompt = qobject_cast<PromptWindow*>(program.window(warning ? "TForm91" : "TForm92"));
    bool active_while_waiting = false;
    // Has to be queued before the prompt opens, because the prompt call below returns only after
    // the answer; the timer fires inside the prompt's wait. The lambda stores its finding instead
    // of verifying it, since a failed QVERIFY would leave the lambda before the click and the
    // prompt would go on waiting.
    QTimer::singleShot(0, prompt, [&] {
        active_while_waiting = becomes_active(prompt);
        prompt->ja_knopf()->click();
    });
    const int result =
        static_cast<int>(warning ? plot.prompt_warning("Zeile", {}, " Hinweis", PromptButtons::Ok,
                                                       PromptEmphasis::Yes)
                                 : plot.prompt_question("Zeile", {}, " Frage", PromptButtons::YesNo,
                                                        PromptEmphasis::Yes));
    // The same result in both rows, since the lambda clicks ja_knopf for the question and for the
    // warning with PromptButtons::Ok alike.
    QCOMPARE(result, 6);
    QVERIFY(active_while_waiting);
}

// An activation passed through a window that was never active runs its
// activation and its deactivation steps; a window that has been active, or
// had one passed already, runs nothing more.
void WindowActivationTest::passed_activation_runs_both_steps_once_data() {
    QTest::addColumn<bool>("active_before");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("never active") << false << QStringList{"activated", "deactivated"};
    QTest::newRow("active before")
        << true << QStringList{"activated", "deactivated"}; // the real ones only
}

void WindowActivationTest::passed_activation_runs_both_steps_once() {
    QFETCH(bool, active_before);
    QFETCH(QStringList, steps);
    WindowOutline outline{};
    outline.class_name = "TStepsWindow";
    outline.width = 200;
    outline.height = 100;
    StepsWindow window(outline);
    QWidget other;
    // The real activation records "activated" and the switch to the other window "deactivated", so
    // here the list is complete before the first passed activation, and both calls below must add
    // nothing.
    if (active_before) {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(becomes_active(&window));
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(becomes_active(&other));
    }
    window.pass_activation();
    // Without an earlier activation the first call records both steps. This second one must add
    // none, or the list would hold four entries instead of two.
    window.pass_activation();
    QCOMPARE(window.steps, steps);
}

QTEST_MAIN(WindowActivationTest)
#include "tst_window_activation.moc"
