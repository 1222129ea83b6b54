// The about box TForm9: its lines, the version hint, the link, the two
// message boxes that make it step aside, and the ways it closes.

#include "about_texts.h"
#include "support/program_fixture.h"
#include "workbench/ui/about_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <functional>

using namespace kx;

namespace {

// Drives a real about box with mouse and keys and checks what a user would see. A fixture owns the
// state, the parent and the box, and replaces the opener of web addresses by a recorder, so no
// browser starts. The recorder's results are static and outlive a fixture, so init() resets them
// before each test and row. A message box blocks the click that opens it, so a timer queued
// beforehand looks inside and closes it. The last test gets its box from the factory in a running
// program instead.
const WindowOutline about_outline{WindowId::About, "TForm9", " Info", 233, 202,
                                  {true, 0},       {true, 0}};

// The member order matters: box is handed state and parent, so it must be built after both and
// destroyed before them. Were parent destroyed first, it would delete its child widgets, and this
// box is a member, not a heap object.
struct AboutFixture {
    AboutFixture() : box(about_outline, state, &parent, "Kalix Exponentialfunktion") {
        box.set_url_opener(&record_url);
    }

    // The opener of the tests: remembers what it was asked to open and the
    // cursor it saw, and reports `opener_succeeds`.
    static bool record_url(const QUrl& url) {
        opened.push_back(url);
        cursor_while_opening = QApplication::overrideCursor()
                                   ? QApplication::overrideCursor()->shape()
                                   : Qt::ArrowCursor;
        return opener_succeeds;
    }
    // These are static because the opener is passed as a static function, which has no fixture
    // object to write into.
    static inline std::vector<QUrl> opened;
    static inline Qt::CursorShape cursor_while_opening = Qt::ArrowCursor;
    static inline bool opener_succeeds = true;

    WorkbenchState state;
    QWidget parent;
    AboutBox box;
};

QColor text_colour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// How much darker than its background the label's text makes it, summed
// over its pixels.
double ink(QLabel& label) {
    const QImage image = label.grab().toImage();
    const int background = qGray(label.palette().color(QPalette::Window).rgb());
    // Each pixel adds its distance below the background's grey: on a background of 200 a pixel of
    // 128 adds 72, and one of 255 adds 0 rather than taking 55 away.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += std::max(0, background - qGray(image.pixel(x, y)));
    return sum;
}

// Runs `inside` once the message box of the about box shows, then closes it
// with its OK button.
void answer_message_box(const std::function<void(QMessageBox*)>& inside) {
    // The zero timer waits in the event queue until the message box runs its own loop inside the
    // caller's click. The callback is captured by copy because this function has returned by then.
    // With no modal message box the pointer is null; the callback still runs, and only the click
    // on OK is left out.
    QTimer::singleShot(0, [inside] {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        inside(message);
        if (message)
            message->button(QMessageBox::Ok)->click();
    });
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void box_has_no_title_bar_and_its_size();
    void lines_are_centred_in_the_frame_data();
    void lines_are_centred_in_the_frame();
    void lines_have_their_texts_fonts_and_hints();
    void street_and_town_lines_read_bold_data();
    void street_and_town_lines_read_bold();
    void placed_box_holds_all_its_content();
    void showing_sets_the_version_and_fixes_the_size_data();
    void showing_sets_the_version_and_fixes_the_size();
    void link_opens_the_web_address_with_the_busy_cursor();
    void failing_link_reports_nothing();
    void message_boxes_step_aside_and_back_data();
    void message_boxes_step_aside_and_back();
    void press_on_the_background_closes_data();
    void press_on_the_background_closes();
    void any_key_closes_data();
    void any_key_closes();
    void close_button_closes();
    void factory_makes_the_box_beside_the_plot_window();
};

void AboutBoxTest::init() {
    AboutFixture::opened.clear();
    AboutFixture::cursor_while_opening = Qt::ArrowCursor;
    AboutFixture::opener_succeeds = true;
}

void AboutBoxTest::box_has_no_title_bar_and_its_size() {
    AboutFixture f;
    const Qt::WindowFlags flags = f.box.windowFlags();
    // The window type is a value made of several bits, so it is masked out and compared as a
    // whole; testFlag serves for the hints.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(f.box.size(), QSize(241, 236));
    QCOMPARE(f.box.windowTitle(), QString(" Info"));
    QCOMPARE(f.box.toolTip(), QString("Verlagsinformationen"));
    QCOMPARE(f.box.windowModality(), Qt::NonModal);
}

void AboutBoxTest::lines_are_centred_in_the_frame_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"z11", "Label2", "z21", "Label1", "Label3", "Label4", "Label6", "hinweis"})
        QTest::newRow(name) << name;
}

