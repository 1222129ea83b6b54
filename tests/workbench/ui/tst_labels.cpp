// Text labels: the label tool's button and press, the text window Tform6
// driven through its controls, and the text in the picture, compared with
// the lines written at their expected places.

#include "platform/fonts.h"
#include "support/program_fixture.h"
#include "workbench/mapping.h"
#include "workbench/mode_control.h"
#include "workbench/palette.h"
#include "workbench/tools/label_text.h"
#include "workbench/tools/label_tool.h"
#include "workbench/ui/font_colour_choice.h"
#include "workbench/ui/label_window.h"
#include "workbench/ui/paint_box.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace kx;

namespace {

// Takes the tool from the program's own table instead of building one, so the tests press the same
// object the plot box would. The cast to a reference throws if another kind of tool is entered for
// the label mode.
const LabelTool& label_tool() {
    return dynamic_cast<const LabelTool&>(tool_of(kxexp_program().tools, DrawMode::Label));
}

// A started kxexp with its label window.
struct LabelFixture {
    // The plot window must be on the screen before the label window is used, since presses, clicks
    // and focus changes start from it. window is a pointer and not a reference so that it can be
    // looked up and checked here in the body.
    LabelFixture() : program(fixture.start()), plot(program.plot_window()) {
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        window = qobject_cast<LabelWindow*>(program.window("Tform6"));
        QVERIFY(window);
    }
    WorkbenchState& state() { return program.state(); }
    // The surface is the whole drawing, of which the plot box shows a part; the scroll offsets
    // lead from a pixel of the box to a pixel of the surface.
    Canvas& surface() { return *program.state().plot.surface; }
    // Calls the tool directly, past the plot box and its dispatcher. It therefore works without
    // the label mode being switched on, which some tests use. The point is in plot box
    // coordinates.
    void press(QPoint at) { label_tool().press(state(), plot, at, Qt::LeftButton); }
    // Types into the text field, as the keyboard does.
    void type(const QString& text) { QTest::keyClicks(window->memo1(), text); }
    // The label mode on by its button, a press at `anchor` and `text` typed.
    void start_label(QPoint anchor, const QString& text) {
        QTest::mouseClick(plot.button(ToolRole::Label), Qt::LeftButton);
        press(anchor);
        type(text);
    }

    // These four are initialised in this order, whatever the constructor's list says: program
    // needs the started fixture, and plot needs program.
    ProgramFixture fixture;
    RunningProgram& program;
    PlotWindow& plot;
    LabelWindow* window = nullptr;
};

// The picture `before` with `lines` written the way a label writes them: on
// white cells in `font`, the first line's top-left corner at `corner`, one
// line below the other `step` pixels apart.
QImage with_lines(const Canvas& before, const QStringList& lines, const Font& font, QPoint corner,
                  int step) {
    // The expected picture is painted on a canvas of its own, so the surface under test is only
    // read.
    Canvas expected(before.width(), before.height());
    expected.copy_from(0, 0, before.width(), before.height(), before, 0, 0);
    expected.font = font;
    // The solid white brush gives each line its white cell, independent of the brush the surface
    // happens to have.
    expected.brush = Brush{qRgb(255, 255, 255), BrushStyle::Solid};
    for (int i = 0; i < lines.size(); ++i)
        expected.text_out(corner.x(), corner.y() + i * step, lines.at(i));
    return expected.image();
}

// surface() refers to the live canvas, which changes when the label is written. A test that wants
// to compare afterwards needs this copy, taken before O&K.
Canvas copy_of(const Canvas& canvas) {
    Canvas copy(canvas.width(), canvas.height());
    copy.copy_from(0, 0, canvas.width(), canvas.height(), canvas, 0, 0);
    return copy;
}

// Counts from 1, so numbered_lines(12) runs from "Zeile 1" to "Zeile 12".
QStringList numbered_lines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString("Zeile %1").arg(i);
    return lines;
}

int count_colour_in(const Canvas& canvas, QRgb colour) {
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            count += canvas.pixel(x, y) == colour;
    return count;
}

// Runs `answer` on the font dialog as soon as it is open.
void when_font_dialog_opens(std::function<void(QFontDialog&)> answer) {
    // Must be called before the click that opens the dialog, because that click returns only when
    // the dialog is closed. The timer of 0 ms fires once the dialog's own event loop runs. answer
    // has to end with accept() or reject(), or the click would not come back.
    QTimer::singleShot(0, [answer] {
        // If something else or nothing is modal at that moment, the cast gives null and answer is
        // not run on it.
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
    });
}

} // namespace

