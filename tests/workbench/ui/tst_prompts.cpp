// The prompt windows TForm91 (warning) and TForm92 (question): layout, button
// sets, emphasis, the keys that answer and the close requests that do not.

#include "support/program_fixture.h"
#include "workbench/ui/prompt_factories.h"
#include "workbench/ui/prompt_pictures.h"
#include "workbench/ui/prompt_window.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>

using namespace kx;

// Opens the warning and question prompts for real and checks what they show and what they answer.
// Since ask() returns only after an answer, ask_answered queues a callback that runs inside the
// wait and presses a button or key; whatever holds only while the prompt is open is copied into
// locals there and compared afterwards. Answers are compared as plain numbers: 6 for yes, 7 for
// no, 2 for cancel. Tests with a _data partner run once per row, and the metatype declaration lets
// those rows carry a PromptKind.
Q_DECLARE_METATYPE(kx::PromptKind)

namespace {

const QColor black(0, 0, 0);
const QColor grey(128, 128, 128);

// Both kinds get the same title and the same two numbers, yet windows_have_their_layout expects a
// different client size for each kind, so the sizes do not follow from this outline alone.
WindowOutline outline_of(PromptKind kind) {
    return {kind == PromptKind::Warning ? WindowId::WarningPrompt : WindowId::QuestionPrompt,
            kind == PromptKind::Warning ? "TForm91" : "TForm92",
            " Hinweis",
            311,
            90,
            {},
            {}};
}

// One prompt window beside a plain parent window.
struct PromptFixture {
    explicit PromptFixture(PromptKind kind) : prompt(outline_of(kind), kind, &parent) {}
    // The parent must stay declared before the prompt: it is then built first, so its address can
    // be handed on, and destroyed last. In the reverse order the parent's destructor would delete
    // a child that is a member and not on the heap.
    QWidget parent;
    PromptWindow prompt;
};

// Buttons and emphasis are plain integers so that tests can also pass values outside the known
// sets, such as 0, 4 or -5. The defaults ask a yes and no question with yes stressed.
struct Question {
    QString line1 = "erste Zeile";
    QString line2 = "zweite Zeile";
    QString title = " Titel";
    int buttons = 2;
    int emphasis = 1;
};

// Asks and runs `answer` once the prompt waits. Should the answer not end
// the wait, the cancel button ends it after a while and `stuck` is set.
int ask_answered(PromptWindow& prompt, const Question& q, const std::function<void()>& answer,
                 bool* stuck = nullptr) {
    // This has to be queued before ask() is called, because ask() does not come back until there
    // is an answer. A zero timer fires only once an event loop runs, which here is the one inside
    // the wait.
    QTimer::singleShot(0, &prompt, answer);
    QTimer rescue;
    rescue.setSingleShot(true);
    // A rescued question returns 2 just as a real cancel does, so only `stuck` tells the two
    // apart. The timer is local and dies on return, so a question answered in time never gets a
    // late click.
    QObject::connect(&rescue, &QTimer::timeout, &prompt, [&] {
        if (stuck)
            *stuck = true;
        prompt.abbruch_knopf()->click();
    });
    rescue.start(5000);
    return static_cast<int>(prompt.ask(q.line1, q.line2, q.title,
                                       static_cast<PromptButtons>(q.buttons),
                                       static_cast<PromptEmphasis>(q.emphasis)));
}

QColor caption_colour(const QPushButton* button) {
    return button->palette().color(QPalette::ButtonText);
}

} // namespace

// QTest calls the slot with the _data suffix first and then runs its partner once for each row.
// The two names must stay in step, or QFETCH finds no data.
class PromptsTest : public QObject {
    Q_OBJECT
  private slots:
    void windows_have_their_layout_data();
    void windows_have_their_layout();
    void windows_have_only_a_system_menu();
    void button_sets_show_their_buttons_data();
    void button_sets_show_their_buttons();
    void hidden_buttons_keep_their_places();
    void set_outside_range_keeps_the_arrangement_data();
    void set_outside_range_keeps_the_arrangement();
    void buttons_answer_data();
    void buttons_answer();
    void enter_follows_the_emphasis_data();
    void enter_follows_the_emphasis();
    void escape_cancels_data();
    void escape_cancels();
    void emphasis_colours_the_captions_data();
    void emphasis_colours_the_captions();
    void close_requests_are_ignored();
    void texts_are_cut_to_60_characters_data();
    void texts_are_cut_to_60_characters();
    void asking_again_while_waiting_gives_cancel();
    void pictures_show_their_figures();
    void factories_make_the_two_windows();
};

