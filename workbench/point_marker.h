#pragma once
// Point markers: one of seven shapes around a pixel, optionally with the
// point's coordinates beside it and dotted guide lines to both axes. They are
// drawn into the plot surface and not remembered; the callers show the
// surface.

#include "workbench/state.h"

#include <QImage>
#include <QPoint>
#include <QString>

class QPainter;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// PointShape: 1 "kein Punkt", 2 "Kreuz", 3 "Kreis", 4 "Quadrat", 5 "Karo",
// 6 "Dreieck, Spitze oben", 7 "Dreieck, Spitze unten"; any other value
// draws nothing.
inline constexpr int point_shape_count = 7;

// The shape alone around `centre`, black outline, white inside, in copy
// mode; the canvas keeps that pen and brush afterwards.
void draw_marker_shape(Canvas& canvas, int shape, QPoint centre);
// The same pixels through a painter, for a picture that is not a canvas
// (the plot box's own screen). The painter's state is kept.
void draw_marker_shape(QPainter& painter, int shape, QPoint centre);
// The shape's pixels with the centre at marker_image_centre; the pixels the
// shape leaves alone are transparent.
QImage marker_shape_image(int shape);
inline constexpr QPoint marker_image_centre{4, 3};

// "x / y" with three decimals, each number cut to `number_length`
// characters, the whole cut to 20.
QString marker_coordinates_text(long double x, long double y, int number_length);

// The marker for plot-box pixel `at`: the surface pixel under it, the world
// point under it for the text and the guide lines, the options of the state.
void draw_marker_at_pixel(WorkbenchState& state, QPoint at);
// The marker for the world point (x, y), with the options given.
void draw_marker_at_world(WorkbenchState& state, bool with_coords, bool with_guide_lines, Real x,
                          Real y);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