void AboutBoxTest::lines_are_centred_in_the_frame() {
    QFETCH(QString, name);
    AboutFixture f;
    QLabel* line = f.box.label(qPrintable(name));
    QVERIFY(line);
    QWidget* frame = line->parentWidget();
    QCOMPARE(frame->objectName(), QString("rahmen"));
    QVERIFY(frame->rect().contains(line->geometry()));
    QVERIFY(qAbs(line->geometry().center().x() - frame->rect().center().x()) <= 1);
    QVERIFY(line->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(!line->text().isEmpty());
}

void AboutBoxTest::lines_have_their_texts_fonts_and_hints() {
    AboutFixture f;
    const QLabel* z11 = f.box.label("z11");
    QCOMPARE(z11->text(), QString("Talvora Verlag"));
    QVERIFY(z11->font().bold());
    QVERIFY(z11->font().italic());
    // pixelSize() is -1 for a font set in points, so this can hold only if z11 is sized in pixels.
    QVERIFY(z11->font().pixelSize() > f.box.label("Label1")->font().pixelSize());
    QCOMPARE(text_colour(z11), QColor(0, 0, 128));
    for (const char* grey_bold : {"Label2", "z21"}) {
        QVERIFY(f.box.label(grey_bold)->font().bold());
        QCOMPARE(text_colour(f.box.label(grey_bold)), QColor(128, 128, 128));
    }
    QCOMPARE(text_colour(f.box.label("hinweis")), QColor(128, 128, 128));
    QCOMPARE(f.box.label("Label2")->text(), QString::fromUtf8(about_texts::street));
    QCOMPARE(f.box.label("z21")->toolTip(), QString::fromUtf8(about_texts::town_remark));
    QCOMPARE(f.box.label("Label1")->toolTip(), QString("Telefonnummer"));
    QCOMPARE(f.box.label("Label3")->toolTip(), QString("Faxnummer"));
    QCOMPARE(f.box.label("Label4")->toolTip(), QString::fromUtf8("Adresse für EMail-Nachrichten"));
    QCOMPARE(f.box.label("Label5")->text(), QString("URL:"));
    QCOMPARE(f.box.label("Label5")->toolTip(), QString("Internetadresse des Verlags"));
    QCOMPARE(f.box.label("hinweis")->toolTip(), QString::fromUtf8("kleines Dankeschön"));

    const QLabel* link = f.box.label("Label7");
    QCOMPARE(link->text(), QString::fromUtf8(about_texts::web_address));
    QCOMPARE(link->toolTip(), QString("Internetverbindung zum Verlag aufbauen"));
    QVERIFY(link->font().underline());
    QCOMPARE(text_colour(link), QColor(0, 0, 255));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // "URL:" and the address stand side by side on one line
    const QLabel* url = f.box.label("Label5");
    QCOMPARE(url->y(), link->y());
    QVERIFY(url->geometry().right() < link->x());

    QCOMPARE(f.box.ende_knopf()->toolTip(), QString::fromUtf8("Fenster schließen"));
    QVERIFY(!f.box.ende_knopf()->icon().isNull());
    const QRect frame = f.box.label("z11")->parentWidget()->geometry();
    QVERIFY(f.box.ende_knopf()->y() > frame.bottom());
}

void AboutBoxTest::street_and_town_lines_read_bold_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("street") << "Label2";
    QTest::newRow("town") << "z21";
}

// The bold line carries clearly more ink than the same line in the regular
// weight (aliased glyphs of 11 pixels have one-pixel strokes in both
// weights and differ by a tenth only).
void AboutBoxTest::street_and_town_lines_read_bold() {
    QFETCH(QString, name);
    AboutFixture f;
    QLabel* line = f.box.label(qPrintable(name));
    QVERIFY(line->font().bold());
    // The comparison label takes over text, palette, size and font and differs in weight alone, so
    // a difference in ink comes from the weight.
    QLabel regular(line->text());
    QFont font = line->font();
    font.setBold(false);
    regular.setFont(font);
    regular.setPalette(line->palette());
    regular.resize(line->size());
    const double bold_ink = ink(*line);
    const double regular_ink = ink(regular);
    // Without this check a blank regular label would let a trace of bold ink pass, since 1.3 * 0
    // is 0. The factor keeps clear of the tenth that aliased glyphs differ by: against 1000 the
    // bold line needs more than 1300, so 1100 fails.
    QVERIFY(regular_ink > 0);
    QVERIFY2(bold_ink > 1.3 * regular_ink,
             qPrintable(QString("bold %1, regular %2").arg(bold_ink).arg(regular_ink)));
}

