#pragma once
// The pictures of the prompt windows and the about box, drawn in code on a
// transparent background.

#include <QImage>

namespace kx {

// Yellow warning triangle with a black exclamation mark, 37 x 41.
QImage warning_picture();
// Question mark in a white speech bubble, 38 x 40.
QImage question_picture();

// Button pictures, 16 x 16.
QImage yes_picture();    // green tick
QImage no_picture();     // red cross
QImage cancel_picture(); // blue question mark
QImage close_picture();  // door with an arrow leading out

} // namespace kx
