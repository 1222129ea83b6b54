// The print button and the options menu's items for saving and copying the
// picture, on the plot window of kxexp. No printer is reachable here: the
// print system is pointed at a socket that does not exist.

#include "support/program_fixture.h"
#include "workbench/ui/paint_box.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace kx;

namespace {

// Answers the modal windows that open while it lives: the program's prompts
// (with the button `prompt_button`) and the file dialog (with `file`, or
// cancelled when that is empty). Remembers what they showed.
class ModalAnswerer {
  public:
    // Only the pointer to the button name is kept, so it must outlive this object; the tests pass
    // string literals.
    ModalAnswerer(const char* prompt_button, QString file)
        : prompt_button_(prompt_button), file_(std::move(file)) {
        // A modal window runs its own event loop inside the call that opened it, so the test
        // cannot act until the window closes. The timer keeps firing in that loop and answers from
        // there. The object must therefore exist before the click or key that opens the window.
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    QStringList prompt_lines; // both lines of each prompt answered
    QStringList prompt_titles;
    // Filled only for prompts whose parent is the plot window, so it can be shorter than
    // prompt_titles.
    QStringList status_during_prompts;
    QStringList dialog_files;   // the name each file dialog suggested
    QStringList dialog_filters; // the filter it had chosen
    // Replaced by each file dialog and not appended to, so it holds the filters of the last one.
    QStringList dialog_name_filters;

  private:
    // Handles at most one window per tick. If nothing modal is visible, or a prompt lacks the
    // wanted button, it does nothing and looks again 10 ms later.
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // value(0) gives an empty string if nothing is selected, where indexing would fail.
            // The suggestion has to be read before the name field is overwritten.
            dialog_files << dialog->selectedFiles().value(0);
            dialog_filters << dialog->selectedNameFilter();
            dialog_name_filters = dialog->nameFilters();
            if (file_.isEmpty()) {
                dialog->reject();
            } else {
                // typed into the name field, as a user may give a whole path
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file_);
                // QFileDialog declares accept() protected while it is public in QDialog. The call
                // through the base class is virtual, so the file dialog's own accept() still runs.
                static_cast<QDialog*>(dialog)->accept(); // as the Save button does
            }
            return;
        }
        auto* yes = modal->findChild<QAbstractButton*>(prompt_button_);
        if (!yes)
            return;
        // Title, lines and status text are recorded before the click, since the click closes the
        // prompt and lets the program go on.
        prompt_titles << modal->windowTitle();
        prompt_lines << modal->findChild<QLabel*>("zeile_1")->text() + " | " +
                            modal->findChild<QLabel*>("zeile_2")->text();
        if (auto* plot = qobject_cast<PlotWindow*>(modal->parentWidget()))
            status_during_prompts << plot->fuss()->text();
        yes->click();
    }

    const char* prompt_button_;
    QString file_;
    QTimer timer_;
};

// The texts the status line paints.
class PaintedTexts : public QObject {
  public:
    // Qt drops the filter by itself when this object is destroyed, so the label may outlive it.
    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList texts;

  protected:
    // The filter sees the paint event before the label does, so text() is what is about to be
    // painted. Repaints of an unchanged text are recorded once. Returning false lets the label
    // paint as usual. This catches a text that is replaced again before the test regains control.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != label_->text()))
            texts << label_->text();
        return false;
    }

  private:
    QLabel* label_;
};

// Sets up by hand what an active point mode consists of: the mode, the pressed button and the
// status text. The tests then check which of these a command ends or keeps.
void point_mode_on(PlotWindow& plot, WorkbenchState& state) {
    state.mode = DrawMode::Point;
    plot.findChild<kx::SpeedButton*>("knopf07")->set_down(true);
    // The status line shows this text with a blank in front, which is why the comparisons expect "
    // Modus Punkt setzen aktiv".
    plot.fuss_anzeige("Modus Punkt setzen aktiv", StatusStyle::Green);
}

// The window belongs to the program the fixture started, so the reference is valid only while the
// fixture lives.
PlotWindow& active_plot(ProgramFixture& fixture) {
    PlotWindow& plot = fixture.start().plot_window();
    plot.show();
    plot.activateWindow();
    // Ctrl+S and Ctrl+C reach their actions only in the active window. The wait ends after a time
    // limit, and its result does not fail the test here.
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&plot);
    return plot;
}

// Searches the options menu first and then the plot window. The result is null if neither has an
// action of that name, and the callers use it unchecked, so a renamed action crashes the test.
QAction* menu_item(PlotWindow& plot, const char* name) {
    return plot.o_menu()->findChild<QAction*>(name) ? plot.o_menu()->findChild<QAction*>(name)
                                                    : plot.findChild<QAction*>(name);
}

} // namespace

class PictureCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void menu_ends_with_the_picture_items();
    void print_without_printer_data();
    void print_without_printer();
    void save_writes_the_whole_surface_and_keeps_the_mode_data();
    void save_writes_the_whole_surface_and_keeps_the_mode();
    void cancelled_save_writes_nothing();
    void failed_save_warns_with_the_reason();
    void copy_puts_the_surface_on_the_clipboard_and_keeps_the_mode();

  private:
    // Serves as the home folder for all tests in this class and is deleted with the test object.
    // The environment variables point into it, so it must last as long as they are used.
    QTemporaryDir home_;
};

