// How the windows show their texts: the controls draw them as the desktop
// does (anti-aliased) at the pixel sizes of the layout, while text drawn
// into the plot surface stays aliased; the hints of every window show also
// while another window is active.

#include "platform/fonts.h"
#include "support/program_fixture.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/tool_window.h"

#include <QtTest>

using namespace kx;

namespace {

// Taken from the program's own definitions, so a window added there gets its row in the tests
// below by itself.
QStringList window_names() {
    QStringList names;
    for (const WindowDefinition& definition : kxexp_program().windows)
        names << definition.class_name;
    return names;
}

// The window and its controls, without the windows beside it.
QList<QWidget*> window_and_controls(QWidget* window) {
    QList<QWidget*> widgets{window};
    // findChildren goes through all levels and also returns separate windows that have this one as
    // parent, together with their controls. Their window() is another one, which keeps them out.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->window() == window)
            widgets << child;
    return widgets;
}

void add_window_rows() {
    QTest::addColumn<QString>("window");
    for (const QString& name : window_names())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void controls_draw_smooth_text_data() { add_window_rows(); }
    void controls_draw_smooth_text();
    void control_and_surface_fonts_differ_only_in_smoothing_data();
    void control_and_surface_fonts_differ_only_in_smoothing();
    void experiment_texts_keep_their_pixel_sizes();
    void hints_show_while_the_window_is_inactive_data() { add_window_rows(); }
    void hints_show_while_the_window_is_inactive();
};

void WindowTextsTest::controls_draw_smooth_text() {
    QFETCH(QString, window);
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    QWidget* shown = window_of(program, window);
    QVERIFY(shown);
    // The window itself is checked too, because controls without a font of their own take over its
    // font. The first aliased control ends the row, and the message gives its object name.
    for (QWidget* control : window_and_controls(shown))
        QVERIFY2(!(control->font().styleStrategy() & QFont::NoAntialias),
                 qPrintable(control->objectName() + " draws aliased text"));
}

void WindowTextsTest::control_and_surface_fonts_differ_only_in_smoothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size_pt");
    QTest::addColumn<bool>("bold");
    QTest::newRow("MS Sans Serif 8") << "MS Sans Serif" << 8 << false;
    QTest::newRow("MS Sans Serif 8 bold") << "MS Sans Serif" << 8 << true;
    QTest::newRow("Arial 14 bold") << "Arial" << 14 << true;
    QTest::newRow("MS Serif 6") << "MS Serif" << 6 << false;
}

void WindowTextsTest::control_and_surface_fonts_differ_only_in_smoothing() {
    QFETCH(QString, name);
    QFETCH(int, size_pt);
    QFETCH(bool, bold);
    const Font font{.name = name, .size_pt = size_pt, .bold = bold};
    // Both fonts come from the same description, so a difference between them can only come from
    // the two functions.
    const QFont control = control_font(font);
    const QFont surface = qt_font(font);
    QVERIFY(!(control.styleStrategy() & QFont::NoAntialias));
    QVERIFY(surface.styleStrategy() & QFont::NoAntialias);
    QCOMPARE(control.family(), surface.family());
    // Each size is compared with font_pixel_size rather than with the other, so an error common to
    // both fonts shows as well.
    QCOMPARE(control.pixelSize(), font_pixel_size(size_pt));
    QCOMPARE(surface.pixelSize(), font_pixel_size(size_pt));
    QCOMPARE(control.bold(), bold);
}

// 8 points are 11 pixels, the raised exponent 6 points 8 pixels.
void WindowTextsTest::experiment_texts_keep_their_pixel_sizes() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    QWidget* experiment = program.window("TForm7");
    // findChild looks up by object name and gives null for an unknown one, so renaming a control
    // in TForm7 means changing its name here too.
    for (const char* name : {"Label1", "Label2", "spoti_1", "s_x0", "kurven_knopf"})
        QCOMPARE(experiment->findChild<QWidget*>(name)->font().pixelSize(), 11);
    QCOMPARE(experiment->findChild<QWidget*>("Label6")->font().pixelSize(), 8);
    QVERIFY(experiment->findChild<QWidget*>("Label2")->font().bold());
    QCOMPARE(program.plot_window().fuss()->font().pixelSize(), 11);
}

void WindowTextsTest::hints_show_while_the_window_is_inactive() {
    QFETCH(QString, window);
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    QWidget* shown = window_of(program, window);
    QVERIFY(shown);
    // Qt shows tooltips only in an active window unless this attribute is set on the window, so
    // the test needs no hovering and no second window.
    QVERIFY(shown->testAttribute(Qt::WA_AlwaysShowToolTips));
}

// QTEST_MAIN makes the QApplication that widgets need before the tests run. The moc include under
// it supplies the meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(WindowTextsTest)
#include "tst_window_texts.moc"