// The lines of text start lower in the question window: the first at 20 instead of 16, and the
// second 16 below it, so at 36 instead of 32.
void PromptsTest::windows_have_their_layout_data() {
    QTest::addColumn<PromptKind>("kind");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<int>("zeile_top");
    QTest::newRow("warning") << PromptKind::Warning << QSize(312, 90) << QRect(12, 10, 37, 41)
                             << 16;
    QTest::newRow("question") << PromptKind::Question << QSize(306, 88) << QRect(12, 12, 38, 40)
                              << 20;
}

void PromptsTest::windows_have_their_layout() {
    QFETCH(PromptKind, kind);
    QFETCH(QSize, client);
    QFETCH(QRect, picture);
    QFETCH(int, zeile_top);
    PromptFixture f(kind);
    PromptWindow& p = f.prompt;
    // Size and title are checked before build_contents(), so both must already be set by the
    // constructor, before any control exists.
    QCOMPARE(p.size(), client);
    QCOMPARE(p.windowTitle(), QString(" Hinweis"));
    p.build_contents(); // the controls wait for the first show
    auto* image1 = p.findChild<QLabel*>("Image1");
    QVERIFY(image1);
    QCOMPARE(image1->geometry(), picture);
    // The pixmap has to match the label exactly, so a picture of the wrong kind or a scaled one
    // fails here.
    QCOMPARE(image1->pixmap().size(), picture.size());
    QCOMPARE(p.zeile_1()->geometry().topLeft(), QPoint(60, zeile_top));
    QCOMPARE(p.zeile_2()->geometry().topLeft(), QPoint(60, zeile_top + 16));
    QCOMPARE(p.zeile_1()->width(), 245);
    QVERIFY(p.zeile_1()->alignment().testFlag(Qt::AlignHCenter));
    auto* strich = p.findChild<QWidget*>("strich");
    QVERIFY(strich);
    QCOMPARE(strich->y(), 56);
    QCOMPARE(strich->width(), 305);
    // The buttons end at 62 + 25 = 87, just inside the question window's height of 88.
    for (QPushButton* button : {p.ja_knopf(), p.nein_knopf(), p.abbruch_knopf()}) {
        QCOMPARE(button->size(), QSize(75, 25));
        QCOMPARE(button->y(), 62);
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->isFlat());
    }
    QCOMPARE(p.ja_knopf()->toolTip(), QString("Frage kann mit Ja beantwortet werden"));
    QCOMPARE(p.nein_knopf()->toolTip(), QString("Frage wird mit Nein beantwortet"));
    QCOMPARE(p.abbruch_knopf()->toolTip(), QString::fromUtf8("weiß nicht so genau"));
    QCOMPARE(p.abbruch_knopf()->accessibleName(), QString("Abbruch"));
}

void PromptsTest::windows_have_only_a_system_menu() {
    PromptFixture f(PromptKind::Question);
    const Qt::WindowFlags flags = f.prompt.windowFlags();
    // The window type shares bits with other types, as Qt::Tool contains the bits of Qt::Dialog.
    // Comparing the whole masked type is therefore needed, where testFlag could not tell a dialog
    // from a tool window.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(f.prompt.windowModality(), Qt::ApplicationModal);
}

// The positions leave the 75 wide buttons a pixel or two apart: in set 2 yes ends at 80 + 75 = 155
// and no starts at 157, in set 3 yes ends at 42 + 75 = 117 and no starts at 118.
void PromptsTest::button_sets_show_their_buttons_data() {
    QTest::addColumn<PromptKind>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<QList<int>>("lefts"); // of the shown buttons
    QTest::addColumn<QString>("yes_caption");
    for (PromptKind kind : {PromptKind::Warning, PromptKind::Question}) {
        const char* name = kind == PromptKind::Warning ? "warning" : "question";
        QTest::addRow("%s, set 1: OK centred", name)
            << kind << 1 << QList<bool>{true, false, false} << QList<int>{118} << "&OK";
        QTest::addRow("%s, set 2: yes and no", name)
            << kind << 2 << QList<bool>{true, true, false} << QList<int>{80, 157} << "&Ja";
        QTest::addRow("%s, set 3: yes, no and cancel", name)
            << kind << 3 << QList<bool>{true, true, true} << QList<int>{42, 118, 194} << "&Ja";
    }
}

