// The picture on a page (through Qt's PDF output, the way it goes to a
// printer), in PNG and PDF files and on the clipboard.

#include "support/pdf_render.h"
#include "workbench/ui/picture_output.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace kx;

namespace {

const QString document_name = "Kalix-Modulgrafik wird gedruckt";

constexpr QRgb red = 0xff0000;

// White with a one-pixel black frame at the edges, one-pixel black lines
// through column 350 and row 200, a red one through column 450, and below
// row 300 a colour gradient, which a lossy compression of the page would
// take for a photograph.
QImage lined_picture(QSize size = {700, 400}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 301; y < size.height() - 1; ++y)
        for (int x = 1; x < size.width() - 1; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.drawLine(350, 0, 350, size.height() - 1);
    painter.drawLine(0, 200, size.width() - 1, 200);
    painter.setPen(QColor(red));
    painter.drawLine(450, 0, 450, size.height() - 1);
    return image;
}

// Every pixel different: a copy that is off by one bit shows.
QImage noisy_picture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(14);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xff000000 | random.bounded(0x1000000));
    return image;
}

QRect scaled(const QRect& r, double factor) {
    return QRect(
        QPoint(qRound(r.left() * factor), qRound(r.top() * factor)),
        QPoint(qRound((r.right() + 1) * factor) - 1, qRound((r.bottom() + 1) * factor) - 1));
}

// The pixels of a row: how many are black, how many red, how many neither
// of these nor white.
struct RowCount {
    int black = 0;
    int red = 0;
    int other = 0;
};
RowCount count_row(const QImage& image, int y) {
    RowCount count;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y) & 0xffffff;
        if (p == 0)
            ++count.black;
        else if (p == red)
            ++count.red;
        else if (p != 0xffffff)
            ++count.other;
    }
    return count;
}

bool have_poppler() {
#if defined(KX_PDFTOPPM) && defined(KX_PDFINFO)
    return true;
#else
    return false;
#endif
}

#if defined(KX_PDFTOPPM) && defined(KX_PDFINFO)
const QString pdftoppm = KX_PDFTOPPM;
const QString pdfinfo = KX_PDFINFO;
#else
const QString pdftoppm;
const QString pdfinfo;
#endif

// Qt's PDF output through the printer's code path, on an A4 page.
void print_into(QPrinter& printer, const QString& file, QPageLayout::Orientation orientation) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class PictureOutputTest : public QObject {
    Q_OBJECT
  private slots:
    void printed_page_data();
    void printed_page();
    void tall_picture_is_cut_at_the_page_bottom();
    void print_job_that_cannot_start_fails();
    void png_is_the_surface_bit_for_bit();
    void pdf_is_one_a4_page_laid_out_like_the_print();
    void failed_save_gives_a_reason_and_no_file_data();
    void failed_save_gives_a_reason_and_no_file();
    void write_beyond_the_file_size_limit_keeps_the_old_file();
    void empty_picture_is_refused_and_writes_nothing();
    void clipboard_holds_the_surface();
};

void PictureOutputTest::printed_page_data() {
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QSize>("surface");
    QTest::newRow("portrait, 700 x 400") << QPageLayout::Portrait << QSize(700, 400);
    QTest::newRow("landscape, 1000 x 635") << QPageLayout::Landscape << QSize(1000, 635);
}

