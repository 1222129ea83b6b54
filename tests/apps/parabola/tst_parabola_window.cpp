// The parabola experiment window of kxquad and kxvertex: the coefficient
// texts and slider positions, the term texts, the slider and edit handling,
// keys, wheel and the close request.

#include "apps/kxquad/kxquad_program.h"
#include "apps/kxvertex/kxvertex_program.h"
#include "base/number_text.h"
#include "support/parabola_fixture.h"
#include "workbench/parabola/parabola_curve.h"

#include <QPushButton>
#include <QWheelEvent>

using namespace kx;

namespace {

// A notch counts 120 in Qt's wheel events, and a positive number turns the wheel up. The local
// position is derived from the global one so that the two agree. sendEvent delivers at once, so
// the caller can compare right afterwards.
void wheel(QWidget* target, QPoint global, int notches) {
    QWheelEvent event(target->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(target, &event);
}

// Leaving a field by Tab runs its check.
void type_and_leave(QLineEdit* field, const QString& text) {
    // The focus has to be in the field first, or Tab would not make it lose the focus. setText
    // does not go through key presses, so texts that the key filter would stop can be put in as
    // well.
    field->setFocus(Qt::OtherFocusReason);
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// The program started, its experiment window active and OK pressed once.
struct Started {
    explicit Started(const QByteArray& program) : fixture(parabola_program_named(program)) {
        fixture.start();
        // The result is stored and checked by the test with QVERIFY, which returns only from the
        // function it stands in and so would not stop the test from here.
        active = fixture.activate();
        fixture.window().ok_knopfClick();
    }
    // After the start the three sliders stand at 0, 10 and 10, that is, at the coefficients 0, 1
    // and 1. Several tests below count on these positions.
    ParabolaFixture fixture;
    bool active = false;
};

} // namespace

// Goes from the pure conversions to the live window: first texts, positions and terms without any
// window, then sliders, fields, keys, wheel and closing. Slider, text and coefficient of a row
// describe the same value, with the slider in tenths; the tests change one of them and check that
// the others follow. Most window tests begin with Started. Those that look at the skip flag build
// the fixture themselves, so that OK has not been pressed yet.
class ParabolaWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void coefficient_texts_data();
    void coefficient_texts();
    void slider_positions_data();
    void slider_positions();
    void term_texts_data();
    void term_texts();
    void first_change_only_clears_the_skip_data() { add_parabola_program_rows(); }
    void first_change_only_clears_the_skip();
    void slider_step_sets_value_and_text_data();
    void slider_step_sets_value_and_text();
    void edit_check_data();
    void edit_check();
    void typed_value_beside_the_slider_stays_data() { add_parabola_program_rows(); }
    void typed_value_beside_the_slider_stays();
    void key_filter_of_the_edits_data() { add_parabola_program_rows(); }
    void key_filter_of_the_edits();
    void enter_and_cursor_keys_move_the_focus_data() { add_parabola_program_rows(); }
    void enter_and_cursor_keys_move_the_focus();
    void wheel_steps_the_slider_under_the_pointer_data();
    void wheel_steps_the_slider_under_the_pointer();
    void close_request_leaves_the_window_open_data() { add_parabola_program_rows(); }
    void close_request_leaves_the_window_open();
    void vertex_window_focuses_ok_when_shown();
    void texts_kept_at_deactivation_data() { add_parabola_program_rows(); }
    void texts_kept_at_deactivation();
};

void ParabolaWindowTest::coefficient_texts_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("minus half") << -0.5 << "-0.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("one point one") << 1.1 << "1.1";
    QTest::newRow("ten") << 10.0 << "10";
    QTest::newRow("minus ten") << -10.0 << "-10";
    QTest::newRow("three decimals") << 1.25 << "1.25";
    // Two decimals are kept although the slider moves in tenths, because a typed value can lie
    // between two positions.
    QTest::newRow("typed 1.05") << 1.05 << "1.05";
}

void ParabolaWindowTest::coefficient_texts() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(coefficient_text(value)), text);
}

