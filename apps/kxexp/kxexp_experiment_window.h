#pragma once
// TForm7, the experiment window of kxexp: the parameters k, a, b, c of
// f(x) = k * a^(b * (x + c)) as sliders with edits, the start-point group,
// the buttons that start the experiment, fix the curve and clear the drawing,
// and the status bar with the current term.

#include "apps/kxexp/kxexp_drag.h"
#include "apps/kxexp/kxexp_experiment_parameters.h"
#include "apps/kxexp/kxexp_state.h"
#include "platform/controls/wheel.h"
#include "workbench/ui/experiment_window.h"
#include "workbench/window_context.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace kx {

class SpeedButton;
class PlotHost;

class ExpExperimentWindow : public ExperimentWindow, public DragTarget {
    Q_OBJECT
  public:
    ExpExperimentWindow(const WindowOutline& definition, WorkbenchState& state, PlotHost& host,
                        QWidget* parent);

    void reset_after_clearing() override;
    void after_view_change() override;
    bool slider_at(QPoint global_position) const override;

    // Handlers; the sliders' and the edits' handlers are alike, each on its
    // own parameter row.
    void ScrollBar1Change() { slider_change(0); }
    void ScrollBar2Change() { slider_change(1); }
    void ScrollBar3Change() { slider_change(2); }
    void ScrollBar4Change() { slider_change(3); }
    void pruefe_1() { pruefe_parameter(0); }
    void pruefe_2() { pruefe_parameter(1); }
    void pruefe_3() { pruefe_parameter(2); }
    void pruefe_4() { pruefe_parameter(3); }
    void pruefe_0(QLineEdit* field);
    void ok_knopfClick();
    void loeschen();
    void kurve_zeichnen();
    void graph_darstellen();
    void aktiv();
    void inaktiv();

    void set_parameter_controls(bool enabled);
    void store_input_texts() override;
    void read_start_fields();
    void marker_mode_on();
    void marker_mode_off();
    void dyn_punktClick();
    void s_achseClick();
    void genau_knopfClick();
    void festpunkt_zeichnen();

    // DragTarget: the start field s_x0, which the dynamic point drags.
    Text value_text() const override;
    void set_value_text(const Text& text) override;
    void fix() override;

    QScrollBar* slider(int row) const { return rows_[row].slider; }
    QLineEdit* edit(int row) const { return rows_[row].edit; }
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
    void create_parameter_rows();
    void create_formula_labels();
    void create_start_point_group();
    void create_buttons();
    void create_status_bar();
    QLineEdit* create_field(const char* name, const QString& accessible_name, const FieldRule& rule,
                            const QString& hint, int help_context);
    const FieldRule* rule_of(const QObject* control) const;

    void FormShow();
    void slider_change(int row);
    void pruefe_parameter(int row);
    void mouse_wheel(QPoint global_position, bool down);
    int slider_hit(QPoint global_position, int margin) const;
    void set_start_group_enabled(bool enabled);
    void show_axis_texts();
    void draw_live_marker();

    WorkbenchState& state_;
    KxexpState& own_state_; // kxexp's part of state_
    PlotHost& host_;
    std::array<RowControls, parameter_count> rows_{};
    QLineEdit* s_x0_ = nullptr;
    QLineEdit* s_schritt_ = nullptr;
    QLabel* label5_ = nullptr;
    QRadioButton* x_achse_ = nullptr;
    QRadioButton* y_achse_ = nullptr;
    QCheckBox* dyn_punkt_ = nullptr;
    QCheckBox* genau_knopf_ = nullptr;
    SpeedButton* loesch_knopf_ = nullptr;
    SpeedButton* punkt_knopf_ = nullptr;
    SpeedButton* kurven_knopf_ = nullptr;
    SpeedButton* ok_knopf_ = nullptr;
    std::array<QLabel*, 2> fuss_panels_{};
    WheelNotches wheel_;
};

// The factory of the window table.
ToolWindow* make_kxexp_experiment_window(const WindowContext& context);

} // namespace kx
