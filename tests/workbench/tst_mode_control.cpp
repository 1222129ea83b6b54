// The mode control without windows: a recording host stands in for the plot
// window, the tools are the ones kxexp's record lists.

#include "apps/kxexp/kxexp_program.h"
#include "support/recording_host.h"
#include "support/workbench_strings.h"
#include "workbench/mode_control.h"
#include "workbench/tools/label_tool.h"

#include <QStringList>
#include <QTest>
#include <stdexcept>

using namespace kx;

namespace {

// Checks the order of the steps that switch the drawing modes on and off. The recording host keeps
// the requests it gets as short texts, and the tests compare that list together with the state
// left behind. end_active_mode ends whatever mode is on and first resets cursor and scroll bars,
// while switch_tool_mode is the path of a mode's own button and toggles it. Tools come from the
// program's list; the flags for dragging, line and erasing sit in the state, where the tests set
// them by hand.
QString up(ToolRole role) {
    return QString("up %1").arg(static_cast<int>(role));
}

} // namespace

class ModeControlTest : public QObject {
    Q_OBJECT
  private slots:
    void nothing_active_only_resets_cursor_and_bars();
    void each_mode_ends_with_its_own_steps_data();
    void each_mode_ends_with_its_own_steps();
    void switching_on_ends_the_other_mode_first();
    void own_button_switches_its_mode_off_data();
    void own_button_switches_its_mode_off();
    void a_mode_without_a_tool_is_an_error();
    void line_button_holds_the_view_while_its_mode_is_on();
    void label_button_switches_the_mode_data();
    void label_button_switches_the_mode();
    void label_press_fixes_the_anchor_and_opens_the_window();
};

void ModeControlTest::nothing_active_only_resets_cursor_and_bars() {
    WorkbenchState state;
    RecordingHost host;
    // The result true says that no mode had to be ended; with a mode on, the same call returns
    // false.
    QVERIFY(end_active_mode(state, kxexp_program().tools, host));
    QCOMPARE(host.calls, (QStringList{"arrow", "bars on"}));
}

void ModeControlTest::each_mode_ends_with_its_own_steps_data() {
    QTest::addColumn<DrawMode>("mode");
    QTest::addColumn<bool>("busy"); // dragging, drawing a line, erasing
    QTest::addColumn<QStringList>("steps");
    const QString end_button = up(ToolRole::ProgramEnd);
    QTest::newRow("point") << DrawMode::Point << false
                           << QStringList{"show", end_button, up(ToolRole::Point), "ok"};
    // The label tool closes its text window before anything else here; the way through its own
    // button leaves that window open.
    QTest::newRow("label") << DrawMode::Label << false
                           << QStringList{QString("close %1").arg(int(WindowId::Label)), "show",
                                          end_button, up(ToolRole::Label), "ok"};
    QTest::newRow("eraser") << DrawMode::Eraser << true
                            << QStringList{"show", end_button, up(ToolRole::Eraser), "ok"};
    QTest::newRow("hatch") << DrawMode::Hatch << false
                           << QStringList{"show", end_button, up(ToolRole::Hatch), "ok"};
    // Without a rubber band there is nothing to wipe off the screen, so no show is expected.
    QTest::newRow("line idle") << DrawMode::Line << false
                               << QStringList{end_button, up(ToolRole::Line), "ok"};
    QTest::newRow("line with rubber band")
        << DrawMode::Line << true << QStringList{"show", end_button, up(ToolRole::Line), "ok"};
    QTest::newRow("dynamic point idle")
        << DrawMode::DynamicPoint << false << QStringList{end_button, "ok"};
    QTest::newRow("dynamic point dragged")
        << DrawMode::DynamicPoint << true << QStringList{"show", end_button, "ok"};
    // Neither the end button nor a button of the mode comes up here: show and ok are the whole
    // ending.
    QTest::newRow("axis parallel dragged")
        << DrawMode::AxisParallel << true << QStringList{"show", "ok"};
}

