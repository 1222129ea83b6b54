#pragma once
// Tform5, the hatch dialog " Schraffur-Parameter": the colour and the pattern
// of the hatch tool. A click on a pattern takes effect at once; the colour
// waits for O&K or the apply button.

#include "workbench/ui/apply_window.h"
#include "workbench/window_context.h"

class QListWidget;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class ColourGrid;

class HatchDialog : public ApplyWindow {
    Q_OBJECT
  public:
    HatchDialog(const WindowOutline& definition, WorkbenchState& state, QWidget* plot_window,
                DialogButtonKind button_kind = DialogButtonKind::Speed);

    // Handlers.
    void listeClick();
    void take_over_hatch();
    void uebernehmen() { apply_and_close(); }
    void uebernahme() { take_over_hatch(); }
    void abbruch() { close(); }

    ColourGrid* farbe();
    QListWidget* liste();

  protected:
    void apply() override { take_over_hatch(); }
    void show_state() override;

  private:
    void create_controls();

    WorkbenchState& state_;
    ColourGrid* farbe_ = nullptr;
    QListWidget* liste_ = nullptr;
};

ToolWindow* make_hatch_dialog(const WindowContext& context);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