// Most tests follow the user's path: the button switches the mode on, a press stores the anchor
// and opens the window, the text goes into the field, and O&K writes it to the surface. What was
// written is judged by comparing the whole picture with one built by with_lines(), so a stray
// pixel anywhere fails as well as a wrong letter.
class LabelsTest : public QObject {
    Q_OBJECT
  private slots:
    void button_switches_the_mode_on_and_off();
    void switching_off_leaves_the_window_as_it_was();
    void press_opens_the_window_with_the_text_field_focused();
    void plot_box_click_reaches_the_label_tool();
    void a_further_press_moves_the_anchor_and_keeps_the_text();
    void ok_writes_the_lines_at_the_anchor_data();
    void ok_writes_the_lines_at_the_anchor();
    void ok_keeps_the_mode_and_the_text();
    void scrolling_between_press_and_ok_writes_under_the_anchor_then();
    void empty_text_draws_nothing_and_closes();
    void label_stands_on_white_whatever_the_fill();
    void keys_of_the_window_data();
    void keys_of_the_window();
    void close_button_draws_nothing_and_a_later_press_shows_the_text();
    void clear_button_empties_the_field();
    void text_field_takes_at_most_400_characters_data();
    void text_field_takes_at_most_400_characters();
    void pasted_lines_become_lines_of_the_label();
    void font_starts_as_the_workbench_font();
    void font_button_takes_what_the_dialog_confirms();
    void cancelled_font_dialog_keeps_the_font();
    void font_dialog_offers_the_drawing_colours();
    void font_dialog_shows_the_label_colour();
    void font_button_takes_the_chosen_colour();
    void ending_the_mode_closes_the_window();
    void controls_are_described();
    void font_dialog_speaks_german();
    void font_dialog_writing_systems_in_german();
    void dialog_buttons_in_german_on_every_desktop_data();
    void dialog_buttons_in_german_on_every_desktop();
    void font_dialog_mnemonics_differ_on_every_desktop();
};