void ModeControlTest::each_mode_ends_with_its_own_steps() {
    QFETCH(DrawMode, mode);
    QFETCH(bool, busy);
    QFETCH(QStringList, steps);
    WorkbenchState state;
    state.mode = mode;
    // All three flags are set together, so that the checks below can tell a tool that clears a
    // foreign flag from one that clears its own.
    state.dragging = busy;
    state.line_in_progress = busy;
    state.erasing = busy;
    RecordingHost host;
    QVERIFY(!end_active_mode(state, kxexp_program().tools, host));
    QCOMPARE(host.calls, (QStringList{"arrow", "bars on"} + steps));
    QCOMPARE(state.mode, DrawMode::None);
    // each tool clears its own busy flag only
    QCOMPARE(state.line_in_progress, busy && mode != DrawMode::Line);
    QCOMPARE(state.erasing, busy && mode != DrawMode::Eraser);
    // Two modes share the dragging flag. In the eraser row, for example, erasing becomes false
    // while dragging and line_in_progress stay true.
    const bool dragged = mode == DrawMode::DynamicPoint || mode == DrawMode::AxisParallel;
    QCOMPARE(state.dragging, busy && !dragged);
}

void ModeControlTest::switching_on_ends_the_other_mode_first() {
    WorkbenchState state;
    state.mode = DrawMode::Eraser;
    RecordingHost host;
    host.state = &state;
    // The old mode is ended through the host, logged as ende, and this has to precede the message
    // and the button; ended later, the new mode would be the one switched off.
    switch_mode_on(state, tool_of(kxexp_program().tools, DrawMode::Point), host,
                   "Modus Punkt setzen aktiv");
    QCOMPARE(host.calls, (QStringList{"ende", "message Modus Punkt setzen aktiv 3",
                                      QString("down %1").arg(int(ToolRole::Point))}));
    QCOMPARE(state.mode, DrawMode::Point);
}

