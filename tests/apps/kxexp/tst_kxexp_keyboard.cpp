// The experiment window worked by the keyboard alone: Tab reaches every
// slider in the window's order, the keys move the focused slider and the
// curve follows; a click gives a slider the focus, which shows; every press
// of Alt+G fixes one curve.

#include "apps/kxexp/kxexp_curve.h"
#include "support/experiment_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

using namespace kx;

namespace {

QWidget* focused() {
    return QApplication::focusWidget();
}

// Where a key goes: the control with the focus, else the active window.
QWidget* key_target() {
    return focused() ? focused() : QApplication::activeWindow();
}

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(key_target(), key, modifiers);
}

// Presses Tab until `target` has the focus; false when a whole round of the
// window's controls passes without it.
bool tab_to(QWidget* target) {
    for (int press = 0; press < 40; ++press) {
        if (focused() == target)
            return true;
        press_key(Qt::Key_Tab);
    }
    return false;
}

// The focus order of the window, from the control that has the focus on,
// once round.
QList<QWidget*> tab_round() {
    QList<QWidget*> order;
    while (focused() && !order.contains(focused()) && order.size() < 40) {
        order << focused();
        press_key(Qt::Key_Tab);
    }
    return order;
}

// Whether the temporary curve on the surface is the curve of the current
// parameters: its samples are their function values.
bool curve_follows(const ExperimentState& e) {
    if (!e.curve_shown)
        return false;
    for (int i : {0, 210, 419})
        if (e.sample_y[i] != exp_value(e, e.sample_x[i]))
            return false;
    return true;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void tab_reaches_each_slider_in_the_window_order();
    void keys_move_the_focused_slider_data();
    void keys_move_the_focused_slider();
    void up_and_down_move_the_focus_past_a_slider();
    void click_gives_a_slider_the_focus();
    void focused_slider_shows_its_focus();
    void every_alt_g_fixes_one_curve();
};

// Enter starts the experiment; then each row is slider, edit, in the order
// k, a, b, c.
void KeyboardTest::tab_reaches_each_slider_in_the_window_order() {
    ExperimentFixture f;
    QVERIFY(f.activate());
    press_key(Qt::Key_Return);
    QVERIFY(f.experiment().running);
    QVERIFY(tab_to(f.window().slider(0)));
    const QList<QWidget*> order = tab_round();
    int previous = -1;
    for (int row = 0; row < parameter_count; ++row) {
        const int slider = order.indexOf(f.window().slider(row));
        const int edit = order.indexOf(f.window().edit(row));
        QVERIFY2(slider > previous, qPrintable(QString("slider of row %1").arg(row)));
        QCOMPARE(edit, slider + 1);
        previous = edit;
    }
}

void KeyboardTest::keys_move_the_focused_slider_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("before");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("after");
    QTest::newRow("k: Right one hundredth up") << 0 << 100 << Qt::Key_Right << 101;
    QTest::newRow("a: Left one hundredth down") << 1 << 100 << Qt::Key_Left << 99;
    QTest::newRow("b: Page Down by the large change") << 2 << 100 << Qt::Key_PageDown << 101;
    QTest::newRow("c: Page Up by the large change") << 3 << 100 << Qt::Key_PageUp << 99;
    QTest::newRow("a: Home to the minimum") << 1 << 100 << Qt::Key_Home << 0;
    QTest::newRow("k: End to the maximum") << 0 << 100 << Qt::Key_End << 1000;
    QTest::newRow("a: Left at the minimum stays") << 1 << 0 << Qt::Key_Left << 0;
    QTest::newRow("c: Page Down at the maximum stays") << 3 << 1000 << Qt::Key_PageDown << 1000;
}

// The sliders start at 100 (the saved texts "1.0"); the ends are reached by
// the keys too.
void KeyboardTest::keys_move_the_focused_slider() {
    QFETCH(int, row);
    QFETCH(int, before);
    QFETCH(Qt::Key, key);
    QFETCH(int, after);
    ExperimentFixture f;
    QVERIFY(f.activate());
    press_key(Qt::Key_Return);
    QScrollBar* slider = f.window().slider(row);
    QVERIFY(tab_to(slider));
    if (before == slider->minimum() || before == slider->maximum())
        press_key(before == slider->maximum() ? Qt::Key_End : Qt::Key_Home);
    QCOMPARE(slider->value(), before);

    press_key(key);
    QCOMPARE(slider->value(), after);
    const ExperimentState& e = f.experiment();
    QCOMPARE(e.*parameter_rows()[row].value, Real(after) / 100);
    QCOMPARE(f.window().edit(row)->text(),
             QString::fromStdString(parameter_text(Real(after) / 100)));
    QVERIFY(curve_follows(e));
    QCOMPARE(f.window().fuss_panel(0)->text(), QString::fromStdString(term_text(e)));
    QCOMPARE(focused(), slider);
}

// The window's cursor keys up and down keep moving the focus, also from a
// slider, and leave it where it is.
void KeyboardTest::up_and_down_move_the_focus_past_a_slider() {
    ExperimentFixture f;
    QVERIFY(f.start());
    QScrollBar* b = f.window().slider(2);
    QVERIFY(tab_to(b));
    press_key(Qt::Key_Down);
    QCOMPARE(focused(), f.window().edit(2));
    press_key(Qt::Key_Up);
    QCOMPARE(focused(), b);
    press_key(Qt::Key_Up);
    QCOMPARE(focused(), f.window().edit(1));
    QCOMPARE(b->value(), 100);
}

void KeyboardTest::click_gives_a_slider_the_focus() {
    ExperimentFixture f;
    QVERIFY(f.start());
    f.window().edit(0)->setFocus(Qt::OtherFocusReason);
    QScrollBar* k = f.window().slider(0);
    QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
    QCOMPARE(focused(), k);
    const int clicked = k->value();
    press_key(Qt::Key_Right);
    QCOMPARE(k->value(), clicked + 1);
    QCOMPARE(f.window().slider(1)->value(), 100);
}

void KeyboardTest::focused_slider_shows_its_focus() {
    ExperimentFixture f;
    QVERIFY(f.start());
    QScrollBar* a = f.window().slider(1);
    f.window().edit(1)->setFocus(Qt::OtherFocusReason);
    const QImage without_focus = a->grab().toImage();
    a->setFocus(Qt::TabFocusReason);
    const QImage with_focus = a->grab().toImage();
    QVERIFY(with_focus != without_focus);
    f.window().edit(1)->setFocus(Qt::TabFocusReason);
    QCOMPARE(a->grab().toImage(), without_focus);
}

// Qt's mnemonic clicks with an animation that swallows a second press within
// 100 ms; here thirty quick presses are thirty fixed curves, each moving c by
// one hundredth.
void KeyboardTest::every_alt_g_fixes_one_curve() {
    ExperimentFixture f;
    QVERIFY(f.start());
    const int c = f.window().slider(3)->value();
    for (int press = 0; press < 30; ++press)
        press_key(Qt::Key_G, Qt::AltModifier);
    QCOMPARE(f.window().slider(3)->value(), c + 30);
    QVERIFY(curve_follows(f.experiment()));
}

QTEST_MAIN(KeyboardTest)
#include "tst_kxexp_keyboard.moc"