// QtTest calls this once before the tests, so the environment is in place before a program starts.
// If a check in here fails, the tests are not run.
void PictureCommandsTest::initTestCase() {
    qputenv("CUPS_SERVER", QFile::encodeName(home_.filePath("no-cupsd.sock")));
    qputenv("HOME", QFile::encodeName(home_.path()));
    qunsetenv("XDG_PICTURES_DIR");
    // Keeps the user's own folder settings out: with no user-dirs.dirs in this folder, Qt takes
    // Pictures below HOME.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config")));
    QVERIFY(QDir(home_.path()).mkdir("Pictures"));
    // The expected dialog paths below are built from home_/Pictures, so this makes sure first that
    // Qt resolves the folder the same way.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
             home_.filePath("Pictures"));
}

void PictureCommandsTest::menu_ends_with_the_picture_items() {
    ProgramFixture fixture;
    PlotWindow& plot = fixture.start().plot_window();
    const QList<QAction*> items = plot.o_menu()->actions();
    // Guards the index size() - 2 on the next line.
    QVERIFY(items.size() >= 2);
    QAction* save = items[items.size() - 2];
    QAction* copy = items.last();
    QCOMPARE(save->text(), QString("Grafik s&peichern ..."));
    QCOMPARE(save->objectName(), QString("grafik_speichern"));
    QCOMPARE(save->shortcut(), QKeySequence("Ctrl+S"));
    QCOMPARE(save->toolTip(), QString("Grafik als PNG-Bild oder PDF-Dokument speichern"));
    QCOMPARE(copy->text(), QString("Grafik k&opieren"));
    QCOMPARE(copy->objectName(), QString("grafik_kopieren"));
    QCOMPARE(copy->shortcut(), QKeySequence("Ctrl+C"));
    QCOMPARE(copy->toolTip(), QString("Grafik als Bild in die Zwischenablage kopieren"));
    QVERIFY(plot.o_menu()->toolTipsVisible());
    // the keys work while the menu is closed
    QVERIFY(plot.actions().contains(save));
    QVERIFY(plot.actions().contains(copy));
}

void PictureCommandsTest::print_without_printer_data() {
    QTest::addColumn<bool>("save_instead");
    QTest::newRow("PDF offered and declined") << false;
    QTest::newRow("PDF offered and saved") << true;
}

// The print button ends the active mode, shows its status text while it
// works, says that there is no printer and offers a PDF file; the status
// line and the cursor are back to normal before the question.
void PictureCommandsTest::print_without_printer() {
    QFETCH(bool, save_instead);
    ProgramFixture fixture;
    PlotWindow& plot = active_plot(fixture);
    WorkbenchState& state = fixture.program->state();
    point_mode_on(plot, state);
    // A deep copy, so that later drawing on the surface cannot change the picture compared
    // against.
    const QImage picture = state.plot.surface->image().copy();
    // The click below returns only after the prompt and the dialog are done, so both observers
    // have to be in place before it.
    PaintedTexts painted(plot.fuss());
    const QString pdf = fixture.dir.filePath("grafik.pdf");
    ModalAnswerer answers(save_instead ? "ja_knopf" : "nein_knopf", pdf);

    QTest::mouseClick(plot.findChild<kx::SpeedButton*>("knopf13"), Qt::LeftButton);

    // Printing ends the point mode, unlike saving and copying, which keep it.
    QVERIFY(state.mode != DrawMode::Point);
    QVERIFY(!plot.findChild<kx::SpeedButton*>("knopf07")->down());
    QVERIFY(!plot.findChild<kx::SpeedButton*>("knopf13")->down());
    // Looks at the painted texts because the label already reads " Status: ok" again when the
    // click returns.
    QVERIFY(painted.texts.contains(" Druckvorgang aktiviert"));
    QCOMPARE(answers.prompt_titles, QStringList{" Drucken"});
    QCOMPARE(answers.prompt_lines,
             QStringList{"Es ist kein Drucker eingerichtet. | Soll die Grafik als PDF-Datei "
                         "gespeichert werden?"});
    QCOMPARE(answers.status_during_prompts, QStringList{" Status: ok"});
    QCOMPARE(plot.fuss()->text(), QString(" Status: ok"));
    // A null override cursor means that each cursor set during printing was taken back.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(state.plot.surface->image(), picture);
    // Declining must open no file dialog and write no file, although the answerer had a path
    // ready.
    if (!save_instead) {
        QVERIFY(answers.dialog_files.isEmpty());
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    // This is the name the dialog suggested; the file itself goes to the path the answerer typed
    // in its place.
    QCOMPARE(answers.dialog_files,
             QStringList{QDir(home_.filePath("Pictures")).filePath("kxexp-grafik.pdf")});
    QCOMPARE(answers.dialog_filters, QStringList{"PDF-Dokument (*.pdf)"});
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes, so this shows the format that was written and not
    // only that a file exists.
    QVERIFY(file.read(5) == "%PDF-");
}

void PictureCommandsTest::save_writes_the_whole_surface_and_keeps_the_mode_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A missing suffix is added, and one that is there is not doubled: both rows must end up as
    // bild.png.
    QTest::newRow("name without suffix") << "bild"
                                         << "bild.png";
    QTest::newRow("name with .png") << "bild.png"
                                    << "bild.png";
}

