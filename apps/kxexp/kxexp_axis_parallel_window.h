#pragma once
// TForm10, the axis-parallel tool of kxexp: a value x0 or y0, the axis the
// line is parallel to, and buttons that start the tool, fix the line and
// close the window. The lines themselves are kxexp_parallels.h's.

#include "apps/kxexp/kxexp_drag.h"
#include "apps/kxexp/kxexp_state.h"
#include "workbench/ui/tool_window.h"
#include "workbench/window_context.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kx {

class PlotHost;
class SpeedButton;

class AxisParallelWindow : public ToolWindow, public DragTarget {
    Q_OBJECT
  public:
    AxisParallelWindow(const WindowContext& context);

    // Handlers.
    void FormShow();
    void aktiv();
    void inaktiv();
    void schliessen();
    void zurueck();
    void zeichnen();
    void s_achseClick();
    void x0_aktion();
    void parallele_setzen();
    void pruefe();
    void store_parallel_inputs();

    QLineEdit* s_x0();

    // DragTarget: the field s_x0, which the axis-parallel mode drags.
    Text value_text() const override;
    void set_value_text(const Text& text) override;
    void fix() override { parallele_setzen(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void window_activated() override { aktiv(); }
    void window_deactivated() override { inaktiv(); }

  private:
    void create_controls();
    bool key_down(int key);
    void show_axis();

    WorkbenchState& state_;
    KxexpState& own_state_;
    PlotHost& host_;
    const ProgramDescription& program_;
    QLabel* stelle_ = nullptr;
    QLineEdit* s_x0_ = nullptr;
    QGroupBox* s_achse_ = nullptr;
    QRadioButton* y_parallel_ = nullptr; // item 0
    QRadioButton* x_parallel_ = nullptr; // item 1
    SpeedButton* parallelen_knopf_ = nullptr;
    SpeedButton* abbruch_knopf_ = nullptr;
    SpeedButton* ok_knopf_ = nullptr;
};

// The factory of the window table.
ToolWindow* make_kxexp_axis_parallel_window(const WindowContext& context);

} // namespace kx