void ParabolaWindowTest::slider_positions_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");
    // The position is the value times ten without its fraction: 12.5 becomes 12, and -12.5 becomes
    // -12 and not -13.
    QTest::newRow("1.25 truncated") << QByteArray("1.25") << 12;
    QTest::newRow("-1.25 toward zero") << QByteArray("-1.25") << -12;
    // The nearest binary number to 0.7 is slightly smaller, and plain cutting after the
    // multiplication could give 6. The position has to be 7.
    QTest::newRow("0.7 just below in binary") << QByteArray("0.7") << 7;
    QTest::newRow("-9.9") << QByteArray("-9.9") << -99;
    QTest::newRow("10") << QByteArray("10") << 100;
    QTest::newRow("0.05") << QByteArray("0.05") << 0;
}

void ParabolaWindowTest::slider_positions() {
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    // The result of to_number is used without a check, so the table may hold only texts that are
    // numbers.
    QCOMPARE(coefficient_position(*to_number(text.toStdString())), position);
    // Going from a position to its value and back must give the same position. Otherwise a slider
    // would drift by a step whenever its text is read again.
    QCOMPARE(coefficient_position(coefficient_value(position)), position);
}

void ParabolaWindowTest::term_texts_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("term");
    const QString sq = QString::fromUtf8("²");
    // A number that is not negative gets a plus sign in front, while a negative one brings its own
    // minus, as in "-2 x+0". Zero terms are not left out.
    QTest::newRow("kxquad ones") << QByteArray("kxquad") << 1.0 << 1.0 << 1.0
                                 << " f(x) = 1 x" + sq + "+1 x+1";
    QTest::newRow("kxquad negative")
        << QByteArray("kxquad") << -0.5 << -2.0 << 0.0 << " f(x) = -0.5 x" + sq + "-2 x+0";
    QTest::newRow("kxquad zero a")
        << QByteArray("kxquad") << 0.0 << 1.0 << -1.5 << " f(x) = 0 x" + sq + "+1 x-1.5";
    QTest::newRow("kxvertex ones")
        << QByteArray("kxvertex") << 1.0 << 1.0 << 1.0 << " f(x) = 1*(x-1)" + sq + "+1";
    // The vertex form subtracts d, so its sign turns round in the text: d = -2 gives (x+2), and d
    // = 0 gives (x-0).
    QTest::newRow("kxvertex negative d")
        << QByteArray("kxvertex") << -0.5 << -2.0 << 0.0 << " f(x) = -0.5*(x+2)" + sq + "+0";
    QTest::newRow("kxvertex d zero")
        << QByteArray("kxvertex") << 2.0 << 0.0 << -3.0 << " f(x) = 2*(x-0)" + sq + "-3";
    QTest::newRow("kxvertex d -2.5")
        << QByteArray("kxvertex") << 1.0 << -2.5 << 1.0 << " f(x) = 1*(x+2.5)" + sq + "+1";
    QTest::newRow("kxvertex a zero")
        << QByteArray("kxvertex") << 0.0 << 1.0 << 1.0 << " f(x) = 0*(x-1)" + sq + "+1";
}

void ParabolaWindowTest::term_texts() {
    QFETCH(QByteArray, program);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(QString, term);
    const ParabolaForm& form = program == "kxquad" ? standard_parabola() : vertex_parabola();
    // The term is in Latin-1, where the raised 2 is a single byte. The expected text is converted
    // from UTF-8, so both are compared as QString.
    QCOMPARE(QString::fromLatin1(form.term_text({a, b, c})), term);
}

