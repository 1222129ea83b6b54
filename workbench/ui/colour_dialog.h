#pragma once
// TForm8, the colour dialog " Zeichenfarbe": the curve's colour and width,
// the automatic colour change of fixed curves, and the colour, width and
// style of lines. Opening it leaves the active drawing mode on; the colour
// button knopf04 shows down while the dialog is the active window.

#include "workbench/ui/apply_window.h"
#include "workbench/window_context.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class ColourGrid;

class ColourDialog : public ApplyWindow {
    Q_OBJECT
  public:
    ColourDialog(const WindowOutline& definition, WorkbenchState& state, PlotHost& host,
                 QWidget* plot_window, DialogButtonKind button_kind = DialogButtonKind::Speed);

    // Handlers.
    void inaktiv();
    void schliessen();
    void take_over_colours();
    void ok_knopfClick() { apply_and_close(); }
    void uebernehmen() { take_over_colours(); }
    void abbruch() { close(); }

    ColourGrid* k_farbe();
    ColourGrid* l_farbe();
    QRadioButton* ein_knopf();
    QRadioButton* aus_knopf();
    QSpinBox* ks_breite();
    QSpinBox* ls_breite();
    QComboBox* ll_art();

  protected:
    void apply() override { take_over_colours(); }
    void show_state() override;
    void brought_forward() override;
    void window_deactivated() override { inaktiv(); }
    void closeEvent(QCloseEvent* event) override;

  private:
    void create_controls();

    WorkbenchState& state_;
    PlotHost& host_;
    ColourGrid* k_farbe_ = nullptr;
    ColourGrid* l_farbe_ = nullptr;
    QRadioButton* ein_knopf_ = nullptr;
    QRadioButton* aus_knopf_ = nullptr;
    QSpinBox* ks_breite_ = nullptr;
    QSpinBox* ls_breite_ = nullptr;
    QComboBox* ll_art_ = nullptr;
};

ToolWindow* make_colour_dialog(const WindowContext& context);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