void LabelsTest::button_switches_the_mode_on_and_off() {
    LabelFixture f;
    auto* knopf11 = f.plot.button(ToolRole::Label);
    QTest::mouseClick(knopf11, Qt::LeftButton);
    QCOMPARE(f.state().mode, DrawMode::Label);
    QVERIFY(knopf11->down());
    QCOMPARE(f.plot.fuss()->text(), QString(" Modus Grafik beschriften aktiv"));
    // While a mode is active the status line is written in green.
    QCOMPARE(f.plot.fuss()->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    // The same button ends the mode; the second click must bring up the button and reset the
    // status text as well.
    QTest::mouseClick(knopf11, Qt::LeftButton);
    QCOMPARE(f.state().mode, DrawMode::None);
    QVERIFY(!knopf11->down());
    QCOMPARE(f.plot.fuss()->text(), QString(" Status: ok"));
}

void LabelsTest::switching_off_leaves_the_window_as_it_was() {
    LabelFixture f;
    auto* knopf11 = f.plot.button(ToolRole::Label);
    QTest::mouseClick(knopf11, Qt::LeftButton);
    f.press({40, 40});
    QVERIFY(f.window->isVisible());
    // Ending the mode by its button leaves the text window open. ende() does close it, as
    // ending_the_mode_closes_the_window() shows, so the two paths must not be merged.
    QTest::mouseClick(knopf11, Qt::LeftButton);
    QCOMPARE(f.state().mode, DrawMode::None);
    QVERIFY(f.window->isVisible());
}

void LabelsTest::press_opens_the_window_with_the_text_field_focused() {
    LabelFixture f;
    QTest::mouseClick(f.plot.button(ToolRole::Label), Qt::LeftButton);
    // Kept to show at the end that the press alone draws nothing; it only stores the anchor and
    // opens the window.
    const QImage before = f.surface().image();
    f.press({120, 80});
    QCOMPARE(f.state().label_anchor, QPoint(120, 80));
    QVERIFY(f.window->isVisible());
    // The focus moves when the window becomes active, which takes a turn of the event loop.
    QVERIFY(QTest::qWaitFor([&] { return f.window->memo1()->hasFocus(); }));
    QCOMPARE(f.surface().image(), before);
}

// The plot box's dispatcher hands the press to the tool; either button.
void LabelsTest::plot_box_click_reaches_the_label_tool() {
    LabelFixture f;
    QTest::mouseClick(f.plot.button(ToolRole::Label), Qt::LeftButton);
    // Clicks the plot box itself instead of using press(), so the dispatcher is part of the test.
    // The right button is tried here and the left one below.
    QTest::mouseClick(f.plot.paint_box1(), Qt::RightButton, {}, QPoint(33, 44));
    QCOMPARE(f.state().label_anchor, QPoint(33, 44));
    QVERIFY(f.window->isVisible());
    // Closed in between, or the second check of isVisible() would hold without the second click.
    f.window->close();
    QTest::mouseClick(f.plot.paint_box1(), Qt::LeftButton, {}, QPoint(70, 20));
    QCOMPARE(f.state().label_anchor, QPoint(70, 20));
    QVERIFY(f.window->isVisible());
}

void LabelsTest::a_further_press_moves_the_anchor_and_keeps_the_text() {
    LabelFixture f;
    QTest::mouseClick(f.plot.button(ToolRole::Label), Qt::LeftButton);
    f.press({120, 80});
    QVERIFY(QTest::qWaitFor([&] { return f.window->memo1()->hasFocus(); }));
    f.type("f(x)");
    // Moves the focus off the text field, so that its return after the next press is an effect of
    // that press.
    f.window->ok_knopf()->setFocus();
    f.press({300, 200});
    QCOMPARE(f.state().label_anchor, QPoint(300, 200));
    QCOMPARE(f.window->memo1()->toPlainText(), QString("f(x)"));
    QVERIFY(QTest::qWaitFor([&] { return f.window->memo1()->hasFocus(); }));
}

void LabelsTest::ok_writes_the_lines_at_the_anchor_data() {
    QTest::addColumn<QPoint>("anchor"); // in the plot box
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("drawn");
    const QStringList twelve = numbered_lines(12);
    // Each row gives the anchor, the text entered and the lines that must appear. A label takes at
    // most 10 lines of 60 characters; what goes beyond is left out, not wrapped.
    QTest::newRow("one line") << QPoint(150, 90) << "f(x) = 2^x" << QStringList{"f(x) = 2^x"};
    QTest::newRow("left of the y axis") << QPoint(37, 301) << "A" << QStringList{"A"};
    QTest::newRow("right of the y axis") << QPoint(603, 11) << "B" << QStringList{"B"};
    QTest::newRow("top-left pixel of the box") << QPoint(0, 0) << "C" << QStringList{"C"};
    // Twelve lines go in and mid(0, 10) keeps "Zeile 1" to "Zeile 10".
    QTest::newRow("12 lines give 10") << QPoint(150, 90) << twelve.join('\n') << twelve.mid(0, 10);
    // The 15 surplus characters are "W" and the 60 kept ones "i", so a cut in the wrong place
    // changes the picture clearly.
    QTest::newRow("75 characters give 60")
        << QPoint(0, 40) << QString(60, 'i') + QString(15, 'W') << QStringList{QString(60, 'i')};
    QTest::newRow("empty lines keep their step")
        << QPoint(150, 90) << "oben\n\n\nunten" << QStringList{"oben", "", "", "unten"};
}

// The first line's top-left corner is the surface pixel under the anchor.
void LabelsTest::ok_writes_the_lines_at_the_anchor() {
    QFETCH(QPoint, anchor);
    QFETCH(QString, text);
    QFETCH(QStringList, drawn);
    LabelFixture f;
    QTest::mouseClick(f.plot.button(ToolRole::Label), Qt::LeftButton);
    const Canvas before = copy_of(f.surface());
    f.press(anchor);
    // Set in one go, as only the drawing is tested here and not the typing.
    f.window->memo1()->setPlainText(text);
    QTest::mouseClick(f.window->ok_knopf(), Qt::LeftButton);
    // From the plot box to the surface: the anchor plus the scroll offsets, the same sum the label
    // has to use.
    const QPoint corner = anchor + QPoint(f.state().plot.scroll_x, f.state().plot.scroll_y);
    // 13 is the line step of the start font, 8 points or 11 pixels high.
    QCOMPARE(f.surface().image(), with_lines(before, drawn, f.window->label_font(), corner, 13));
    QVERIFY(!f.window->isVisible());
}

void LabelsTest::ok_keeps_the_mode_and_the_text() {
    LabelFixture f;
    f.start_label({50, 60}, "A");
    QTest::mouseClick(f.window->ok_knopf(), Qt::LeftButton);
    // The mode stays on after writing, so the next press opens the window again with the same
    // text, ready for a second place.
    QCOMPARE(f.state().mode, DrawMode::Label);
    QVERIFY(f.plot.button(ToolRole::Label)->down());
    f.press({200, 60});
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->memo1()->toPlainText(), QString("A"));
}

// The anchor is a pixel of the plot box; the text goes to the surface pixel
// under it when O&K is pressed.
void LabelsTest::scrolling_between_press_and_ok_writes_under_the_anchor_then() {
    LabelFixture f;
    QTest::mouseClick(f.plot.button(ToolRole::Label), Qt::LeftButton);
    // Both directions need room to scroll; otherwise the offsets would stay as they were and the
    // test would prove nothing.
    QVERIFY(f.plot.scroll_bar1()->maximum() > 0 && f.plot.scroll_bar2()->maximum() > 0);
    const QPoint anchor(210, 130);
    f.press(anchor);
    f.type("Scheitel");
    f.plot.scroll_bar1()->setValue(f.plot.scroll_bar1()->maximum());
    f.plot.scroll_bar2()->setValue(f.plot.scroll_bar2()->maximum());
    // Read after scrolling. A label that used the offsets from the time of the press would land
    // elsewhere and fail the comparison.
    const QPoint scrolled(f.state().plot.scroll_x, f.state().plot.scroll_y);
    QVERIFY(scrolled.x() > 0 && scrolled.y() > 0);
    // The copy is taken after scrolling and right before O&K, so only the label can make a
    // difference.
    const Canvas before = copy_of(f.surface());
    QTest::mouseClick(f.window->ok_knopf(), Qt::LeftButton);
    QCOMPARE(f.surface().image(),
             with_lines(before, {"Scheitel"}, f.window->label_font(), anchor + scrolled, 13));
}