// The page of a print into Qt's PDF output, rendered back: one page, the
// picture at the computed place, its one-pixel lines black or red without
// shades between.
void PictureOutputTest::printed_page() {
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QSize, surface);
    if (!have_poppler())
        QSKIP("poppler-utils (pdftoppm, pdfinfo) not found at configure time");
    QTemporaryDir dir;
    const QString file = dir.filePath("print.pdf");
    QPrinter printer(QPrinter::HighResolution);
    print_into(printer, file, orientation);
    const QImage picture = lined_picture(surface);
    QCOMPARE(print_picture(printer, picture, document_name), PrintOutcome::Printed);
    QVERIFY(!print_job_open());

    QCOMPARE(pdf::info(pdfinfo, file, "Pages"), QString("1"));
    QCOMPARE(pdf::info(pdfinfo, file, "Title"), document_name);

    // the place in device pixels from the page's corner
    const int resolution = printer.resolution();
    const QRect place = picture_place_on_page(printer, surface)
                            .translated(printer.pageLayout().paintRectPixels(resolution).topLeft());
    QVERIFY(place.width() > surface.width());

    constexpr int page_dpi = 100;
    const QImage page = pdf::render(pdftoppm, file, page_dpi);
    QVERIFY(!page.isNull());
    const QRect expected = scaled(place, double(page_dpi) / resolution);
    const QRect found = pdf::inked(page);
    QString message;
    QVERIFY2(pdf::near(found, expected, 1, &message), qPrintable(message));

    // at 600 dpi every surface pixel covers more than 4 x 4 page pixels
    constexpr int line_dpi = 600;
    const double factor = double(line_dpi) / resolution;
    const double pixel = place.width() * factor / surface.width();
    QVERIFY(pixel > 4);
    const int row_y = qRound((place.top() + place.height() * 100.5 / surface.height()) * factor);
    const int column_x = qRound((place.left() + place.width() * 350.0 / surface.width()) * factor);
    // from left of the black line at column 350 to right of the red one at 450
    const QImage strip = pdf::render(pdftoppm, file, line_dpi,
                                     QRect(column_x - 40, row_y, int(101 * pixel) + 40, 1));
    QVERIFY(!strip.isNull());
    const RowCount row = count_row(strip, 0);
    QVERIFY2(row.black >= int(pixel) - 1 && row.black <= int(pixel) + 2,
             qPrintable(QString("%1 black pixels for a line %2 wide").arg(row.black).arg(pixel)));
    QVERIFY2(row.red >= int(pixel) - 1 && row.red <= int(pixel) + 2,
             qPrintable(QString("%1 red pixels for a line %2 wide").arg(row.red).arg(pixel)));
    QCOMPARE(row.other, 0);
}

