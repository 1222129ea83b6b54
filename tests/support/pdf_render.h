#pragma once
// PDF files read back with poppler-utils: the number of pages, the title and
// the pages rendered to images.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace pdf {

// A field of pdfinfo's report ("Pages", "Title", "Page size"); empty when
// pdfinfo fails.
inline QString info(const QString& tool, const QString& file, const QString& field) {
    QProcess process;
    process.start(tool, {file});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    const QRegularExpression line("^" + QRegularExpression::escape(field) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1).trimmed();
}

// Page 1 at dpi dots per inch, without anti-aliasing, or the part `crop` of
// it (in pixels of that resolution); a null image when pdftoppm fails.
inline QImage render(const QString& tool, const QString& file, int dpi, QRect crop = {}) {
    QTemporaryDir dir;
    QStringList arguments{"-r",   QString::number(dpi), "-f",  "1",  "-l",        "1",
                          "-png", "-singlefile",        "-aa", "no", "-aaVector", "no"};
    if (!crop.isNull())
        arguments << "-x" << QString::number(crop.x()) << "-y" << QString::number(crop.y()) << "-W"
                  << QString::number(crop.width()) << "-H" << QString::number(crop.height());
    arguments << file << dir.filePath("page");
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    return QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle around the pixels that are not near white.
inline QRect inked(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether each edge of `found` lies within `tolerance` pixels of the
// expected one; the message names both rectangles.
inline bool near(const QRect& found, const QRect& expected, int tolerance, QString* message) {
    *message = QString("found %1,%2 - %3,%4, expected %5,%6 - %7,%8")
                   .arg(found.left())
                   .arg(found.top())
                   .arg(found.right())
                   .arg(found.bottom())
                   .arg(expected.left())
                   .arg(expected.top())
                   .arg(expected.right())
                   .arg(expected.bottom());
    return qAbs(found.left() - expected.left()) <= tolerance &&
           qAbs(found.top() - expected.top()) <= tolerance &&
           qAbs(found.right() - expected.right()) <= tolerance &&
           qAbs(found.bottom() - expected.bottom()) <= tolerance;
}

} // namespace pdf