// Ctrl+S: the standard file dialog in the pictures folder; the PNG holds the
// whole surface, also the part scrolled out of sight; the drawing mode and
// the picture stay as they were.
void PictureCommandsTest::save_writes_the_whole_surface_and_keeps_the_mode() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    ProgramFixture fixture;
    PlotWindow& plot = active_plot(fixture);
    WorkbenchState& state = fixture.program->state();
    // Without a surface wider than the visible box, the comparison of the whole picture would say
    // nothing about the part out of sight.
    QVERIFY(plot.paint_box1()->width() < state.plot.surface->width());
    point_mode_on(plot, state);
    const QImage picture = state.plot.surface->image().copy();
    ModalAnswerer answers("ja_knopf", fixture.dir.filePath(typed));
    // Comes after the mode setup and the copy, so a changed area found after the key press can
    // only come from saving.
    state.plot.surface->forget_changes();

    QTest::keyClick(&plot, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(state.plot.surface->changed_rect().isEmpty());

    QCOMPARE(answers.dialog_files,
             QStringList{QDir(home_.filePath("Pictures")).filePath("kxexp-grafik.png")});
    QCOMPARE(answers.dialog_filters, QStringList{"PNG-Bild (*.png)"});
    QCOMPARE(answers.dialog_name_filters,
             (QStringList{"PNG-Bild (*.png)", "PDF-Dokument (*.pdf)"}));
    QVERIFY(answers.prompt_titles.isEmpty());
    const QImage saved(fixture.dir.filePath(written));
    // QImage compares unequal when the formats differ, and a loaded PNG may have another one than
    // the surface. A file that could not be read gives a null image and fails here too.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), picture);
    QCOMPARE(state.mode, DrawMode::Point);
    QCOMPARE(plot.fuss()->text(), QString(" Modus Punkt setzen aktiv"));
    QCOMPARE(state.plot.surface->image(), picture);
    QVERIFY(!QApplication::overrideCursor());
}

void PictureCommandsTest::cancelled_save_writes_nothing() {
    ProgramFixture fixture;
    PlotWindow& plot = active_plot(fixture);
    const QStringList before = QDir(home_.filePath("Pictures")).entryList(QDir::NoDotAndDotDot);
    // The empty file name makes the answerer reject the dialog.
    ModalAnswerer answers("ja_knopf", {});
    menu_item(plot, "grafik_speichern")->trigger();
    // Shows that the dialog did open once; without it the test would also pass if the menu item
    // did nothing.
    QCOMPARE(answers.dialog_files.size(), 1);
    QVERIFY(answers.prompt_titles.isEmpty());
    QCOMPARE(QDir(home_.filePath("Pictures")).entryList(QDir::NoDotAndDotDot), before);
}

void PictureCommandsTest::failed_save_warns_with_the_reason() {
    ProgramFixture fixture;
    PlotWindow& plot = active_plot(fixture);
    // The folder "missing" is not created, so writing fails for a known reason, which the second
    // line of the prompt must name.
    const QString target = fixture.dir.filePath("missing/bild.png");
    // The warning's button goes by the name ja_knopf too; with another name the answerer would
    // leave the prompt open.
    ModalAnswerer answers("ja_knopf", target);
    menu_item(plot, "grafik_speichern")->trigger();
    QCOMPARE(answers.prompt_titles, QStringList{" Grafik speichern"});
    QCOMPARE(answers.prompt_lines,
             QStringList{"Die Grafik wurde nicht gespeichert. | Den Ordner gibt es nicht."});
    QVERIFY(!QFile::exists(target));
    QVERIFY(!QApplication::overrideCursor());
}

void PictureCommandsTest::copy_puts_the_surface_on_the_clipboard_and_keeps_the_mode() {
    ProgramFixture fixture;
    PlotWindow& plot = active_plot(fixture);
    WorkbenchState& state = fixture.program->state();
    point_mode_on(plot, state);
    // Removes an image left by an earlier copy, which could otherwise pass for the result of this
    // one.
    QGuiApplication::clipboard()->clear();
    state.plot.surface->forget_changes();
    QTest::keyClick(&plot, Qt::Key_C, Qt::ControlModifier);
    // Reading the picture changes nothing the screen must renew.
    QVERIFY(state.plot.surface->changed_rect().isEmpty());
    // The clipboard may hand the image back in another format, which alone would make the
    // comparison fail.
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             state.plot.surface->image());
    QCOMPARE(state.mode, DrawMode::Point);
    QCOMPARE(plot.fuss()->text(), QString(" Modus Punkt setzen aktiv"));
}

// The clipboard, the dialogs and the plot window need the QApplication that this main() creates.
QTEST_MAIN(PictureCommandsTest)
#include "tst_picture_commands.moc"
