// Controls built at a tool window's first show: the builder runs once,
// before the window shows, whichever way the window is first reached, and a
// window of the program looks the same whether its controls waited or not.

#include "support/program_fixture.h"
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

ToolWindow* unbuilt_window(RunningProgram& program, const QString& name) {
    for (ToolWindow* window : program.plot_window().tool_windows())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Reach)

class ToolWindowContentsTest : public QObject {
    Q_OBJECT
  private slots:
    void builder_runs_once_when_first_reached_data();
    void builder_runs_once_when_first_reached();
    void builder_set_on_a_shown_window_runs_at_once();
    void steps_after_the_contents_find_the_controls();
    void program_windows_wait_for_their_first_show_data();
    void program_windows_wait_for_their_first_show();
    void first_show_looks_as_if_built_at_start_data();
    void first_show_looks_as_if_built_at_start();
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

void ToolWindowContentsTest::program_windows_wait_for_their_first_show_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"TForm4", "TForm9", "TForm91", "TForm92"})
        QTest::newRow(name) << QString(name);
}

// The calculator, the about box and the prompts are hidden at start; their
// controls are made when they are first shown.
void ToolWindowContentsTest::program_windows_wait_for_their_first_show() {
    QFETCH(QString, window);
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    program.plot_window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.plot_window()));
    ToolWindow* shown = unbuilt_window(program, window);
    QVERIFY(shown);
    QVERIFY(!shown->contents_built());
    QVERIFY(shown->findChildren<QWidget*>().isEmpty());
    shown->show();
    QVERIFY(shown->contents_built());
    QVERIFY(!shown->findChildren<QWidget*>().isEmpty());
    shown->hide();
}

void ToolWindowContentsTest::first_show_looks_as_if_built_at_start_data() {
    QTest::addColumn<QString>("window");
    for (const WindowDefinition& definition : kxexp_program().windows)
        if (definition.id != WindowId::Plot && definition.id != WindowId::Experiment)
            QTest::newRow(qPrintable(definition.class_name)) << definition.class_name;
}

// The same window of two programs: one built right after start, the other
// left to build at its show; both shown, their pictures and controls agree.
void ToolWindowContentsTest::first_show_looks_as_if_built_at_start() {
    QFETCH(QString, window);
    ProgramFixture eager_fixture;
    ProgramFixture lazy_fixture;
    RunningProgram& eager = eager_fixture.start();
    RunningProgram& lazy = lazy_fixture.start();
    ToolWindow* built = unbuilt_window(eager, window);
    ToolWindow* waiting = unbuilt_window(lazy, window);
    QVERIFY(built && waiting);
    built->build_contents();
    QStringList shown_names[2];
    QImage pictures[2];
    int i = 0;
    for (ToolWindow* shown : {built, waiting}) {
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
