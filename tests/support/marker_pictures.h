#pragma once
// Expected pictures of the running experiment, put together from the
// picture before it, the curve's samples and the description of the marker
// and its value box (see marker_reference.h), not by the routines that draw
// them.

#include "apps/kxexp/kxexp_curve.h"
#include "apps/kxexp/kxexp_state.h"
#include "support/marker_reference.h"

#include <QImage>
#include <QString>

namespace kx::test {

inline Canvas canvas_of(const QImage& picture) {
    Canvas canvas(picture.width(), picture.height());
    canvas.image() = picture.convertToFormat(QImage::Format_RGB32);
    return canvas;
}

// The picture with the experiment's temporary curve drawn over it.
inline QImage with_curve(const QImage& picture, const WorkbenchState& state) {
    Canvas canvas = canvas_of(picture);
    const ExperimentState& e = kxexp_state(state).experiment;
    draw_curve_segments(
        canvas, state.plot, e,
        {e.drawn_curve_colour, e.drawn_curve_width, PenStyle::Solid, PenMode::NotXor});
    return canvas.image();
}

// The value box of the marker at (x, y): 89 x 19 pixels with a gray border
// and aqua inside, 40 left of the point and 30 above it (12 below for
// x < 0), the text at (4, 3) inside.
inline QImage with_value_box(const QImage& picture, const PlotSurface& plot, Real x, Real y,
                             const QString& text) {
    Canvas canvas = canvas_of(picture);
    const int left = to_pixel_x(plot, x) - 40;
    const int top = to_pixel_y(plot, y) + (x >= 0 ? -30 : 12);
    canvas.pen = {qRgb(128, 128, 128), 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {qRgb(0, 255, 255), BrushStyle::Solid};
    canvas.rectangle(left, top, left + 89, top + 19);
    canvas.text_out(left + 4, top + 3, text);
    return canvas.image();
}

inline QImage with_marker(QImage picture, const PlotSurface& plot, Real x, Real y) {
    invert_marker(picture, plot, x, y);
    return picture;
}

// The first pixel where two pictures differ, for the failure message.
inline QString first_difference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return "the sizes differ";
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QString("pixel %1, %2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

} // namespace kx::test

#define KX_COMPARE_PICTURES(actual, expected)                                                      \
    do {                                                                                           \
        const QString difference = kx::test::first_difference((actual), (expected));               \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                                    \
    } while (false)