void LabelsTest::empty_text_draws_nothing_and_closes() {
    LabelFixture f;
    QTest::mouseClick(f.plot.button(ToolRole::Label), Qt::LeftButton);
    const QImage before = f.surface().image();
    f.press({150, 90});
    QTest::mouseClick(f.window->ok_knopf(), Qt::LeftButton);
    QCOMPARE(f.surface().image(), before);
    QVERIFY(!f.window->isVisible());
    // O&K with an empty field just closes the window; the mode goes on as after a written label.
    QCOMPARE(f.state().mode, DrawMode::Label);
}

// After hatching the surface's fill is a pattern; the letters stand on white
// all the same, and the fill stays the next drawing's.
void LabelsTest::label_stands_on_white_whatever_the_fill() {
    LabelFixture f;
    Canvas& surface = f.surface();
    surface.brush = Brush{qRgb(0, 0, 255), BrushStyle::Solid};
    surface.pen.colour = qRgb(0, 0, 255);
    // A solid blue area from (100, 50) to (400, 200) lies under the whole label, so every pixel
    // the label fails to cover shows up blue.
    surface.rectangle(100, 50, 400, 200);
    surface.brush = Brush{qRgb(0, 0, 255), BrushStyle::DiagCross};
    // The test wants the text at surface pixel (150, 90). The anchor is kept in plot box
    // coordinates, so the offsets are taken off here and come back when the text is written.
    f.state().label_anchor =
        QPoint(150, 90) - QPoint(f.state().plot.scroll_x, f.state().plot.scroll_y);
    f.window->memo1()->setPlainText("Fläche");
    // Writes the label directly; neither the mode nor an open window is needed for it.
    f.window->uebernehmen();

    // The font is set only to measure the text. It happens after the label is written, so it
    // cannot help the label to its font.
    surface.font = f.window->label_font();
    const QRect cell(150, 90, surface.text_width("Fläche"), surface.text_height());
    int white = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb pixel = surface.pixel(x, y);
            // Just two colours are allowed in the cell. That rules out the blue ground, the hatch
            // pattern and also the mixed shades smoothed letters would have.
            QVERIFY2(pixel == qRgb(255, 255, 255) || pixel == f.window->label_font().colour,
                     qPrintable(QString("%1, %2").arg(x).arg(y)));
            white += pixel == qRgb(255, 255, 255);
        }
    // Letters cover the smaller part of their cell. A cell filled solidly in the letter colour
    // would pass the loop but fails here.
    QVERIFY(white > cell.width() * cell.height() / 2);
    // The label needs a white brush while writing and has to put the hatch brush back for the next
    // drawing.
    QCOMPARE(surface.brush.style, BrushStyle::DiagCross);
}

void LabelsTest::keys_of_the_window_data() {
    QTest::addColumn<QString>("focus"); // objectName of the focused control
    QTest::addColumn<int>("key");
    // Keys and modifiers are held as int and turned back into Qt's types when the key is sent.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text_after"); // of the field
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("open_after");
    QTest::newRow("Enter in the field")
        << "Memo1" << int(Qt::Key_Return) << 0 << "ab" << true << false;
    QTest::newRow("keypad Enter") << "Memo1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                  << "ab" << true << false;
    // Plain Enter means O&K for the whole window. It does not press the button that has the focus,
    // so no font dialog opens here.
    QTest::newRow("Enter on the font button")
        << "font_knopf" << int(Qt::Key_Return) << 0 << "ab" << true << false;
    // Even on the close button Enter writes the label; closing without writing is left to Esc and
    // to a click.
    QTest::newRow("Enter on the close button")
        << "abbruch_knopf" << int(Qt::Key_Return) << 0 << "ab" << true << false;
    // With Shift or Ctrl, Enter stays with the field as a line break: "ab" becomes "ab\n", nothing
    // is drawn and the window remains open.
    QTest::newRow("Shift+Enter") << "Memo1" << int(Qt::Key_Return) << int(Qt::ShiftModifier)
                                 << "ab\n"
                                 << false << true;
    QTest::newRow("Ctrl+Enter") << "Memo1" << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                << "ab\n"
                                << false << true;
    QTest::newRow("Esc in the field")
        << "Memo1" << int(Qt::Key_Escape) << 0 << "ab" << false << false;
    QTest::newRow("Esc on O&K") << "ok_knopf" << int(Qt::Key_Escape) << 0 << "ab" << false << false;
}

