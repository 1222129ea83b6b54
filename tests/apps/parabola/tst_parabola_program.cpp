// The records of kxquad and kxvertex: window order, tool bar, and the
// picture the started program shows.

#include "apps/kxquad/kxquad_program.h"
#include "apps/kxvertex/kxvertex_program.h"
#include "support/parabola_fixture.h"
#include "workbench/coordinate_system.h"

#include <QSet>

using namespace kx;

// Checks the constant records first and then a started window against them, so a wrong number in a
// record can be told from a wrong use of it. The tool bar test compares names, positions and roles
// in the record and afterwards looks up the real buttons by name. The last test starts a program,
// activates its experiment window and compares the surface with a freshly drawn coordinate system.
class ParabolaProgramTest : public QObject {
    Q_OBJECT
  private slots:
    void windows_in_creation_order_data() { add_parabola_program_rows(); }
    void windows_in_creation_order();
    void tool_bar_data();
    void tool_bar();
    void separators_data();
    void separators();
    void starts_with_the_coordinate_system_only_data() { add_parabola_program_rows(); }
    void starts_with_the_coordinate_system_only();
};

void ParabolaProgramTest::windows_in_creation_order() {
    QFETCH(QByteArray, program);
    QStringList names;
    // The names are collected in the order of the record and compared as one list, so a swapped,
    // missing or extra window fails. The mixed spelling with Tform5 and Tform6 is part of the
    // expectation.
    for (const WindowDefinition& w : parabola_program_named(program).windows)
        names << w.class_name;
    QCOMPARE(names, QStringList({"TForm1", "TForm3", "TForm4", "Tform5", "Tform6", "TForm7",
                                 "TForm8", "TForm2", "TForm9"}));
}

void ParabolaProgramTest::tool_bar_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QStringList>("names");
    const QStringList names = {"knopf04", "knopf041", "knopf042", "knopf02", "knopf05", "knopf06",
                               "knopf08", "knopf09",  "knopf10",  "knopf11", "knopf12", "knopf13",
                               "knopf14", "knopf19",  "knopf20",  "knopf21"};
    // Neighbours are usually 26 pixels apart. Where a separator stands the step is 36, for example
    // from 54 to 90 with the separator at 84.
    QTest::newRow("kxquad") << QByteArray("kxquad")
                            << QList<int>{2,   28,  54,  90,  116, 142, 168, 194,
                                          220, 246, 272, 308, 334, 360, 396, 454}
                            << names;
    // The extra 6 pixels open a wider gap between knopf09 and knopf10, from 194 to 226. The last
    // button, knopf21, is moved by 9, from 454 to 463.
    QTest::newRow("kxvertex: from knopf10 on 6 further right")
        << QByteArray("kxvertex")
        << QList<int>{2, 28, 54, 90, 116, 142, 168, 194, 226, 252, 278, 314, 340, 366, 402, 463}
        << names;
}

// Every button of the bar stands where the record puts it, each role once.
void ParabolaProgramTest::tool_bar() {
    QFETCH(QByteArray, program);
    QFETCH(QList<int>, lefts);
    QFETCH(QStringList, names);
    const ProgramDescription& description = parabola_program_named(program);
    QList<int> actual_lefts;
    QStringList actual_names;
    // A set drops duplicates, so its size equals the number of names only if no role occurs twice.
    QSet<int> roles;
    for (const ToolButtonDefinition& b : description.tool_buttons) {
        actual_lefts << b.left;
        actual_names << b.name;
        roles.insert(static_cast<int>(b.role));
    }
    QCOMPARE(actual_lefts, lefts);
    QCOMPARE(actual_names, names);
    QCOMPARE(roles.size(), names.size());

    ParabolaFixture fixture(description);
    fixture.start(false);
    for (int i = 0; i < names.size(); ++i) {
        auto* button = fixture.plot().findChild<QWidget*>(names[i]);
        // The name is given as the message, since a plain failure inside the loop would not tell
        // which button was not found.
        QVERIFY2(button, qPrintable(names[i]));
        QCOMPARE(button->x(), lefts[i]);
    }
}

void ParabolaProgramTest::separators_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<std::vector<int>>("lefts");
    // The second and third separators keep their distance of 6 pixels to the next button in both
    // programs: 302 before 308 in kxquad, 308 before 314 in kxvertex.
    QTest::newRow("kxquad") << QByteArray("kxquad") << std::vector<int>{84, 302, 390};
    QTest::newRow("kxvertex") << QByteArray("kxvertex") << std::vector<int>{84, 308, 396};
}

void ParabolaProgramTest::separators() {
    QFETCH(QByteArray, program);
    QFETCH(std::vector<int>, lefts);
    QCOMPARE(parabola_program_named(program).tool_separators, lefts);
}

// The surface is the screen less 24 by 153 pixels; with the default settings
// it shows the coordinate system and nothing else until OK is pressed.
void ParabolaProgramTest::starts_with_the_coordinate_system_only() {
    QFETCH(QByteArray, program);
    ParabolaFixture fixture(parabola_program_named(program), {1024, 768});
    fixture.start();
    QVERIFY(fixture.activate());
    // The screen handed to the fixture is 1024 by 768, so 1024 - 24 = 1000 and 768 - 153 = 615.
    QCOMPARE(fixture.surface().size(), QSize(1000, 615));
    // The expected picture is drawn by koordinaten_zeichnen from a copy of the state instead of
    // being stored as an image, so it follows changes in how the axes are drawn.
    WorkbenchState fresh = fixture.state();
    koordinaten_zeichnen(fresh);
    QVERIFY(fixture.surface() == fresh.plot.surface->image());
    // The term is still empty behind the equals sign, although the first field already shows its
    // 0; the term is filled in later.
    QCOMPARE(fixture.window().fuss_panel(0)->text(), QString("f(x) = "));
    QCOMPARE(fixture.window().edit(0)->text(), QString("0"));
}

QTEST_MAIN(ParabolaProgramTest)
#include "tst_parabola_program.moc"
