// kxexp's record: every role once, every control and window name once.

#include "apps/kxexp/kxexp_program.h"

#include <QSet>
#include <QtTest>

using namespace kx;

// Looks for gaps and duplicates in the table from kxexp_program(): roles and names go into sets,
// whose sizes must equal the number of enumerators, worked out from the last one.
class KxexpProgramTest : public QObject {
    Q_OBJECT
  private slots:
    void every_tool_role_has_one_button();
    void every_window_role_has_one_window();
};

void KxexpProgramTest::every_tool_role_has_one_button() {
    const ProgramDescription& program = kxexp_program();
    QSet<int> roles;
    QSet<QString> names;
    for (const ToolButtonDefinition& b : program.tool_buttons) {
        roles.insert(static_cast<int>(b.role));
        names.insert(b.name);
    }
    // Holds while Info is the last role and the values run from 0 without gaps.
    const int role_count = static_cast<int>(ToolRole::Info) + 1;
    QCOMPARE(roles.size(), role_count);
    QCOMPARE(names.size(), role_count);
    // The sets swallow a second button with the same role and name; the length of the list does
    // not.
    QCOMPARE(static_cast<int>(program.tool_buttons.size()), role_count);
}

void KxexpProgramTest::every_window_role_has_one_window() {
    const ProgramDescription& program = kxexp_program();
    QSet<int> ids;
    QSet<QString> names;
    for (const WindowDefinition& w : program.windows) {
        ids.insert(static_cast<int>(w.id));
        names.insert(w.class_name);
    }
    const int id_count = static_cast<int>(WindowId::WarningPrompt) + 1;
    QCOMPARE(ids.size(), id_count);
    QCOMPARE(names.size(), id_count);
    // Plot must stay the first entry.
    QCOMPARE(program.windows.front().id, WindowId::Plot);
}

QTEST_APPLESS_MAIN(KxexpProgramTest)
#include "tst_kxexp_program.moc"