void LabelsTest::keys_of_the_window() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text_after);
    QFETCH(bool, drawn);
    QFETCH(bool, open_after);
    LabelFixture f;
    QTest::mouseClick(f.plot.button(ToolRole::Label), Qt::LeftButton);
    const QImage before = f.surface().image();
    f.press({150, 90});
    // The press gives the field the focus only after a turn of the event loop. Waiting here keeps
    // that late change from undoing the setFocus() below.
    QVERIFY(QTest::qWaitFor([&] { return f.window->memo1()->hasFocus(); }));
    f.type("ab");
    auto* control = f.window->findChild<QWidget*>(focus);
    control->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return control->hasFocus(); }));
    QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.window->memo1()->toPlainText(), text_after);
    // Any difference in the picture counts as drawn; what exactly is written is covered by the
    // tests that use with_lines().
    QCOMPARE(f.surface().image() != before, drawn);
    QCOMPARE(f.window->isVisible(), open_after);
}

void LabelsTest::close_button_draws_nothing_and_a_later_press_shows_the_text() {
    LabelFixture f;
    QTest::mouseClick(f.plot.button(ToolRole::Label), Qt::LeftButton);
    const QImage before = f.surface().image();
    f.press({150, 90});
    f.type("Nullstelle");
    QTest::mouseClick(f.window->abbruch_knopf(), Qt::LeftButton);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.surface().image(), before);
    f.press({20, 20});
    QVERIFY(f.window->isVisible());
    // The text outlives the closed window, so a label given up can be placed with a later press.
    QCOMPARE(f.window->memo1()->toPlainText(), QString("Nullstelle"));
}

void LabelsTest::clear_button_empties_the_field() {
    LabelFixture f;
    // The press alone opens the window here, without the mode button, since the tool is called
    // directly.
    f.press({150, 90});
    f.window->memo1()->setPlainText("eins\nzwei\ndrei");
    QTest::mouseClick(f.window->loesch_knopf(), Qt::LeftButton);
    QCOMPARE(f.window->memo1()->toPlainText(), QString());
    // Clearing empties the text only; the window stays open for new input.
    QVERIFY(f.window->isVisible());
}

void LabelsTest::text_field_takes_at_most_400_characters_data() {
    QTest::addColumn<QString>("already");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text_after");
    const QString full(400, 'x');
    // An empty pasted column means that the test types two letters instead of pasting; at 400
    // characters both are refused.
    QTest::newRow("typing at the limit") << full << 400 << QString() << full;
    // 395 characters leave room for five, so "ABCDE" goes in at position 10 and "FGH" is dropped:
    // 10 + 5 + 385 = 400. The text behind the cursor must not be pushed out to make room.
    QTest::newRow("pasting into the middle is cut at its end")
        << QString(395, 'x') << 10 << "ABCDEFGH" << QString(10, 'x') + "ABCDE" + QString(385, 'x');
    // The break is the 400th character, so nothing of "zwei" follows it.
    QTest::newRow("a line break counts")
        << QString(399, 'x') << 399 << "\nzwei" << QString(399, 'x') + "\n";
    QTest::newRow("pasting too much into the empty field")
        << QString() << 0 << QString(450, 'p') << QString(400, 'p');
    // 80 lines of six characters are 480. The cut at 400 falls inside a line: 66 whole lines are
    // 396 characters, then "Zeil".
    QTest::newRow("pasting many lines into the empty field")
        << QString() << 0 << QString("Zeile\n").repeated(80)
        << QString("Zeile\n").repeated(80).left(400);
    QTest::newRow("pasting into the middle of a full field") << full << 200 << "abc" << full;
}

void LabelsTest::text_field_takes_at_most_400_characters() {
    QFETCH(QString, already);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, text_after);
    LabelFixture f;
    f.press({150, 90});
    QPlainTextEdit* memo = f.window->memo1();
    memo->setPlainText(already);
    QTextCursor at = memo->textCursor();
    at.setPosition(cursor);
    // textCursor() gives a copy; moving it has no effect on the field until it is set again.
    memo->setTextCursor(at);
    if (pasted.isEmpty()) {
        f.type("yz");
    } else {
        QGuiApplication::clipboard()->setText(pasted);
        memo->paste();
    }
    QCOMPARE(memo->toPlainText(), text_after);
}

void LabelsTest::pasted_lines_become_lines_of_the_label() {
    LabelFixture f;
    QTest::mouseClick(f.plot.button(ToolRole::Label), Qt::LeftButton);
    const Canvas before = copy_of(f.surface());
    const QPoint anchor(60, 70);
    f.press(anchor);
    // Line ends of Windows text: each pair must count as one break, with no \r left in the lines,
    // and the break at the end must add nothing to the picture.
    QGuiApplication::clipboard()->setText("y = 2x\r\nx = 1\r\n");
    f.window->memo1()->paste();
    QTest::keyClick(f.window->memo1(), Qt::Key_Return);
    const QPoint corner = anchor + QPoint(f.state().plot.scroll_x, f.state().plot.scroll_y);
    QCOMPARE(f.surface().image(),
             with_lines(before, {"y = 2x", "x = 1"}, f.window->label_font(), corner, 13));
}

