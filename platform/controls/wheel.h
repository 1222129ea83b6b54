#pragma once
// The mouse wheel in whole notches, and the step a notch moves a scroll bar.

#include <QScrollBar>
#include <QWheelEvent>
#include <functional>

namespace kx {

// Collects the wheel's angle (fine-grained wheels and touch pads send parts
// of a notch) and calls on_notch(down) once per whole notch.
class WheelNotches {
  public:
    void turn(const QWheelEvent& event, const std::function<void(bool down)>& on_notch);

  private:
    int pending_ = 0; // angle not yet turned into whole notches
};

// Moves the bar `step` positions toward its maximum (down) or minimum (up);
// a bar closer to its end than that goes to the end.
void step_scroll_bar(QScrollBar& bar, bool down, int step);

} // namespace kx
