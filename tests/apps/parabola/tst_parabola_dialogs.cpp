// The parabola programs' dialogs: push buttons with pictures, O&K (or its
// kin) as the default button pressed by Enter and the close button
// "&zurück" pressed by Esc, whatever control has the keyboard, and sizes
// that cannot grow.

#include "support/parabola_fixture.h"

#include <QAbstractButton>
#include <QSignalSpy>

using namespace kx;

class ParabolaDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void buttons_data();
    void buttons();
    void keys_press_their_buttons_data() { buttons_data(); }
    void keys_press_their_buttons();
    void enter_on_a_focused_push_button_presses_it();
    void sizes_cannot_grow_data() { buttons_data(); }
    void sizes_cannot_grow();
    void controls_lie_inside_the_window_data() { buttons_data(); }
    void controls_lie_inside_the_window();
};

namespace {

struct Dialog {
    ParabolaFixture fixture;
    ToolWindow* window = nullptr;
    QAbstractButton* ok = nullptr;
    QAbstractButton* close = nullptr;

    Dialog(const QByteArray& program, const QByteArray& name)
        : fixture(parabola_program_named(program)) {
        fixture.start();
        window = fixture.program->window(name);
        if (!window)
            return;
        ok = window->findChild<QAbstractButton*>("ok_knopf");
        close = window->findChild<QAbstractButton*>("abbruch_knopf");
    }

    // Shown as its tool button shows it, with the keyboard in `field`.
    bool open(const QByteArray& field) {
        window->show_active();
        if (!ParabolaFixture::activate(window))
            return false;
        auto* control = window->findChild<QWidget*>(field);
        if (!control)
            return false;
        control->setFocus(Qt::OtherFocusReason);
        return control->hasFocus();
    }
    QWidget* focused() const { return window->focusWidget(); }
};

} // namespace

void ParabolaDialogsTest::buttons_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("ok_caption");
    QTest::addColumn<QByteArray>("field");          // a control that takes the keyboard
    QTest::addColumn<QStringList>("other_buttons"); // push buttons beside O&K and close
    struct Row {
        const char* name;
        const char* ok_caption;
        const char* field;
        QStringList others;
    };
    const Row rows[] = {
        {"TForm2", "zeich&nen", "x_wert", {"form_knopf"}},
        {"TForm3", "O&K", "ListBox1", {"ueber_knopf"}},
        {"TForm4", "&rechnen", "term1", {"plus_knopf", "minus_knopf", "rcl_knopf"}},
        {"Tform5", "O&K", "liste", {"ueber_knopf"}},
        {"Tform6", "O&K", "Memo1", {"font_knopf"}},
        {"TForm8", "O&K", "ll_art", {"ueber_knopf"}},
    };
    for (const QByteArray program : {"kxquad", "kxvertex"})
        for (const Row& r : rows)
            QTest::addRow("%s %s", program.constData(), r.name)
                << program << QByteArray(r.name) << QString::fromUtf8(r.ok_caption)
                << QByteArray(r.field) << r.others;
}

void ParabolaDialogsTest::buttons() {
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, name);
    QFETCH(QString, ok_caption);
    QFETCH(QStringList, other_buttons);
    Dialog d(program, name);
    QVERIFY(d.ok && d.close);
    QCOMPARE(d.ok->text(), ok_caption);
    QCOMPARE(d.close->text(), QString::fromUtf8("&zurück"));
    for (QAbstractButton* button : {d.ok, d.close}) {
        QVERIFY2(qobject_cast<QPushButton*>(button), button->objectName().toLatin1());
        QVERIFY(!button->icon().isNull());
    }
    QVERIFY(qobject_cast<QPushButton*>(d.ok)->isDefault());
    QVERIFY(!qobject_cast<QPushButton*>(d.close)->isDefault());
    for (const QString& other : other_buttons)
        QVERIFY2(d.window->findChild<QPushButton*>(other), other.toLatin1());
}

// Enter presses the default button once and leaves the keyboard where it
// is; Esc presses the close button, and the dialog goes.
void ParabolaDialogsTest::keys_press_their_buttons() {
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, field);
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        Dialog d(program, name);
        QVERIFY(d.ok && d.open(field));
        QWidget* control = d.focused();
        QSignalSpy ok(d.ok, &QAbstractButton::clicked);
        QSignalSpy close(d.close, &QAbstractButton::clicked);
        QTest::keyClick(control, Qt::Key(key));
        const bool enter = key == Qt::Key_Return;
        QCOMPARE(ok.count(), enter ? 1 : 0);
        QCOMPARE(close.count(), enter ? 0 : 1);
        if (enter && d.window->isVisible())
            QCOMPARE(d.focused(), control);
        if (!enter)
            QTRY_VERIFY(!d.window->isVisible());
        QVERIFY(d.fixture.plot().isVisible());
    }
}

// As on the desktop, Enter on a push button with the keyboard presses that
// button, not the default one.
void ParabolaDialogsTest::enter_on_a_focused_push_button_presses_it() {
    Dialog d("kxquad", "TForm3");
    QVERIFY(d.ok && d.open("ueber_knopf"));
    auto* apply = d.window->findChild<QAbstractButton*>("ueber_knopf");
    QSignalSpy applied(apply, &QAbstractButton::clicked);
    QSignalSpy ok(d.ok, &QAbstractButton::clicked);
    QTest::keyClick(apply, Qt::Key_Return);
    QCOMPARE(applied.count(), 1);
    QCOMPARE(ok.count(), 0);
    QVERIFY(d.window->isVisible());
}

// The windows can be made smaller but not larger; kxvertex's calculator has
// no such limit.
void ParabolaDialogsTest::sizes_cannot_grow() {
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, name);
    Dialog d(program, name);
    QVERIFY(d.window);
    d.window->show_active();
    QTRY_VERIFY(d.window->isVisible());
    const bool unlimited = program == "kxvertex" && name == "TForm4";
    if (unlimited)
        QCOMPARE(d.window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    else
        QCOMPARE(d.window->maximumSize(), d.window->size());
    QCOMPARE(d.window->minimumSize(), QSize(0, 0));
}

// The windows are smaller here than in kxexp: nothing of them may be cut off.
void ParabolaDialogsTest::controls_lie_inside_the_window() {
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, name);
    Dialog d(program, name);
    QVERIFY(d.window);
    d.window->show_active();
    QTRY_VERIFY(d.window->isVisible());
    for (QWidget* control : d.window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(d.window) || control->isWindow())
            continue;
        const QRect place(control->mapTo(d.window, QPoint(0, 0)), control->size());
        QVERIFY2(d.window->rect().contains(place),
                 qPrintable(QString("%1 at %2,%3 %4 x %5 outside %6 x %7")
                                .arg(control->objectName())
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(d.window->width())
                                .arg(d.window->height())));
    }
}

QTEST_MAIN(ParabolaDialogsTest)
#include "tst_parabola_dialogs.moc"