void LabelsTest::font_starts_as_the_workbench_font() {
    LabelFixture f;
    const Font& font = f.window->label_font();
    QCOMPARE(font.name, QString("MS Sans Serif"));
    QCOMPARE(font.size_pt, 8);
    // 8 points at 96 dpi are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    QCOMPARE(font_pixel_size(font.size_pt), 11);
    QVERIFY(!font.bold && !font.italic && !font.underline && !font.strike_out);
    // The start colour is the desktop's text colour, so it is compared with the palette and not
    // with a fixed value.
    QCOMPARE(font.colour, QGuiApplication::palette().color(QPalette::WindowText).rgb());
    // Labels are drawn without smoothing; the exact picture comparisons and the two-colour check
    // on white rely on it.
    QVERIFY(qt_font(font).styleStrategy() & QFont::NoAntialias);
}

// 20 points are 27 pixels at 96 dpi, and 27 pixels make a line step of 32.
void LabelsTest::font_button_takes_what_the_dialog_confirms() {
    LabelFixture f;
    const QPoint anchor(80, 40);
    f.start_label(anchor, "gross");
    // Filled inside the callback. It shows afterwards that the callback ran at all and which
    // dialog was open.
    QFontDialog* shown = nullptr;
    when_font_dialog_opens([&](QFontDialog& dialog) {
        shown = &dialog;
        // The family is asked for by installed_family(), since the font called "MS Serif" need not
        // exist on the machine running the test.
        QFont chosen(installed_family("MS Serif"));
        chosen.setPointSize(20);
        chosen.setBold(true);
        dialog.setCurrentFont(chosen);
        dialog.accept();
    });
    // This click returns only after the callback has accepted the dialog, so the font can be read
    // right below.
    QTest::mouseClick(f.window->font_knopf(), Qt::LeftButton);
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), QString("FontDialog1"));
    // The label window uses the plot window's font dialog and does not make one of its own.
    QCOMPARE(shown, f.plot.font_dialog());
    const Font font = f.window->label_font();
    QCOMPARE(font.name, installed_family("MS Serif"));
    QCOMPARE(font.size_pt, 20);
    QVERIFY(font.bold && !font.italic);

    const Canvas before = copy_of(f.surface());
    // Adds a second line, because a single one would not show the step between lines.
    f.window->memo1()->appendPlainText("Zeile 2");
    QTest::mouseClick(f.window->ok_knopf(), Qt::LeftButton);
    const QPoint corner = anchor + QPoint(f.state().plot.scroll_x, f.state().plot.scroll_y);
    // The step follows the chosen font: 20 * 96 / 72 = 26.67 is rounded to 27 pixels, and the
    // lines lie 32 apart instead of 13.
    QCOMPARE(f.surface().image(), with_lines(before, {"gross", "Zeile 2"}, font, corner, 32));
}

void LabelsTest::cancelled_font_dialog_keeps_the_font() {
    LabelFixture f;
    f.press({80, 40});
    // Remembered beforehand, because the start colour depends on the desktop and has no fixed
    // value to compare with.
    const QRgb colour = f.window->label_font().colour;
    when_font_dialog_opens([](QFontDialog& dialog) {
        QFont chosen(installed_family("MS Serif"));
        chosen.setPointSize(30);
        dialog.setCurrentFont(chosen);
        // Font and colour are both changed before the dialog is cancelled, as each could be taken
        // over separately by mistake.
        set_chosen_colour(dialog, palette16(13));
        dialog.reject();
    });
    QTest::mouseClick(f.window->font_knopf(), Qt::LeftButton);
    QCOMPARE(f.window->label_font().size_pt, 8);
    QCOMPARE(f.window->label_font().name, QString("MS Sans Serif"));
    QCOMPARE(f.window->label_font().colour, colour);
}

// Finds the colour list by its object name among the dialog's combo boxes. The result is null if
// there is none, so the tests check it before use.
QComboBox* colour_list_of(QFontDialog& dialog) {
    return dialog.findChild<QComboBox*>("font_colour");
}

// The fifteen drawing colours by name, with their caption beside them in
// the effects group and described for screen readers.
void LabelsTest::font_dialog_offers_the_drawing_colours() {
    LabelFixture f;
    QFontDialog* dialog = f.plot.font_dialog();
    QComboBox* list = colour_list_of(*dialog);
    QVERIFY(list);
    QCOMPARE(list->count(), palette_size);
    QCOMPARE(list->itemText(0), QString("Schwarz"));
    QCOMPARE(list->itemText(9), QString("Rot"));
    QCOMPARE(list->itemText(14), QString("Aquamarin"));
    // List entries count from 0 and palette16() from 1: entry 9, "Rot", carries palette16(10). The
    // colour is stored with the entry, so it can be read without going by the name.
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->itemData(i).value<QRgb>(), palette16(i + 1));
    QCOMPARE(list->accessibleName(), QString("Farbe"));
    QCOMPARE(list->toolTip(), QString("Farbe der Schrift"));
    QCOMPARE(list->accessibleDescription(), QString("Farbe der Schrift"));
    QVERIFY(qobject_cast<QGroupBox*>(list->parentWidget()));
    QLabel* caption = nullptr;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == list)
            caption = label;
    QVERIFY(caption);
    QCOMPARE(caption->text(), QString("&Farbe:"));
}

