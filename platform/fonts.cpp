#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace kx {

namespace {

// Liberation fonts (fonts-liberation2) have the metrics of Arial and Times
// New Roman; DejaVu (fonts-dejavu-core) is the fallback.
const QStringList sans_families{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
const QStringList serif_families{QStringLiteral("Liberation Serif"),
                                 QStringLiteral("DejaVu Serif")};

QStringList stand_ins(const QString& name) {
    if (name.compare(QLatin1StringView("MS Serif"), Qt::CaseInsensitive) == 0)
        return serif_families;
    return sans_families;
}

} // namespace

QString installed_family(const QString& name) {
    QStringList candidates{name};
    candidates += stand_ins(name);
    if (!fonts_available())
        return candidates.at(1); // the preferred stand-in, unchecked
    // Every text of a redraw asks; the installed families do not change
    // while the program runs. The first picture asks on a thread of its own
    // while the first controls ask on the main thread.
    static std::mutex chosen_mutex;
    static std::map<QString, QString> chosen;
    const std::lock_guard lock(chosen_mutex);
    if (const auto known = chosen.find(name); known != chosen.end())
        return known->second;
    // Exact family names only: fontconfig would also accept its aliases.
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : candidates) {
        const auto found = std::find_if(installed.begin(), installed.end(), [&](const QString& f) {
            return f.compare(candidate, Qt::CaseInsensitive) == 0;
        });
        if (found != installed.end())
            return chosen[name] = *found;
    }
    return chosen[name] = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

int font_pixel_size(int size_pt) {
    return static_cast<int>(std::lround(std::clamp(size_pt, 1, 1000) * 96.0 / 72.0));
}

namespace {

QFont styled(const Font& font) {
    QFont f(installed_family(font.name));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strike_out);
    return f;
}

} // namespace

QFont control_font(const Font& font) {
    QFont f = styled(font);
    f.setPixelSize(font_pixel_size(font.size_pt));
    return f;
}

QFont dialog_font(const Font& font) {
    QFont f = styled(font);
    f.setPointSize(std::clamp(font.size_pt, 1, 1000));
    return f;
}

Font picture_font(const QFont& chosen, QRgb colour) {
    const double points =
        chosen.pointSizeF() > 0 ? chosen.pointSizeF() : chosen.pixelSize() * 72.0 / 96.0;
    return {.name = chosen.family(),
            .size_pt = std::clamp(static_cast<int>(std::lround(points)), 1, 1000),
            .bold = chosen.bold(),
            .italic = chosen.italic(),
            .underline = chosen.underline(),
            .colour = colour,
            .strike_out = chosen.strikeOut()};
}

QFont qt_font(const Font& font) {
    QFont f = control_font(font);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

bool fonts_available() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

} // namespace kx
