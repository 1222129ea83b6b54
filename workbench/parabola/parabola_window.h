#pragma once
// TForm7 of the parabola programs: three coefficients as sliders with edits,
// the buttons that fix the curve ("&Graph"), redraw it (OK) and clear the
// drawing, and the status bar with the current term. Every coefficient
// change redraws a temporary parabola with the not-xor pen.

#include "platform/controls/wheel.h"
#include "workbench/parabola/parabola_form.h"
#include "workbench/parabola/parabola_state.h"
#include "workbench/ui/experiment_window.h"
#include "workbench/window_context.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kx {

class PlotHost;

class ParabolaWindow : public ExperimentWindow {
    Q_OBJECT
  public:
    ParabolaWindow(const WindowOutline& definition, const ParabolaForm& form, WorkbenchState& state,
                   PlotHost& host, QWidget* parent);

    void reset_after_clearing() override;
    void after_view_change() override;
    bool slider_at(QPoint global_position) const override;
    void store_input_texts() override;

    // Handlers; the three sliders' and edits' handlers are alike, each on
    // its own coefficient.
    void ScrollBar1Change() { slider_change(0); }
    void ScrollBar2Change() { slider_change(1); }
    void ScrollBar3Change() { slider_change(2); }
    void pruefe_1() { pruefe_coefficient(0); }
    void pruefe_2() { pruefe_coefficient(1); }
    void pruefe_3() { pruefe_coefficient(2); }
    void ok_knopfClick();
    void kurve_zeichnen();
    void loeschen();
    void aktiv();
    void inaktiv();
    void schliessen();
    void redraw_parabola();

    QScrollBar* slider(int row) const { return rows_[row].slider; }
    QLineEdit* edit(int row) const { return rows_[row].edit; }
    QPushButton* ok_knopf() const { return ok_knopf_; }
    // Panel 0 of the status bar `fuss`: the term text.
    QLabel* fuss_panel(int panel) const { return fuss_panels_[panel]; }

  protected:
    void showEvent(QShowEvent* event) override;
    void window_activated() override { aktiv(); }
    void window_deactivated() override { inaktiv(); }
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool key_down(int key) override;
    bool filter_typed_key(QLineEdit& field, const QKeyEvent& event) override;
    void field_left(QLineEdit& field) override;

  private:
    struct RowControls {
        QLabel* label = nullptr;
        QScrollBar* slider = nullptr;
        QLineEdit* edit = nullptr;
    };

    void init();
    void create_rows();
    void create_buttons();
    void create_status_bar();
    void FormShow();
    void slider_change(int row);
    void pruefe_coefficient(int row);
    void mouse_wheel(QPoint global_position, bool down);
    int slider_hit(QPoint global_position, int margin) const;

    const ParabolaForm& form_;
    WorkbenchState& state_;
    ParabolaProgramState& own_state_; // the parabola part of state_
    PlotHost& host_;
    std::array<RowControls, 3> rows_{};
    QPushButton* kurven_knopf_ = nullptr;
    QPushButton* ok_knopf_ = nullptr;
    QPushButton* loesch_knopf_ = nullptr;
    std::array<QLabel*, 2> fuss_panels_{};
    WheelNotches wheel_;
};

// The window of a form, for a program's window table.
ToolWindow* make_parabola_window(const WindowContext& context, const ParabolaForm& form);

} // namespace kx
