#pragma once
// Raster drawing over a QImage with the pixel rules the pictures rely on:
// lines paint their start pixel and not their end pixel, rectangles and
// ellipses leave out their right and bottom edge, nothing is anti-aliased,
// and the not-xor pen restores the picture when a figure is drawn twice.

#include "platform/brush.h"
#include "platform/font.h"
#include "platform/pen.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <algorithm>
#include <memory>
#include <span>

namespace kx {

class FigureMask;
class TextPictures;

// A bitmap with its drawing state. A new bitmap is white.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }
    // The bitmap for writing: it counts as changed as a whole.
    QImage& image() {
        changed_ = QRect(0, 0, std::max(width(), 0), std::max(height(), 0));
        return image_;
    }

    // A rectangle around every pixel drawn since forget_changes() (or since
    // the canvas was made), so that a copy of the bitmap shown elsewhere
    // needs only that part renewed; empty when nothing was drawn.
    QRect changed_rect() const { return changed_; }
    void forget_changes() { changed_ = QRect(); }

    Pen pen;
    Brush brush;
    Font font;

    void move_to(int x, int y);
    void line_to(int x, int y);
    QPoint pen_pos() const { return pos_; }

    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(std::span<const QPoint> points);
    void set_pixel(int x, int y, QRgb colour);
    QRgb pixel(int x, int y) const;

    // Text with its top-left corner at (x, y); on a solid brush the text cell
    // is filled with the brush colour first.
    void text_out(int x, int y, const QString& text);
    int text_width(const QString& text) const;
    int text_height() const;

    // Fills with the brush the 4-connected area around (x, y) whose pixels
    // have exactly `colour`.
    void flood_fill(int x, int y, QRgb colour);

    // Copies a w x h block of `source` at (sx, sy) to (x, y) unchanged.
    void copy_from(int x, int y, int w, int h, const Canvas& source, int sx, int sy);

  private:
    // Whether there is a bitmap to draw on, in Format_RGB32.
    bool prepare();
    void paint(const FigureMask& mask);
    // Figures whose pixels are each touched once anyway go straight to the
    // bitmap: the one-pixel line and the one-pixel solid rectangle, which
    // are most of what the pictures draw.
    void paint_thin_line(QPoint from, QPoint to);
    void paint_thin_rectangle(int left, int top, int right, int bottom);
    void paint_row(int y, int left, int right, QRgb colour);
    void fill_clipped(const QRect& area, QRgb colour);
    TextPictures& text_pictures() const;
    void note_change(const QRect& area) { changed_ |= area & image_.rect(); }
    // The rectangle spanned by two pixels of the bitmap; done for every
    // line, so without Qt's out-of-line rectangle operations.
    void note_change_within(QPoint a, QPoint b) {
        const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
        const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
        if (changed_.isEmpty())
            changed_.setCoords(left, top, right, bottom);
        else
            changed_.setCoords(std::min(changed_.left(), left), std::min(changed_.top(), top),
                               std::max(changed_.right(), right),
                               std::max(changed_.bottom(), bottom));
    }

    QImage image_;
    QPoint pos_{0, 0};
    QRect changed_;
    // What texts paint, shared by copies of the canvas: it depends on the
    // font and the text only.
    mutable std::shared_ptr<TextPictures> text_pictures_;
};

// The installed family that stands for a font name of the pictures.
QString installed_family(const QString& name);

} // namespace kx