void PromptsTest::button_sets_show_their_buttons() {
    QFETCH(PromptKind, kind);
    QFETCH(int, buttons);
    QFETCH(QList<bool>, shown);
    QFETCH(QList<int>, lefts);
    QFETCH(QString, yes_caption);
    PromptFixture f(kind);
    PromptWindow& p = f.prompt;
    Question q;
    q.buttons = buttons;
    QList<bool> visible;
    QList<int> visible_lefts;
    // Visibility is recorded during the wait, because after the answer the window is hidden and
    // isVisible() is false for its buttons too. Positions are taken for shown buttons only, so the
    // two lists can differ in length.
    ask_answered(p, q, [&] {
        for (QPushButton* button : {p.ja_knopf(), p.nein_knopf(), p.abbruch_knopf()}) {
            visible << button->isVisible();
            if (button->isVisible())
                visible_lefts << button->x();
        }
        p.ja_knopf()->click();
    });
    QCOMPARE(visible, shown);
    QCOMPARE(visible_lefts, lefts);
    QCOMPARE(p.ja_knopf()->text(), yes_caption);
    // The accessible name is the caption without its mnemonic mark, so "&OK" is announced as "OK".
    QCOMPARE(p.ja_knopf()->accessibleName(), QString(yes_caption).remove('&'));
    QCOMPARE(p.nein_knopf()->text(), QString("&Nein"));
    QCOMPARE(p.abbruch_knopf()->text(), QString("&Abbruch"));
    QVERIFY(!p.isVisible());
}

// Asks the same window several times to show that a set moves only the buttons it shows. A hidden
// button stays where the last set that showed it had put it.
void PromptsTest::hidden_buttons_keep_their_places() {
    PromptFixture f(PromptKind::Question);
    PromptWindow& p = f.prompt;
    const auto ask_with = [&p](int buttons) {
        Question q;
        q.buttons = buttons;
        ask_answered(p, q, [&p] { p.ja_knopf()->click(); });
    };
    ask_with(3);
    // Set 3 put no at 118 and cancel at 194. Set 1 then moves yes from 42 to 118, onto the same
    // place as the hidden no button.
    ask_with(1);
    QCOMPARE(p.ja_knopf()->x(), 118);
    QCOMPARE(p.nein_knopf()->x(), 118);
    QCOMPARE(p.abbruch_knopf()->x(), 194);
    // Set 2 moves no to 157, and the following set 1 leaves it there; cancel still has its 194
    // from set 3.
    ask_with(2);
    ask_with(1);
    QCOMPARE(p.nein_knopf()->x(), 157);
    QCOMPARE(p.abbruch_knopf()->x(), 194);
}

// Each row first asks with a valid set and then with a number outside 1 to 3. For "-1 after set 3"
// the second question must still show all three buttons with yes at 42.
void PromptsTest::set_outside_range_keeps_the_arrangement_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("outside");
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<QString>("yes_caption");
    QTest::addColumn<int>("yes_left");
    QTest::newRow("0 after set 1") << 1 << 0 << QList<bool>{true, false, false} << "&OK" << 118;
    QTest::newRow("4 after set 2") << 2 << 4 << QList<bool>{true, true, false} << "&Ja" << 80;
    QTest::newRow("-1 after set 3") << 3 << -1 << QList<bool>{true, true, true} << "&Ja" << 42;
}

void PromptsTest::set_outside_range_keeps_the_arrangement() {
    QFETCH(int, first);
    QFETCH(int, outside);
    QFETCH(QList<bool>, shown);
    QFETCH(QString, yes_caption);
    QFETCH(int, yes_left);
    PromptFixture f(PromptKind::Warning);
    PromptWindow& p = f.prompt;
    Question q;
    q.buttons = first;
    ask_answered(p, q, [&p] { p.ja_knopf()->click(); });
    q.buttons = outside;
    QList<bool> visible;
    const int result = ask_answered(p, q, [&] {
        for (QPushButton* button : {p.ja_knopf(), p.nein_knopf(), p.abbruch_knopf()})
            visible << button->isVisible();
        p.ja_knopf()->click();
    });
    // An unknown set does not stop the question either: it waits as usual and a click on yes gives
    // 6.
    QCOMPARE(result, 6);
    QCOMPARE(visible, shown);
    QCOMPARE(p.ja_knopf()->text(), yes_caption);
    QCOMPARE(p.ja_knopf()->x(), yes_left);
}

