#pragma once
// What the plot window asks of its prompt windows (TForm91, TForm92).

#include "workbench/prompt_codes.h"
#include "workbench/ui/tool_window.h"

namespace kx {

class Prompt : public ToolWindow {
    Q_OBJECT
  public:
    using ToolWindow::ToolWindow;

    // Shows the prompt modally; yes stands for OK too.
    virtual PromptAnswer ask(const QString& line1, const QString& line2, const QString& title,
                             PromptButtons buttons, PromptEmphasis emphasis) = 0;
};

} // namespace kx