// Unlike end_active_mode, the own button leaves the cursor, the scroll bars
// and the end button alone.
void ModeControlTest::own_button_switches_its_mode_off_data() {
    QTest::addColumn<DrawMode>("mode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("steps");
    // The order differs from end_active_mode, where the mode's button comes up before ok: here ok
    // comes first.
    QTest::newRow("hatch") << DrawMode::Hatch
                           << QString::fromUtf8("Modus Flächen schraffieren aktiv")
                           << QStringList{"show", "ok", up(ToolRole::Hatch)};
    QTest::newRow("eraser") << DrawMode::Eraser << "Modus Radieren aktiv"
                            << QStringList{"show", "ok", up(ToolRole::Eraser)};
}

void ModeControlTest::own_button_switches_its_mode_off() {
    QFETCH(DrawMode, mode);
    QFETCH(QString, message);
    QFETCH(QStringList, steps);
    WorkbenchState state;
    RecordingHost host;
    host.state = &state;
    // The reference is used beyond this statement and button() is dereferenced below, so a row may
    // only name a mode whose tool has a button.
    const Tool& tool = tool_of(kxexp_program().tools, mode);
    switch_tool_mode(state, tool, host);
    QCOMPARE(host.calls, (QStringList{QString("message %1 3").arg(message),
                                      QString("down %1").arg(int(*tool.button()))}));
    QCOMPARE(state.mode, mode);
    // No press was made, so the flag is set by hand. Ending the eraser must clear it, while ending
    // hatch must leave it true.
    state.erasing = true;
    host.calls.clear();
    switch_tool_mode(state, tool, host);
    QCOMPARE(host.calls, steps);
    QCOMPARE(state.mode, DrawMode::None);
    QCOMPARE(state.erasing, mode != DrawMode::Eraser);
}

void ModeControlTest::a_mode_without_a_tool_is_an_error() {
    WorkbenchState state;
    state.mode = DrawMode::DynamicPoint;
    RecordingHost host;
    // The set holds pointers to the program's own tools, here only the one for points, so the
    // active mode finds no entry. The call must throw instead of leaving the mode on unnoticed.
    const ToolSet shared_only = {&tool_of(kxexp_program().tools, DrawMode::Point)};
    QVERIFY_THROWS_EXCEPTION(std::logic_error, end_active_mode(state, shared_only, host));
}

// The scroll bars go off after the mode is on and on again when its own
// button ends it; a line in progress goes, the surface shown again.
void ModeControlTest::line_button_holds_the_view_while_its_mode_is_on() {
    WorkbenchState state;
    RecordingHost host;
    host.state = &state;
    const Tool& line = tool_of(kxexp_program().tools, DrawMode::Line);
    switch_tool_mode(state, line, host);
    QCOMPARE(host.calls, (QStringList{"message Modus Linien zeichnen aktiv 3",
                                      QString("down %1").arg(int(ToolRole::Line)), "bars off"}));
    QCOMPARE(state.mode, DrawMode::Line);
    // Stands for a started line without any press; it is what puts show into the steps below, as
    // the idle line row above has none.
    state.line_in_progress = true;
    host.calls.clear();
    switch_tool_mode(state, line, host);
    // The bars come back last, after the button is up, just as bars off is the last step of
    // switching on.
    QCOMPARE(host.calls, (QStringList{"show", "ok", up(ToolRole::Line), "bars on"}));
    QCOMPARE(state.mode, DrawMode::None);
    QVERIFY(!state.line_in_progress);
}

const LabelTool& label_tool() {
    // The cast to a reference throws std::bad_cast if the list has another type for this mode, so
    // a wrong entry cannot pass on as a null pointer.
    return dynamic_cast<const LabelTool&>(tool_of(kxexp_program().tools, DrawMode::Label));
}

void ModeControlTest::label_button_switches_the_mode_data() {
    QTest::addColumn<DrawMode>("before");
    QTest::addColumn<DrawMode>("after");
    QTest::addColumn<QStringList>("steps");
    const QString on_message = "message Modus Grafik beschriften aktiv 3";
    const QString down = QString("down %1").arg(int(ToolRole::Label));
    QTest::newRow("off to on") << DrawMode::None << DrawMode::Label
                               << QStringList{on_message, down};
    QTest::newRow("another mode ends first")
        << DrawMode::Hatch << DrawMode::Label << QStringList{"ende", on_message, down};
    // The text window is left as it is: no close.
    QTest::newRow("on to off") << DrawMode::Label << DrawMode::None
                               << QStringList{"show", "ok", up(ToolRole::Label)};
}

void ModeControlTest::label_button_switches_the_mode() {
    QFETCH(DrawMode, before);
    QFETCH(DrawMode, after);
    QFETCH(QStringList, steps);
    WorkbenchState state;
    state.mode = before;
    RecordingHost host;
    host.state = &state;
    switch_tool_mode(state, label_tool(), host);
    QCOMPARE(host.calls, steps);
    QCOMPARE(state.mode, after);
}

// Nothing is drawn on a press: the host is asked for the window alone.
void ModeControlTest::label_press_fixes_the_anchor_and_opens_the_window() {
    WorkbenchState state;
    state.mode = DrawMode::Label;
    RecordingHost host;
    label_tool().press(state, host, {17, 230}, Qt::RightButton);
    QCOMPARE(state.label_anchor, QPoint(17, 230));
    QCOMPARE(host.calls, QStringList{QString("open %1").arg(int(WindowId::Label))});
    // The left button must act like the right one above. The point (0, 0) is a valid anchor that
    // replaces the first, and the window is asked for again.
    label_tool().press(state, host, {0, 0}, Qt::LeftButton);
    QCOMPARE(state.label_anchor, QPoint(0, 0));
    QCOMPARE(host.calls.size(), 2);
    QCOMPARE(state.mode, DrawMode::Label);
}

QTEST_APPLESS_MAIN(ModeControlTest)
#include "tst_mode_control.moc"
