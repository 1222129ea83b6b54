#pragma once
// The picture of the plot surface on paper, in a PNG or PDF file and on the
// clipboard.

#include <QImage>
#include <QRect>
#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace kx {

// Where the picture lands on the device's page, in device pixels from the
// printable area's top-left corner.
QRect picture_place_on_page(const QPagedPaintDevice& device, QSize picture);

// Draws the picture onto one page of the device at that place, pixel for
// pixel enlarged without smoothing; what runs below the page is cut off.
// False when the device cannot be painted on or refuses the page.
bool paint_picture_page(QPagedPaintDevice& device, const QImage& picture);

enum class PrintOutcome { Printed, NoPrinter, Failed, Busy };

// True while a print job of this program is open.
bool print_job_open();

// One page with the picture as a job of the printer, named document_name.
// Busy while another job is still open.
PrintOutcome print_picture(QPrinter& printer, const QImage& picture, const QString& document_name);

// The same on the system's default printer, without a dialog.
PrintOutcome print_on_default_printer(const QImage& picture, const QString& document_name);

// Writes the picture to path: PDF for a name ending in ".pdf" (one A4 page
// laid out like the printed one), PNG otherwise (the surface at its own
// size). Through a temporary file, so that a failed write leaves no cut
// file. Empty on success, else the reason in German.
QString save_picture(const QImage& picture, const QString& path);

enum class PictureFormat { Png, Pdf };

// Asks with the standard file dialog where to save, starting in the user's
// pictures folder with program_name-grafik.png (or .pdf); the name ends in
// the suffix of the chosen filter. Empty when the dialog is cancelled.
QString ask_picture_path(QWidget* parent, const QString& program_name, PictureFormat preferred);

// The picture as an image on the system clipboard.
void copy_picture(const QImage& picture);

} // namespace kx