void AboutBoxTest::placed_box_holds_all_its_content() {
    AboutFixture f;
    f.box.place_beside(QRect(146, 95, 732, 578));
    QCOMPARE(f.box.size(), QSize(233, 202));
    f.box.build_contents(); // the controls wait for the first show
    QVERIFY(!f.box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
    // Direct children have their geometry in the box's coordinates; the lines inside the frame are
    // placed relative to the frame and could not be compared with the box's rect().
    for (QWidget* child : f.box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(f.box.rect().contains(child->geometry()), qPrintable(child->objectName()));
}

void AboutBoxTest::showing_sets_the_version_and_fixes_the_size_data() {
    QTest::addColumn<QByteArray>("os_version_text");
    QTest::addColumn<QString>("hint");
    QTest::newRow("Windows XP") << QByteArray("Windows XP (2.5.1)")
                                << "Info zur aktuellen Programmversion (Windows XP (2.5.1))";
    // The state holds Windows-1252 bytes, where C4 is Ä; followed by r it would not be valid
    // UTF-8. The escape ends before the r because r is no hex digit.
    QTest::newRow("Windows-1252 umlaut")
        << QByteArray("Linux \xC4rger (6.1)")
        << QString::fromUtf8("Info zur aktuellen Programmversion (Linux Ärger (6.1))");
    QTest::newRow("empty") << QByteArray() << "Info zur aktuellen Programmversion ()";
}

void AboutBoxTest::showing_sets_the_version_and_fixes_the_size() {
    QFETCH(QByteArray, os_version_text);
    QFETCH(QString, hint);
    AboutFixture f;
    // Set after the box was built, so the hint has to be read from the state when the box is
    // shown, not in its constructor.
    f.state.os_version_text = os_version_text.toStdString();
    f.box.resize(233, 202);
    f.box.show();
    const QLabel* version = f.box.label("Label6");
    QCOMPARE(version->text(), QString("Version 1.52 / 01.10.2010"));
    QCOMPARE(version->toolTip(), hint);
    QCOMPARE(version->accessibleDescription(), hint);
    QCOMPARE(f.box.maximumSize(), QSize(233, 202));
    // The maximum size now equals the shown size, so Qt clips this request to 233 x 202.
    f.box.resize(300, 300);
    QCOMPARE(f.box.size(), QSize(233, 202));
}

void AboutBoxTest::link_opens_the_web_address_with_the_busy_cursor() {
    AboutFixture f;
    f.box.show();
    QTest::mouseClick(f.box.label("Label7"), Qt::LeftButton);
    QCOMPARE(AboutFixture::opened.size(), std::size_t(1));
    QCOMPARE(AboutFixture::opened.front(),
             QUrl::fromUserInput(QString::fromUtf8(about_texts::web_address)));
    QVERIFY(AboutFixture::opened.front().isValid());
    QCOMPARE(AboutFixture::cursor_while_opening, Qt::WaitCursor);
    // An override cursor left on the stack would cover the whole application, so it must be gone
    // once the opener has returned.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(f.box.isVisible());
}

void AboutBoxTest::failing_link_reports_nothing() {
    AboutFixture f;
    AboutFixture::opener_succeeds = false;
    f.box.show();
    QWidget* modal_seen = nullptr;
    // a message box would open its own loop; the timer sees it there and closes it
    QTimer::singleShot(0, [&] {
        modal_seen = QApplication::activeModalWidget();
        if (modal_seen)
            modal_seen->close();
    });
    f.box.verbindung_aufbauen();
    // If no message box opened a loop, the timer may not have fired yet. The wait lets it run
    // while modal_seen still exists, so a null pointer afterwards means that it looked and found
    // nothing.
    QTest::qWait(20);
    QCOMPARE(AboutFixture::opened.size(), std::size_t(1));
    QVERIFY(!modal_seen);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(f.box.isVisible());
}

void AboutBoxTest::message_boxes_step_aside_and_back_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("version line: credits") << "Label6" << QString::fromUtf8(about_texts::credits);
    QTest::newRow("thank-you line: thank-you paragraph")
        << "hinweis" << QString::fromUtf8(about_texts::thanks);
}

void AboutBoxTest::message_boxes_step_aside_and_back() {
    QFETCH(QString, line);
    QFETCH(QString, text);
    AboutFixture f;
    f.box.move(300, 300);
    f.box.show();
    QPoint place_while_open;
    QString shown_text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    answer_message_box([&](QMessageBox* message) {
        place_while_open = f.box.pos();
        if (message) {
            shown_text = message->text();
            icon = message->icon();
        }
    });
    // Returns only after the timer has closed the message box, so the variables captured by
    // reference are filled in when the checks start.
    QTest::mouseClick(f.box.label(qPrintable(line)), Qt::LeftButton);
    // The box stands here instead of at 300, 300 while the message is open. place_while_open
    // starts as 0, 0, so the check also fails if the callback never ran.
    QCOMPARE(place_while_open, QPoint(230, 240));
    QCOMPARE(shown_text, text);
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(f.box.pos(), QPoint(300, 300));
    QVERIFY(f.box.isVisible());
}

void AboutBoxTest::press_on_the_background_closes_data() {
    QTest::addColumn<QString>("target"); // object name, empty for the box itself
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("box, left button") << "" << QPoint(2, 2) << Qt::LeftButton;
    QTest::newRow("box, right button") << "" << QPoint(230, 200) << Qt::RightButton;
    QTest::newRow("frame between the lines") << "rahmen" << QPoint(3, 3) << Qt::LeftButton;
    QTest::newRow("publisher's name") << "z11" << QPoint(2, 2) << Qt::LeftButton;
}

void AboutBoxTest::press_on_the_background_closes() {
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    AboutFixture f;
    f.box.show();
    QWidget* widget = target.isEmpty() ? &f.box : f.box.findChild<QWidget*>(target);
    QVERIFY(widget);
    // Only a press is sent, with no release, so the box has to close on the press itself.
    QTest::mousePress(widget, button, {}, at);
    QVERIFY(!f.box.isVisible());
    QVERIFY(AboutFixture::opened.empty());
}

void AboutBoxTest::any_key_closes_data() {
    QTest::addColumn<bool>("to_button"); // the close button has the focus
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("letter") << false << Qt::Key_A;
    QTest::newRow("Esc") << false << Qt::Key_Escape;
    QTest::newRow("Tab") << false << Qt::Key_Tab;
    QTest::newRow("F1") << false << Qt::Key_F1;
    // With the key sent to the button, the button gets it first, and the box must close all the
    // same.
    QTest::newRow("letter on the button") << true << Qt::Key_X;
    QTest::newRow("Enter on the button") << true << Qt::Key_Return;
}

void AboutBoxTest::any_key_closes() {
    QFETCH(bool, to_button);
    QFETCH(Qt::Key, key);
    AboutFixture f;
    f.box.show();
    // The cast gives both branches a common pointer type, as neither the button nor the box
    // converts to the other.
    QTest::keyClick(to_button ? static_cast<QWidget*>(f.box.ende_knopf()) : &f.box, key);
    QVERIFY(!f.box.isVisible());
}

void AboutBoxTest::close_button_closes() {
    AboutFixture f;
    f.box.show();
    QTest::mouseClick(f.box.ende_knopf(), Qt::LeftButton);
    QVERIFY(!f.box.isVisible());
}

void AboutBoxTest::factory_makes_the_box_beside_the_plot_window() {
    ProgramFixture fixture;
    RunningProgram& program = fixture.start();
    // Declared after the fixture, so the box is destroyed first. Its parent, the plot window,
    // would otherwise delete it as a child and the unique_ptr would delete it a second time.
    std::unique_ptr<ToolWindow> box(
        make_about_box({about_outline, kxexp_program(), program.state(), program.plot_window(),
                        &program.plot_window()}));
    QVERIFY(qobject_cast<AboutBox*>(box.get()));
    QCOMPARE(box->parentWidget(), &program.plot_window());
    program.state().os_version_text = "Windows 7 (2.6.1)";
    box->show();
    QCOMPARE(box->findChild<QLabel*>("Label6")->toolTip(),
             QString("Info zur aktuellen Programmversion (Windows 7 (2.6.1))"));
}

// Widgets, cursors and modal boxes need a QApplication, which this macro creates before the tests
// run.
QTEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