// Nothing is drawn until OK or a second change; the first change after the
// start only clears the flag.
void ParabolaWindowTest::first_change_only_clears_the_skip() {
    QFETCH(QByteArray, program);
    ParabolaFixture fixture(parabola_program_named(program));
    fixture.start();
    QVERIFY(fixture.activate());
    const QImage before = fixture.surface();
    QVERIFY(fixture.parabola().skip_next_change);
    // setValue reports a change only if the value differs. The slider starts at 0, so 5 and later
    // 6 are two real changes.
    fixture.window().slider(0)->setValue(5);
    QVERIFY(!fixture.parabola().skip_next_change);
    QVERIFY(fixture.surface() == before);
    // The text follows the slider even for the skipped change; just the drawing is held back.
    QCOMPARE(fixture.window().edit(0)->text(), QString("0.5"));
    fixture.window().slider(0)->setValue(6);
    QVERIFY(fixture.surface() != before);
    QVERIFY(fixture.parabola().curve_shown);
}

void ParabolaWindowTest::slider_step_sets_value_and_text_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    for (const QByteArray program : {"kxquad", "kxvertex"}) {
        // The positions in this table differ from the starting ones of their rows (0, 10 and 10).
        // A row with the same position would cause no change, and nothing would be tested.
        QTest::addRow("%s second one step right", program.constData())
            << program << 1 << 11 << "1.1";
        QTest::addRow("%s second at 0", program.constData()) << program << 1 << 0 << "0";
        QTest::addRow("%s second at -25", program.constData()) << program << 1 << -25 << "-2.5";
        QTest::addRow("%s first at -100", program.constData()) << program << 0 << -100 << "-10";
        QTest::addRow("%s third at 100", program.constData()) << program << 2 << 100 << "10";
    }
}

void ParabolaWindowTest::slider_step_sets_value_and_text() {
    QFETCH(QByteArray, program);
    QFETCH(int, row);
    QFETCH(int, position);
    QFETCH(QString, text);
    Started started(program);
    QVERIFY(started.active);
    ParabolaFixture& f = started.fixture;
    f.window().slider(row)->setValue(position);
    QCOMPARE(f.parabola().coefficients[row], coefficient_value(position));
    QCOMPARE(f.window().edit(row)->text(), text);
    // The new text is also in the program state, not just in the field, without the window having
    // been left.
    QCOMPARE(QString::fromStdString(parabola_state(f.state()).coefficient_texts[row]), text);
    const Coefficients& k = f.parabola().coefficients;
    // Label1 tells which form the window uses, as a star is taken to mean the vertex form. The
    // expected term is built from the coefficients the window now holds.
    QCOMPARE(f.window().fuss_panel(0)->text(),
             QString::fromLatin1(f.window().findChild<QLabel*>("Label1")->text().contains('*')
                                     ? vertex_parabola().term_text(k)
                                     : standard_parabola().term_text(k)));
}

void ParabolaWindowTest::edit_check_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    for (const QByteArray program : {"kxquad", "kxvertex"}) {
        const char* p = program.constData();
        // Here a value beyond the limit is moved to the limit: 12 becomes 10 at position 100. This
        // differs from the settings file, where such a text is replaced by 1.0.
        QTest::addRow("%s 12 becomes 10", p) << program << 0 << "12" << 100 << "10";
        QTest::addRow("%s -12 becomes -10", p) << program << 1 << "-12" << -100 << "-10";
        // 1.25 gives position 12, and the text is then written anew from the slider as 1.2, so the
        // second decimal is lost.
        QTest::addRow("%s 1.25 becomes 1.2", p) << program << 2 << "1.25" << 12 << "1.2";
        // A lone minus sign and an empty field are no numbers. Both fall back to 1, which is
        // position 10.
        QTest::addRow("%s no number", p) << program << 0 << "-" << 10 << "1";
        QTest::addRow("%s empty", p) << program << 0 << "" << 10 << "1";
    }
}

// The checked value moves the slider; its change handling rewrites the text.
void ParabolaWindowTest::edit_check() {
    QFETCH(QByteArray, program);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, text);
    Started started(program);
    QVERIFY(started.active);
    ParabolaWindow& w = started.fixture.window();
    // A slider already at its target would send no change when set again, and the text would stay
    // as typed. One step away is enough.
    if (w.slider(row)->value() == position) // the change must happen
        w.slider(row)->setValue(position + 1);
    type_and_leave(w.edit(row), typed);
    QCOMPARE(w.slider(row)->value(), position);
    QCOMPARE(w.edit(row)->text(), text);
    QCOMPARE(started.fixture.parabola().coefficients[row], coefficient_value(position));
}

