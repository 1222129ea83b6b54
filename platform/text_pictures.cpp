#include "platform/text_pictures.h"

#include "platform/fonts.h"

#include <QPainter>

namespace kx {

namespace {

// Enough for the fonts and texts a picture holds; a program writing ever new
// texts starts over instead of growing without end.
constexpr std::size_t most_fonts = 8;
constexpr std::size_t most_texts_per_font = 512;
// A text's picture larger than this (a 100-point line of 30 characters, say)
// is not kept: drawing it whole would take long, most of it off the bitmap.
constexpr qint64 most_kept_pixels = qint64(1) << 20;

bool same_face(const Font& a, const Font& b) {
    return a.size_pt == b.size_pt && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.strike_out == b.strike_out && a.name == b.name;
}

// The cell of the text with the ink that reaches beyond it, and room on
// every side for glyphs that reach further still.
QRect picture_area(const QFontMetrics& metrics, const QString& text) {
    const int ascent = metrics.ascent();
    const QRect cell(0, 0, metrics.horizontalAdvance(text), ascent + metrics.descent());
    const QRect ink = metrics.boundingRect(text).translated(0, ascent);
    const int room = cell.height() + 2;
    return (cell | ink).adjusted(-room, -room, room, room);
}

// Draws the text as the canvas did with a painter of its own, on a
// transparent bitmap covering `area` of its picture, and keeps the pixels
// it covered.
TextPicture draw_picture(const QFont& qfont, const QFontMetrics& metrics, const QString& text,
                         const QImage& device, const QRect& area) {
    TextPicture picture;
    picture.width = metrics.horizontalAdvance(text);
    picture.ascent = metrics.ascent();
    picture.height = metrics.ascent() + metrics.descent();
    if (area.isEmpty())
        return picture;
    QImage bitmap(area.size(), QImage::Format_ARGB32_Premultiplied);
    bitmap.setDotsPerMeterX(device.dotsPerMeterX());
    bitmap.setDotsPerMeterY(device.dotsPerMeterY());
    bitmap.fill(Qt::transparent);
    {
        QPainter painter(&bitmap);
        painter.setFont(qfont);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(-area.left(), picture.ascent - area.top()), text);
    }
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        for (int x = 0; x < bitmap.width();) {
            if (qAlpha(pixels[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < bitmap.width() && qAlpha(pixels[x]) != 0)
                ++x;
            picture.runs.push_back({start + area.left(), y + area.top(), x - start});
            picture.covered |= QRect(start + area.left(), y + area.top(), x - start, 1);
        }
    }
    return picture;
}

} // namespace

TextPictures::FontEntry& TextPictures::entry(const Font& font, const QImage& device) {
    for (const auto& known : fonts_)
        if (same_face(known->font, font))
            return *known;
    if (fonts_.size() >= most_fonts)
        fonts_.clear();
    const QFont qfont = qt_font(font);
    fonts_.push_back(
        std::make_unique<FontEntry>(FontEntry{font, qfont, QFontMetrics(qfont, &device), {}}));
    return *fonts_.back();
}

const TextPicture& TextPictures::picture(const Font& font, const QString& text,
                                         const QImage& device, const QRect& window) {
    FontEntry& known = entry(font, device);
    if (const auto found = known.pictures.find(text); found != known.pictures.end())
        return found->second;
    const QRect area = picture_area(known.metrics, text);
    if (qint64(area.width()) * area.height() > most_kept_pixels) {
        part_ = draw_picture(known.qfont, known.metrics, text, device, area & window);
        return part_;
    }
    if (known.pictures.size() >= most_texts_per_font)
        known.pictures.clear();
    return known.pictures
        .emplace(text, draw_picture(known.qfont, known.metrics, text, device, area))
        .first->second;
}

int TextPictures::width(const Font& font, const QString& text, const QImage& device) {
    FontEntry& known = entry(font, device);
    const auto found = known.pictures.find(text);
    return found != known.pictures.end() ? found->second.width
                                         : known.metrics.horizontalAdvance(text);
}

int TextPictures::height(const Font& font, const QImage& device) {
    const QFontMetrics& metrics = entry(font, device).metrics;
    return metrics.ascent() + metrics.descent();
}

} // namespace kx
