// The parabola programs' windows beside the plot window make their controls
// at their first show, with the programs' own buttons and captions, and
// look as if they had been made at start.

#include "support/parabola_fixture.h"
#include "support/window_contents.h"

using namespace kx;

class ParabolaWindowContentsTest : public QObject {
    Q_OBJECT
  private slots:
    void windows_wait_for_their_first_show_data();
    void windows_wait_for_their_first_show();
    void first_show_looks_as_if_built_at_start_data() { windows_wait_for_their_first_show_data(); }
    void first_show_looks_as_if_built_at_start();
};

// Every window but the plot window and the experiment window, which
// start-up shows.
void ParabolaWindowContentsTest::windows_wait_for_their_first_show_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("window");
    for (const QByteArray program : {"kxquad", "kxvertex"})
        for (const WindowDefinition& definition : parabola_program_named(program).windows)
            if (definition.id != WindowId::Plot && definition.id != WindowId::Experiment)
                QTest::addRow("%s %s", program.constData(), qPrintable(definition.class_name))
                    << program << definition.class_name;
}

void ParabolaWindowContentsTest::windows_wait_for_their_first_show() {
    QFETCH(QByteArray, program);
    QFETCH(QString, window);
    ParabolaFixture fixture(parabola_program_named(program));
    check_controls_wait_for_first_show(fixture.start(false), window);
}

void ParabolaWindowContentsTest::first_show_looks_as_if_built_at_start() {
    QFETCH(QByteArray, program);
    QFETCH(QString, window);
    ParabolaFixture eager(parabola_program_named(program));
    ParabolaFixture lazy(parabola_program_named(program));
    check_first_show_looks_as_if_built_at_start(eager.start(false), lazy.start(false), window);
}

QTEST_MAIN(ParabolaWindowContentsTest)
#include "tst_parabola_window_contents.moc"
