#pragma once
#include "workbench/program.h"

#include <QWidget>

namespace kx {

// A small stay-on-top window beside the plot window, with a system menu and
// a minimise box only; created once at start-up, then shown and hidden.
class ToolWindow : public QWidget {
    Q_OBJECT
  public:
    ToolWindow(const WindowSpec& spec, QWidget* plot_window);

    const WindowSpec& spec() const { return spec_; }
    // Places the window relative to the plot window's frame and fixes its
    // size as the largest it may get.
    void place_beside(const QRect& plot_frame);

  private:
    WindowSpec spec_;
};

} // namespace kx
