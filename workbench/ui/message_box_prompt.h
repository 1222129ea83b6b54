#pragma once
// A prompt as a message box of the system: the programs without prompt
// windows of their own ask and warn this way.

#include "workbench/prompt_codes.h"

#include <QString>

class QWidget;

namespace kx {

// Modal for the application, in front of the other windows; line2, when
// given, stands below line1. Yes (or OK), no and cancel answer as in a
// prompt; Esc cancels.
PromptAnswer ask_in_message_box(QWidget* parent, bool warning, const QString& line1,
                                const QString& line2, const QString& title, PromptButtons buttons);

} // namespace kx