// 1.05 beside a slider at 10: the value is taken as typed, the text stays,
// nothing is redrawn; OK re-reads only the first slider and draws with 1.05.
void ParabolaWindowTest::typed_value_beside_the_slider_stays() {
    QFETCH(QByteArray, program);
    Started started(program);
    QVERIFY(started.active);
    ParabolaFixture& f = started.fixture;
    f.window().slider(0)->setValue(10); // with a = 0 the vertex form ignores d
    // The slider must be at 10 for this test: 1.05 also gives position 10, so setting it causes no
    // change and the typed text is not overwritten.
    QCOMPARE(f.window().slider(1)->value(), 10);
    const QImage before = f.surface();
    type_and_leave(f.window().edit(1), "1.05");
    QCOMPARE(f.window().edit(1)->text(), QString("1.05"));
    // The literal is a long double. Where that type is wider than double, a value that had passed
    // through double on its way would not be equal.
    QCOMPARE(f.parabola().coefficients[1], 1.05L);
    // The value is stored but not yet drawn, so picture and coefficient differ until OK is
    // pressed.
    QVERIFY(f.surface() == before);
    f.window().ok_knopfClick();
    QVERIFY(f.surface() != before);
    QVERIFY(f.window().fuss_panel(0)->text().contains("1.05"));
}

void ParabolaWindowTest::key_filter_of_the_edits() {
    QFETCH(QByteArray, program);
    Started started(program);
    QVERIFY(started.active);
    QLineEdit* edit = started.fixture.window().edit(0);
    edit->setFocus(Qt::OtherFocusReason);
    edit->clear();
    // Letters are dropped and the comma becomes a point. The minus is let through even at the end,
    // since the filter looks at single keys and leaves the form of the number to the check on
    // leaving.
    QTest::keyClicks(edit, "1a,5x-");
    QCOMPARE(edit->text(), QString("1.5-"));
    // Esc must not empty the field or close the window.
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(edit->text(), QString("1.5-"));
    QVERIFY(started.fixture.window().isVisible());
}

// Enter and cursor-down go to the next control (leaving an edit checks it),
// cursor-up to the previous one; Enter also presses OK.
void ParabolaWindowTest::enter_and_cursor_keys_move_the_focus() {
    QFETCH(QByteArray, program);
    Started started(program);
    QVERIFY(started.active);
    ParabolaWindow& w = started.fixture.window();
    w.edit(0)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.edit(0), Qt::Key_Down);
    // The order runs from the first field to the second slider, so sliders and fields take turns
    // in it.
    QCOMPARE(QApplication::focusWidget(), w.slider(1));
    // On a slider the up key moves the focus too, instead of changing the value.
    QTest::keyClick(w.slider(1), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), w.edit(0));
    w.edit(0)->setText("2");
    QTest::keyClick(w.edit(0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.slider(1));
    // Enter has moved the focus away and so run the check of the field: 2 is position 20.
    QCOMPARE(w.slider(0)->value(), 20);
    // The start of the term is the same for both forms, and it shows that the new value has
    // reached the status text.
    QVERIFY(w.fuss_panel(0)->text().startsWith(" f(x) = 2"));
}

void ParabolaWindowTest::wheel_steps_the_slider_under_the_pointer_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("notches"); // negative: down
    QTest::addColumn<int>("position");
    for (const QByteArray program : {"kxquad", "kxvertex"}) {
        const char* p = program.constData();
        // The sliders run the other way round from the wheel: down raises the value and up lowers
        // it. At 100 and -100 a further notch has no effect.
        QTest::addRow("%s down at the maximum", p) << program << 2 << 100 << -1 << 100;
        QTest::addRow("%s up at the minimum", p) << program << 2 << -100 << 1 << -100;
        // Three notches come in one event, and all of them count: 5 becomes 8.
        QTest::addRow("%s three down", p) << program << 0 << 5 << -3 << 8;
        QTest::addRow("%s one up", p) << program << 1 << 10 << 1 << 9;
    }
}

