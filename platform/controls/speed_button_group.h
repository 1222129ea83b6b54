#pragma once
// Sticky speed buttons that release each other: at most one of them is down,
// and all of them may be up.

#include "platform/controls/speed_button.h"

#include <vector>

namespace kx {

class SpeedButtonGroup {
  public:
    void add(SpeedButton* button);
    // Presses `button` and releases the group's other buttons.
    void press(SpeedButton* button);

  private:
    std::vector<SpeedButton*> buttons_;
};

} // namespace kx
