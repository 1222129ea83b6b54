#pragma once
// What a text paints, kept per font and text: the coordinate system writes
// the same few dozen numbers on every redraw, and laying out and drawing
// each through a painter costs far more than setting its pixels.

#include "platform/font.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kx {

// The pixels a text in a font covers, as runs of rows relative to the
// top-left corner of its cell. Texts are drawn without anti-aliasing, so a
// pixel is either the text colour or left as it was.
struct TextPicture {
    struct Run {
        int dx;
        int dy;
        int length;
    };
    int width = 0;  // the advance of the text
    int ascent = 0; // the cell's height is ascent + descent
    int height = 0;
    std::vector<Run> runs;
    QRect covered; // around the runs; glyphs may reach beyond the cell
};

class TextPictures {
  public:
    // The picture of `text` in `font` (its colour aside), drawn for a device
    // like `device` the first time it is asked for and kept. A text too large
    // to keep (a label in a huge font) is drawn afresh, and only as far as it
    // lies within `window`, given relative to the cell's top-left corner; that
    // picture lasts until the next call.
    const TextPicture& picture(const Font& font, const QString& text, const QImage& device,
                               const QRect& window);
    int width(const Font& font, const QString& text, const QImage& device);
    int height(const Font& font, const QImage& device);

  private:
    struct FontEntry {
        Font font;
        QFont qfont;
        QFontMetrics metrics;
        std::unordered_map<QString, TextPicture> pictures;
    };
    FontEntry& entry(const Font& font, const QImage& device);

    std::vector<std::unique_ptr<FontEntry>> fonts_;
    TextPicture part_;
};

} // namespace kx
