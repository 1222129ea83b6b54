// Controls built at a tool window's first show: the builder runs once,
// before the window shows, whichever way the window is first reached, and a
// window of the program looks the same whether its controls waited or not.

#include "support/program_fixture.h"
#include "support/window_contents.h"
#include "workbench/ui/tool_window.h"

#include <QAbstractButton>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>
#include <functional>

using namespace kx;

namespace {

const WindowOutline outline{WindowId::XyPoint, "TForm2", " Probe", 200, 100, {}, {}};

// A tool window whose builder adds one label and counts its runs; the show
// event notes whether the label was there.
class ProbeWindow : public ToolWindow {
  public:
    explicit ProbeWindow(QWidget* parent) : ToolWindow(outline, parent) {
        build_contents_at_first_show([this] {
            ++builds;
            new QLabel("Inhalt", this);
        });
    }
    QLabel* label() const { return findChild<QLabel*>(); }
    int builds = 0;
    bool label_at_show = false;

  protected:
    void showEvent(QShowEvent* event) override {
        ToolWindow::showEvent(event);
        label_at_show = label() != nullptr;
    }
};

using Reach = std::function<void(ToolWindow&)>;
// The values of the state that a dialog shows and takes over.
using DialogValues = std::function<QList<int>(const WorkbenchState&)>;

} // namespace

Q_DECLARE_METATYPE(Reach)
Q_DECLARE_METATYPE(DialogValues)

class ToolWindowContentsTest : public QObject {
    Q_OBJECT
  private slots:
    void builder_runs_once_when_first_reached_data();
    void builder_runs_once_when_first_reached();
    void builder_set_on_a_shown_window_runs_at_once();
    void steps_after_the_contents_find_the_controls();
    void program_windows_wait_for_their_first_show_data();
    void program_windows_wait_for_their_first_show();
    void first_show_looks_as_if_built_at_start_data() {
        program_windows_wait_for_their_first_show_data();
    }
    void first_show_looks_as_if_built_at_start();
    void dialogs_show_the_state_before_their_first_show_data();
    void dialogs_show_the_state_before_their_first_show();
    void font_dialog_is_made_at_its_first_use();
};

void ToolWindowContentsTest::builder_runs_once_when_first_reached_data() {
    QTest::addColumn<Reach>("reach");
    QTest::addColumn<bool>("shows");
    QTest::newRow("show") << Reach([](ToolWindow& w) { w.show(); }) << true;
    QTest::newRow("show_active") << Reach([](ToolWindow& w) { w.show_active(); }) << true;
    QTest::newRow("polished first") << Reach([](ToolWindow& w) {
        w.ensurePolished();
        w.show();
    }) << true;
    QTest::newRow("build_contents") << Reach([](ToolWindow& w) { w.build_contents(); }) << false;
}

void ToolWindowContentsTest::builder_runs_once_when_first_reached() {
    QFETCH(Reach, reach);
    QFETCH(bool, shows);
    QWidget parent;
    ProbeWindow window(&parent);
    QCOMPARE(window.builds, 0);
    QVERIFY(!window.contents_built());
    QVERIFY(!window.label());

    reach(window);
    QCOMPARE(window.builds, 1);
    QVERIFY(window.contents_built());
    QVERIFY(window.label());
    if (shows) {
        QVERIFY(window.label_at_show);
        QVERIFY(window.label()->isVisible());
    }

    window.hide();
    window.show();
    window.build_contents();
    QCOMPARE(window.builds, 1);
    QCOMPARE(window.findChildren<QLabel*>().size(), 1);
    QVERIFY(window.label()->isVisible());
}

void ToolWindowContentsTest::builder_set_on_a_shown_window_runs_at_once() {
    QWidget parent;
    ToolWindow window(outline, &parent);
    window.show();
    int builds = 0;
    window.build_contents_at_first_show([&builds] { ++builds; });
    QCOMPARE(builds, 1);
    QVERIFY(window.contents_built());
}

// A step on the controls set before the first show runs after the builder
// (then it finds the label); on a built window it runs at once.
void ToolWindowContentsTest::steps_after_the_contents_find_the_controls() {
    QWidget parent;
    ProbeWindow window(&parent);
    QStringList found;
    window.after_contents_built([&] { found << (window.label() ? "label" : "none"); });
    QVERIFY(found.isEmpty());
    window.show();
    QCOMPARE(found, QStringList{"label"});
    window.after_contents_built([&] { found << "at once"; });
    QCOMPARE(found, (QStringList{"label", "at once"}));
    QCOMPARE(window.builds, 1);
}

// Every window beside the plot window but the experiment window, which
// start-up shows.
void ToolWindowContentsTest::program_windows_wait_for_their_first_show_data() {
    QTest::addColumn<QString>("window");
    for (const WindowDefinition& definition : kxexp_program().windows)
        if (definition.id != WindowId::Plot && definition.id != WindowId::Experiment)
            QTest::newRow(qPrintable(definition.class_name)) << definition.class_name;
}

// The tool windows, the calculator, the about box and the prompts are hidden
// at start; their controls are made when they are first shown.
void ToolWindowContentsTest::program_windows_wait_for_their_first_show() {
    QFETCH(QString, window);
    ProgramFixture fixture;
    check_controls_wait_for_first_show(fixture.start(), window);
}

void ToolWindowContentsTest::first_show_looks_as_if_built_at_start() {
    QFETCH(QString, window);
    ProgramFixture eager_fixture;
    ProgramFixture lazy_fixture;
    check_first_show_looks_as_if_built_at_start(eager_fixture.start(), lazy_fixture.start(),
                                                window);
}

void ToolWindowContentsTest::dialogs_show_the_state_before_their_first_show_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<DialogValues>("values");
    QTest::newRow("Tform5") << QString("Tform5") << DialogValues([](const WorkbenchState& s) {
        return QList<int>{s.hatch_colour_index, s.hatch_style};
    });
    QTest::newRow("TForm8") << QString("TForm8") << DialogValues([](const WorkbenchState& s) {
        return QList<int>{s.graph_colour_index, s.line_colour_index, int(s.auto_colour),
                          s.line_style,         s.graph_width,       s.line_width};
    });
}

// Controls reached before the window was ever shown hold the program's
// state, as if made at start: taking them over changes nothing.
void ToolWindowContentsTest::dialogs_show_the_state_before_their_first_show() {
    QFETCH(QString, window);
    QFETCH(DialogValues, values);
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    const QList<int> at_start = values(program.state());
    ToolWindow* dialog = program.window(window);
    QVERIFY(dialog && !dialog->isVisible());
    auto* apply = dialog->findChild<QAbstractButton*>("ueber_knopf");
    QVERIFY(apply);
    apply->click();
    QCOMPARE(values(program.state()), at_start);
}

// The font dialog waits for the label window to ask for it; the German
// texts of the standard dialogs hold from the start all the same.
void ToolWindowContentsTest::font_dialog_is_made_at_its_first_use() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    PlotWindow& plot = program.plot_window();
    QVERIFY(!plot.findChild<QFontDialog*>());
    QMessageBox box(QMessageBox::Question, "Frage", "Text", QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Abbrechen"));
    QFontDialog* dialog = plot.font_dialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), &plot);
    QCOMPARE(dialog->objectName(), QString("FontDialog1"));
    QCOMPARE(plot.font_dialog(), dialog);
    QCOMPARE(plot.findChildren<QFontDialog*>().size(), 1);
}

QTEST_MAIN(ToolWindowContentsTest)
#include "tst_tool_window_contents.moc"
