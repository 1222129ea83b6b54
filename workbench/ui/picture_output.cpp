/*
 * Brings a picture onto a printed page, into a PNG or PDF file or onto the clipboard. Printer and
 * PDF share paint_picture_page, which takes its place on the page from print_layout, so both come
 * out laid out alike. Files are encoded in memory before a byte reaches the disk, and printing is
 * limited to one job at a time by a flag shared across the program.
 */
#include "workbench/ui/picture_output.h"

#include "workbench/print_layout.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace kx {

namespace {

// These strings are both the dialog's entries and the keys by which ask_picture_path recognises
// the chosen format.
const QString png_filter = "PNG-Bild (*.png)";
const QString pdf_filter = "PDF-Dokument (*.pdf)";

// Printers and PDF files alike: 600 device pixels per inch keep the
// rounding of the margins well below a tenth of a millimetre.
constexpr int pdf_resolution = 600;

// Set and cleared in print_picture only; the other functions just read it.
bool job_open = false;

// Gives the same rectangle in device pixels and in millimetres. The horizontal resolution is used
// for both directions.
PrintableArea printable_area(const QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    const QRect pixels = layout.paintRectPixels(device.logicalDpiX());
    const QRectF millimetres = layout.paintRect(QPageLayout::Millimeter);
    return {pixels.width(), pixels.height(), millimetres.width(), millimetres.height()};
}

// Only the part after the last dot counts: "bild.PDF" is a PDF name, "bild.pdf.png" is not.
bool is_pdf_name(const QString& path) {
    return QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) == 0;
}

// Looks at the path before the error code, because a missing folder or a folder of the same name
// can be told more precisely that way.
QString reason_of(const QSaveFile& file, const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return "Den Ordner gibt es nicht.";
    if (!folder.isDir())
        return "Der Ordner ist eine Datei.";
    if (QFileInfo(path).isDir())
        return "Unter diesem Namen gibt es schon einen Ordner.";
    switch (file.error()) {
    case QFileDevice::PermissionsError:
    case QFileDevice::OpenError:
        return "Die Datei lässt sich dort nicht anlegen (keine Schreibberechtigung?).";
    case QFileDevice::ResourceError:
        return "Auf dem Datenträger ist nicht genug Platz.";
    default:
        return "Beim Schreiben der Datei ist ein Fehler aufgetreten.";
    }
}

bool write_pdf(QIODevice& device, const QImage& picture) {
    QPdfWriter writer(&device);
    writer.setResolution(pdf_resolution);
    // Zero margins make the whole A4 sheet printable, about 4960 pixels across (210 / 25.4 * 600).
    // The layout has to be set before painting begins.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle("Kalix-Grafik");
    writer.setCreator("Kalix");
    return paint_picture_page(writer, picture);
}

// The whole file in memory first: a failed write then fails in the file's
// own write, never inside the encoder.
QByteArray encoded(const QImage& picture, bool pdf) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool written = pdf ? write_pdf(buffer, picture) : picture.save(&buffer, "PNG");
    // A failed encoding gives an empty array, which save_picture takes as the sign of failure.
    return written ? bytes : QByteArray();
}

} // namespace

QRect picture_place_on_page(const QPagedPaintDevice& device, QSize picture) {
    const PrintLayout layout =
        print_layout(printable_area(device), picture.width(), picture.height());
    return QRect(layout.left, layout.top, layout.width, layout.height);
}

bool paint_picture_page(QPagedPaintDevice& device, const QImage& picture) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // One-pixel lines stay crisp: no smoothing, and no lossy compression in PDF output.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    const PrintableArea area = printable_area(device);
    // drawImage scales the whole picture into its place, even past the end of the page; the clip
    // cuts off what lies outside the printable area.
    painter.setClipRect(QRect(0, 0, area.width_px, area.height_px));
    painter.drawImage(picture_place_on_page(device, picture.size()), picture);
    // Ending the painter finishes the page, so its result is part of the answer.
    return painter.end();
}

bool print_job_open() {
    return job_open;
}

PrintOutcome print_picture(QPrinter& printer, const QImage& picture, const QString& document_name) {
    if (job_open)
        return PrintOutcome::Busy;
    job_open = true;
    printer.setDocName(document_name);
    const bool painted = paint_picture_page(printer, picture);
    // Cleared whether painting worked or not, else one failed job would leave all later ones Busy.
    job_open = false;
    // Painting may succeed while the printer itself reports an error; that counts as Failed too.
    return painted && printer.printerState() != QPrinter::Error ? PrintOutcome::Printed
                                                                : PrintOutcome::Failed;
}

PrintOutcome print_on_default_printer(const QImage& picture, const QString& document_name) {
    // Asked before the printer is looked up, so that a running job gives Busy even if there is no
    // default printer.
    if (job_open)
        return PrintOutcome::Busy;
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull())
        return PrintOutcome::NoPrinter;
    QPrinter printer(target, QPrinter::HighResolution);
    if (!printer.isValid())
        return PrintOutcome::NoPrinter;
    // The printable area is what the printer can reach, not Qt's default
    // margins of 10 points around it.
    const QPageLayout layout = printer.pageLayout();
    // The margins and their unit come from the same layout, so the numbers need no conversion.
    printer.setPageMargins(layout.minimumMargins(), layout.units());
    return print_picture(printer, picture, document_name);
}

// Opens the file before encoding, so a place that cannot be written is reported without that work.
// The target is replaced only by commit, and until then an existing file keeps its content.
QString save_picture(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return reason_of(file, path);
    const QByteArray bytes = encoded(picture, is_pdf_name(path));
    if (bytes.isEmpty()) {
        file.cancelWriting();
        return "Die Grafik lässt sich nicht in diesem Format darstellen.";
    }
    // A short write skips the commit, so incomplete data never takes the target's place.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        return reason_of(file, path);
    }
    return {};
}

QString ask_picture_path(QWidget* parent, const QString& program_name, PictureFormat preferred) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The system may name a pictures folder that does not exist; the home folder then serves
    // instead.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const bool pdf = preferred == PictureFormat::Pdf;
    const QString name = program_name + (pdf ? "-grafik.pdf" : "-grafik.png");
    QString filter = pdf ? pdf_filter : png_filter;
    // filter works both ways: it preselects an entry and afterwards holds the one the user chose.
    QString path = QFileDialog::getSaveFileName(parent, "Grafik speichern", folder + '/' + name,
                                                png_filter + ";;" + pdf_filter, &filter);
    if (path.isEmpty())
        return {};
    const QString suffix = filter == pdf_filter ? "pdf" : "png";
    // A png or pdf ending typed by the user stays, whatever the filter. With the PDF filter "bild"
    // becomes "bild.pdf" and "bild.v2" becomes "bild.v2.pdf".
    const QString given = QFileInfo(path).suffix().toLower();
    if (given != "png" && given != "pdf")
        path += '.' + suffix;
    return path;
}

void copy_picture(const QImage& picture) {
    QGuiApplication::clipboard()->setImage(picture);
}

} // namespace kx
