// The picture of the real kxexp leaves the program on a user's desktop
// (Xvfb under openbox, tests/e2e/on_xvfb_desktop) with a print system of
// its own (tests/e2e/with_private_cups: cupsd with a cups-pdf queue as the
// default printer): the print button gives one PDF page with the picture at
// its place, Ctrl+S a PNG file and Ctrl+C the clipboard, both bit for bit;
// without a printer the program says so and saves a PDF instead.

#include "../support/pdf_render.h"
#include "xvfb_support.h"

#include <QClipboard>
#include <QtMath>

using namespace xvfb;

namespace {

const QString dialog_caption = "Grafik speichern";
const QSize surface_size(1000, 635); // screen 1024 x 768 less (24, 133)
constexpr int print_button_left = 334;
constexpr int print_patience_ms = 180000; // cupsd, its filters and ghostscript under load

// The PDF files that have arrived in the folder.
QStringList pdf_files(const QString& folder) {
    return QDir(folder).entryList({"*.pdf"}, QDir::Files);
}

// Gives the file dialog a whole path and takes it with Enter.
bool save_in_dialog(const QString& path) {
    return managed_window(dialog_caption).id != 0 &&
           wait_until([] { return window_active(dialog_caption); }) && xdotool({"key", "ctrl+a"}) &&
           type_in(dialog_caption, path) && xdotool({"key", "Return"});
}

bool readable_pdf(const QString& file) {
    return pdf::info(KX_PDFINFO, file, "Pages") == "1";
}

} // namespace

class PictureOnXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void save_gives_the_whole_surface_bit_for_bit();
    void copy_puts_the_surface_on_the_clipboard();
    void print_button_gives_one_page_with_the_picture_at_its_place();
    void without_printer_the_program_says_so_and_saves_a_pdf();
    void cleanupTestCase();

  private:
    InstalledProgram program_;
    QTemporaryDir files_;
    QString out_;
    QRect plot_client_;
    QImage saved_; // the surface as Ctrl+S wrote it
};

void PictureOnXvfbTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    out_ = qEnvironmentVariable("KX_CUPS_PDF_OUT");
    QVERIFY2(!out_.isEmpty(), "to be run by with_private_cups");
    QVERIFY(pdf_files(out_).isEmpty());
    program_.start();
    const ManagedWindow plot = plot_window_at_start();
    QCOMPARE(plot.frame(), plot_frame_at_start);
    plot_client_ = plot.client;
    const QPoint box = surface_at_start(plot_client_);
    screen_when_drawn(box + QPoint(500, 317), black);
}

// The PNG is the whole surface, 1000 x 635, and where the plot box shows it
// it equals the screen pixel for pixel.
void PictureOnXvfbTest::save_gives_the_whole_surface_bit_for_bit() {
    const QString file = files_.filePath("bild.png");
    QVERIFY(key_in(plot_caption, "ctrl+s"));
    QVERIFY(save_in_dialog(file));
    QVERIFY(wait_until([&] { return !QImage(file).isNull(); }));
    saved_ = QImage(file).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved_.size(), surface_size);

    QVERIFY(wait_until([] { return !window_shown(dialog_caption); }));
    const QPoint box = surface_at_start(plot_client_);
    const int left_column = plot_client_.left() + 4 - box.x();
    // above the experiment window, which starts at row 532 of the screen
    const QRect shown(left_column, 0, surface_size.width() - left_column, 531 - box.y());
    QVERIFY(park_pointer());
    const QImage screen = stable_screen(
        [&](const QImage& s) { return s.copy(shown.translated(box)) == saved_.copy(shown); });
    QCOMPARE(screen.copy(shown.translated(box)), saved_.copy(shown));
}

void PictureOnXvfbTest::copy_puts_the_surface_on_the_clipboard() {
    QVERIFY(!saved_.isNull());
    QGuiApplication::clipboard()->clear();
    QVERIFY(key_in(plot_caption, "ctrl+c"));
    QImage copied;
    QVERIFY(wait_until([&] {
        copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        return !copied.isNull();
    }));
    QCOMPARE(copied, saved_);
}

