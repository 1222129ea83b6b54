#pragma once
// What the plot window asks of its prompt windows (TForm91, TForm92).

#include "workbench/ui/tool_window.h"

namespace kx {

// The button set: OK alone, yes and no, yes, no and cancel.
enum class PromptButtons { Ok = 1, YesNo = 2, YesNoCancel = 3 };
// Which button is stressed and taken by Enter; any other value stresses none
// and Enter means no.
enum class PromptEmphasis { Yes = 1, No = 2 };
// The answers, with the values of the Windows message-box results.
enum class PromptAnswer { Cancel = 2, Yes = 6, No = 7 };

class Prompt : public ToolWindow {
    Q_OBJECT
  public:
    using ToolWindow::ToolWindow;

    // Shows the prompt modally; yes stands for OK too.
    virtual PromptAnswer ask(const QString& line1, const QString& line2, const QString& title,
                             PromptButtons buttons, PromptEmphasis emphasis) = 0;
};

} // namespace kx
