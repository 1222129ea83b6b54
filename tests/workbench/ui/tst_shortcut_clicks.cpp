// Every button of the program's windows that has a mnemonic: each press of
// its shortcut is one click, however quickly the presses follow each other.

#include "support/program_fixture.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/tool_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using namespace kx;

namespace {

QList<QWidget*> all_windows(RunningProgram& program) {
    QList<QWidget*> windows;
    for (const WindowDefinition& definition : kxexp_program().windows)
        windows << window_of(program, definition.class_name);
    return windows;
}

} // namespace

class ShortcutClicksTest : public QObject {
    Q_OBJECT
  private slots:
    void thirty_presses_are_thirty_clicks_data();
    void thirty_presses_are_thirty_clicks();
};

void ShortcutClicksTest::thirty_presses_are_thirty_clicks_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    int buttons = 0;
    for (QWidget* window : all_windows(program)) {
        if (window->objectName() == "TForm9")
            continue; // any key closes the about box, Alt among them
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->window() == window && !button->shortcut().isEmpty()) {
                QTest::addRow("%s %s", qPrintable(window->objectName()),
                              qPrintable(button->objectName()))
                    << window->objectName() << button->objectName();
                ++buttons;
            }
    }
    // the tool bar's two, the experiment window's two, the axis-parallel
    // window's one, the calculator's two, the two of each point dialog, the
    // label window's three, the two of the colour and of the hatch dialog and
    // the three of each prompt
    QCOMPARE(buttons, 24);
}

// The button's own handler is taken off, so that only the clicks are counted.
void ShortcutClicksTest::thirty_presses_are_thirty_clicks() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    program.plot_window().show();
    QWidget* target = window_of(program, window);
    auto* pressed = target->findChild<QAbstractButton*>(button);
    QVERIFY(pressed);
    QObject::disconnect(pressed, &QAbstractButton::clicked, nullptr, nullptr);
    target->show();
    QVERIFY(activate_window(target));
    pressed->setVisible(true);
    pressed->setEnabled(true); // the experiment's buttons wait for its start
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    for (int press = 0; press < 30; ++press)
        QTest::keySequence(target, pressed->shortcut());
    QCOMPARE(clicks.count(), 30);
}

QTEST_MAIN(ShortcutClicksTest)
#include "tst_shortcut_clicks.moc"