// The list starts at the label font's colour; one that is no drawing
// colour gets one entry of its own, replaced by the next such colour.
void LabelsTest::font_dialog_shows_the_label_colour() {
    LabelFixture f;
    QFontDialog& dialog = *f.plot.font_dialog();
    QComboBox* list = colour_list_of(dialog);
    QVERIFY(list);
    set_chosen_colour(dialog, palette16(10));
    QCOMPARE(list->currentText(), QString("Rot"));
    QCOMPARE(chosen_colour(dialog), palette16(10));
    // Two foreign colours in a row: the count must be one above the palette both times, so the
    // second replaces the extra entry of the first and the list does not grow with each use.
    for (const QRgb other : {qRgb(30, 30, 30), qRgb(250, 250, 240)}) {
        set_chosen_colour(dialog, other);
        QCOMPARE(list->count(), palette_size + 1);
        QCOMPARE(list->currentText(), QString("Textfarbe des Systems"));
        QCOMPARE(chosen_colour(dialog), other);
    }
    // Back to a drawing colour: palette16(1) must select the first entry and not the extra one.
    set_chosen_colour(dialog, palette16(1));
    QCOMPARE(list->currentIndex(), 0);
}

// The sample shows the chosen colour, and O&K writes the text in it.
void LabelsTest::font_button_takes_the_chosen_colour() {
    LabelFixture f;
    const QPoint anchor(90, 60);
    f.start_label(anchor, "rot");
    const QRgb start_colour = f.window->label_font().colour;
    QColor sample_colour;
    QRgb shown_first = 0;
    when_font_dialog_opens([&](QFontDialog& dialog) {
        QComboBox* list = colour_list_of(dialog);
        QVERIFY(list);
        // Read before anything is chosen, to show that the dialog opens with the label's present
        // colour.
        shown_first = chosen_colour(dialog);
        list->setCurrentIndex(list->findText("Rot"));
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
            if (qobject_cast<QGroupBox*>(field->parentWidget()))
                sample_colour = field->palette().color(QPalette::Text);
        dialog.accept();
    });
    QTest::mouseClick(f.window->font_knopf(), Qt::LeftButton);
    QCOMPARE(shown_first, start_colour);
    QCOMPARE(sample_colour, QColor(palette16(10)));
    const Font font = f.window->label_font();
    QCOMPARE(font.colour, palette16(10));
    // Choosing a colour alone must leave the size as it was.
    QCOMPARE(font.size_pt, 8);

    const Canvas before = copy_of(f.surface());
    QTest::mouseClick(f.window->ok_knopf(), Qt::LeftButton);
    const QPoint corner = anchor + QPoint(f.state().plot.scroll_x, f.state().plot.scroll_y);
    QCOMPARE(f.surface().image(), with_lines(before, {"rot"}, font, corner, 13));
    // with_lines() writes in the font the window reports, so it would agree with any colour.
    // Counting the red pixels proves that the text really appears in red.
    QVERIFY(count_colour_in(f.surface(), palette16(10)) > count_colour_in(before, palette16(10)));
}

void LabelsTest::ending_the_mode_closes_the_window() {
    LabelFixture f;
    f.start_label({80, 40}, "bleibt");
    // ende() ends the active mode from the plot window. Unlike a second click on the mode's button
    // it closes the text window too, yet the text is kept.
    f.plot.ende();
    QCOMPARE(f.state().mode, DrawMode::None);
    QVERIFY(!f.window->isVisible());
    QVERIFY(!f.plot.button(ToolRole::Label)->down());
    QCOMPARE(f.window->memo1()->toPlainText(), QString("bleibt"));
}

void LabelsTest::controls_are_described() {
    LabelFixture f;
    QCOMPARE(f.window->windowTitle(), QString(" Grafik beschriften"));
    QCOMPARE(f.window->toolTip(), QString("bis zu 400 Zeichen Text zur Beschriftung editieren"));
    const struct {
        QWidget* control;
        const char* caption;
        const char* hint;
    } controls[] = {
        {f.window->memo1(), "", "Text zur Beschriftung"},
        {f.window->loesch_knopf(), "", "alle Textzeilen löschen"},
        {f.window->font_knopf(), "&Font", "Schriftart und -größe ändern"},
        {f.window->abbruch_knopf(), "schli&eßen", "Fenster ohne Textausgabe verlassen"},
        {f.window->ok_knopf(), "O&K", "eingegebenen Text ausgeben"},
    };
    for (const auto& c : controls) {
        QCOMPARE(c.control->toolTip(), QString::fromUtf8(c.hint));
        // The hint serves twice, as tool tip and as the description for screen readers, so both
        // are compared with the same text.
        QCOMPARE(c.control->accessibleDescription(), QString::fromUtf8(c.hint));
        QVERIFY(!c.control->accessibleName().isEmpty());
        // Only push buttons have their caption compared; for other controls the column is not
        // used.
        if (auto* button = qobject_cast<QPushButton*>(c.control))
            QCOMPARE(button->text(), QString::fromUtf8(c.caption));
    }
    QCOMPARE(f.plot.font_dialog()->objectName(), QString("FontDialog1"));
    QCOMPARE(f.window->memo1()->property("help_context").toInt(), 211);
    QCOMPARE(f.plot.font_dialog()->property("help_context").toInt(), 530);
}