// A tall surface on a landscape page: one page, the picture runs to the
// bottom edge at the full width of the layout.
void PictureOutputTest::tall_picture_is_cut_at_the_page_bottom() {
    if (!have_poppler())
        QSKIP("poppler-utils (pdftoppm, pdfinfo) not found at configure time");
    QTemporaryDir dir;
    const QString file = dir.filePath("tall.pdf");
    QPrinter printer(QPrinter::HighResolution);
    print_into(printer, file, QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    const QSize surface(635, 1000);
    QCOMPARE(print_picture(printer, lined_picture(surface), document_name), PrintOutcome::Printed);
    QCOMPARE(pdf::info(pdfinfo, file, "Pages"), QString("1"));
    const QRect place = picture_place_on_page(printer, surface);
    QVERIFY(place.bottom() > printer.pageLayout().paintRectPixels(printer.resolution()).height());

    constexpr int dpi = 100;
    const QImage page = pdf::render(pdftoppm, file, dpi);
    const QRect found = pdf::inked(page);
    const QRect expected = scaled(place, double(dpi) / printer.resolution());
    QVERIFY(qAbs(found.left() - expected.left()) <= 1);
    QVERIFY(qAbs(found.right() - expected.right()) <= 1);
    QVERIFY(qAbs(found.top() - expected.top()) <= 1);
    QCOMPARE(found.bottom(), page.height() - 1);
}

void PictureOutputTest::print_job_that_cannot_start_fails() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("missing/print.pdf"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    QCOMPARE(print_picture(printer, lined_picture(), document_name), PrintOutcome::Failed);
    QVERIFY(!print_job_open());
    QVERIFY(!QFile::exists(dir.filePath("missing/print.pdf")));
}

void PictureOutputTest::png_is_the_surface_bit_for_bit() {
    QTemporaryDir dir;
    const QString file = dir.filePath("kxexp-grafik.png");
    const QImage picture = noisy_picture({1000, 635});
    QCOMPARE(save_picture(picture, file), QString());
    const QImage read(file);
    QCOMPARE(read.size(), picture.size());
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
    QCOMPARE(entries(dir.path()), QStringList{"kxexp-grafik.png"});
}

void PictureOutputTest::pdf_is_one_a4_page_laid_out_like_the_print() {
    if (!have_poppler())
        QSKIP("poppler-utils (pdftoppm, pdfinfo) not found at configure time");
    QTemporaryDir dir;
    const QString file = dir.filePath("grafik.PDF");
    const QSize surface(700, 400);
    QCOMPARE(save_picture(lined_picture(surface), file), QString());
    QCOMPARE(pdf::info(pdfinfo, file, "Pages"), QString("1"));
    QVERIFY(pdf::info(pdfinfo, file, "Page size").contains("(A4)"));
    // A4 without margins: 20 mm from the left and the top edge, 5 mm from the
    constexpr int dpi = 254; // 10 pixels per millimetre
    const QRect found = pdf::inked(pdf::render(pdftoppm, file, dpi));
    // right; 210 - 25 = 185 mm wide, 185 * 400 / 700 = 105.7 mm high
    QString message;
    QVERIFY2(pdf::near(found, QRect(200, 200, 1850, 1057), 1, &message), qPrintable(message));
}

void PictureOutputTest::failed_save_gives_a_reason_and_no_file_data() {
    QTest::addColumn<QString>("target"); // relative to a fresh folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing") << "missing/grafik.png"
                                    << "Den Ordner gibt es nicht.";
    QTest::newRow("folder is a file") << "file/grafik.png"
                                      << "Der Ordner ist eine Datei.";
    QTest::newRow("name of a folder") << "folder"
                                      << "Unter diesem Namen gibt es schon einen Ordner.";
    QTest::newRow("PDF into a missing folder") << "missing/grafik.pdf"
                                               << "Den Ordner gibt es nicht.";
    QTest::newRow("read-only folder")
        << "read-only/grafik.png"
        << "Die Datei lässt sich dort nicht anlegen (keine Schreibberechtigung?).";
}

void PictureOutputTest::failed_save_gives_a_reason_and_no_file() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QFile(dir.filePath("file")).open(QIODevice::WriteOnly));
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QVERIFY(QDir(dir.path()).mkdir("read-only"));
    QVERIFY(QFile::setPermissions(dir.filePath("read-only"), QFile::ReadOwner | QFile::ExeOwner |
                                                                 QFile::ReadUser | QFile::ExeUser));
    if (target.startsWith("read-only") && geteuid() == 0)
        QSKIP("root writes into a read-only folder");
    const QStringList before = entries(dir.path());
    QCOMPARE(save_picture(lined_picture(), dir.filePath(target)), reason);
    QCOMPARE(entries(dir.path()), before);
    QCOMPARE(entries(dir.filePath("folder")), QStringList());
    QCOMPARE(entries(dir.filePath("read-only")), QStringList());
}

// A write that the file-size limit stops half-way leaves the file that was
// there and no temporary file beside it.
void PictureOutputTest::write_beyond_the_file_size_limit_keeps_the_old_file() {
    QTemporaryDir dir;
    const QString file = dir.filePath("kxexp-grafik.png");
    const QImage old_picture = lined_picture({20, 20});
    QCOMPARE(save_picture(old_picture, file), QString());
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray old_bytes = old.readAll();
    old.close();

    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString reason = save_picture(noisy_picture({500, 500}), file);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_handler);

    QVERIFY(!reason.isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), old_bytes);
    QCOMPARE(entries(dir.path()), QStringList{"kxexp-grafik.png"});
}

void PictureOutputTest::empty_picture_is_refused_and_writes_nothing() {
    QTemporaryDir dir;
    QCOMPARE(save_picture(QImage(), dir.filePath("leer.png")),
             QString("Die Grafik lässt sich nicht in diesem Format darstellen."));
    QCOMPARE(entries(dir.path()), QStringList());
}

void PictureOutputTest::clipboard_holds_the_surface() {
    const QImage picture = noisy_picture({300, 200});
    copy_picture(picture);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
}

QTEST_MAIN(PictureOutputTest)
#include "tst_picture_output.moc"