void PromptsTest::buttons_answer_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("yes") << "ja_knopf" << 6;
    QTest::newRow("no") << "nein_knopf" << 7;
    QTest::newRow("cancel") << "abbruch_knopf" << 2;
}

// Finds the button by its object name and sends it mouse events, where other tests call click().
// Set 3 is used because it is the one that shows cancel.
void PromptsTest::buttons_answer() {
    QFETCH(QString, button);
    QFETCH(int, result);
    PromptFixture f(PromptKind::Question);
    PromptWindow& p = f.prompt;
    Question q;
    q.buttons = 3;
    const int answer = ask_answered(
        p, q, [&] { QTest::mouseClick(p.findChild<QPushButton*>(button), Qt::LeftButton); });
    QCOMPARE(answer, result);
    QVERIFY(!p.isVisible());
}

// Enter means yes for emphasis 1 and no for the other values tried, 0 included. The rows with the
// key sent to a button make sure that the emphasis decides and not the button receiving the key.
void PromptsTest::enter_follows_the_emphasis_data() {
    QTest::addColumn<PromptKind>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("emphasis");
    QTest::addColumn<bool>("to_focused_button"); // the key reaches a button first
    QTest::addColumn<int>("result");
    for (PromptKind kind : {PromptKind::Warning, PromptKind::Question}) {
        const char* name = kind == PromptKind::Warning ? "warning" : "question";
        QTest::addRow("%s, emphasis 1: yes", name) << kind << 2 << 1 << false << 6;
        QTest::addRow("%s, emphasis 2: no", name) << kind << 2 << 2 << false << 7;
        QTest::addRow("%s, emphasis 3: no", name) << kind << 2 << 3 << false << 7;
        QTest::addRow("%s, emphasis 0: no", name) << kind << 3 << 0 << false << 7;
        QTest::addRow("%s, OK with emphasis 1", name) << kind << 1 << 1 << false << 6;
        QTest::addRow("%s, emphasis 1, focus on no", name) << kind << 2 << 1 << true << 6;
        QTest::addRow("%s, emphasis 2, focus on yes", name) << kind << 3 << 2 << true << 7;
    }
}

void PromptsTest::enter_follows_the_emphasis() {
    QFETCH(PromptKind, kind);
    QFETCH(int, buttons);
    QFETCH(int, emphasis);
    QFETCH(bool, to_focused_button);
    QFETCH(int, result);
    PromptFixture f(kind);
    PromptWindow& p = f.prompt;
    Question q;
    q.buttons = buttons;
    q.emphasis = emphasis;
    // Return and the keypad's Enter are different key codes in Qt, so both are tried, one after
    // the other on the same window.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const int answer = ask_answered(p, q, [&] {
            QWidget* target = &p;
            if (to_focused_button)
                target = emphasis == 1 ? p.nein_knopf() : p.ja_knopf();
            QTest::keyClick(target, key);
        });
        QCOMPARE(answer, result);
    }
}

void PromptsTest::escape_cancels_data() {
    QTest::addColumn<PromptKind>("kind");
    QTest::addColumn<int>("buttons");
    QTest::newRow("warning, OK only: cancel hidden") << PromptKind::Warning << 1;
    QTest::newRow("question, yes and no") << PromptKind::Question << 2;
    QTest::newRow("question, all three") << PromptKind::Question << 3;
}

// Escape gives 2 whether the window or the yes button receives it, and also in sets 1 and 2, where
// the cancel button is hidden.
void PromptsTest::escape_cancels() {
    QFETCH(PromptKind, kind);
    QFETCH(int, buttons);
    PromptFixture f(kind);
    PromptWindow& p = f.prompt;
    Question q;
    q.buttons = buttons;
    QCOMPARE(ask_answered(p, q, [&p] { QTest::keyClick(&p, Qt::Key_Escape); }), 2);
    QCOMPARE(ask_answered(p, q, [&p] { QTest::keyClick(p.ja_knopf(), Qt::Key_Escape); }), 2);
}