// One A4 page (cups-pdf's queue prints on the whole sheet): the picture 20 mm
// from the left and the top edge, 185 mm wide, the whole surface; its black
// one-pixel lines are black on the page.
void PictureOnXvfbTest::print_button_gives_one_page_with_the_picture_at_its_place() {
    QVERIFY(!saved_.isNull());
    QVERIFY(click_at(tool_button(plot_client_, print_button_left)));
    QString file;
    QVERIFY2(wait_until(
                 [&] {
                     const QStringList files = pdf_files(out_);
                     if (files.isEmpty())
                         return false;
                     file = QDir(out_).filePath(files.first());
                     return readable_pdf(file);
                 },
                 print_patience_ms),
             "no printed PDF arrived");
    QCOMPARE(pdf_files(out_).size(), 1);
    QVERIFY2(QFileInfo(file).fileName().contains("Kalix-Modulgrafik_wird_gedruckt"),
             qPrintable(file));
    QVERIFY(pdf::info(KX_PDFINFO, file, "Page size").contains("(A4)"));

    // at 254 dpi 10 pixels per millimetre; 185 mm for 1000 surface pixels
    constexpr double page_per_surface = 1850.0 / 1000.0;
    const QImage page = pdf::render(KX_PDFTOPPM, file, 254);
    QVERIFY(!page.isNull());
    const QRect inked_surface = pdf::inked(saved_);
    const QRect found = pdf::inked(page);
    const QRect expected(QPoint(200 + qRound(inked_surface.left() * page_per_surface),
                                200 + qRound(inked_surface.top() * page_per_surface)),
                         QPoint(200 + qRound((inked_surface.right() + 1) * page_per_surface) - 1,
                                200 + qRound((inked_surface.bottom() + 1) * page_per_surface) - 1));
    QString message;
    QVERIFY2(pdf::near(found, expected, 2, &message), qPrintable(message));

    // The y-axis, surface column 500, at surface row 100, with white beside
    // it: at 600 dpi each surface pixel covers 4.37 page pixels, which are
    // black, and those around are white, with no shades between. (The
    // printer's own pixels may shift the line by a fraction of a millimetre.)
    constexpr double dpi_600 = 600.0 / 25.4; // pixels per millimetre
    const double pixel = 185.0 / 1000.0 * dpi_600;
    for (int column = 497; column <= 503; ++column)
        QCOMPARE(saved_.pixel(column, 100), column == 500 ? black : white);
    const int middle = qFloor((20.0 + 500.5 * 0.185) * dpi_600);
    const int row = qFloor((20.0 + 100.5 * 0.185) * dpi_600);
    const QImage strip = pdf::render(KX_PDFTOPPM, file, 600, QRect(middle - 10, row, 21, 1));
    QVERIFY(!strip.isNull());
    QString run;
    for (int x = 0; x < strip.width(); ++x) {
        const QRgb p = strip.pixel(x, 0);
        run += p == black ? 'B' : p == white ? '.' : '?';
    }
    static const QRegularExpression one_black_run("^\\.+B+\\.+$");
    QVERIFY2(one_black_run.match(run).hasMatch() && run.count('B') >= int(pixel) - 1 &&
                 run.count('B') <= int(pixel) + 1,
             qPrintable(run));
    QVERIFY(program_.running());
}

void PictureOnXvfbTest::without_printer_the_program_says_so_and_saves_a_pdf() {
    // one plot window on the screen: the first program goes first
    if (program_.running())
        QVERIFY(program_.stop());
    QVERIFY(wait_until([] { return client_window(plot_caption) == 0; }));
    // the program takes its environment from this process at its start
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(files_.filePath("no-cupsd.sock")));
    InstalledProgram lonely;
    lonely.start();
    qputenv("CUPS_SERVER", server);
    const ManagedWindow plot = plot_window_at_start();
    QVERIFY(plot.id != 0);
    screen_when_drawn(surface_at_start(plot.client) + QPoint(500, 317), black);
    const int printed_before = pdf_files(out_).size();

    QVERIFY(click_at(tool_button(plot.client, print_button_left)));
    const ManagedWindow prompt = managed_window(" Drucken");
    QVERIFY2(prompt.id != 0, "no message about the missing printer");
    // "&Ja" of the yes/no buttons at (80, 62), 75 x 25
    QVERIFY(click_at(prompt.client.topLeft() + QPoint(80 + 37, 62 + 12)));
    const QString file = files_.filePath("ohne-drucker.pdf");
    QVERIFY(save_in_dialog(file));
    QVERIFY(wait_until([&] { return QFile::exists(file) && readable_pdf(file); }));
    QVERIFY(pdf::info(KX_PDFINFO, file, "Page size").contains("(A4)"));
    QCOMPARE(pdf_files(out_).size(), printed_before);
    QVERIFY(lonely.stop());
}

void PictureOnXvfbTest::cleanupTestCase() {
    if (program_.running())
        QVERIFY(program_.stop());
}

QTEST_MAIN(PictureOnXvfbTest)
#include "tst_kxexp_picture_on_xvfb.moc"