void LabelsTest::font_dialog_speaks_german() {
    LabelFixture f;
    QFontDialog* dialog = f.plot.font_dialog();
    QCOMPARE(dialog->windowTitle(), QString("Schriftart"));
    // The texts of all labels, buttons and group boxes go into one list, so the test does not
    // depend on where Qt places them in the dialog.
    QStringList texts;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        texts << button->text();
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
        texts << box->title();
    // The captions are compared with their & signs, so a moved mnemonic fails as well as a wrong
    // word.
    for (const char* german : {"Schrift&art", "Schrift&schnitt", "&Grad", "Effekte",
                               "&Durchgestrichen", "&Unterstrichen", "Beispiel", "OK", "Abbrechen"})
        QVERIFY2(texts.contains(german), german);
    // Looks for the English words too, since a German text could stand beside one left
    // untranslated. Cancel is listed with and without a mnemonic because the desktop's theme
    // decides which form is asked for.
    for (const char* english : {"&Font", "Font st&yle", "&Size", "Effects", "Stri&keout",
                                "&Underline", "Sample", "Cancel", "&Cancel"})
        QVERIFY2(!texts.contains(english), english);
}

// The writing-system list is the one list of the dialog that Qt fills with
// words of its own; the colour list is the program's.
void LabelsTest::font_dialog_writing_systems_in_german() {
    LabelFixture f;
    QStringList items;
    for (QComboBox* list : f.plot.font_dialog()->findChildren<QComboBox*>())
        if (list->objectName() != "font_colour")
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
    // With an empty list the search for English names would find nothing and pass, so there must
    // be entries first.
    QVERIFY(!items.isEmpty());
    QCOMPARE(items.first(), QString("Alle"));
    for (const char* german : {"Lateinisch", "Griechisch", "Kyrillisch", "Symbol"})
        QVERIFY2(items.contains(german), german);
    for (const char* english : {"Any", "Latin", "Greek", "Cyrillic", "Japanese", "Runic"})
        QVERIFY2(!items.contains(english), english);
}

// The dialog's buttons take their words from the desktop's theme: the plain
// one here, GNOME's (with mnemonics) on a GNOME or GTK desktop.
void LabelsTest::dialog_buttons_in_german_on_every_desktop_data() {
    // The theme is the context under which Qt looks up a text. The same button has a different
    // source text in each, so each needs its own translation.
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("plain Cancel") << "QPlatformTheme"
                                  << "Cancel"
                                  << "Abbrechen";
    QTest::newRow("GNOME Cancel") << "QGnomeTheme"
                                  << "&Cancel"
                                  << "Abbre&chen";
}

void LabelsTest::dialog_buttons_in_german_on_every_desktop() {
    QFETCH(QString, theme);
    QFETCH(QString, english);
    QFETCH(QString, german);
    LabelFixture f; // the plot window installs the texts
    // The lookup is made directly with the theme's context, so both forms are tested whichever
    // desktop the test runs on.
    QCOMPARE(
        QCoreApplication::translate(theme.toLatin1().constData(), english.toLatin1().constData()),
        german);
}

// Alt and a letter reach one control: the dialog's own captions and the
// Cancel button of GNOME's theme, the one with a mnemonic, each take their own.
void LabelsTest::font_dialog_mnemonics_differ_on_every_desktop() {
    LabelFixture f;
    // GNOME's Cancel caption is put in by hand, so that its letter is counted on other desktops
    // too.
    QStringList captions{QCoreApplication::translate("QGnomeTheme", "&Cancel")};
    QFontDialog* dialog = f.plot.font_dialog();
    for (QLabel* label : dialog->findChildren<QLabel*>())
        captions << label->text();
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        captions << button->text();
    // Maps each letter to the caption that took it first, which lets a failure name both captions.
    QMap<QChar, QString> owner;
    for (const QString& caption : captions) {
        const qsizetype mark = caption.indexOf('&');
        // Captions without a mnemonic, or with the & as last character, claim no letter.
        if (mark < 0 || mark + 1 >= caption.size())
            continue;
        // Alt does not distinguish capitals, so "&Grad" is entered as "g" and would clash with a
        // caption using a small g.
        const QChar letter = caption.at(mark + 1).toLower();
        QVERIFY2(!owner.contains(letter),
                 qPrintable(QString("%1 and %2").arg(owner.value(letter), caption)));
        owner.insert(letter, caption);
    }
    // Makes sure that mnemonics were found at all; without any, the loop would pass with nothing
    // compared.
    QVERIFY(owner.size() >= 6);
}

QTEST_MAIN(LabelsTest)
#include "tst_labels.moc"
