#pragma once
// What the plot window asks of its prompt windows (TForm91, TForm92).

#include "workbench/ui/tool_window.h"

namespace kx {

class Prompt : public ToolWindow {
    Q_OBJECT
  public:
    using ToolWindow::ToolWindow;

    // Shows the prompt modally with buttons 1..3 and an emphasis; returns 6
    // for yes or OK, 7 for no, 2 for cancel.
    virtual int ask(const QString& line1, const QString& line2, const QString& title, int buttons,
                    int emphasis) = 0;
};

} // namespace kx