// A stressed button stays black while the others turn grey; without stress all three are black.
// Emphasis 3 therefore marks no button here, although Enter still answers no for it in
// enter_follows_the_emphasis.
void PromptsTest::emphasis_colours_the_captions_data() {
    QTest::addColumn<int>("emphasis");
    QTest::addColumn<QList<QColor>>("colours"); // yes, no, cancel
    QTest::newRow("1: yes stressed") << 1 << QList<QColor>{black, grey, grey};
    QTest::newRow("2: no stressed") << 2 << QList<QColor>{grey, black, grey};
    QTest::newRow("3: none stressed") << 3 << QList<QColor>{black, black, black};
    QTest::newRow("-5: none stressed") << -5 << QList<QColor>{black, black, black};
}

void PromptsTest::emphasis_colours_the_captions() {
    QFETCH(int, emphasis);
    QFETCH(QList<QColor>, colours);
    PromptFixture f(PromptKind::Warning);
    PromptWindow& p = f.prompt;
    Question q;
    q.buttons = 3;
    q.emphasis = emphasis;
    ask_answered(p, q, [&p] { p.ja_knopf()->click(); });
    // The colours can be read after the answer, since hiding the window does not reset the
    // palettes.
    QCOMPARE(caption_colour(p.ja_knopf()), colours[0]);
    QCOMPARE(caption_colour(p.nein_knopf()), colours[1]);
    QCOMPARE(caption_colour(p.abbruch_knopf()), colours[2]);
}

void PromptsTest::close_requests_are_ignored() {
    PromptFixture f(PromptKind::Question);
    PromptWindow& p = f.prompt;
    // The starting values are those of a failure, so the checks below cannot pass if the callback
    // never ran.
    bool closed = true;
    bool open_after_close = false;
    bool open_after_alt_f4 = false;
    bool stuck = false;
    const int answer = ask_answered(
        p, Question{},
        [&] {
            // close() returns false when the window ignores the close event. Alt+F4 is tried
            // separately because it arrives as a key press and must not end the wait by that way
            // either.
            closed = p.close();
            open_after_close = p.isVisible();
            QTest::keyClick(&p, Qt::Key_F4, Qt::AltModifier);
            open_after_alt_f4 = p.isVisible();
            // The answer is no on purpose: its 7 differs from the 2 of a cancel, so a close
            // request that had counted as a cancel would show in the result.
            p.nein_knopf()->click();
        },
        &stuck);
    QVERIFY(!closed);
    QVERIFY(open_after_close);
    QVERIFY(open_after_alt_f4);
    QVERIFY(!stuck);
    QCOMPARE(answer, 7);
}

// The limit is checked above, at and below 60 characters and with an empty text. The same text is
// used for title and both lines, so one row covers all of them.
void PromptsTest::texts_are_cut_to_60_characters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString seventy = QString("0123456789").repeated(7);
    QTest::newRow("70 characters") << seventy << seventy.left(60);
    QTest::newRow("60 characters") << seventy.left(60) << seventy.left(60);
    QTest::newRow("short") << " Hinweis"
                           << " Hinweis";
    QTest::newRow("empty") << ""
                           << "";
    // These are 80 characters of two UTF-8 bytes each; keeping 60 of them shows that characters
    // are counted and not bytes.
    const QString umlauts = QString::fromUtf8("äöüß").repeated(20);
    QTest::newRow("umlauts") << umlauts << umlauts.left(60);
    // a character outside the basic plane is not split at the cut
    const QString wide = seventy.left(59) + QString::fromUtf8("\U0001F600") + "x";
    // QString counts UTF-16 units, and the emoji takes two: 59 + 2 + 1 = 62. A plain cut at 60
    // would keep half of the pair, so the whole character is dropped and 59 remain.
    QTest::newRow("pair at the cut") << wide << seventy.left(59);
}

void PromptsTest::texts_are_cut_to_60_characters() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    PromptFixture f(PromptKind::Warning);
    PromptWindow& p = f.prompt;
    Question q;
    q.line1 = text;
    q.line2 = text;
    q.title = text;
    QString caption;
    QString hint;
    // The window's tool tip carries the cut title too, and both are read while the prompt waits.
    // The two lines keep their text after the answer and are read then.
    ask_answered(p, q, [&] {
        caption = p.windowTitle();
        hint = p.toolTip();
        p.ja_knopf()->click();
    });
    QCOMPARE(caption, shown);
    QCOMPARE(hint, shown);
    QCOMPARE(p.zeile_1()->text(), shown);
    QCOMPARE(p.zeile_2()->text(), shown);
}