void ParabolaWindowTest::wheel_steps_the_slider_under_the_pointer() {
    QFETCH(QByteArray, program);
    QFETCH(int, row);
    QFETCH(int, start);
    QFETCH(int, notches);
    QFETCH(int, position);
    Started started(program);
    QVERIFY(started.active);
    ParabolaWindow& w = started.fixture.window();
    QScrollBar* slider = w.slider(row);
    slider->setValue(start);
    // Three pixels above the slider still count.
    const QPoint above = slider->mapToGlobal(QPoint(slider->width() / 2, -3));
    // The event goes to the window and not to the slider, so the window itself has to find the
    // slider from the pointer's position.
    wheel(&w, above, notches);
    QCOMPARE(slider->value(), position);
    QCOMPARE(started.fixture.parabola().coefficients[row], coefficient_value(position));
    // The other two must still be where the start put them, so that a turn of the wheel does not
    // reach a neighbouring row.
    for (int other = 0; other < 3; ++other)
        if (other != row)
            QCOMPARE(w.slider(other)->value(), other == 0 ? 0 : 10);
}

// Close box, system menu and Alt+F4 leave the window open, with the flags of
// the close request.
void ParabolaWindowTest::close_request_leaves_the_window_open() {
    QFETCH(QByteArray, program);
    ParabolaFixture fixture(parabola_program_named(program));
    fixture.start();
    QVERIFY(fixture.activate());
    // The flag is checked before the request, so that finding it cleared afterwards can be put
    // down to close().
    QVERIFY(fixture.parabola().skip_next_change);
    // close() returns false when the window refuses the close event.
    QVERIFY(!fixture.window().close());
    QVERIFY(fixture.window().isVisible());
    QVERIFY(!fixture.parabola().skip_next_change);
    QVERIFY(fixture.parabola().saved_curve_shown);
    QVERIFY(!fixture.parabola().keep_next);
}

void ParabolaWindowTest::vertex_window_focuses_ok_when_shown() {
    ParabolaFixture vertex(kxvertex_program());
    vertex.start();
    QVERIFY(vertex.activate());
    // The window's own focusWidget() is asked, which names the child that has or would get the
    // focus, so the result does not depend on which window is active.
    QCOMPARE(vertex.window().focusWidget(), vertex.window().ok_knopf());
    ParabolaFixture quad(kxquad_program());
    quad.start();
    QVERIFY(quad.activate());
    QVERIFY(quad.window().focusWidget() != quad.window().ok_knopf());
}

// Deactivation keeps the edits' texts as typed, cut to 10 characters; the
// next activation takes them and replaces an unusable one by its fallback.
void ParabolaWindowTest::texts_kept_at_deactivation() {
    QFETCH(QByteArray, program);
    Started started(program);
    QVERIFY(started.active);
    ParabolaFixture& f = started.fixture;
    // The texts are set without leaving the fields, so their check does not run and even "abc" is
    // still there when the window is deactivated.
    f.window().edit(1)->setText("-3.5");
    f.window().edit(2)->setText("abc");
    // Activating the plot window takes the activation away from the experiment window, and this is
    // what makes it store its texts.
    QVERIFY(ParabolaFixture::activate(&f.plot()));
    const auto& texts = parabola_state(f.state()).coefficient_texts;
    QCOMPARE(texts[1], "-3.5");
    // Storing does not check anything: the unusable text is kept and dealt with later.
    QCOMPARE(texts[2], "abc");
    QVERIFY(f.activate());
    QCOMPARE(f.window().slider(1)->value(), -35);
    // "abc" is replaced by the fallback 1, so the slider goes to 10 and the field shows 1, while
    // the usable -3.5 next to it gives -35.
    QCOMPARE(f.window().slider(2)->value(), 10);
    QCOMPARE(f.window().edit(2)->text(), QString("1"));
}

QTEST_MAIN(ParabolaWindowTest)
#include "tst_parabola_window.moc"