// A second ask() from inside the wait returns 2 at once. It must neither end the first question
// nor replace its texts.
void PromptsTest::asking_again_while_waiting_gives_cancel() {
    PromptFixture f(PromptKind::Warning);
    PromptWindow& p = f.prompt;
    int inner = 0;
    bool still_waiting = false;
    const int outer = ask_answered(p, Question{}, [&] {
        inner = static_cast<int>(
            p.ask("noch einmal", "", " Hinweis", PromptButtons::Ok, PromptEmphasis::Yes));
        still_waiting = p.isVisible();
        // The first question has emphasis 1, so Return answers it with 6. This shows that it still
        // takes keys after the refused inner call.
        QTest::keyClick(&p, Qt::Key_Return);
    });
    QCOMPARE(inner, 2);
    QVERIFY(still_waiting);
    QCOMPARE(outer, 6);
    QCOMPARE(p.zeile_1()->text(), QString("erste Zeile"));
}

// Samples single pixels instead of comparing whole images. The last valid pixel is one less than
// the size, so a 37 by 41 picture is probed at (36, 40).
void PromptsTest::pictures_show_their_figures() {
    const QImage warning = warning_picture();
    QCOMPARE(warning.size(), QSize(37, 41));
    QCOMPARE(qAlpha(warning.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(warning.pixel(36, 40)), 0);
    // QColor made from a pixel value drops the alpha part, so these lines compare colour alone;
    // transparency is checked separately with qAlpha.
    QCOMPARE(QColor(warning.pixel(10, 31)), QColor(255, 255, 0)); // triangle left of the mark
    QCOMPARE(QColor(warning.pixel(18, 18)), QColor(0, 0, 0));     // bar of the mark
    QCOMPARE(QColor(warning.pixel(18, 30)), QColor(0, 0, 0));     // its dot

    const QImage question = question_picture();
    QCOMPARE(question.size(), QSize(38, 40));
    QCOMPARE(qAlpha(question.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(question.pixel(37, 39)), 0);
    QCOMPARE(QColor(question.pixel(8, 16)), QColor(255, 255, 255)); // inside the bubble
    QCOMPARE(QColor(question.pixel(19, 25)), QColor(0, 0, 128));    // dot of the mark
    QCOMPARE(qAlpha(question.pixel(7, 34)), 255);                   // the bubble's tail

    for (const QImage& button : {yes_picture(), no_picture(), cancel_picture(), close_picture()}) {
        QCOMPARE(button.size(), QSize(16, 16));
        QCOMPARE(qAlpha(button.pixel(0, 0)), 0);
    }
    QCOMPARE(QColor(no_picture().pixel(8, 8)), QColor(192, 0, 0)); // where the cross meets
}

// Builds both prompts through their factories with a running program's plot window as parent. The
// unique pointers are declared after the fixture, so the prompts are destroyed first and leave
// their parent before it goes.
void PromptsTest::factories_make_the_two_windows() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    const WindowOutline warning_outline = outline_of(PromptKind::Warning);
    const WindowOutline question_outline = outline_of(PromptKind::Question);
    std::unique_ptr<ToolWindow> warning(
        make_warning_prompt({warning_outline, kxexp_program(), program.state(),
                             program.plot_window(), &program.plot_window()}));
    std::unique_ptr<ToolWindow> question(
        make_question_prompt({question_outline, kxexp_program(), program.state(),
                              program.plot_window(), &program.plot_window()}));
    // The windows come back as ToolWindow pointers; the cast proves that each one also offers the
    // Prompt interface.
    QVERIFY(qobject_cast<Prompt*>(warning.get()));
    QVERIFY(qobject_cast<Prompt*>(question.get()));
    QCOMPARE(warning->parentWidget(), &program.plot_window());
    QCOMPARE(warning->objectName(), QString("TForm91"));
    // The picture labels do not exist before this call, so the lookups below would return null
    // without it.
    warning->build_contents();
    question->build_contents();
    QCOMPARE(warning->findChild<QLabel*>("Image1")->size(), QSize(37, 41));
    QCOMPARE(question->findChild<QLabel*>("Image1")->size(), QSize(38, 40));
}

// The moc file has to be included at the end because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_MAIN(PromptsTest)
#include "tst_prompts.moc"
